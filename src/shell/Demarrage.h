// Start-up and shut-down of the program: the main window's Load and Unload.
#pragma once

#include <string>

// What the command line asks of the start-up:
//   Vorbel [--language NAME] [--catalogue NAME] [LAYOUT.res]
// The two names answer the start-up dialog's pages (Driver_Repond); the layout is
// loaded once start-up has ended (Charge_Reseau_Demande).
struct Demande_Lancement {
  std::string Langue;     // a language file's name without ".txt"; empty when not given
  std::string Catalogue;  // a track catalogue's name without ".rail"
  std::string Reseau;     // a layout file
};
extern Demande_Lancement Lancement_Demande;

// Opens the log, reads the settings, runs the start-up choice dialog, shows the splash
// while everything is loaded, and shows the view window last.
void Principale_Load();
// Loads the layout the command line names, as File > Open does with a chosen file, and
// records it in the recently used list once loaded; once only, nothing without one.
void Charge_Reseau_Demande();
// Before the main window closes: a layout changed since it was loaded or saved is
// offered for saving. False when the user cancels (the program goes on).
bool Principale_QueryUnload();
// Writes the settings when they changed during the run, then releases what start-up
// built. Runs once; a second call does nothing.
void Principale_Unload();

// The time of day in seconds, as the loading time is measured; tests may replace it.
extern double (*Heure_Secondes)();
