// File access and the progress log.
#pragma once

#include <cstdint>
#include <string>

#include "base/Texte_Fichier.h"

// -1 when the file can be opened for reading, 0 otherwise.
int16_t Fichier_Existe(const std::string& chemin);

// Opens a data file for reading; while it is missing, asks Retry or Cancel. Cancel
// ends the program at once. Never returns without the file read into the reader.
void Ouvre_Fichier(const std::string& chemin, Lecteur_Texte& lecteur);

// Runs the file dialog (mode 0 open, 1 save) and returns the chosen path, empty when
// nothing was chosen. A path inside the current directory comes back relative to it,
// as "." followed by a separator and the rest. dossier_sortie receives the folder the
// dialog was left in.
std::string Choisit_Fichier(const std::string& titre, const std::string& nom_initial,
                            const std::string& motif, const std::string& description, int mode,
                            std::string& dossier_sortie);

// The relative-path rule of the file dialog on its own: chemin is absolute,
// dossier the current directory.
std::string Chemin_Relatif(const std::string& chemin, const std::string& dossier);

void Ouvre_Journal(const std::string& chemin, int16_t vider);
void Ecrit_Journal(int16_t code, const std::string& message);
// One log line without its line end: date and time, the code and the message.
std::string Ligne_Journal(int16_t code, const std::string& message);
