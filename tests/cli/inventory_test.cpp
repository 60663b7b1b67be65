#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/Lance_Cli.h"

namespace {

const std::string Dossier_Run = VORBEL_RUN_DIR;
const std::string Vorbel = Dossier_Run + "/Vorbel/";

nlohmann::json inventaire(std::vector<std::string> args, const std::string& dossier = {}) {
  args.insert(args.begin(), "inventory");
  args.push_back("--json");
  Sortie_Cli s = Lance_Cli(args, false, dossier);
  EXPECT_EQ(s.statut, 0);
  return s.statut == 0 ? nlohmann::json::parse(s.texte) : nlohmann::json{};
}

}  // namespace

TEST(Inventory, LangueEtJson) {
  auto j = inventaire({Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Ovale.res", "--language", "Français"});
  EXPECT_EQ(j["lines"],
            nlohmann::json({"Voies:", "  D188 : 4  (Droite 188,3 mm)",
                            "  C437-30 : 12  (Courbe R437,5 30\u00B0)", "Dimensions:1411x1035 mm"}));
  EXPECT_EQ(j["size"], nlohmann::json({1411, 1035}));
  // A language file named by its path, beside a catalogue without a data folder.
  j = inventaire({Source("tests/fixtures/Anneau.rail"), Source("tests/fixtures/Anneau.res"), "--language",
                  Vorbel + "Local/English.txt"});
  EXPECT_EQ(j["lines"], nlohmann::json({"Track:", "  C30 : 12  (Courbe 30)", "Size:880x880 mm"}));
}

TEST(Inventory, DecorsEtLeurPlace) {
  // From the run folder, where the decor catalogue names its object files.
  auto sans = inventaire({"Vorbel/Voie H0.rail", "Vorbel/Reseaux/Gare.res"}, Dossier_Run);
  auto avec = inventaire({"Vorbel/Voie H0.rail", "Vorbel/Reseaux/Gare.res", "--decors", "Vorbel/Base.deco"},
                         Dossier_Run);
  const auto& l = avec["lines"];
  auto scenery = std::find(l.begin(), l.end(), "Scenery:");
  ASSERT_NE(scenery, l.end());
  EXPECT_NE(std::find(scenery, l.end(), "  GARE : 1  (Gare)"), l.end());
  EXPECT_NE(std::find(scenery, l.end(), "  SIGNAL : 2  (Signal)"), l.end());
  // The track part is the same; the village inside the oval and the buildings outside
  // make the layout deeper.
  EXPECT_EQ(nlohmann::json(std::vector<nlohmann::json>(l.begin(), scenery)),
            nlohmann::json(std::vector<nlohmann::json>(sans["lines"].begin(), sans["lines"].end() - 1)));
  EXPECT_EQ(avec["size"][0], sans["size"][0]);
  EXPECT_GT(avec["size"][1].get<int>(), sans["size"][1].get<int>());
  EXPECT_EQ(l.back(), "Size:" + std::to_string(avec["size"][0].get<int>()) + "x" +
                          std::to_string(avec["size"][1].get<int>()) + " mm");
}

TEST(Inventory, Refus) {
  struct {
    std::vector<std::string> args;
    std::string attendu;
  } cas[] = {
      {{"inventory", Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Ovale.res", "--language", "Klingon"},
       "no language file Klingon.txt in "},
      // A data folder without the decors' object files.
      {{"inventory", Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Ovale.res", "--decors", Vorbel + "Base.deco",
        "--data", Source("data/Vorbel")},
       "Base.deco: "},
  };
  for (auto& c : cas) {
    Sortie_Cli s = Lance_Cli(c.args, true);
    EXPECT_EQ(s.statut, 1);
    EXPECT_NE(s.texte.find(c.attendu), std::string::npos) << s.texte;
    EXPECT_EQ(s.texte.find('\n'), s.texte.size() - 1) << "one line: " << s.texte;
  }
}

TEST(Inventory, CSV) {
  Sortie_Cli s = Lance_Cli({"inventory", "Vorbel/Voie H0.rail", "Vorbel/Reseaux/Gare.res", "--decors",
                            "Vorbel/Base.deco", "--csv"},
                           false, Dossier_Run);
  ASSERT_EQ(s.statut, 0);
  // The window's counts, a label with a comma quoted, the decors after the track.
  EXPECT_EQ(s.texte.substr(0, s.texte.find("GARE")),
            "reference,label,count,kind\r\n"
            "D360,Droite 360 mm,3,track\r\n"
            "D188,\"Droite 188,3 mm\",7,track\r\n"
            "D172,\"Droite 171,7 mm\",1,track\r\n"
            "C437-30,\"Courbe R437,5 30\u00B0\",12,track\r\n"
            "AG,Aiguillage gauche,2,track\r\n"
            "AD,Aiguillage droit,2,track\r\n"
            "HT,Heurtoir,2,track\r\n");
  EXPECT_NE(s.texte.find("\r\nEGLISE,\u00C9glise,1,decor\r\n"), std::string::npos) << s.texte;
  EXPECT_NE(Lance_Cli({"inventory", "Vorbel/Voie H0.rail", "Vorbel/Reseaux/Gare.res", "--csv", "--json"},
                      false, Dossier_Run)
                .statut,
            0)
      << "--csv and --json together are refused";
}
