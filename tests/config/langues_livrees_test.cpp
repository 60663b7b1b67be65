// Every text number the program uses is present in each shipped language file.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Texte_Fichier.h"
#include "config/Textes.h"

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
