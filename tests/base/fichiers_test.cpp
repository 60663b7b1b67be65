/*
 * Tests the log's line format, file existence and opening, paths made relative to a folder, and
 * the four-entry list of recent files with its flag for changed settings.
 */
#include "base/Fichiers.h"

#include <gtest/gtest.h>

#include <regex>

#include "base/Etat.h"
#include "base/Fichiers_Recents.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

TEST(Journal, FormatDesLignes) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Ouvre_Journal("Vorbel.log", VRAI);
  Ecrit_Journal(0, "Lancement application");
  Ecrit_Journal(12, "Charge les décors");
  Ecrit_Journal(-5, "x");
  std::string log = d.lit("Vorbel.log");
  // Each line is a date, a time and then the number as Str writes it (a space before 0 and 12,
  // none before -5), followed by the text in code-page bytes and a CRLF. All three lines must
  // match.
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

TEST(Fichiers, ExisteEtOuverture) {
  Dossier_Temp d;
  // Fichier_Existe gives 0 for a missing file or a folder and -1 for a file.
  EXPECT_EQ(Fichier_Existe("absent.txt"), 0);
  EXPECT_EQ(Fichier_Existe("."), 0);
  // A missing file or a folder: the message that names it, which start-up shows.
  for (const char* nom : {".\\Vorbel\\Zazov.ini", "."}) {
    Lecteur_Texte l;
    const Avis a = Ouvre_Fichier(nom, l);
    EXPECT_EQ(a.Texte, std::string("This file ") + nom + "\rdoesn't exist...");
    EXPECT_EQ(a.Genre, Icone::Critique);
  }
  d.ecrit("Vorbel/Zazov.ini", "0\r\n");
  EXPECT_EQ(Fichier_Existe(".\\Vorbel\\Zazov.ini"), -1);
  Lecteur_Texte l;
  // An Avis that is empty means the open succeeded.
  EXPECT_TRUE(Ouvre_Fichier(".\\Vorbel\\Zazov.ini", l).Vide());
  EXPECT_EQ(l.Lit_Ligne(), "0");
}

TEST(Fichiers, CheminRelatifAuDossierCourant) {
  // A path under the folder becomes "./…", with or without a trailing separator. A sibling such as
  // Vorbel2 that only shares a prefix stays absolute.
  EXPECT_EQ(Chemin_Relatif("/home/u/Vorbel/a.res", "/home/u/Vorbel"), "./a.res");
  EXPECT_EQ(Chemin_Relatif("/home/u/Vorbel/x/a.res", "/home/u/Vorbel/"), "./x/a.res");
  EXPECT_EQ(Chemin_Relatif("/home/u/autre/a.res", "/home/u/Vorbel"), "/home/u/autre/a.res");
  EXPECT_EQ(Chemin_Relatif("/home/u/Vorbel2/a.res", "/home/u/Vorbel"), "/home/u/Vorbel2/a.res");
  EXPECT_EQ(Chemin_Relatif("", "/home/u"), "");
}

TEST(FichiersRecents, Liste) {
  Etat_Neuf neuf;
  for (const char* n : {"a.res", "b.res", "c.res", "d.res"}) EXPECT_TRUE(MAJ_NomFichier(n));
  EXPECT_EQ(App.Parametres_Modifies, VRAI);
  // New names go in front: a, b, c, d give d, c, b, a, and e pushes out a.
  EXPECT_TRUE(MAJ_NomFichier("e.res"));  // the oldest drops out
  EXPECT_EQ(App.Fichiers_Recents, (std::array<std::string, 4>{"e.res", "d.res", "c.res", "b.res"}));
  App.Parametres_Modifies = FAUX;
  // A name already listed returns false, leaves the order alone and does not set
  // Parametres_Modifies.
  EXPECT_FALSE(MAJ_NomFichier("c.res"));  // already there: nothing moves
  EXPECT_EQ(App.Fichiers_Recents[0], "e.res");
  EXPECT_EQ(App.Parametres_Modifies, FAUX);

  // One file, however its name is written.
  App.Fichiers_Recents = {"Vorbel\\Reseaux\\Gare.res", "", "", ""};
  // Dots, "..", either kind of slash and an absolute path all name the stored file, so nothing is
  // added in slot 1.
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
  EXPECT_TRUE(Retire_NomFichier(1));
  EXPECT_EQ(App.Fichiers_Recents, (std::array<std::string, 4>{"a.res", "c.res", "", ""}));
  EXPECT_EQ(App.Parametres_Modifies, VRAI);
  // Removing an empty slot returns false.
  EXPECT_FALSE(Retire_NomFichier(3));
}
