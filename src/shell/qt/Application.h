#pragma once

#include <QStringList>

class QApplication;
class Interface_Qt;
struct Demande_Lancement;

// Reads the program's command line (the program's name first):
//   Vorbel [--language NAME] [--catalogue NAME] [LAYOUT.res]
// -1 when the program goes on with `demande` filled; otherwise the exit status, the
// help, the version or what is wrong having been written out.
int Lit_Ligne_Commande(const QStringList& arguments, Demande_Lancement& demande);

// Registers how the start-up windows (the choice dialog and the splash) are opened.
void Enregistre_Fenetres_Demarrage(Interface_Qt& ui);

// Reads the command line, builds the main window, runs the start-up (then loads the
// layout the command line names) and the event loop; returns the exit code.
int Lance_Vorbel(QApplication& app);
