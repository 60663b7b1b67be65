// The windows the commands and the shell open for what the libraries say: messages, the
// question while a file is missing, the file dialog; and the recent files in the File
// menu.
#include "editor/Dialogues.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "editor/Menu_Fichier.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

TEST(Dialogues, LesAvisEnBoites) {
  Etat_Neuf neuf;
  Interface_Test ui;
  Montre_Avis(Avis{});
  Montre_Avis({Avis{"un"}, Avis{}, Avis{"deux", Icone::Avertissement}});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].texte, "un");
  EXPECT_EQ(ui.messages[0].icone, Icone::Critique);
  EXPECT_EQ(ui.messages[0].boutons, Boutons::OK);
  EXPECT_EQ(ui.messages[0].titre, "Vorbel");
  EXPECT_EQ(ui.messages[1].texte, "deux");
  EXPECT_EQ(ui.messages[1].icone, Icone::Avertissement);
}

TEST(Dialogues, FichierAttenduAvecReessai) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Interface_Test ui;
  // The file appears while the prompt is shown: Retry then finds it.
  ui.pendant_message = [&] { d.ecrit("Vorbel/Zazov.ini", "0\r\n"); };
  ui.reponses = {Reponse::Reessayer};
  EXPECT_TRUE(Attend_Fichier(".\\Vorbel\\Zazov.ini"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte, "This file .\\Vorbel\\Zazov.ini\rdoesn't exist...");
  EXPECT_EQ(ui.messages[0].boutons, Boutons::Reessayer_Annuler);
  EXPECT_EQ(ui.messages[0].icone, Icone::Question);
  EXPECT_TRUE(Attend_Fichier(".\\Vorbel\\Zazov.ini"));
  EXPECT_EQ(ui.messages.size(), 1u);

  // Cancel: false, or the end of the program for a file it cannot do without.
  ui.pendant_message = nullptr;
  ui.messages.clear();
  ui.reponses = {Reponse::Reessayer, Reponse::Annuler};
  EXPECT_FALSE(Attend_Fichier("absent.rail"));
  EXPECT_EQ(ui.messages.size(), 2u);
  ui.reponses = {Reponse::Annuler};
  EXPECT_THROW(Exige_Fichier("absent.rail"), Programme_Termine);
  EXPECT_NO_THROW(Exige_Fichier(".\\Vorbel\\Zazov.ini"));
}

TEST(Dialogues, DialogueDeFichier) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Interface_Test ui;
  ui.fichiers = {(d.chemin() / "plans" / "ovale.res").string(), ""};
  std::string dossier;
  EXPECT_EQ(Choisit_Fichier("Charger", "x.res", "*.res", "", 0, dossier), "./plans/ovale.res");
  EXPECT_EQ(dossier, (d.chemin() / "plans").string());
  EXPECT_EQ(ui.demandes[0].Filtre, "All files (*.res)|*.res");
  EXPECT_EQ(ui.demandes[0].Mode, 0);
  EXPECT_EQ(Choisit_Fichier("Enregistrer", "", "*.res", "Layouts", 1, dossier), "");
  EXPECT_EQ(ui.demandes[1].Filtre, "Layouts (*.res)|*.res");
  EXPECT_EQ(std::filesystem::current_path(), d.chemin());
  EXPECT_EQ(ui.demandes[0].Dossier, d.chemin().string());
  EXPECT_EQ(ui.demandes[0].Nom_Initial, "x.res");

  // A layout opened elsewhere: the dialog starts in its folder, on its name, so that
  // Save writes it back where it came from.
  const std::filesystem::path ailleurs = d.chemin() / "ailleurs";
  std::filesystem::create_directories(ailleurs);
  std::filesystem::create_directories(d.chemin() / "plans");
  const struct {
    std::string nom, dossier, fichier;
  } cas[] = {
      {(ailleurs / "mine.res").string(), ailleurs.string(), "mine.res"},
      {"./plans/ovale.res", (d.chemin() / "plans").string(), "ovale.res"},
      {".\\plans\\ovale.res", (d.chemin() / "plans").string(), "ovale.res"},
      {"./absent/ovale.res", d.chemin().string(), "./absent/ovale.res"},
  };
  for (const auto& c : cas) {
    ui.fichiers = {""};
    Choisit_Fichier("Enregistrer", c.nom, "*.res", "", 1, dossier);
    EXPECT_EQ(ui.demandes.back().Dossier, c.dossier) << c.nom;
    EXPECT_EQ(ui.demandes.back().Nom_Initial, c.fichier) << c.nom;
  }
}

TEST(Dialogues, FichiersRecentsDansLeMenu) {
  Etat_Neuf neuf;
  Interface_Test ui;
  App.Fichiers_Recents = {"a.res", "", "c.res", ""};
  MAJ_MenuNomFichier();
  EXPECT_EQ(ui.controles[Controles::MENU_NomFichier(0)].legende, "&1 a.res");
  EXPECT_TRUE(ui.controles[Controles::MENU_NomFichier(0)].visible);
  EXPECT_FALSE(ui.controles[Controles::MENU_NomFichier(1)].visible);
  EXPECT_EQ(ui.controles[Controles::MENU_NomFichier(2)].legende, "&3 c.res");
  EXPECT_TRUE(ui.controles[Controles::MENU_NomFichier(2)].visible);
  EXPECT_FALSE(ui.controles[Controles::MENU_NomFichier(3)].visible);
  EXPECT_TRUE(ui.controles[Controles::MENU_Fichier_Moins1].visible);
  App.Fichiers_Recents = {};
  MAJ_MenuNomFichier();
  EXPECT_FALSE(ui.controles[Controles::MENU_NomFichier(0)].visible);
  EXPECT_FALSE(ui.controles[Controles::MENU_Fichier_Moins1].visible);
}
