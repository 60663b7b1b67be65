// Every text number the program uses is present in each shipped language file.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "config/Textes_Plan.h"
#include "support/Etat_Neuf.h"

TEST(LanguesLivrees, ChaqueTexteUtiliseExiste) {
  namespace fs = std::filesystem;
  fs::path dossier = fs::path(VORBEL_SOURCE_DIR) / "data" / "Vorbel" / "Local";
  int n = 0;
  for (const auto& e : fs::directory_iterator(dossier)) {
    if (e.path().extension() != ".txt") continue;
    ++n;
    Lecteur_Texte l;
    ASSERT_TRUE(l.Ouvre(e.path()));
    std::vector<std::string> lignes;
    while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
    Etat_Textes t;
    Lit_Langue(lignes, t);
    const std::string nom = e.path().filename().string();
    for (int i = 1; i <= 22; ++i) {
      EXPECT_LT(static_cast<size_t>(i), t.Lignes.size()) << nom;
      // Texts 14 to 16 are read and kept, not shown.
      if (i <= 13 || i >= 17) {
        EXPECT_FALSE(t.Lignes[static_cast<size_t>(i)].empty()) << nom << " text " << i;
      }
    }
    for (const auto& s : Sections_Langue) {
      int idx = t.*(s.Index);
      EXPECT_GT(idx, 22) << nom << " " << s.Nom;
      for (int k = 0; k < s.Nombre; ++k) {
        ASSERT_LT(static_cast<size_t>(idx + k), t.Lignes.size()) << nom << " " << s.Nom << "+" << k;
        EXPECT_FALSE(t.Lignes[static_cast<size_t>(idx + k)].empty()) << nom << " " << s.Nom << "+" << k;
      }
    }
  }
  EXPECT_GE(n, 2);
}

// The program's own texts of the plan's printing are the shipped French ones, and they
// stand in for a language file older than the section or one whose section stops short.
TEST(LanguesLivrees, TextesPlanInternes) {
  Etat_Neuf neuf;
  Lecteur_Texte l;
  ASSERT_TRUE(
      l.Ouvre(std::filesystem::path(VORBEL_SOURCE_DIR) / "data" / "Vorbel" / "Local" / "Français.txt"));
  std::vector<std::string> lignes;
  while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
  Lit_Langue(lignes, Langue);
  ASSERT_GT(Langue.Index_Plan, 0);
  for (int k = 0; k < Nombre_Textes_Plan; ++k)
    EXPECT_EQ(Textes(Langue.Index_Plan + k), Texte_Plan_Interne(Texte_Plan(k))) << k;

  Langue = {};
  Lit_Langue({"[PRINCIPALE]", "Current mode", "[IMPORT]", "Import track library…"}, Langue);
  EXPECT_EQ(Textes_Plan(Plan_Menu_Imprimer), "Imprimer le plan...");
  Langue = {};
  Lit_Langue({"[PLAN]", "Export...", "Export the parts list"}, Langue);
  EXPECT_EQ(Textes_Plan(Plan_Exporter), "Export...");
  EXPECT_EQ(Textes_Plan(Plan_Decors), "Décors");
}
