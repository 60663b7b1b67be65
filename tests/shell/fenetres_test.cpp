/*
 * Tests the shell's smaller windows by calling their handlers directly and reading what the test
 * interface recorded: control captions, values, checks and enabled states, the windows shown and
 * the messages raised. The windows covered are the parameters window, the camera buttons, the
 * speed label, the About box, the refusal of visualisation without a train, and the train
 * composition window. A window's contents are driven through ui.pendant_fenetre, a hook the
 * interface calls while that window is open. The train tests also check that the scene is rebuilt
 * afterwards and that one visit to the window becomes one undo step.
 */
#include <gtest/gtest.h>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Saisie_Train.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Reseau.h"
#include "scene/Scene.h"
#include "shell/Fenetres_Shell.h"
#include "shell/Version.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "train/Train.h"

namespace {

// Each test gets fresh global state from Etat_Neuf and a new recording interface, so results from
// one test cannot leak into the next.
struct Fenetres : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
};

}  // namespace

TEST_F(Fenetres, NiveauDuRelief) {
  // The 21 filler lines put "Paramètres" at index 21, just before the [SAISIE TRAIN] header; after
  // "Zazov", the next three lines become the captions of the relief, catenary and direction boxes.
  Lit_Langue({"a",
              "b",
              "c",
              "d",
              "e",
              "f",
              "g",
              "h",
              "i",
              "j",
              "k",
              "l",
              "m",
              "n",
              "o",
              "p",
              "q",
              "r",
              "s",
              "t",
              "u",
              "Paramètres",
              "[SAISIE TRAIN]",
              "Zazov",
              "Relief",
              "Caténaire",
              "Sens"},
             Langue);
  Parametres_Load();
  EXPECT_EQ(ui.controles[Controles::Parametres].legende, "Paramètres");
  EXPECT_EQ(ui.controles[Controles::CElevation].legende, "Relief");
  EXPECT_EQ(ui.controles[Controles::CCatenaire].legende, "Caténaire");
  EXPECT_EQ(ui.controles[Controles::CSens].legende, "Sens");
  // The slider runs opposite to the level: bar 5 gives level 5, shown as " 50%".
  EXPECT_EQ(ui.controles[Controles::SElevation].valeur, 5);
  EXPECT_EQ(ui.controles[Controles::LElevation].legende, " 50%");
  EXPECT_TRUE(ui.controles[Controles::CElevation].coche);
  EXPECT_TRUE(ui.controles[Controles::CCatenaire].coche);
  EXPECT_FALSE(ui.controles[Controles::CSens].coche);

  // The level is 10 minus the bar position, and the label shows it times ten; for example, bar 4
  // gives level 6 and " 60%".
  struct {
    int barre;
    int16_t niveau;
    const char* legende;
  } cas[] = {{1, 9, " 90%"}, {9, 1, " 10%"}, {4, 6, " 60%"}};
  for (auto& c : cas) {
    SElevation_Change(c.barre);
    EXPECT_EQ(App.Elevation_Niveau, c.niveau);
    EXPECT_EQ(ui.controles[Controles::LElevation].legende, c.legende);
  }

  // Unchecking relief greys the slider and its label but keeps the level, so the value 6 from the
  // last case survives.
  CElevation_Click(false);
  EXPECT_EQ(App.Elevation_Active, FAUX);
  EXPECT_FALSE(ui.controles[Controles::SElevation].actif);
  EXPECT_FALSE(ui.controles[Controles::LElevation].actif);
  EXPECT_EQ(App.Elevation_Niveau, 6);
  // Reopened, the window shows the parameters as they were left.
  Parametres_Load();
  EXPECT_FALSE(ui.controles[Controles::CElevation].coche);
  EXPECT_FALSE(ui.controles[Controles::SElevation].actif);
  EXPECT_EQ(ui.controles[Controles::SElevation].valeur, 4);

  CCatenaire_Click(false);
  CSens_Click(true);
  EXPECT_EQ(App.Catenaire_Visible, FAUX);
  EXPECT_EQ(App.Sens_Inverse, VRAI);
}

TEST_F(Fenetres, BoutonsDeCamera) {
  struct {
    int mode;
    bool liste0, liste1, recul;
  } cas[] = {
      {3, true, true, false}, {1, true, false, true}, {2, true, false, false}, {0, false, false, false}};
  for (auto& c : cas) {
    ModeVue_Click(c.mode);
    EXPECT_EQ(App.Mode_Vue, c.mode);
    EXPECT_EQ(ui.controles[Controles::ChoixElement(0)].visible, c.liste0) << c.mode;
    EXPECT_EQ(ui.controles[Controles::ChoixElement(1)].visible, c.liste1) << c.mode;
    EXPECT_EQ(ui.controles[Controles::RegleRecul].visible, c.recul) << c.mode;
  }
}

