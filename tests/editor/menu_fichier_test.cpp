#include "editor/Menu_Fichier.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Historique.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Scene.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Fichier_Test.h"
#include "support/Interface_Test.h"

TEST_F(Fichier, EnregistrerEcritLeTexteDuReseau) {
  Reseau = lit(Exemple);
  // Through the menu: the file dialog's answer is written as such.
  ui.fichiers.push_back(absolu("ex.res"));
  MENU_Enregistrer();
  EXPECT_EQ(dossier.lit("ex.res"), Exemple);
  EXPECT_EQ(ui.demandes.at(0).Titre, "Enregistrer");
  EXPECT_EQ(ui.demandes.at(0).Filtre, "All files (*.res)|*.res");
  EXPECT_EQ(ui.demandes.at(0).Mode, 1);
  EXPECT_EQ(Reseau.Nom_Reseau, "./ex.res");
  EXPECT_EQ(App.Fichiers_Recents[0], "./ex.res");
  EXPECT_EQ(ui.controles[Controles::Principale].legende, "./ex.res :réseau");
}

TEST_F(Fichier, ChargerCadreLaCameraEtNoteLeFichier) {
  dossier.ecrit("ex.res", Exemple);
  App.Fichiers_Recents = {"./b.res", "./ex.res", "", ""};
  App.Plan_Y = 900;
  App.Mode_Vue = 2;
  MENU_NomFichier(1);
  // Back to editing in the plain camera, with the scene made for the new layout.
  EXPECT_TRUE(ui.controles[Controles::ModeVue(0)].coche);
  EXPECT_TRUE(ui.controles[Controles::ModeSaisie(0)].coche);
  EXPECT_EQ(App.Mode_Vue, 0);
  EXPECT_EQ(App.Mode_Saisie, Mode_De_Saisie::Edition);
  EXPECT_EQ(Scene.Frames_Voies.size(), 3u);
  EXPECT_EQ(App.Fichiers_Recents[0], "./b.res");  // not reordered
  EXPECT_EQ(Reseau.Nom_Reseau, "./ex.res");
  // Pieces from (1000, 332) to (1000, 668).
  EXPECT_EQ(Reseau.Reseau_Zmin, 332);
  EXPECT_EQ(Reseau.Reseau_Zmax, 668);
  EXPECT_EQ(App.Plan_Champ, 248);
  EXPECT_EQ(App.Plan_X, 1000);
  EXPECT_EQ(App.Plan_Z, 500);
  EXPECT_EQ(App.Plan_Y, 500);

  ui.fichiers.push_back(absolu("ex.res"));
  MENU_Charger();
  EXPECT_EQ(ui.demandes.back().Titre, "Ouvrir");
  EXPECT_EQ(ui.demandes.back().Mode, 0);
  EXPECT_EQ(App.Fichiers_Recents[0], "./b.res");  // already in the list
  ui.fichiers.push_back("");
  MENU_Charger();  // nothing chosen: nothing happens
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
}

TEST_F(Fichier, Nouveau) {
  Reseau = lit(Exemple);
  Reseau.Nom_Reseau = "./ex.res";
  Note_Reseau_Enregistre();  // as loaded: nothing to save
  Change_Legende_Principale("ex.res :réseau");
  App.Plan_Champ = 900;
  ui.reponses.push_back(Reponse::Annuler);
  MENU_Nouveau();
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
  EXPECT_EQ(ui.messages.at(0).texte, "Nouveau ?");
  MENU_Nouveau();
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
  EXPECT_EQ(Reseau.Composition_Train.size(), 1u);
  // A fresh start: no file name, the program's caption, nothing to view.
  EXPECT_EQ(Reseau.Nom_Reseau, "");
  EXPECT_EQ(ui.controles[Controles::Principale].legende, "Vorbel");
  EXPECT_FALSE(ui.controles[Controles::ModeSaisie(1)].actif);
  EXPECT_EQ(App.Plan_Champ, 250);
  // An empty layout frames a field of 80 on (0, 0).
  Cadre_Plan_Reseau();
  EXPECT_EQ(App.Plan_Champ, 80);
  EXPECT_EQ(App.Plan_X, 0);
}

// With no file of its own, the layout's open and save dialogs start in the folder of
// the last layout opened, with no name offered: Save asks for a name.
TEST_F(Fichier, ApresNouveauLOuvertureRevientAuDernierDossier) {
  std::filesystem::create_directory(dossier.chemin() / "plans");
  dossier.ecrit("plans/ex.res", Exemple);
  ASSERT_TRUE(Reseau_Charge(absolu("plans/ex.res")));
  MENU_Nouveau();
  ui.fichiers.push_back("");
  MENU_Charger();
  EXPECT_EQ(ui.demandes.back().Dossier, (dossier.chemin() / "plans").string());
  EXPECT_EQ(ui.demandes.back().Nom_Initial, "");
  ui.fichiers.push_back("");
  EXPECT_FALSE(MENU_Enregistrer());
  EXPECT_EQ(ui.demandes.back().Dossier, (dossier.chemin() / "plans").string());
  EXPECT_EQ(ui.demandes.back().Nom_Initial, "");
}

