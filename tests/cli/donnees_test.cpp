// Where vorbel-cli finds its data folder: beside the files given, then Vorbel in the
// working directory, then the installed one beside the program; --data names one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/Lance_Cli.h"
#include "support/Dossier_Temp.h"

namespace {

namespace fs = std::filesystem;

const fs::path Run_Vorbel = fs::path(VORBEL_RUN_DIR) / "Vorbel";

// A data folder holding only Local/English.txt, whose track heading is `titre`.
void donnees(const fs::path& d, const std::string& titre) {
  fs::create_directories(d / "Local");
  std::ifstream f(Run_Vorbel / "Local" / "English.txt", std::ios::binary);
  std::string texte(std::istreambuf_iterator<char>(f), {});
  const std::string cherche = "\r\nTrack\r\n";
  const auto p = texte.find(cherche);
  ASSERT_NE(p, std::string::npos);
  texte.replace(p, cherche.size(), "\r\n" + titre + "\r\n");
  std::ofstream(d / "Local" / "English.txt", std::ios::binary) << texte;
}

// The first line of the inventory, the track heading, or the message of a refusal.
std::string entete(const Sortie_Cli& s) {
  if (s.statut != 0) return "status " + std::to_string(s.statut) + ": " + s.texte;
  return s.texte.substr(0, s.texte.find('\n'));
}

}  // namespace

TEST(Donnees, OrdreDesPlaces) {
  Dossier_Temp t;
  const fs::path racine = t.chemin();
  fs::create_directories(racine / "envoi");
  fs::copy_file(Run_Vorbel / "Voie H0.rail", racine / "envoi" / "Voie H0.rail");
  fs::copy_file(Run_Vorbel / "Reseaux" / "Ovale.res", racine / "envoi" / "Ovale.res");
  const std::string rail = (racine / "envoi" / "Voie H0.rail").string();
  const std::string res = (racine / "envoi" / "Ovale.res").string();
  fs::create_directories(racine / "ailleurs");
  const std::string ailleurs = (racine / "ailleurs").string();

  // Nothing beside the files nor in the working directory: the build's run folder,
  // found from the program's place.
  EXPECT_EQ(entete(Lance_Cli({"inventory", rail, res}, true, ailleurs)), "Track:");
  // Vorbel in the working directory comes before it.
  donnees(racine / "ailleurs" / "Vorbel", "Travail");
  EXPECT_EQ(entete(Lance_Cli({"inventory", rail, res}, true, ailleurs)), "Travail:");
  // The folder above the layout's (a layout kept in the data folder's Reseaux), before
  // that.
  donnees(racine / "dossier", "Dessus");
  fs::create_directories(racine / "dossier" / "Reseaux");
  fs::copy_file(res, racine / "dossier" / "Reseaux" / "Ovale.res");
  const std::string res_dessous = (racine / "dossier" / "Reseaux" / "Ovale.res").string();
  EXPECT_EQ(entete(Lance_Cli({"inventory", rail, res_dessous}, true, ailleurs)), "Dessus:");
  // Vorbel beside the catalogue, before the layout's places.
  donnees(racine / "envoi" / "Vorbel", "Voisin");
  EXPECT_EQ(entete(Lance_Cli({"inventory", rail, res_dessous}, true, ailleurs)), "Voisin:");
  // The catalogue's own folder when it holds Local (a catalogue kept in the data
  // folder), first of all.
  donnees(racine / "envoi", "Envoi");
  EXPECT_EQ(entete(Lance_Cli({"inventory", rail, res_dessous}, true, ailleurs)), "Envoi:");
  // --data names one, whatever its name.
  donnees(racine / "choisi", "Choisi");
  EXPECT_EQ(
      entete(Lance_Cli({"inventory", rail, res, "--data", (racine / "choisi").string()}, true, ailleurs)),
      "Choisi:");
  Sortie_Cli s = Lance_Cli({"inventory", rail, res, "--data", ailleurs + "/rien"}, true, ailleurs);
  EXPECT_EQ(s.statut, 1);
  EXPECT_NE(s.texte.find("--data " + ailleurs + "/rien: no data folder there"), std::string::npos) << s.texte;
}

TEST(Donnees, ObjetsDuDossierTrouve) {
  // The decors' object files come from the data folder found, whatever the working
  // directory, and the layout's size takes their boxes in as from the run folder.
  Dossier_Temp t;
  const std::string rail = (Run_Vorbel / "Voie H0.rail").string();
  const std::string res = (Run_Vorbel / "Reseaux" / "Gare.res").string();
  const std::string deco = (Run_Vorbel / "Base.deco").string();
  Sortie_Cli ici =
      Lance_Cli({"inventory", rail, res, "--decors", deco, "--json"}, false, t.chemin().string());
  Sortie_Cli run = Lance_Cli({"inventory", "Vorbel/Voie H0.rail", "Vorbel/Reseaux/Gare.res", "--decors",
                              "Vorbel/Base.deco", "--json"},
                             false, VORBEL_RUN_DIR);
  ASSERT_EQ(ici.statut, 0);
  EXPECT_EQ(ici.texte, run.texte);
  // A data folder of another name is reached the same way.
  fs::create_directory_symlink(Run_Vorbel, t.chemin() / "Donnees");
  Sortie_Cli autre = Lance_Cli(
      {"inventory", rail, res, "--decors", deco, "--json", "--data", (t.chemin() / "Donnees").string()},
      false, "/");
  EXPECT_EQ(autre.texte, run.texte);
}

TEST(Donnees, RienTrouve) {
  // The program alone in a folder of its own, started elsewhere with files that have
  // no data folder beside them: the message names every place tried.
  Dossier_Temp t;
  const fs::path racine = t.chemin();
  fs::create_directories(racine / "seul" / "bin");
  fs::create_directories(racine / "envoi");
  fs::create_directories(racine / "ailleurs");
  const fs::path programme = racine / "seul" / "bin" / "vorbel-cli";
  std::error_code ec;
  fs::create_hard_link(VORBEL_CLI, programme, ec);
  if (ec) fs::copy_file(VORBEL_CLI, programme);
  fs::copy_file(Source("tests/fixtures/Anneau.rail"), racine / "envoi" / "Anneau.rail");
  fs::copy_file(Source("tests/fixtures/Anneau.res"), racine / "envoi" / "Anneau.res");
  const std::string cmd = "cd " + Entre_Guillemets((racine / "ailleurs").string()) + " && " +
                          Entre_Guillemets(programme.string()) + " inventory " +
                          Entre_Guillemets((racine / "envoi" / "Anneau.rail").string()) + " " +
                          Entre_Guillemets((racine / "envoi" / "Anneau.res").string()) + " 2>&1";
  FILE* f = popen(cmd.c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::string texte;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) texte.append(buf, n);
  const int statut = pclose(f);
  EXPECT_EQ(WEXITSTATUS(statut), 1);
  EXPECT_EQ(texte.find('\n'), texte.size() - 1) << "one line: " << texte;
  for (const fs::path& p : {racine / "envoi", racine / "envoi" / "Vorbel", racine / "ailleurs" / "Vorbel",
                            racine / "seul" / "Vorbel", racine / "seul" / "run" / "Vorbel"})
    EXPECT_NE(texte.find(p.string()), std::string::npos) << p << " in " << texte;
  EXPECT_NE(texte.find("--data DIR"), std::string::npos) << texte;
}