TEST_F(Fenetres, Vitesse) {
  // The label is the slider value printed as a plain integer, with the minus sign kept.
  for (auto [v, t] : {std::pair{-40, "-40"}, {0, "0"}, {7, "7"}}) {
    RegleVitesse_Change(v);
    EXPECT_EQ(ui.controles[Controles::VitesseRotatif].legende, t);
  }
}

TEST_F(Fenetres, APropos) {
  // The window caption joins the [INVENTAIRE] title "Vorbel" and the fourth [PRINCIPALE] text as
  // "Vorbel: About". The version label is built from the three [A PROPOS] contact lines.
  Lit_Langue({"[PRINCIPALE]", "m", "e", "v", "About", "[INVENTAIRE]", "i", "p", "d", "Vorbel", "[A PROPOS]",
              "Description", "Sans garantie", "Pour nous écrire :", "Téléphone"},
             Langue);
  // The hook runs while the modal window is shown, so frmAbout_Load fills the captions as a real
  // window's load event would.
  ui.pendant_fenetre = [](const std::string&) { frmAbout_Load(); };
  MENU_A_Propos_Click();
  EXPECT_EQ(ui.fenetres, (std::vector<std::string>{"+frmAbout*"}));
  EXPECT_EQ(ui.controles[Controles::frmAbout].legende, "Vorbel: About");
  EXPECT_EQ(ui.controles[Controles::lblTitle].legende, "Vorbel");
  EXPECT_EQ(ui.controles[Controles::lblDescription].legende, "Description");
  EXPECT_EQ(ui.controles[Controles::lblDisclaimer].legende, "Sans garantie");
  const std::string& v = ui.controles[Controles::lblVersion].legende;
  EXPECT_EQ(v.rfind("Pour nous écrire :\r", 0), 0u) << v;
  EXPECT_NE(v.find("\rTéléphone: "), std::string::npos) << v;
  EXPECT_EQ(v.substr(v.rfind('\r')), "\rVersion 0.2.2") << "the version on a line of its own";
  EXPECT_NE(v.find(std::string(Editeur_Telephone) + "\rVersion"), std::string::npos) << v;

  // The launch window reuses the same title and version string as the About box.
  Lancement_Load();
  EXPECT_EQ(ui.controles[Controles::lblVersionProduit].legende, "Version 0.2.2");
  EXPECT_EQ(ui.controles[Controles::lblTitreProduit].legende, "Vorbel");
}

TEST_F(Fenetres, VisualisationRefuseeSansTrain) {
  // "Train vide" is the eighth text after [PRINCIPALE], the message for an empty train.
  Lit_Langue({"[PRINCIPALE]", "m", "e", "v", "a", "c", "s", "n", "Train vide", "Sans moteur"}, Langue);
  Vide_Reseau();
  // Because the train is empty, the switch to visualisation is refused: the mode stays Edition,
  // the view controls stay disabled, and the view is shown again.
  ModeSaisie_Click(1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte, "Train vide");
  EXPECT_EQ(App.Mode_Saisie, Mode_De_Saisie::Edition);
  EXPECT_TRUE(ui.controles[Controles::ModeSaisie(0)].coche);
  for (const Nom_Controle& c : {Controles::ModeVue(0), Controles::ModeVue(3), Controles::RegleVitesse,
                                Controles::RegleRecul, Controles::ChoixElement(1)})
    EXPECT_FALSE(ui.controles[c].actif) << c;
  EXPECT_EQ(ui.fenetres.back(), "+Vue");
}

