/*
 * Tests the installer's helpers and its full run: the folder cut from a registered program path,
 * the registration read through Qt settings files, the copy of the support folders over a
 * destination, and the install sequence that waits for the registration and then copies.
 * Configurations points QSettings' system and user scopes into a fresh temporary folder, so each
 * case builds its own and writes its files there before reading. Lance_Install runs Form1_Load
 * with the real reading and wait, counting reads and recording messages.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <chrono>
#include <thread>

#include "install/Installation.h"
#include "install/Systeme.h"
#include "support/Dossier_Temp.h"

namespace fs = std::filesystem;

namespace {

// Points the system-wide and the user's configuration of the program into a temporary
// folder ("systeme/Vorbel/Vorbel.conf", "utilisateur/Vorbel/Vorbel.conf").
struct Configurations : Dossier_Temp {
  // Each Configurations object repoints both QSettings scopes to its own temporary folder, so a
  // case never sees files left by another; the tests build one per case for that reason.
  Configurations() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromStdString((chemin() / "systeme").string()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((chemin() / "utilisateur").string()));
  }
  // Writes one configuration file as a packager would, all at once.
  void enregistre(const std::string& portee, const std::string& contenu) const {
    // Writing under a .tmp name and then renaming means a reader polling the configuration finds
    // either no file or the whole file, never a partial one; the waiting install in another thread
    // relies on this.
    ecrit(portee + "/Vorbel/Vorbel.conf.tmp", contenu);
    fs::rename(chemin() / portee / "Vorbel/Vorbel.conf.tmp", chemin() / portee / "Vorbel/Vorbel.conf");
  }
};

std::string Section_Vorbel() { return std::string("[") + Cle_Vorbel + "]\n"; }

struct Lecture {
  std::string valeur;
  int16_t trouve = 0;
};

Lecture Lit_Vorbel() {
  Lecture l;
  // Seeded with a value none of the cases expect, so the "absent" case proves GetKeyValue clears
  // the value to "" when nothing is found.
  l.valeur = "reste";
  GetKeyValue(Racine_Registre::Machine_Locale, Cle_Vorbel, "", l.valeur, l.trouve);
  return l;
}

}  // namespace

TEST(Install, DossierInstallationJusquAuDernierSeparateur) {
  // The folder is everything up to and including the last separator, either / or \, even when they
  // are mixed; a path with no separator, or an empty one, gives "".
  const std::pair<std::string, std::string> cas[] = {
      {"C:\\Programs\\App\\Vorbel.exe", "C:\\Programs\\App\\"},
      {"/usr/lib/vorbel/vorbel", "/usr/lib/vorbel/"},
      {"C:/Jeux\\Trains/Vorbel.exe", "C:/Jeux\\Trains/"},
      {"\\Vorbel.exe", "\\"},
      {"Vorbel.exe", ""},
      {"", ""},
  };
  for (const auto& [valeur, dossier] : cas) EXPECT_EQ(Dossier_Installation(valeur), dossier) << valeur;
}

TEST(Install, LectureDeLEnregistrement) {
  struct Cas {
    const char* nom;
    std::string systeme, utilisateur;
    int16_t trouve;
    std::string valeur;
  };
  const std::string s = Section_Vorbel();
  // trouve is -1 whenever a Default entry exists under the section, even when its value is not a
  // plain string (byte array, list, number, empty), which then reads as "". Only one trailing \0
  // is stripped, so "/opt/v\0\0" keeps one, and the system scope wins over the user's.
  const Cas cas[] = {
      {"absent", "", "", 0, ""},
      {"autre cle", "[SOFTWARE\\Autre]\nDefault=/opt/x/vorbel\n", "", 0, ""},
      {"autre valeur", s + "Path=/opt/x\n", "", 0, ""},
      {"texte", s + "Default=/opt/vorbel/vorbel\n", "", -1, "/opt/vorbel/vorbel"},
      {"zero final", s + "Default=@String(/opt/vorbel/vorbel\\0)\n", "", -1, "/opt/vorbel/vorbel"},
      {"seul le dernier zero", s + "Default=@String(/opt/v\\0\\0)\n", "", -1, std::string("/opt/v\0", 7)},
      {"octets", s + "Default=@ByteArray(/opt/vorbel/vorbel)\n", "", -1, ""},
      {"liste", s + "Default=/opt/a, /opt/b\n", "", -1, ""},
      {"nombre", s + "Default=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n", "", -1, ""},
      {"vide", s + "Default=\n", "", -1, ""},
      {"utilisateur", "", s + "Default=/home/u/vorbel/vorbel\n", -1, "/home/u/vorbel/vorbel"},
      {"systeme d'abord", s + "Default=/usr/lib/vorbel/vorbel\n", s + "Default=/home/u/vorbel\n", -1,
       "/usr/lib/vorbel/vorbel"},
  };
  for (const auto& c : cas) {
    Configurations conf;
    if (!c.systeme.empty()) conf.enregistre("systeme", c.systeme);
    if (!c.utilisateur.empty()) conf.enregistre("utilisateur", c.utilisateur);
    Lecture l = Lit_Vorbel();
    EXPECT_EQ(l.trouve, c.trouve) << c.nom;
    EXPECT_EQ(l.valeur, c.valeur) << c.nom;
  }
}

TEST(Install, CopieLesDossiersEnRemplacant) {
  Dossier_Temp d;
  d.ecrit("support/install", "programme");
  d.ecrit("support/Vorbel/Base.wag", "nouveau");
  d.ecrit("support/Vorbel/Textures/Roue.wall", "roue");
  d.ecrit("support/Extra/Lisez.txt", "extra");
  d.ecrit("cible/Vorbel/Base.wag", "ancien");
  d.ecrit("cible/Vorbel/Zazov.ini", "reglages");
  // Only the subfolders of support are copied, replacing files of the same name; success returns
  // an empty string.
  EXPECT_EQ(Copie_Dossiers(d.chemin() / "support", d.chemin() / "cible"), "");
  EXPECT_EQ(d.lit("cible/Vorbel/Base.wag"), "nouveau");
  EXPECT_EQ(d.lit("cible/Vorbel/Textures/Roue.wall"), "roue");
  EXPECT_EQ(d.lit("cible/Extra/Lisez.txt"), "extra");
  EXPECT_EQ(d.lit("cible/Vorbel/Zazov.ini"), "reglages");  // what the copy does not bring stays
  EXPECT_FALSE(fs::exists(d.chemin() / "cible/install"));  // files beside the program stay behind

  // A destination that is not a folder: the system's message names the failed copy.
  d.ecrit("fichier", "x");
  std::string erreur = Copie_Dossiers(d.chemin() / "support", d.chemin() / "fichier");
  EXPECT_NE(erreur.find("Not a directory"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("fichier"), std::string::npos) << erreur;
}

namespace {

struct Deroulement {
  int statut = -1;
  // lectures tells whether install waited and read again; messages keeps each text with its error
  // flag.
  int lectures = 0;
  std::vector<std::pair<std::string, bool>> messages;
};

// Runs the install program's steps with the real registration reading and one-second
// wait, from the folder "support" of `d`.
Deroulement Lance_Install(const Dossier_Temp& d) {
  // QCoreApplication keeps references to argc and argv, so both stay alive as locals for the whole
  // run of Form1_Load.
  int argc = 1;
  char nom[] = "install";
  char* argv[] = {nom, nullptr};
  QCoreApplication app(argc, argv);
  Deroulement r;
  Etapes_Install etapes;
  etapes.Attend_Une_Seconde = Attend_Une_Seconde;
  etapes.Lit_Enregistrement = [&r](std::string& valeur, int16_t& trouve) {
    ++r.lectures;
    GetKeyValue(Racine_Registre::Machine_Locale, Cle_Vorbel, "", valeur, trouve);
  };
  etapes.Message = [&r](const std::string& texte, bool erreur) { r.messages.emplace_back(texte, erreur); };
  r.statut = Form1_Load(d.chemin() / "support", etapes);
  return r;
}

}  // namespace

TEST(Install, AttendLEnregistrementPuisCopie) {
  Configurations conf;
  conf.ecrit("support/Vorbel/Reseaux/Ovale.res", "ovale");
  // The folder of the registered path exists before the registration; the copy lands in its Vorbel
  // subfolder.
  fs::create_directories(conf.chemin() / "Programmes/Vorbel");
  // The installer registers the program while install is already waiting.
  std::thread installateur([&conf] {
    // 1.5 s is past the first read and its one-second wait, so install must read at least twice,
    // which the check on lectures below confirms.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    conf.enregistre("systeme", Section_Vorbel() +
                                   "Default=" + (conf.chemin() / "Programmes/Vorbel/vorbel").string() + "\n");
  });
  Deroulement r = Lance_Install(conf);
  installateur.join();
  EXPECT_EQ(r.statut, 0);
  EXPECT_GE(r.lectures, 2);
  EXPECT_EQ(conf.lit("Programmes/Vorbel/Vorbel/Reseaux/Ovale.res"), "ovale");
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0], std::make_pair(std::string("Files copied"), false));
}

TEST(Install, SArreteSansDossierOuSurUneCopieRatee) {
  // Each case registers an entry that is found at once but cannot be used: a byte array reads as
  // "", "vorbel" has no folder, and /dev/null is not a folder, so the copy fails.
  const std::pair<std::string, std::string> cas[] = {
      {"Default=@ByteArray(/opt/vorbel/vorbel)", Message_Sans_Dossier},
      {"Default=vorbel", Message_Sans_Dossier},
      {"Default=/dev/null/vorbel", "Not a directory"},
  };
  // The last check in the loop makes sure an empty folder is not taken as the current folder.
  for (const auto& [ligne, message] : cas) {
    Configurations conf;
    conf.ecrit("support/Vorbel/Zazov.ini", "0");
    conf.enregistre("utilisateur", Section_Vorbel() + ligne + "\n");
    Deroulement r = Lance_Install(conf);
    EXPECT_EQ(r.statut, 1) << ligne;
    // A single read: a found entry ends the waiting even when its value gives no folder.
    EXPECT_EQ(r.lectures, 1) << ligne;
    ASSERT_EQ(r.messages.size(), 1u) << ligne;
    EXPECT_NE(r.messages[0].first.find(message), std::string::npos) << r.messages[0].first;
    EXPECT_TRUE(r.messages[0].second);
    // Nothing lands in the current folder.
    EXPECT_FALSE(fs::exists(fs::current_path() / "Vorbel")) << ligne;
  }
}
