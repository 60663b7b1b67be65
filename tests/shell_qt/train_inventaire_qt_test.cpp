#include <gtest/gtest.h>

#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "Application_Test.h"
#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Saisie_Train.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Reseau.h"
#include "scene/ClassWagon.h"
#include "scene/Scene.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Principale.h"
#include "shell/qt/SaisieTrain.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"
#include "train/Train.h"

namespace {

QStringList Lignes(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

struct Fenetres_Zazov : Etat_Neuf, ::testing::Test {
  Interface_Qt ui;
  std::unique_ptr<Principale> w;
  void SetUp() override {
    Application_Test();
    Lit_Langue({"[EDITION]", "Track", "Scenery", "[SAISIE TRAIN]", "Zazov composition", "[INVENTAIRE]",
                "Inventory of the layout", "&Print", "Size", "Vorbel", "File", "Parts list", "Printing error",
                "[PLAN]", "Export..."},
               Langue);
    for (const char* nom : {"Locomotive", "Voiture", "Fourgon"}) {
      ModeleWagon m;
      m.Nom = nom;
      Catalogues.Catalogue_Wagons.push_back(m);
    }
    Installe_Catalogue({Droite_Test("S168", 168), Courbe_Test("R360", 360, 30)});
    Rails.Catalogue_Voies[1].Libelle = "Straight 168";
    w = std::make_unique<Principale>(ui);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  }
  void TearDown() override { w.reset(); }
  // Runs `geste` once the modal window of that type is open, then triggers the entry.
  template <class Fenetre>
  void Pendant_Modal(const std::string& entree, std::function<void(Fenetre*)> geste) {
    bool fait = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
      auto* f = dynamic_cast<Fenetre*>(QApplication::activeModalWidget());
      if (!f || fait) return;
      fait = true;
      geste(f);
    });
    t.start();
    ui.Controle_De<QAction>(entree)->trigger();
    EXPECT_TRUE(fait) << entree;
  }
};

}  // namespace

TEST_F(Fenetres_Zazov, CompositionDuTrain) {
  bool sans_scene = false;
  Pendant_Modal<SaisieTrain>(Controles::MENU_Train, [&](SaisieTrain* s) {
    // The scene is released while the window is open.
    sans_scene = Scene.Frames_Voies.empty();
    EXPECT_EQ(s->windowTitle(), "Zazov composition");
    EXPECT_EQ(s->size(), QSize(594, 173));
    auto* disponible = ui.Controle_De<QListWidget>(Controles::Disponible);
    auto* selection = ui.Controle_De<QListWidget>(Controles::Selection_Train);
    auto* ajoute = ui.Controle_De<QPushButton>(Controles::Ajoute);
    auto* retire = ui.Controle_De<QPushButton>(Controles::Retire);
    EXPECT_EQ(Lignes(disponible), (QStringList{"Locomotive", "Voiture", "Fourgon"}));
    EXPECT_EQ(selection->count(), 0);
    EXPECT_EQ(ajoute->text(), ">>");
    EXPECT_EQ(retire->text(), "<<");
    // Nothing chosen: the buttons do nothing.
    QTest::mouseClick(ajoute, Qt::LeftButton);
    QTest::mouseClick(retire, Qt::LeftButton);
    EXPECT_EQ(Reseau.Composition_Train.size(), 1u);

    Clique_Entree(disponible, 0);
    EXPECT_EQ(Saisie_Train.Wagon_Affiche, 1);
    QTest::mouseClick(ajoute, Qt::LeftButton);
    Clique_Entree(disponible, 2);
    for (int k = 0; k < 2; ++k) QTest::mouseClick(ajoute, Qt::LeftButton);
    EXPECT_EQ(Lignes(selection), (QStringList{"Locomotive", "Fourgon", "Fourgon"}));
    EXPECT_TRUE(selection->selectedItems().isEmpty());

    // The first line chosen on the right and taken out; the preview shows its type.
    Clique_Entree(selection, 0);
    EXPECT_EQ(Saisie_Train.Wagon_Affiche, 1);
    QTest::mouseClick(retire, Qt::LeftButton);
    EXPECT_EQ(Lignes(selection), (QStringList{"Fourgon", "Fourgon"}));
    EXPECT_EQ(Saisie_Train.Wagon_Affiche, 1);
    // The left list keeps its own choice.
    EXPECT_EQ(disponible->selectedItems().size(), 1);

    // The preview turns on its own every 100 ms.
    ASSERT_TRUE(s->Apercu());
    const float depart = s->Apercu()->Angle_Apercu;
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->Apercu()->Angle_Apercu > depart; }));
    s->close();
  });
  EXPECT_TRUE(sans_scene);
  // Built again for the new train once the window has closed.
  EXPECT_FALSE(Scene.Frames_Voies.empty());
  EXPECT_EQ(Scene.Frames_Vehicules.size(), Train.Train_Vehicules.size());
  ASSERT_EQ(Reseau.Composition_Train.size(), 3u);
  EXPECT_EQ(Reseau.Composition_Train[1].Modele, 3);
  EXPECT_EQ(Reseau.Composition_Train[2].Modele, 3);
}

