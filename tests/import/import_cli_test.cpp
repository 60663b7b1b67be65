// vorbel-cli import-xtp as a user runs it: its report, its exit status, the catalogue
// it writes; and the Märklin C library of the installed files placed into a ring and
// an oval with a passing loop.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "base/Texte_Fichier.h"
#include "cli/Lance_Cli.h"
#include "support/Dossier_Temp.h"
#include "track/Catalogue_Voies.h"

namespace {

const std::string Pieces_Test =
    "TURNOUT HO \"Test\tStraight 4in\t100\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n\tEND\n"
    "TURNOUT HO \"Test\tStraight 8in\t100\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 8 0 90\n\tS 0 0 0 0 8 0\n\tEND\n"
    "TURNOUT HO \"Test\tS curve\t101\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 6 1 90\n\tS 0 0 0 0 6 1\n\tEND\n"
    "TURNOUT N \"Test\tStraight N\t102\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n\tEND\n"
    "TURNOUT HO \"Test\tBroken\t103\"\n\tE 0 0\n\tEND\n";

// A layout file: pieces by reference, links as ((slot, end), (slot, end)) pairs.
std::string Reseau(const std::vector<std::string>& refs,
                   const std::vector<std::pair<std::array<int, 2>, std::array<int, 2>>>& liens) {
  std::vector<std::array<int, 8>> l(refs.size(), std::array<int, 8>{});
  for (const auto& [a, b] : liens) {
    l[static_cast<size_t>(a[0] - 1)][static_cast<size_t>(2 * a[1])] = b[0];
    l[static_cast<size_t>(a[0] - 1)][static_cast<size_t>(2 * a[1] + 1)] = b[1];
    l[static_cast<size_t>(b[0] - 1)][static_cast<size_t>(2 * b[1])] = a[0];
    l[static_cast<size_t>(b[0] - 1)][static_cast<size_t>(2 * b[1] + 1)] = a[1];
  }
  auto n = [](int v) { return " " + std::to_string(v) + " "; };
  std::string t = n(0) + "\r\n" + n(static_cast<int>(refs.size())) + "\r\n" + n(1) + "\r\n" + n(0) + "\r\n" +
                  n(0) + n(0) + n(0) + "\r\n";
  for (size_t i = 0; i < refs.size(); ++i) {
    t += refs[i] + "\r\n";
    for (int v : l[i]) t += n(v);
    t += "\r\n";
  }
  return t + n(0) + "\r\n";
}

const std::string Marklin_C = "/usr/share/xtrkcad/params/HO-Marklin C-Track.xtp";

}  // namespace

TEST(Import_Cli, RapportCatalogueEtStatut) {
  Dossier_Temp d;
  d.ecrit("test.xtp", Pieces_Test);
  Sortie_Cli s = Lance_Cli({"import-xtp", "test.xtp", "--out", "Sortie/Test.rail"}, true);
  EXPECT_EQ(s.statut, 0);
  EXPECT_EQ(s.texte,
            "vorbel-cli import-xtp: test.xtp:26: an end needs 3 numbers\n"
            "100 (Straight 4in)  converted  0.00 mm\n"
            "100-2 (Straight 8in)  converted  0.00 mm  (part number 100 is used twice: written as 100-2)\n"
            "101 (S curve)  skipped  reverse curve\n"
            "HT (Buffer stop)  added  generic buffer stop for the 16.5 mm gauge: the files bring none\n"
            "2 of 3 pieces converted\n");
  // The catalogue: code page, CR LF, read back by the program's reader.
  const std::string rail = d.lit("Sortie/Test.rail");
  EXPECT_EQ(rail.substr(0, 4), "3\r\n\"");
  Lecteur_Texte l;
  l.Depuis_Texte(Cp1252_Vers_Utf8(rail));
  std::vector<ModeleVoie> types;
  ASSERT_TRUE(Lit_Rail(l, types)) << l.Message_Erreur();
  ASSERT_EQ(types.size(), 4u);
  EXPECT_EQ(types[2].Reference, "100-2");
  EXPECT_EQ(types[3].Reference, "HT");
  EXPECT_NE(types[3].Heurtoir[1], 0);
  EXPECT_EQ(types[2].Libelle, "Straight 8in");
  EXPECT_NEAR(Position_Bout_Type(types[2], 1).x, 203.2, 1e-3);
  EXPECT_EQ(types[2].Mat_Itineraire[0], 1);  // long enough for a mast

  s = Lance_Cli({"import-xtp", "test.xtp", "--out", "Test.rail", "--json"});
  EXPECT_EQ(s.statut, 0);
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["converted"], 2);
  EXPECT_EQ(j["total"], 3);
  ASSERT_EQ(j["pieces"].size(), 3u);
  EXPECT_EQ(j["pieces"][2],
            nlohmann::json::parse(R"({"file":"test.xtp","title":"Test S curve","reference":"101",
            "converted":false,"reason":"reverse curve","error_mm":0.0})"));
  EXPECT_EQ(j["added"], nlohmann::json::parse(R"([{"reference":"HT","title":"Buffer stop",
            "reason":"generic buffer stop for the 16.5 mm gauge: the files bring none"}])"));
}

