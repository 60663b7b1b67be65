// The view window in the program: start-up ends on the plan with the loop running, an
// idle program in editing mode draws nothing, the switch to viewing mode with its
// warnings and controls, the train running at the slider's speed, and the export of
// the picture.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "Application_Test.h"
#include "Programme_Vue.h"
#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Reseau.h"
#include "scene/Scene.h"
#include "shell/Demarrage.h"
#include "shell/Fenetres_Shell.h"
#include "shell/qt/Application.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Principale.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "train/Train.h"
#include "view/Boucle.h"
#include "view/Cameras.h"

TEST(Vue_Qt, LaVueDuDemarrageALaVisu) {
  Programme p;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w.get()));
  // Start-up ends on the empty plan, the loop turning.
  ASSERT_TRUE(p.w->Vue());
  EXPECT_TRUE(p.w->Vue()->isVisible());
  EXPECT_EQ(Boucle.Boucle_Active, VRAI);
  ASSERT_TRUE(p.Attend([&] { return !p.w->Affiche()->Image().isNull(); })) << "no picture drawn";
  EXPECT_EQ(Boucle.Largeur_Vue, p.w->Affiche()->width());
  EXPECT_EQ(Boucle.Hauteur_Vue, p.w->Affiche()->height());
  // The view fills the document area, and follows it.
  QWidget* zone = p.w->Zone()->viewport();
  EXPECT_EQ(p.w->Vue()->geometry(), zone->rect());
  p.w->showNormal();
  p.w->resize(700, 500);
  ASSERT_TRUE(p.Attend([&] { return zone->width() <= 700; }));
  EXPECT_EQ(p.w->Vue()->geometry(), zone->rect());
  // Shrunk to its caption, File > Show view brings it back whole.
  p.w->Vue()->showMinimized();
  ASSERT_TRUE(p.w->Vue()->isMinimized());
  p.ui.Controle_De<QAction>(Controles::MENU_Visualisation)->trigger();
  EXPECT_FALSE(p.w->Vue()->isMinimized());
  EXPECT_EQ(p.w->Vue()->geometry(), zone->rect());
  p.w->resize(1000, 700);
  ASSERT_TRUE(p.Attend([&] { return p.w->Vue()->geometry() == zone->rect() && zone->width() > 700; }));
  ASSERT_TRUE(p.Attend([&] { return Boucle.Largeur_Vue == p.w->Affiche()->width(); }));

  // Left alone in editing mode, the program draws nothing.
  QTest::qWait(100);
  const long repos = p.w->Pilote().Tours();
  QTest::qWait(400);
  EXPECT_EQ(p.w->Pilote().Tours(), repos);

  // A sample layout: drawn once loaded.
  ASSERT_TRUE(Reseau_Charge(".\\Vorbel\\Reseaux\\Ovale.res"));
  EXPECT_TRUE(p.Attend([&] { return p.w->Pilote().Tours() > repos; }));
  EXPECT_TRUE(p.c<QPushButton>(Controles::ModeSaisie(1))->isEnabled());

  // Viewing mode: the run's controls enabled and reset, the turns run on.
  p.Clique(Controles::ModeSaisie(1));
  EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("|").toStdString();
  EXPECT_EQ(App.Mode_Saisie, Mode_De_Saisie::Visualisation);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p.c<QToolButton>(Controles::ModeVue(i))->isEnabled());
  EXPECT_TRUE(p.c<QSlider>(Controles::RegleVitesse)->isEnabled());
  EXPECT_EQ(p.c<QSlider>(Controles::RegleVitesse)->value(), 0);
  EXPECT_EQ(p.c<QLabel>(Controles::VitesseRotatif)->text(), "0");
  EXPECT_TRUE(p.c<QSlider>(Controles::RegleRecul)->isEnabled());
  for (int k = 0; k < 2; ++k) {
    auto* liste = p.c<QComboBox>(Controles::ChoixElement(k));
    EXPECT_TRUE(liste->isEnabled());
    EXPECT_EQ(liste->currentIndex(), 0);
    EXPECT_EQ(liste->currentText(), "Centre");
  }
  EXPECT_EQ(DirectX_Partage().dxScene->GetSceneBackground(), CreateColorRGB(0, 0, 0.5f));
  const long avant = p.w->Pilote().Tours();
  EXPECT_TRUE(p.Attend([&] { return p.w->Pilote().Tours() > avant + 3; }));

  // The train runs at the slider's speed.
  const Vehicule tete = Train.Train_Vehicules[0];
  p.c<QSlider>(Controles::RegleVitesse)->setValue(40);
  EXPECT_EQ(Boucle.RegleVitesse, 40);
  ASSERT_TRUE(p.Attend([&] {
    const Vehicule& t = Train.Train_Vehicules[0];
    return t.Voie != tete.Voie || t.Distance > tete.Distance + 50;
  }));
  // Every 20 turns the caption shows the frame rate.
  const QString legende = QString::fromStdString(Textes(Langue.Index_Vue) + ", ");
  ASSERT_TRUE(p.Attend([&] {
    const QString t = p.c<QMdiSubWindow>(Controles::Vue)->windowTitle();
    return t.startsWith(legende) && (t.endsWith(" fps") || t.endsWith(" ms"));
  }));

  // The camera buttons show the lists and the slider they use.
  p.Clique(Controles::ModeVue(1));
  EXPECT_TRUE(p.c<QComboBox>(Controles::ChoixElement(0))->isVisible());
  EXPECT_FALSE(p.c<QComboBox>(Controles::ChoixElement(1))->isVisible());
  EXPECT_TRUE(p.c<QSlider>(Controles::RegleRecul)->isVisible());
  p.Clique(Controles::ModeVue(3));
  EXPECT_TRUE(p.c<QComboBox>(Controles::ChoixElement(1))->isVisible());
  EXPECT_FALSE(p.c<QSlider>(Controles::RegleRecul)->isVisible());
  // The first wagon in the first list.
  auto* liste = p.c<QComboBox>(Controles::ChoixElement(0));
  ASSERT_GT(liste->count(), 1);
  liste->activated(1);
  EXPECT_EQ(Cameras.Choix_Genre[0], Element_Wagon);
  EXPECT_EQ(Cameras.Choix_Numero[0], 1);

  // Back to editing: the run's controls go off.
  p.Clique(Controles::ModeSaisie(0));
  EXPECT_EQ(App.Mode_Saisie, Mode_De_Saisie::Edition);
  EXPECT_FALSE(p.c<QSlider>(Controles::RegleVitesse)->isEnabled());
  EXPECT_FALSE(p.c<QComboBox>(Controles::ChoixElement(0))->isEnabled());
  EXPECT_EQ(DirectX_Partage().dxScene->GetSceneBackground(), CreateColorRGB(0, 0, 0));
}

