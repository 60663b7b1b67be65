#include "config/Textes.h"

#include <gtest/gtest.h>

#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {
std::vector<std::string> lignes(int n, const std::string& prefixe = "t") {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(prefixe + std::to_string(i));
  return v;
}
}  // namespace

TEST(Textes, NumerotationEtSections) {
  auto l = lignes(22);
  l.push_back("[PRINCIPALE]");
  for (auto s : {"Mode actuelle", "Edition", "Visu."}) l.push_back(s);
  l.push_back("[VUE ]");  // trailing blank: names "VUE " and sets nothing
  l.push_back("");        // an empty line is a text
  l.push_back("[EDITION]");
  l.push_back("[INVENTAIRE]");  // two headers in a row share the index
  l.push_back("e");
  l.push_back("[DRIVER]");
  l.push_back("d");
  l.push_back("[DRIVER]");  // repeated: the later place wins
  l.push_back("d2");
  Etat_Textes t;
  t.Index_Vue = 7;  // a section the file lacks keeps its former index
  Lit_Langue(l, t);
  EXPECT_EQ(t.Index_Principale, 23);
  EXPECT_EQ(t.Lignes[25], "Visu.");
  EXPECT_EQ(t.Index_Vue, 7);
  EXPECT_EQ(t.Lignes[26], "");
  EXPECT_EQ(t.Index_Edition, 27);
  EXPECT_EQ(t.Index_Inventaire, 27);
  EXPECT_EQ(t.Index_Driver, 29);
  EXPECT_EQ(t.Lignes[0], "");
  EXPECT_EQ(t.Lignes.size(), 30u);
}

TEST(Textes, HorsTableEtEnteteSeul) {
  Etat_Neuf neuf;
  Etat_Textes t;
  Lit_Langue({"[", "a"}, t);  // a lone "[" is a header of the empty name
  EXPECT_EQ(t.Lignes.size(), 2u);
  Langue = t;
  EXPECT_EQ(Textes(1), "a");
  EXPECT_EQ(Textes(2), "");
  EXPECT_EQ(Textes(-1), "");
  EXPECT_EQ(Textes(0), "");
}
