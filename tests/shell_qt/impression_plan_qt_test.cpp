// File > "Print plan...": the dialog's choices, its page count, and the print through
// the print dialog into a PDF file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "Application_Test.h"
#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "shell/Dialogue_Driver.h"
#include "shell/qt/Impression_Plan.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Principale.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"

namespace {

// Fixture for each test: it reads the English language file into Langue, installs a catalogue
// holding one straight piece "D360", and builds and shows a main window on `ui`, so the texts
// compared below are the English ones.
struct Impression_Plan_Qt : Etat_Neuf, ::testing::Test {
  Interface_Qt ui;
  std::unique_ptr<Principale> w;
  void SetUp() override {
    Application_Test();
    Lecteur_Texte l;
    ASSERT_TRUE(l.Ouvre(std::string(VORBEL_SOURCE_DIR) + "/data/Vorbel/Local/English.txt"));
    // Every line of the file is kept, and Lit_Langue sorts them into Langue.
    std::vector<std::string> lignes;
    while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
    Lit_Langue(lignes, Langue);
    Installe_Catalogue({Droite_Test("D360", 360)});
    w = std::make_unique<Principale>(ui);
    w->show();
    // The window must be on screen before a menu entry opens a modal window over it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  }
  // The window is destroyed here, in TearDown, before the fixture itself and its Etat_Neuf base
  // are torn down.
  void TearDown() override { w.reset(); }
  // Runs `geste` on the first modal window that opens, then triggers the entry.
  void Pendant_Modal(std::function<void(QWidget*)> geste) {
    // `fait` makes `geste` run only once, even though the timer keeps firing until trigger()
    // returns.
    bool fait = false;
    // trigger() blocks in the modal window's own event loop, and this timer fires inside that loop
    // every 20 ms to find the window.
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
      QWidget* f = QApplication::activeModalWidget();
      if (!f || fait) return;
      fait = true;
      geste(f);
    });
    t.start();
    ui.Controle_De<QAction>(Controles::MENU_Imprimer_Plan)->trigger();
    // This fails when no modal window opened, so `geste` never ran.
    EXPECT_TRUE(fait);
  }
};

}  // namespace

TEST_F(Impression_Plan_Qt, ReseauVide) {
  QString message;
  Pendant_Modal([&](QWidget* f) {
    auto* m = qobject_cast<QMessageBox*>(f);
    ASSERT_TRUE(m);
    message = m->text();
    // Closing the box ends its event loop, so trigger() can return.
    m->done(QMessageBox::Ok);
  });
  EXPECT_EQ(message, "Nothing to print: the layout is empty.");
}

TEST_F(Impression_Plan_Qt, ChoixApercuEtImpression) {
  Dossier_Temp d;
  Reseau.Reseau_Voies.push_back(ElementVoie{.Modele = 1});
  Reseau.Nom_Reseau = "/maison/Droite.res";
  Calcule_Reseau();
  const std::string pdf = (d.chemin() / "plan.pdf").string();
  int choix = 0;
  // This replaces the print dialog: the output goes to a PDF file in the temporary folder, each
  // call is counted, and returning true accepts the print.
  ui.Choix_Impression = [&](QPrinter& p) {
    ++choix;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  Pendant_Modal([&](QWidget* f) {
    auto* dlg = dynamic_cast<Impression_Plan*>(f);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->windowTitle(), "Print the plan");
    auto* pages = dlg->findChild<QLabel*>("PagesPlan");
    auto* papier = dlg->findChild<QComboBox*>("PapierPlan");
    auto* orientation = dlg->findChild<QComboBox*>("OrientationPlan");
    auto* echelle = dlg->findChild<QComboBox*>("EchellePlan");
    // Full size on A4 portrait: three tiles and the first page; A3 landscape takes it
    // on one page; fitted, one page.
    papier->setCurrentIndex(1);
    EXPECT_EQ(pages->text(), "Pages: 4   Scale 1:1");
    papier->setCurrentIndex(2);
    orientation->setCurrentIndex(1);
    EXPECT_EQ(pages->text(), "Pages: 1   Scale 1:1");
    echelle->setCurrentIndex(0);
    EXPECT_TRUE(pages->text().startsWith("Pages: 1   Scale Fitted (1:")) << pages->text().toStdString();
    // Full size on A4 portrait is restored before printing, so the PDF should hold the 4 pages the
    // label showed.
    echelle->setCurrentIndex(1);
    papier->setCurrentIndex(1);
    orientation->setCurrentIndex(0);
    dlg->findChild<QPushButton*>("ImprimePlan")->click();
  });
  // The print dialog was asked for exactly once.
  EXPECT_EQ(choix, 1);
  // pdfinfo describes the PDF file, and its output is read whole through the pipe.
  FILE* f = popen(("pdfinfo '" + pdf + "'").c_str(), "r");
  ASSERT_TRUE(f);
  std::string t;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) t.append(buf, n);
  pclose(f);
  const auto p = t.find("Pages:");
  ASSERT_NE(p, std::string::npos) << t;
  // stoi skips the spaces after "Pages:": for "Pages:          4", substr(p + 6) starts with the
  // spaces and yields 4.
  EXPECT_EQ(std::stoi(t.substr(p + 6)), 4);
}

// The File menu's entries of the plan and the exports take the language file's texts.
TEST_F(Impression_Plan_Qt, EntreesDuMenuFichier) {
  Legendes_Langue();
  EXPECT_EQ(ui.Controle_De<QAction>(Controles::MENU_Imprimer_Plan)->text(), "Print plan...");
  EXPECT_EQ(ui.Controle_De<QAction>(Controles::MENU_Exporter_Vers)->text(), "Export");
  EXPECT_EQ(ui.Controle_De<QAction>(Controles::MENU_Export_XTrackCAD)->text(), "XTrackCAD layout...");
  EXPECT_EQ(ui.Controle_De<QAction>(Controles::MENU_Export_GLTF)->text(), "3D scene (glTF)...");
}
