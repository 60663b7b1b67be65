// Start-up and shut-down of the program: the main window's Load and Unload.
#pragma once

#include "shell/Ligne_Commande.h"

// Opens the log, reads the settings, runs the start-up choice dialog, shows the splash
// while everything is loaded, and shows the view window last. False when the user
// quit in the start-up dialog: nothing is loaded then, and the program ends.
bool Principale_Load();
// The tool bar's mode frame and buttons in the loaded language (a step of Principale_Load).
void Legendes_Barre();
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