TEST_F(Fichier, FichiersAbimesLaissentLeReseauOuvert) {
  std::string bon = Exemple;
  auto remplace = [&](const std::string& a, const std::string& b) {
    std::string t = bon;
    t.replace(t.find(a), a.size(), b);
    return t;
  };
  struct {
    const char* nom;
    std::string texte;
    const char* attendu;
  } cas[] = {
      {"court", bon.substr(0, 60), "ends early"},
      {"vide", "", "ends early"},
      {"lettres", remplace(" 1000 ", "mille"), "\"mille\" is not a number"},
      {"compte negatif", remplace(" 2 \r\n 1 ", "-2 \r\n 1 "), "line 3: the count -2 is negative"},
      {"compte enorme", remplace(" 1 \r\nW1", " 40000 \r\nW1"), "out of range"},
      {"hors des singles", "4E40", "line 1: 4E40 is out of range"},
      {"rotation hors des singles", remplace(" 90 \r\n", " -4e40 \r\n"), "line 5: -4e40 is out of range"},
      {"position hors des singles", remplace(" 500 \r\n", " 5e38 \r\n"), "line 6: 5e38 is out of range"},
      {"origine", remplace(" 2 \r\n 1 ", " 2 \r\n 3 "), "line 4: the origin piece 3 "},
      {"lien", remplace(" 2  0  0", " 7  0  0"), "line 8: a link names piece 7,"},
      {"bout", remplace(" 2  0  0", " 2  4  0"), "line 8: a link names end 4,"},
      {"decors", remplace("\r\n 0 \r\n", "\r\n 1 \r\nARBRE\r\n 1 2\r\n"), "ends early"},
  };
  Reseau = lit(Exemple);
  Reseau.Nom_Reseau = "./avant.res";
  const std::string avant = Texte_Reseau(Reseau);
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    dossier.ecrit("abime.res", c.texte);
    ui.messages.clear();
    EXPECT_FALSE(Reseau_Charge("./abime.res"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].texte.find("./abime.res"), std::string::npos);
    EXPECT_NE(ui.messages[0].texte.find(c.attendu), std::string::npos) << ui.messages[0].texte;
    EXPECT_EQ(Texte_Reseau(Reseau), avant);
    EXPECT_EQ(Reseau.Nom_Reseau, "./avant.res");
  }
}

TEST_F(Fichier, FichierAbsent) {
  Reseau = lit(Exemple);
  // Cancel gives up the load only; the program goes on with its layout.
  ui.reponses.push_back(Reponse::Annuler);
  EXPECT_FALSE(Reseau_Charge("./absent.res"));
  EXPECT_EQ(ui.messages.at(0).texte, "This file ./absent.res\rdoesn't exist...");
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
  // Put in place before Retry: loaded.
  ui.pendant_message = [&] {
    dossier.ecrit("absent.res", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0  0  0 \r\n 0 \r\n");
  };
  EXPECT_TRUE(Reseau_Charge("./absent.res"));
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
}

// A recent file that is gone: said once, taken off the list, the layout kept.
TEST_F(Fichier, FichierRecentDisparuRetireDeLaListe) {
  Reseau = lit(Exemple);
  dossier.ecrit("b.res", Exemple);
  App.Fichiers_Recents = {"./b.res", "./parti.res", "./c.res", ""};
  MENU_NomFichier(1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].texte.find("./parti.res"), std::string::npos);
  EXPECT_EQ(App.Fichiers_Recents, (std::array<std::string, 4>{"./b.res", "./c.res", "", ""}));
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
}

TEST_F(Fichier, EnregistrementRateGardeLAncienFichier) {
  Reseau = lit(Exemple);
  dossier.ecrit("ex.res", "ancien");
  std::filesystem::create_directories(dossier.chemin() / "ex.res.tmp~" / "bloque");
  ui.fichiers.push_back(absolu("ex.res"));
  MENU_Enregistrer();
  EXPECT_EQ(dossier.lit("ex.res"), "ancien");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icone, Icone::Critique);
  EXPECT_EQ(Reseau.Nom_Reseau, "");
  EXPECT_EQ(App.Fichiers_Recents[0], "");
}

// Opening a layout that names pieces the catalogue lacks says so once, with each
// reference and its count; saving writes those references back where they were.
TEST_F(Fichier, PiecesInconnuesSignaleesUneFoisEtGardees) {
  std::string t = Exemple;
  t.replace(t.find("S168\r\n 1 "), 4, "XYZ999");
  t.replace(t.find("S168\r\n 2 "), 4, "ABC1");
  dossier.ecrit("inconnues.res", t);
  ui.fichiers.push_back(absolu("inconnues.res"));
  MENU_Charger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].texte.find("ABC1 (1)"), std::string::npos) << ui.messages[0].texte;
  EXPECT_NE(ui.messages[0].texte.find("XYZ999 (1)"), std::string::npos) << ui.messages[0].texte;
  EXPECT_FALSE(Visualisation_Permise(Reseau));

  ui.fichiers.push_back(absolu("copie.res"));
  ASSERT_TRUE(MENU_Enregistrer());
  EXPECT_EQ(dossier.lit("copie.res"), t);
}
