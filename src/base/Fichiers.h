// File access and the progress log.
#pragma once

#include <cstdint>
#include <string>

#include "base/Interface.h"
#include "base/Texte_Fichier.h"

// -1 when the file can be opened for reading, 0 otherwise.
int16_t Fichier_Existe(const std::string& chemin);

// Opens a data file for reading: nothing to say once it is in the reader, otherwise
// the message that names the missing file. Start-up first waits for the files it
// cannot do without (Exige_Fichier, editor/Dialogues.h).
Avis Ouvre_Fichier(const std::string& chemin, Lecteur_Texte& lecteur);

// The file dialog's relative-path rule (Choisit_Fichier, editor/Dialogues.h): a path
// inside the folder dossier comes back relative to it, as "." followed by a separator
// and the rest; chemin is absolute.
std::string Chemin_Relatif(const std::string& chemin, const std::string& dossier);

void Ouvre_Journal(const std::string& chemin, int16_t vider);
void Ecrit_Journal(int16_t code, const std::string& message);
// One log line without its line end: date and time, the code and the message.
std::string Ligne_Journal(int16_t code, const std::string& message);
