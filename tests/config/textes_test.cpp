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

TEST(Textes, ChargeEtAppliqueLesMenus) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Interface_Test ui;
  std::string f = "[MENUS]\r\n";
  for (int i = 1; i <= 22; ++i) f += "menu" + std::to_string(i) + "\r\n";
  f += "[PRINCIPALE]\r\n";
  for (int i = 0; i <= 14; ++i) f += "p" + std::to_string(i) + "\r\n";
  f += "\r\n";  // a final empty line is a text too
  d.ecrit(
      "Vorbel/Local/Fran\xC3\xA7"
      "ais.txt",
      f);
  Charge_Langue(".\\Vorbel\\Local\\Français.txt");
  EXPECT_EQ(Langue.Lignes.size(), 1u + 22 + 15 + 1);
  EXPECT_EQ(ui.controles["MENU_Fichier"].legende, "menu1");
  EXPECT_EQ(ui.controles["MENU_Parametre"].legende, "menu22");
  EXPECT_EQ(ui.controles["VUE_Rotation"].legende, "menu20");
  EXPECT_EQ(ui.controles.count("MENU_Fil_De_Fer"), 0u);
  EXPECT_EQ(ui.controles["ModeVue(0).ToolTip"].legende, "p11");
  EXPECT_EQ(ui.controles["ModeVue(3).ToolTip"].legende, "p14");
}
