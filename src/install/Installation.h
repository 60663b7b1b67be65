// The install program's steps: wait for the registration of the installed Vorbel, take
// its folder, copy the folders that lie beside the install program into it and tell
// the user. The system is reached through the steps handed in (Systeme.h gives the
// real ones), so the whole run can be played in a test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// The registration looked for: the default value of this key, the full path of the
// installed program.
inline constexpr const char* Cle_Vorbel =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Vorbel.exe";

inline constexpr const char* Titre_Install = "Vorbel Install";
inline constexpr const char* Message_Copie_Faite = "Files copied";
inline constexpr const char* Message_Sans_Dossier =
    "The registration of Vorbel names no folder to install into; nothing was copied.";

// The install folder of a registered program path: the path up to and including its
// last separator ("\" or "/"); empty when it has none.
std::string Dossier_Installation(const std::string& chemin_programme);

// Copies every folder of `source` (not its files) into `destination`, merging with
// what is there and replacing files of the same name. Returns the system's message
// when a copy fails, empty text when all went well.
std::string Copie_Dossiers(const std::filesystem::path& source, const std::filesystem::path& destination);

struct Etapes_Install {
  std::function<void()> Attend_Une_Seconde;
  // Reads the registration: its value and whether it was found (-1) or not (0).
  std::function<void(std::string& valeur, int16_t& trouve)> Lit_Enregistrement;
  std::function<void(const std::string& texte, bool erreur)> Message;
};

// The whole run: polls once a second until the registration exists, copies the folders
// of `dossier_source` into the install folder and says so. Returns the exit status:
// 0 after the copy, 1 when the registration names no folder or a copy failed (the
// user has been told why).
int Form1_Load(const std::filesystem::path& dossier_source, const Etapes_Install& etapes);
