// The data folder of vorbel-cli's commands: the folder of language files (Local),
// object files (Textures) and catalogues that the program keeps as Vorbel in its
// working directory. A command finds it wherever it is started from, the first of:
//   - the folder named by --data, and then no other;
//   - beside the catalogue and the layout given: their own folder when it holds Local,
//     a folder Vorbel in it, and for the layout the folder above (a layout kept in the
//     data folder's Reseaux);
//   - Vorbel in the working directory;
//   - the installed data folder, found from the program's own place: Vorbel beside its
//     bin folder (/usr/lib/vorbel/Vorbel for /usr/lib/vorbel/bin/vorbel-cli), or the
//     run folder of a build tree.
// A folder counts when it holds a folder Local. When none does, the message names every
// place tried.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/Catalogues.h"

namespace CLI {
class App;
}

// Adds --data DIR to a subcommand.
void Cli_Option_Donnees(CLI::App* commande);

// The places looked at, in order, for a catalogue and a layout (either may be empty).
std::vector<std::filesystem::path> Cli_Places_Donnees(const std::string& rail, const std::string& reseau);

// The data folder (absolute), or an Erreur_Cli naming every place tried.
std::filesystem::path Cli_Dossier_Donnees(const std::string& rail, const std::string& reseau);

// Reads the language file NAME.txt of the data folder's Local (the letter case of the
// name aside) into the program's texts; NAME may also be the path of a language file.
void Cli_Charge_Langue(const std::string& nom, const std::filesystem::path& donnees);

// A path given on the command line, made absolute from the working directory the
// command was started in.
std::string Cli_Absolu(const std::string& chemin);

// Makes the working directory the folder that holds the data folder, so that the data
// files' own paths (".\Vorbel\Textures\...") lead into it: the folder above it when it
// is named Vorbel, else a temporary folder holding a link Vorbel to it, removed when the
// program ends. Paths of the command line are to be made absolute before.
void Cli_Entre_Dossier_Donnees(const std::filesystem::path& donnees);

// The decor catalogue with the box of every type, which the layout's size and the plan
// take in as the program does; its object files are read from the working directory,
// which Cli_Entre_Dossier_Donnees set.
void Cli_Charge_Decors(const std::string& chemin);

// The files of a command that builds the program's scene: the data folder's own paths
// (".\Vorbel\Textures\...") are read from the folder that holds it, so the paths given
// are made absolute first (the wagon catalogue unless it is the data folder's own); then
// each file must open; the wagon catalogue's types, read.
std::vector<ModeleWagon> Cli_Prepare_Fichiers_Scene(std::string& rail, std::string& reseau,
                                                    std::string& sortie, std::string& wagons);