TEST_F(Fenetres_Zazov, InventaireVide) {
  ui.Controle_De<QAction>(Controles::MENU_Inventaire)->trigger();
  auto* fenetre = ui.Controle_De<QMdiSubWindow>(Controles::Inventaire);
  ASSERT_TRUE(fenetre);
  EXPECT_EQ(fenetre->mdiArea(), w->Zone());
  EXPECT_EQ(fenetre->windowTitle(), "Inventory of the layout");
  EXPECT_EQ(Lignes(ui.Controle_De<QListWidget>(Controles::ListeInventaire)), QStringList{"Size:160x160 mm"});
  auto* imprime = ui.Controle_De<QPushButton>(Controles::Imprime);
  EXPECT_EQ(imprime->text(), "&Print");
  EXPECT_FALSE(imprime->isEnabled());
  EXPECT_EQ(ui.Controle_De<QPushButton>(Controles::Exporte)->text(), "Export...");
  EXPECT_FALSE(ui.Controle_De<QPushButton>(Controles::Exporte)->isEnabled());

  // Opened again while open: the same window, not made again.
  for (int16_t t : {1, 1}) Reseau.Reseau_Voies.push_back(ElementVoie{.Modele = t});
  ui.Controle_De<QAction>(Controles::MENU_Inventaire)->trigger();
  EXPECT_EQ(ui.Controle_De<QMdiSubWindow>(Controles::Inventaire), fenetre);
  EXPECT_EQ(ui.Controle_De<QListWidget>(Controles::ListeInventaire)->count(), 1);
  // Closed and opened, the list is made again.
  fenetre->close();
  QApplication::processEvents();
  ui.Controle_De<QAction>(Controles::MENU_Inventaire)->trigger();
  EXPECT_EQ(Lignes(ui.Controle_De<QListWidget>(Controles::ListeInventaire)),
            (QStringList{"Track:", "  S168 : 2  (Straight 168)", "Size:160x160 mm"}));
  EXPECT_TRUE(ui.Controle_De<QPushButton>(Controles::Imprime)->isEnabled());
  EXPECT_TRUE(ui.Controle_De<QPushButton>(Controles::Exporte)->isEnabled());
  // Ctrl+P in the window prints, as the button does (here the print dialog is cancelled).
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  int choix = 0;
  ui.Choix_Impression = [&](QPrinter&) {
    ++choix;
    return false;
  };
  QTest::keyClick(ui.Controle_De<QListWidget>(Controles::ListeInventaire), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(choix, 1);
}

TEST_F(Fenetres_Zazov, ImpressionEnPdf) {
  Dossier_Temp d;
  for (int16_t t : {2, 1, 1, 0, 1, 2}) Reseau.Reseau_Voies.push_back(ElementVoie{.Modele = t});
  Reseau.Nom_Reseau = "/home/u/Gare.res";
  Reseau.Reseau_Xmax = 1200;
  Reseau.Reseau_Zmax = 800;
  ui.Controle_De<QAction>(Controles::MENU_Inventaire)->trigger();
  const std::string pdf = (d.chemin() / "inventaire.pdf").string();
  int choix = 0;
  ui.Choix_Impression = [&](QPrinter& p) {
    ++choix;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Imprime), Qt::LeftButton);
  EXPECT_EQ(choix, 1);

  // The text of the page, blanks aside, in order.
  std::string texte;
  FILE* f = popen(("pdftotext -enc UTF-8 '" + pdf + "' -").c_str(), "r");
  ASSERT_TRUE(f);
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) texte.append(buf, n);
  ASSERT_EQ(pclose(f), 0) << "pdftotext";
  std::string serre;
  for (char c : texte)
    if (!std::isspace(static_cast<unsigned char>(c))) serre += c;
  size_t pos = 0;
  for (const char* attendu : {"BASE:Vorbel", "File:/home/u/Gare.res", "Partslist:", "Track:",
                              "S168:3(Straight168)", "R360:2(CourbeR360)", "Size:1360x960mm"}) {
    size_t p = serre.find(attendu, pos);
    EXPECT_NE(p, std::string::npos) << attendu << " in " << texte;
    if (p != std::string::npos) pos = p;
  }

  // A file that cannot be made: the error box with the system's number and text.
  ui.Choix_Impression = [&](QPrinter& p) {
    p.setOutputFileName(QString::fromStdString((d.chemin() / "absent" / "x.pdf").string()));
    return true;
  };
  QString titre, message;
  QTimer t;
  t.setInterval(20);
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      titre = m->windowTitle();
      message = m->text();
      EXPECT_EQ(m->icon(), QMessageBox::Critical);
      m->done(QMessageBox::Ok);
    }
  });
  t.start();
  QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Imprime), Qt::LeftButton);
  EXPECT_EQ(titre, "Printing error");
  EXPECT_EQ(message, QString::fromUtf8("N°2\nNo such file or directory"));
}