TEST(Import_Cli, RefusEtErreurs) {
  Dossier_Temp d;
  d.ecrit("test.xtp", Pieces_Test);
  d.ecrit("aucune.xtp",
          "TURNOUT HO \"T\tS\t1\"\n\tP \"N\" 1\n\tE 0 0 270\n\tE 6 1 90\n\tS 0 0 0 0 6 1\n\tEND\n");
  struct {
    std::vector<std::string> args;
    int statut;
    std::string attendu;
  } cas[] = {
      {{"import-xtp", "test.xtp", "--out", "G.rail", "--scale", "G"},
       2,
       "vorbel-cli import-xtp: scale G is not offered: HO (or H0), N, TT, Z or O\n"},
      {{"import-xtp", "test.xtp", "--out", "x.rail", "--scale", "TT"},
       1,
       "vorbel-cli import-xtp: test.xtp:26: an end needs 3 numbers\n"
       "vorbel-cli import-xtp: Pieces of other scales left out: 3 HO, 1 N\n"
       "0 of 0 pieces converted\nvorbel-cli: no piece converted: x.rail is not written\n"},
      {{"import-xtp", "test.xtp"}, 2, "vorbel-cli import-xtp: --out NAME.rail is required\n"},
      {{"import-xtp", "--out", "x.rail"}, 2, "vorbel-cli import-xtp: no parameter file (*.xtp) given\n"},
      {{"import-xtp", "test.xtp", "--out", "x.rail", "--bogus"},
       2,
       "vorbel-cli import-xtp: unknown argument --bogus\n"},
      {{"import-xtp", "aucune.xtp", "--out", "x.rail"},
       1,
       "1 (S)  skipped  reverse curve\n0 of 1 pieces converted\nvorbel-cli: no piece converted: x.rail is "
       "not "
       "written\n"},
      {{"import-xtp", "absent.xtp", "--out", "x.rail"},
       1,
       "vorbel-cli import-xtp: absent.xtp:0: cannot be read\n0 of 0 pieces converted\n"
       "vorbel-cli: no piece converted: x.rail is not written\n"},
  };
  for (const auto& c : cas) {
    Sortie_Cli s = Lance_Cli(c.args, true);
    EXPECT_EQ(s.statut, c.statut) << c.attendu;
    EXPECT_EQ(s.texte, c.attendu);
  }
  EXPECT_FALSE(std::filesystem::exists(d.chemin() / "x.rail"));
}

