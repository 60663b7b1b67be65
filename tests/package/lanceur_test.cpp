#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/Dossier_Temp.h"

namespace fs = std::filesystem;

namespace {

// An installation in a temporary folder: the launcher, a data folder beside it and, in
// place of the program, a script that writes the folder it runs in and its arguments
// (one a line) into "lance.txt" of that folder.
struct Installation : Dossier_Temp {
  Installation() {
    fs::create_directories(chemin() / "lib/vorbel/bin");
    fs::copy_file(VORBEL_LANCEUR, chemin() / "lib/vorbel/vorbel");
    ecrit("lib/vorbel/bin/Vorbel", "#!/bin/sh\n{ pwd; for a do printf '%s\\n' \"$a\"; done; } > lance.txt\n");
    fs::permissions(chemin() / "lib/vorbel/bin/Vorbel", fs::perms::owner_all, fs::perm_options::add);
    ecrit("lib/vorbel/Vorbel/Zazov.ini", "0\r\n");
    ecrit("lib/vorbel/Vorbel/Voie H0.rail", "voies");
    ecrit("lib/vorbel/Vorbel/Reseaux/Ovale.res", "ovale");
    fs::create_directories(chemin() / "ailleurs");
    fs::create_symlink(chemin() / "lib/vorbel/vorbel", chemin() / "vorbel");
  }
  fs::path travail() const { return chemin() / "donnees/vorbel"; }
  // Starts the launcher through its link, from the folder "ailleurs", with the user's
  // data folder in "donnees"; gives the exit status.
  int lance(const std::string& arguments) const {
    const std::string cmd = "cd '" + (chemin() / "ailleurs").string() + "' && XDG_DATA_HOME='" +
                            (chemin() / "donnees").string() + "' '" + (chemin() / "vorbel").string() + "' " +
                            arguments;
    int statut = std::system(cmd.c_str());
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  }
};

}  // namespace

TEST(Lanceur, PremierLancementPuisMiseAJour) {
  Installation inst;
  ASSERT_EQ(inst.lance(""), 0);
  // The program ran in the new working folder, filled from the shipped data folder.
  EXPECT_EQ(inst.lit("donnees/vorbel/lance.txt"), inst.travail().string() + "\n");
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Voie H0.rail"), "voies");
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Reseaux/Ovale.res"), "ovale");

  // The user changes the settings, edits a sample and removes another; an upgrade
  // brings a new layout and a new folder and changes the shipped settings.
  inst.ecrit("donnees/vorbel/Vorbel/Zazov.ini", "-1\r\nmes fichiers\r\n");
  inst.ecrit("donnees/vorbel/Vorbel/Reseaux/Ovale.res", "mon ovale");
  fs::remove(inst.travail() / "Vorbel/Voie H0.rail");
  inst.ecrit("lib/vorbel/Vorbel/Zazov.ini", "0\r\nneuf\r\n");
  inst.ecrit("lib/vorbel/Vorbel/Reseaux/Gare.res", "gare");
  inst.ecrit("lib/vorbel/Vorbel/Local/English.txt", "textes");
  inst.ecrit("lib/vorbel/Vorbel/Local/Espa\xC3\xB1ol.txt", "textos");  // a name beyond ASCII
  ASSERT_EQ(inst.lance(""), 0);
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Zazov.ini"), "-1\r\nmes fichiers\r\n");
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Reseaux/Ovale.res"), "mon ovale");
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Reseaux/Gare.res"), "gare");
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Local/English.txt"), "textes");
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Local/Espa\xC3\xB1ol.txt"), "textos");
  EXPECT_EQ(inst.lit("donnees/vorbel/Vorbel/Voie H0.rail"), "voies");
}

TEST(Lanceur, ArgumentsDuProgramme) {
  Installation inst;
  // A layout named from the caller's folder is made absolute; option values and
  // absolute paths pass as they are.
  ASSERT_EQ(inst.lance("--language 'Fran\xC3\xA7"
                       "ais' --catalogue 'Voie H0' 'Mon reseau.res'"),
            0);
  const std::string ailleurs = (inst.chemin() / "ailleurs").string();
  EXPECT_EQ(inst.lit("donnees/vorbel/lance.txt"), inst.travail().string() +
                                                      "\n--language\nFran\xC3\xA7"
                                                      "ais\n--catalogue\nVoie H0\n" +
                                                      ailleurs + "/Mon reseau.res\n");
  ASSERT_EQ(inst.lance("/tmp/x.res --language=English"), 0);
  EXPECT_EQ(inst.lit("donnees/vorbel/lance.txt"),
            inst.travail().string() + "\n/tmp/x.res\n--language=English\n");
}
