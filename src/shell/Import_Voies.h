// File > "Import track library…": track makers' parameter files (XTrackCAD *.xtp,
// from the installed folder when it exists) turned into a track catalogue of the data
// folder. The report window "Import" shows every piece converted or skipped with its
// reason; the catalogue is written under the name asked (an existing one only replaced
// once the user agrees), and since a catalogue is read at start-up the program offers
// to start again with it.
#pragma once

#include <string>
#include <vector>

// Where Debian's package xtrkcad-common installs the parameter files.
inline constexpr const char* Dossier_Parametres_XTP = "/usr/share/xtrkcad/params";

// What the report window shows, and its answer.
struct Etat_Import {
  std::vector<std::string> Lignes;  // damaged blocks, one line per piece, the summary
  int Convertis = 0;
  bool Ecrire = false;  // the user asked for the catalogue to be written
};
extern Etat_Import Import_Rapport;

// Starts the program again with the catalogue of that name (without ".rail"), once
// the changed layout was offered for saving; false when the user cancelled or the
// program could not be started. Set by the windows; without it no restart is offered.
extern bool (*Relance_Avec_Catalogue)(const std::string& catalogue);

void MENU_Importer_Click();
// The name of a new catalogue: not empty, no character a file name cannot hold.
bool Nom_Catalogue_Valide(const std::string& nom);
