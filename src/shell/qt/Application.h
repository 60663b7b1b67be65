#pragma once

class QApplication;
class Interface_Qt;

// Registers how the start-up windows (the choice dialog and the splash) are opened.
void Enregistre_Fenetres_Demarrage(Interface_Qt& ui);

// Builds the main window, runs the start-up and the event loop; returns the exit code.
int Lance_Vorbel(QApplication& app);
