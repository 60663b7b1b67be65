#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/Lance_Cli.h"
#include "support/Dossier_Temp.h"

TEST(Place, AnneauDeDouzeCourbesFerme) {
  Sortie_Cli s =
      Lance_Cli({"place", Source("tests/fixtures/Anneau.rail"), Source("tests/fixtures/Anneau.res")});
  ASSERT_EQ(s.statut, 0);
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["closed"], true);
  EXPECT_EQ(j["origin"], 1);
  EXPECT_EQ(j["bounds"], nlohmann::json({-360, 360, -720, 0}));
  ASSERT_EQ(j["pieces"].size(), 12u);
  EXPECT_EQ(j["pieces"][0]["reference"], "C30");
  EXPECT_EQ(j["pieces"][0]["rotation"], 360);
  EXPECT_EQ(j["pieces"][3]["slot"], 4);
  EXPECT_NEAR(j["pieces"][3]["x"].get<double>(), 360, 1e-3);
  EXPECT_EQ(j["pieces"][0]["links"], nlohmann::json({{12, 1}, {2, 0}, {0, 0}, {0, 0}}));  // joined
  ASSERT_EQ(j["joins"].size(), 1u);
  EXPECT_EQ(j["joins"][0][0], 1);
  EXPECT_EQ(j["joins"][0][1], 0);
  EXPECT_EQ(j["joins"][0][2], 12);
  EXPECT_EQ(j["joins"][0][3], 1);
  EXPECT_LT(j["joins"][0][4].get<double>(), 0.01);
}

// The shipped catalogue and a sample layout, from the data folder the build assembles.
TEST(Place, CatalogueLivreEtInventaire) {
  const std::string vorbel = std::string(VORBEL_RUN_DIR) + "/Vorbel/";
  const std::string rail = vorbel + "Voie H0.rail", res = vorbel + "Reseaux/Ovale.res";
  Sortie_Cli s = Lance_Cli({"place", rail, res});
  ASSERT_EQ(s.statut, 0);
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["closed"], true);
  EXPECT_EQ(j["pieces"].size(), 16u);
  EXPECT_TRUE(j["joins"].empty());  // the file holds every link already

  s = Lance_Cli({"inventory", rail, res});
  ASSERT_EQ(s.statut, 0);
  EXPECT_EQ(s.texte,
            "Track:\n  D188 : 4  (Droite 188,3 mm)\n  C437-30 : 12  (Courbe R437,5 30\u00B0)\n"
            "Size:1411x1035 mm\n");
}

TEST(Place, FichiersIllisibles) {
  Dossier_Temp d;
  d.ecrit("court.res", " 0 \r\n 3 \r\n");
  d.ecrit("enorme.res", "4E40");
  d.ecrit("lien.res", " 0 \r\n 1 \r\n 1 \r\n 0 \r\n 0 0 0\r\nC30\r\n 9  0  0  0  0  0  0  0 \r\n 0 \r\n");
  const std::string rail = Source("tests/fixtures/Anneau.rail");
  struct {
    std::vector<std::string> args;
    std::string attendu;
  } cas[] = {
      {{"place", rail, "absent.res"}, "vorbel-cli: absent.res: the file does not exist\n"},
      {{"place", rail, "court.res"}, "vorbel-cli: court.res: line 3: the file ends early\n"},
      {{"inventory", rail, "lien.res"},
       "vorbel-cli: lien.res: line 7: a link names piece 9, which is not in the layout\n"},
      {{"inventory", Source("README.md"), "lien.res"}, "\"#\" is not a number\n"},
      {{"place", rail, "enorme.res"}, "vorbel-cli: enorme.res: line 1: 4E40 is out of range\n"},
  };
  for (auto& c : cas) {
    Sortie_Cli s = Lance_Cli(c.args, true);
    EXPECT_EQ(s.statut, 1);
    EXPECT_NE(s.texte.find(c.attendu), std::string::npos) << s.texte;
    EXPECT_EQ(s.texte.find('\n'), s.texte.size() - 1) << "one line";
  }
}

// A reference the catalogue lacks: the piece is left out, the ring is open, and the
// JSON names the reference; the inventory lists it after the catalogue's pieces.
TEST(Place, ReferenceInconnue) {
  Dossier_Temp d;
  std::ifstream f(Source("tests/fixtures/Anneau.res"), std::ios::binary);
  std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t troisieme = t.find("C30", t.find("C30", t.find("C30") + 1) + 1);
  t.replace(troisieme, 3, "XYZ999");
  d.ecrit("inconnue.res", t);
  const std::string rail = Source("tests/fixtures/Anneau.rail"), res = "inconnue.res";
  Sortie_Cli s = Lance_Cli({"place", rail, res});
  ASSERT_EQ(s.statut, 0);
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["closed"], false);
  EXPECT_EQ(j["pieces"].size(), 11u);
  EXPECT_EQ(j["unknown"], nlohmann::json({"XYZ999"}));

  s = Lance_Cli(
      {"inventory", rail, res, "--language", std::string(VORBEL_RUN_DIR) + "/Vorbel/Local/English.txt"});
  ASSERT_EQ(s.statut, 0);
  EXPECT_NE(s.texte.find("  C30 : 11  ("), std::string::npos) << s.texte;
  EXPECT_NE(s.texte.find("\n  XYZ999 : 1  (not in the catalogue)\n"), std::string::npos) << s.texte;
}
