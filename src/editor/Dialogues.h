// The windows the commands and the shell open for what the program's libraries say:
// their messages, the question while a file is missing, the file dialog.
#pragma once

#include <string>
#include <vector>

#include "base/Interface.h"

// Shows the message in a box with OK, captioned "Vorbel"; nothing for an empty one.
void Montre_Avis(const Avis& a);
// Shows each message in turn, in order.
void Montre_Avis(const std::vector<Avis>& avis);

// While the file is missing, says so and asks Retry or Cancel, so that the user may put
// it in place. False on Cancel, true once the file is there.
bool Attend_Fichier(const std::string& chemin);
// A data file the program cannot do without: Attend_Fichier, and Cancel ends the
// program at once.
void Exige_Fichier(const std::string& chemin);

// Runs the file dialog (mode 0 open, 1 save) and returns the chosen path, empty when
// nothing was chosen. A path inside the current directory comes back relative to it
// (Chemin_Relatif, base/Fichiers.h). dossier_sortie receives the folder the dialog was
// left in.
std::string Choisit_Fichier(const std::string& titre, const std::string& nom_initial,
                            const std::string& motif, const std::string& description, int mode,
                            std::string& dossier_sortie);