TEST_F(Fenetres, ZazovEntreDeuxScenes) {
  ModeleWagon w;
  w.Empattement_A = 20;
  Catalogues.Catalogue_Wagons.push_back(w);
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  Cree_Scene();
  // The hook checks the window only; other windows opened during MENU_Train_Click are ignored.
  ui.pendant_fenetre = [&](const std::string& f) {
    if (f != Controles::SaisieTrain) return;
    // The scene is released while the window is open.
    EXPECT_TRUE(Scene.Frames_Vehicules.empty());
    Ajoute_Click(0);
  };
  MENU_Train_Click();
  // Editing mode first (which shows the view), the scene built again once the window
  // has closed: the new train's axles are numbered.
  EXPECT_EQ(App.Mode_Saisie, Mode_De_Saisie::Edition);
  EXPECT_TRUE(ui.controles[Controles::ModeSaisie(0)].coche);
  EXPECT_EQ(ui.fenetres.back(), "+SaisieTrain*");
  EXPECT_EQ(Train.Train_Vehicules.size(), 2u + 3);
  EXPECT_EQ(Scene.Frames_Vehicules.size(), Train.Train_Vehicules.size());
  // The layout now differs from its file.
  EXPECT_EQ(ui.controles[Controles::Principale].legende, "* Vorbel");
}

// The window changes the train through the editor's road: a visit that changes it is
// one undo step, "Train composition"; Undo brings the old train back with its points
// and frames, Redo the new one, and a visit that changes nothing makes no step.
TEST_F(Fenetres, ZazovAnnuleEnUnPas) {
  // Only the lines the undo captions read are filled, at the positions the two indexes point to;
  // the rest stay empty.
  Langue.Lignes.assign(40, "");
  Langue.Index_Principale = 1;
  Langue.Lignes[16] = "Undo";
  Langue.Lignes[17] = "Redo";
  Langue.Index_Commandes = 30;
  Langue.Lignes[38] = "Train composition";
  ModeleWagon loco, voiture;
  loco.Empattement_A = 20;
  voiture.Empattement_A = 30;
  voiture.Empattement_B = 30;
  Catalogues.Catalogue_Wagons = {ModeleWagon{}, loco, voiture};
  // Entry 0 of the composition is skipped by train(), so the starting train is model 1 alone.
  Reseau.Composition_Train.push_back({1, {}});
  Cree_Scene();
  // Marking the layout as saved lets the title lose its "*" once Undo returns to this train.
  Note_Reseau_Enregistre();
  const size_t points = Train.Train_Vehicules.size();
  auto train = [] {
    std::vector<int16_t> t;
    for (size_t i = 1; i < Reseau.Composition_Train.size(); ++i)
      t.push_back(Reseau.Composition_Train[i].Modele);
    return t;
  };
  // The hook makes three edits in one visit; the assertions below expect them as a single history
  // entry.
  ui.pendant_fenetre = [&](const std::string& f) {
    if (f != Controles::SaisieTrain) return;
    Ajoute_Click(1);
    Ajoute_Click(1);
    Retire_Click(0);
  };
  MENU_Train_Click();
  ASSERT_EQ(train(), (std::vector<int16_t>{2, 2}));
  ASSERT_EQ(Historique.Annulations.size(), 1u) << "the window's three changes";
  EXPECT_EQ(ui.controles[Controles::MENU_Annuler].legende, "Undo Train composition");
  EXPECT_EQ(ui.controles[Controles::Principale].legende, "* Vorbel");

  // Undo restores the old train together with its point count and frames, and the title drops "*"
  // because the layout matches the saved file again.
  MENU_Annuler();
  EXPECT_EQ(train(), (std::vector<int16_t>{1}));
  EXPECT_EQ(Train.Train_Vehicules.size(), points);
  EXPECT_EQ(Scene.Frames_Vehicules.size(), points);
  EXPECT_EQ(Scene.Frames_Wagons.size(), 2u);
  EXPECT_EQ(ui.controles[Controles::MENU_Retablir].legende, "Redo Train composition");
  EXPECT_EQ(ui.controles[Controles::Principale].legende, "Vorbel") << "the train of the file again";

  MENU_Retablir();
  EXPECT_EQ(train(), (std::vector<int16_t>{2, 2}));
  EXPECT_GT(Train.Train_Vehicules.size(), points);
  EXPECT_EQ(Scene.Frames_Vehicules.size(), Train.Train_Vehicules.size());
  EXPECT_EQ(Scene.Frames_Wagons.size(), 3u);

  // With no hook, the window closes unchanged, so the undo history keeps its single entry.
  ui.pendant_fenetre = nullptr;
  MENU_Train_Click();
  EXPECT_EQ(Historique.Annulations.size(), 1u);
  EXPECT_EQ(ui.controles[Controles::MENU_Annuler].legende, "Undo Train composition");
}

TEST_F(Fenetres, InventaireEtImprimantes) {
  MENU_Inventaire_Click();
  MENU_Imprimantes_Click();
  EXPECT_EQ(ui.fenetres, (std::vector<std::string>{"+Inventaire", "+Imprimantes*"}));
}