TEST(Vue_Qt, LesAvertissementsDuPassageEnVisu) {
  Programme p;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w.get()));
  ASSERT_TRUE(Reseau_Charge(".\\Vorbel\\Reseaux\\Ovale.res"));
  auto compose = [&](std::vector<int16_t> types) {
    p.Clique(Controles::ModeSaisie(0));
    Libere_Scene();
    Reseau.Composition_Train.resize(1);
    for (int16_t t : types) Reseau.Composition_Train.push_back(WagonTrain{t, {}});
    Cree_Scene();
  };
  const int P = Langue.Index_Principale;
  int16_t couvert = 0;
  for (size_t t = 1; t < Catalogues.Catalogue_Wagons.size(); ++t)
    if (Catalogues.Catalogue_Wagons[t].Code == "COUVERT") couvert = int16_t(t);
  ASSERT_NE(couvert, 0);
  struct {
    std::vector<int16_t> train;
    int texte;
  } cas[] = {{{}, P + 7}, {{couvert, couvert}, P + 8}};
  for (const auto& c : cas) {
    compose(c.train);
    p.messages.clear();
    p.Clique(Controles::ModeSaisie(1));
    ASSERT_EQ(p.messages.size(), 1) << c.texte;
    EXPECT_EQ(p.messages[0].toStdString(), Textes(c.texte));
    EXPECT_EQ(App.Mode_Saisie, Mode_De_Saisie::Edition);
    EXPECT_TRUE(p.c<QPushButton>(Controles::ModeSaisie(0))->isChecked());
    EXPECT_FALSE(p.c<QToolButton>(Controles::ModeVue(0))->isEnabled());
    EXPECT_FALSE(p.c<QSlider>(Controles::RegleVitesse)->isEnabled());
  }
}

TEST(Vue_Qt, LExportDeLImage) {
  Etat_Neuf neuf;
  ASSERT_TRUE(Installe_Rendu_GL()) << "no OpenGL 3.3 context";
  Dossier_Temp d;
  Interface_Test ui;
  Lit_Langue({"[PRINCIPALE]",
              "1",
              "2",
              "3",
              "4",
              "5",
              "6",
              "7",
              "8",
              "9",
              "10",
              "11",
              "12",
              "13",
              "14",
              "15",
              "16",
              "17",
              "18",
              "19",
              "Export picture...",
              "Export the picture",
              "No picture",
              "Cannot save to"},
             Langue);
  DirectX_Partage().Create_3DRM(nullptr, 64, 48, 1);
  // Nothing drawn yet.
  ui.fichiers = {(d.chemin() / "vue.png").string()};
  MENU_Exporter_Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].texte.find("No picture"), std::string::npos);
  ASSERT_EQ(ui.demandes.size(), 1u);
  EXPECT_EQ(ui.demandes[0].Titre, "Export the picture");
  EXPECT_EQ(ui.demandes[0].Mode, 1);
  // A picture of the background colour, saved at the view's size.
  DirectX_Partage().dxScene->SetSceneBackgroundRGB(1, 0, 0);
  DirectX_Partage().Render(0);
  ui.fichiers = {(d.chemin() / "vue.png").string()};
  MENU_Exporter_Click();
  EXPECT_EQ(ui.messages.size(), 1u);
  QImage im(QString::fromStdString((d.chemin() / "vue.png").string()));
  ASSERT_EQ(im.size(), QSize(64, 48));
  EXPECT_EQ(im.pixel(10, 10), qRgb(255, 0, 0));
  // A name without an extension gets ".png"; one with an extension keeps it.
  ui.fichiers = {(d.chemin() / "sans").string(), (d.chemin() / "image.PNG").string()};
  MENU_Exporter_Click();
  MENU_Exporter_Click();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(QImage(QString::fromStdString((d.chemin() / "sans.png").string())).size(), QSize(64, 48));
  EXPECT_TRUE(std::filesystem::exists(d.chemin() / "image.PNG"));
  EXPECT_FALSE(std::filesystem::exists(d.chemin() / "sans"));
  // Cancelled: nothing happens.
  MENU_Exporter_Click();
  EXPECT_EQ(ui.messages.size(), 1u);
}
