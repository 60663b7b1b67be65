// Start-up and shut-down of the program: the main window's Load and Unload.
#pragma once

// Opens the log, reads the settings, runs the start-up choice dialog, shows the splash
// while everything is loaded, and shows the view window last.
void Principale_Load();
// Writes the settings when they changed during the run, then releases what start-up
// built. Runs once; a second call does nothing.
void Principale_Unload();

// The time of day in seconds, as the loading time is measured; tests may replace it.
extern double (*Heure_Secondes)();
