#include "base/Fichiers.h"

#include <gtest/gtest.h>

#include <regex>

#include "base/Etat.h"
#include "base/Fichiers_Recents.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

TEST(Journal, FormatDesLignes) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Ouvre_Journal("Vorbel.log", VRAI);
  Ecrit_Journal(0, "Lancement application");
  Ecrit_Journal(12, "Charge les décors");
  Ecrit_Journal(-5, "x");
  std::string log = d.lit("Vorbel.log");
  std::regex ligne(
      R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d( 0 Lancement application| 12 Charge les d\xE9cors|-5 x)\r\n)");
  size_t n = 0;
  for (auto it = std::sregex_iterator(log.begin(), log.end(), ligne); it != std::sregex_iterator(); ++it) ++n;
  EXPECT_EQ(n, 3u) << log;
  // Opening with the empty flag empties it; an empty log name writes nothing.
  Ouvre_Journal("Vorbel.log", VRAI);
  EXPECT_EQ(d.lit("Vorbel.log"), "");
  App.Nom_Journal.clear();
  Ecrit_Journal(0, "rien");
  EXPECT_EQ(d.lit("Vorbel.log"), "");
}

TEST(Fichiers, ExisteEtOuvertureAvecReessai) {
  Dossier_Temp d;
  Interface_Test ui;
  EXPECT_EQ(Fichier_Existe("absent.txt"), 0);
  EXPECT_EQ(Fichier_Existe("."), 0);
  // The file appears while the prompt is shown: Retry then opens it.
  ui.pendant_message = [&] { d.ecrit("Vorbel/Zazov.ini", "0\r\n"); };
  ui.reponses = {Reponse::Reessayer};
  Lecteur_Texte l;
  Ouvre_Fichier(".\\Vorbel\\Zazov.ini", l);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte, "This file .\\Vorbel\\Zazov.ini\rdoesn't exist...");
  EXPECT_EQ(ui.messages[0].boutons, Boutons::Reessayer_Annuler);
  EXPECT_EQ(ui.messages[0].icone, Icone::Question);
  EXPECT_EQ(l.Lit_Ligne(), "0");
  EXPECT_EQ(Fichier_Existe(".\\Vorbel\\Zazov.ini"), -1);
}

TEST(Fichiers, AnnulerTermineLeProgramme) {
  Dossier_Temp d;
  Interface_Test ui;
  ui.reponses = {Reponse::Reessayer, Reponse::Annuler};
  Lecteur_Texte l;
  EXPECT_THROW(Ouvre_Fichier("absent.rail", l), Programme_Termine);
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST(Fichiers, CheminRelatifAuDossierCourant) {
  EXPECT_EQ(Chemin_Relatif("/home/u/Vorbel/a.res", "/home/u/Vorbel"), "./a.res");
  EXPECT_EQ(Chemin_Relatif("/home/u/Vorbel/x/a.res", "/home/u/Vorbel/"), "./x/a.res");
  EXPECT_EQ(Chemin_Relatif("/home/u/autre/a.res", "/home/u/Vorbel"), "/home/u/autre/a.res");
  EXPECT_EQ(Chemin_Relatif("/home/u/Vorbel2/a.res", "/home/u/Vorbel"), "/home/u/Vorbel2/a.res");
  EXPECT_EQ(Chemin_Relatif("", "/home/u"), "");
}

TEST(Fichiers, DialogueDeFichier) {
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

TEST(FichiersRecents, ListeEtMenu) {
  Etat_Neuf neuf;
  Interface_Test ui;
  for (const char* n : {"a.res", "b.res", "c.res", "d.res"}) MAJ_NomFichier(n);
  EXPECT_EQ(App.Parametres_Modifies, VRAI);
  MAJ_NomFichier("e.res");  // the oldest drops out
  EXPECT_EQ(App.Fichiers_Recents, (std::array<std::string, 4>{"e.res", "d.res", "c.res", "b.res"}));
  App.Parametres_Modifies = FAUX;
  MAJ_NomFichier("c.res");  // already there: nothing moves
  EXPECT_EQ(App.Fichiers_Recents[0], "e.res");
  EXPECT_EQ(App.Parametres_Modifies, FAUX);

  // One file, however its name is written.
  App.Fichiers_Recents = {"Vorbel\\Reseaux\\Gare.res", "", "", ""};
  for (const char* n :
       {"./Vorbel/Reseaux/Gare.res", "Vorbel/Reseaux/../Reseaux/Gare.res", ".\\Vorbel\\Reseaux\\Gare.res"}) {
    MAJ_NomFichier(n);
    EXPECT_EQ(App.Fichiers_Recents[1], "") << n;
  }
  EXPECT_EQ(App.Parametres_Modifies, FAUX);
  MAJ_NomFichier((std::filesystem::current_path() / "Vorbel" / "Reseaux" / "Gare.res").string());
  EXPECT_EQ(App.Fichiers_Recents[1], "") << "the absolute path of the same file";
  MAJ_NomFichier("Vorbel/Reseaux/Ovale.res");
  EXPECT_EQ(App.Fichiers_Recents[1], "Vorbel\\Reseaux\\Gare.res");

  // A file that is gone leaves the list; the later entries move up.
  App.Fichiers_Recents = {"a.res", "b.res", "c.res", ""};
  Retire_NomFichier(1);
  EXPECT_EQ(App.Fichiers_Recents, (std::array<std::string, 4>{"a.res", "c.res", "", ""}));
  EXPECT_EQ(App.Parametres_Modifies, VRAI);
  EXPECT_EQ(ui.controles[Controles::MENU_NomFichier(1)].legende, "&2 c.res");
  EXPECT_FALSE(ui.controles[Controles::MENU_NomFichier(2)].visible);

  App.Fichiers_Recents = {"", "", "./x.res", ""};
  MAJ_MenuNomFichier();
  EXPECT_FALSE(ui.controles[Controles::MENU_NomFichier(0)].visible);
  EXPECT_TRUE(ui.controles[Controles::MENU_NomFichier(2)].visible);
  EXPECT_EQ(ui.controles[Controles::MENU_NomFichier(2)].legende, "&3 ./x.res");
  EXPECT_TRUE(ui.controles[Controles::MENU_Fichier_Moins1].visible);
  App.Fichiers_Recents = {};
  MAJ_MenuNomFichier();
  EXPECT_FALSE(ui.controles[Controles::MENU_Fichier_Moins1].visible);
}