// With the Märklin C library imported, twelve 30° curves of radius 360 mm close a
// circle, and an oval with a passing loop between two switches places closed.
TEST(Import_Cli, MarklinC) {
  ASSERT_TRUE(std::filesystem::exists(Marklin_C)) << "install the package xtrkcad-common (scripts/deps does)";
  Dossier_Temp d;
  Sortie_Cli s = Lance_Cli({"import-xtp", Marklin_C, "--out", "Marklin C.rail"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  EXPECT_NE(s.texte.find("24130 (Curved R1=360mm 30\xC2\xB0)  converted"), std::string::npos);
  EXPECT_EQ(s.texte.find("added"), std::string::npos);  // its own buffer stops

  std::vector<std::string> anneau(12, "24130");
  std::vector<std::pair<std::array<int, 2>, std::array<int, 2>>> liens;
  for (int i = 1; i < 12; ++i) liens.push_back({{i, 1}, {i + 1, 0}});
  d.ecrit("Anneau.res", Reseau(anneau, liens));
  s = Lance_Cli({"place", "Marklin C.rail", "Anneau.res"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["closed"], true);
  ASSERT_EQ(j["joins"].size(), 1u);
  EXPECT_LT(j["joins"][0][4].get<double>(), 0.1);

  // 1: left switch, 2-3: straights, 4: right switch run backwards, 5-10: half circle,
  // 11-12: straights of 360 mm, 13-18: half circle back to 1; the loop leaves switch 1,
  // comes parallel with two curves of R437.5 and meets switch 4.
  std::vector<std::string> ovale = {"24611", "24172", "24172", "24612"};
  for (int i = 0; i < 6; ++i) ovale.push_back("24130");
  ovale.insert(ovale.end(), {"24360", "24360"});
  for (int i = 0; i < 6; ++i) ovale.push_back("24130");
  ovale.insert(ovale.end(), {"24224", "24224"});
  liens = {{{1, 1}, {2, 0}}, {{2, 1}, {3, 0}}, {{3, 1}, {4, 1}}, {{4, 0}, {5, 0}}};
  for (int i = 5; i < 18; ++i) liens.push_back({{i, 1}, {i + 1, 0}});
  liens.push_back({{1, 2}, {19, 1}});
  liens.push_back({{19, 0}, {20, 1}});
  d.ecrit("Ovale.res", Reseau(ovale, liens));
  s = Lance_Cli({"place", "Marklin C.rail", "Ovale.res"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["closed"], true);
  EXPECT_EQ(j["joins"].size(), 2u);  // the oval's and the loop's last ends
  for (const auto& c : j["joins"]) EXPECT_LT(c[4].get<double>(), 1.0);
}

// A scale other than H0: its pieces taken, the catalogue saying its scale, masts on
// what is as long as H0's 170 mm at the scale.
TEST(Import_Cli, EchelleN) {
  Dossier_Temp d;
  d.ecrit("test.xtp", Pieces_Test);
  Sortie_Cli s = Lance_Cli({"import-xtp", "test.xtp", "--out", "N.rail", "--scale", "N"});
  EXPECT_EQ(s.statut, 0);
  EXPECT_EQ(s.texte,
            "102 (Straight N)  converted  0.00 mm\n"
            "HT (Buffer stop)  added  generic buffer stop for the 9.0 mm gauge: the files bring none\n"
            "1 of 1 pieces converted\n");
  const std::string rail = d.lit("N.rail");
  EXPECT_EQ(rail.substr(rail.size() - 11), "Echelle,N\r\n");
  Lecteur_Texte l;
  l.Depuis_Texte(Cp1252_Vers_Utf8(rail));
  std::vector<ModeleVoie> types;
  Echelle e = Echelle::H0;
  ASSERT_TRUE(Lit_Rail(l, types, &e)) << l.Message_Erreur();
  EXPECT_EQ(e, Echelle::N);
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[1].Mat_Itineraire[0], 1);  // 101.6 mm, above 170 x 87 / 160 = 92.4
  // The buffer stop of the N gauge, its length in proportion: 77.5 x 9 / 16.5.
  EXPECT_NEAR(Position_Bout_Type(types[2], 1).x, 42.27, 0.01);
}

// The N libraries of three makers through the command, each file's count printed; with
// Kato's, eight 45° curves of radius 249 mm close a circle.
TEST(Import_Cli, BibliothequesN) {
  const std::string dossier = "/usr/share/xtrkcad/params/";
  const std::string kato = dossier + "N-Kato Track and Structures.xtp";
  ASSERT_TRUE(std::filesystem::exists(kato)) << "install the package xtrkcad-common (scripts/deps does)";
  Dossier_Temp d;
  for (const char* f : {"N-Kato Track and Structures.xtp", "N-fl.xtp", "N-PecoCode80Setrack.xtp"}) {
    SCOPED_TRACE(f);
    Sortie_Cli s = Lance_Cli({"import-xtp", dossier + f, "--out", "N.rail", "--scale", "N"});
    ASSERT_EQ(s.statut, 0) << s.texte;
    const size_t fin = s.texte.rfind('\n', s.texte.size() - 2);
    std::cout << "  " << f << ": " << s.texte.substr(fin + 1);
    const std::string rail = d.lit("N.rail");
    EXPECT_EQ(rail.substr(rail.size() - 11), "Echelle,N\r\n");
  }

  Sortie_Cli s = Lance_Cli({"import-xtp", kato, "--out", "Kato N.rail", "--scale", "N"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  EXPECT_NE(s.texte.find("20-100 (Curve 9.75R 249mm 45"), std::string::npos);
  std::vector<std::string> anneau(8, "20-100");
  std::vector<std::pair<std::array<int, 2>, std::array<int, 2>>> liens;
  for (int i = 1; i < 8; ++i) liens.push_back({{i, 1}, {i + 1, 0}});
  d.ecrit("Anneau.res", Reseau(anneau, liens));
  s = Lance_Cli({"place", "Kato N.rail", "Anneau.res"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["closed"], true);
  ASSERT_EQ(j["joins"].size(), 1u);
  EXPECT_LT(j["joins"][0][4].get<double>(), 0.1);
}
