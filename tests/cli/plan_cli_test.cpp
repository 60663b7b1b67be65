#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/Lance_Cli.h"
#include "support/Dossier_Temp.h"

namespace {
const std::string Vorbel = std::string(VORBEL_RUN_DIR) + "/Vorbel/";
}

TEST(Plan, PagesDuPdf) {
  Dossier_Temp d;
  struct {
    std::vector<std::string> options;
    int pages;
    std::string echelle;
  } cas[] = {
      // Gare at full size on A4 portrait: 12 columns and 5 rows, and the first page.
      {{}, 61, "1:1"},
      {{"--scale", "fit", "--landscape"}, 1, "fit"},
      {{"--scale", "10", "--paper", "A3"}, 1, "1:10"},
  };
  for (const auto& c : cas) {
    const std::string pdf = (d.chemin() / "gare.pdf").string();
    std::vector<std::string> args{"plan", Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Gare.res", "--out", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    Sortie_Cli s = Lance_Cli(args);
    ASSERT_EQ(s.statut, 0);
    const auto j = nlohmann::json::parse(s.texte);
    EXPECT_EQ(j["pages"], c.pages);
    EXPECT_EQ(j["scale"], c.echelle);
    EXPECT_EQ(j["out"], pdf);
    FILE* f = popen(("pdfinfo '" + pdf + "'").c_str(), "r");
    ASSERT_TRUE(f);
    std::string t;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) t.append(buf, n);
    pclose(f);
    const auto p = t.find("Pages:");
    ASSERT_NE(p, std::string::npos) << t;
    EXPECT_EQ(std::stoi(t.substr(p + 6)), c.pages) << t;
  }
  for (const auto& [options, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--scale", "0"}, "--scale must be fit or a whole number"},
           {{"--paper", "A5"}, "--paper must be A4, A3 or Letter"},
       }) {
    std::vector<std::string> args{"plan", Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Gare.res", "--out",
                                  (d.chemin() / "x.pdf").string()};
    args.insert(args.end(), options.begin(), options.end());
    Sortie_Cli s = Lance_Cli(args, true);
    EXPECT_EQ(s.statut, 1);
    EXPECT_NE(s.texte.find(message), std::string::npos) << s.texte;
  }
}
