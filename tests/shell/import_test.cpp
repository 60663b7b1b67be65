// File > "Import track library…" driven through the scripted interface: the files
// chosen, the report window, the name asked again while it is not valid or names a
// catalogue the user keeps, the catalogue written, and the restart offered.
#include <gtest/gtest.h>

#include "base/Messages.h"
#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "shell/Import_Voies.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"

namespace {

struct Import : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
  Dossier_Temp dossier;
  std::vector<std::string> relances;

  Import() {
    dossier.ecrit(
        "a.xtp",
        "TURNOUT HO \"T\tStraight\t1\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n\tEND\n"
        "TURNOUT HO \"T\tS\t2\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 6 1 90\n\tS 0 0 0 0 6 1\n\tEND\n");
    dossier.ecrit("b.xtp", "TURNOUT HO \"T\tBuffer\t3\"\n\tP \"N\" 1\n\tE 0 0 270\n\tS 0 0 0 0 3 0\n\tEND\n");
    dossier.ecrit("Vorbel/Garde.rail", "0\r\n");
    static std::vector<std::string>* vu;
    vu = &relances;
    Relance_Avec_Catalogue = [](const std::string& c) {
      vu->push_back(c);
      return true;
    };
  }
  std::string chemin(const char* f) { return (dossier.chemin() / f).string(); }
};

}  // namespace

TEST_F(Import, RapportNomCatalogueEtRelance) {
  ui.fichiers = {chemin("a.xtp") + "\n" + chemin("b.xtp")};
  ui.pendant_fenetre = [](const std::string& f) {
    if (f == Controles::Import) Import_Rapport.Ecrire = true;
  };
  ui.saisies = {"bad/name", "Garde", " Neuf "};
  ui.reponses = {Reponse::OK, Reponse::Non, Reponse::Oui};
  MENU_Importer_Click();
  ASSERT_EQ(ui.demandes.size(), 1u);
  EXPECT_EQ(ui.demandes[0].Mode, 2);
  EXPECT_EQ(ui.fenetres, std::vector<std::string>({"+Import*"}));
  EXPECT_EQ(Import_Rapport.Lignes,
            std::vector<std::string>({"Scale H0 (1:87, gauge 16.5 mm), from the files' pieces",
                                      "1 (Straight)  converted  0.00 mm", "2 (S)  skipped  reverse curve",
                                      "3 (Buffer)  converted  0.00 mm", "2 of 3 pieces converted"}));
  // The invalid name, the kept catalogue, the restart question.
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[1].boutons, Boutons::Oui_Non);
  EXPECT_EQ(dossier.lit("Vorbel/Garde.rail"), "0\r\n");
  Lecteur_Texte l;
  ASSERT_TRUE(l.Ouvre(dossier.chemin() / "Vorbel" / "Neuf.rail"));
  std::vector<ModeleVoie> types;
  ASSERT_TRUE(Lit_Rail(l, types));
  EXPECT_EQ(types.size(), 3u);
  EXPECT_EQ(relances, std::vector<std::string>({"Neuf"}));
}

TEST_F(Import, AnnulerNEcritRien) {
  MENU_Importer_Click();  // no file chosen
  EXPECT_TRUE(ui.fenetres.empty());

  ui.fichiers = {chemin("a.xtp")};
  MENU_Importer_Click();  // the report closed with Cancel
  EXPECT_EQ(ui.fenetres, std::vector<std::string>({"+Import*"}));
  EXPECT_TRUE(ui.messages.empty());

  // No piece of a scale the program draws: said with the pieces left out, no report.
  dossier.ecrit("g.xtp", "TURNOUT G \"T\tStraight\t1\"\n\tE 0 0 270\n\tEND\n");
  ui.fichiers = {chemin("g.xtp")};
  MENU_Importer_Click();
  EXPECT_EQ(ui.fenetres.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].texte.find("Pieces of other scales left out: 1 G"), std::string::npos)
      << ui.messages[0].texte;
  EXPECT_TRUE(relances.empty());
  EXPECT_FALSE(std::filesystem::exists(dossier.chemin() / "Vorbel" / "a.rail"));
}

// The report speaks the chosen language: its words, the reasons and the summary.
TEST_F(Import, RapportDansLaLangue) {
  std::string f = "[MENUS]\r\n[MESSAGES]\r\n";
  for (int k = 0; k < static_cast<int>(Texte_Message::Import_Convertie); ++k) f += "\r\n";
  f += "umgewandelt\r\n\xFC"
       "bergangen\r\n%1 von %2 Gleisst\xFC"
       "cken umgewandelt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nGegenbogen\r\n";
  dossier.ecrit("Vorbel/Local/Deutsch.txt", f);
  Charge_Langue(".\\Vorbel\\Local\\Deutsch.txt");
  ui.fichiers = {chemin("a.xtp") + "\n" + chemin("b.xtp")};
  MENU_Importer_Click();
  EXPECT_EQ(Import_Rapport.Lignes,
            std::vector<std::string>({"Scale H0 (1:87, gauge 16.5 mm), from the files' pieces",
                                      "1 (Straight)  umgewandelt  0.00 mm",
                                      "2 (S)  \xC3\xBC"
                                      "bergangen  Gegenbogen",
                                      "3 (Buffer)  umgewandelt  0.00 mm",
                                      "2 von 3 Gleisst\xC3\xBC"
                                      "cken umgewandelt"}));
}

// Files with pieces of several scales: the scale with the most is taken, said first in
// the report with the pieces left out, and written into the catalogue.
TEST_F(Import, EchelleDesPieces) {
  dossier.ecrit(
      "n.xtp",
      "TURNOUT N \"T\tStraight\t1\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n\tEND\n"
      "TURNOUT N \"T\tBuffer\t3\"\n\tP \"N\" 1\n\tE 0 0 270\n\tS 0 0 0 0 2 0\n\tEND\n"
      "TURNOUT HO \"T\tStraight\t9\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n\tEND\n");
  ui.fichiers = {chemin("n.xtp")};
  ui.pendant_fenetre = [](const std::string& f) {
    if (f == Controles::Import) Import_Rapport.Ecrire = true;
  };
  ui.saisies = {"PetitN"};
  ui.reponses = {Reponse::Non};
  MENU_Importer_Click();
  ASSERT_GE(Import_Rapport.Lignes.size(), 2u);
  EXPECT_EQ(Import_Rapport.Lignes[0], "Scale N (1:160, gauge 9 mm), from the files' pieces");
  EXPECT_EQ(Import_Rapport.Lignes[1], "Pieces of other scales left out: 1 HO");
  const std::string rail = dossier.lit("Vorbel/PetitN.rail");
  EXPECT_EQ(rail.substr(rail.size() - 11), "Echelle,N\r\n");
}
