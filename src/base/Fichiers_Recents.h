// The recently used layout files of the File menu.
#pragma once

#include <string>

// Whether two names stand for one file ("./Vorbel/a.res" and "Vorbel\\a.res" do).
bool Meme_Fichier(const std::string& a, const std::string& b);
// Records a layout file name: a name of a file already in the list changes nothing;
// otherwise it goes on top, the oldest drops out and the settings are marked as
// changed. True when the list changed (the File menu shows it: MAJ_MenuNomFichier,
// editor/Menu_Fichier.h).
bool MAJ_NomFichier(const std::string& nom);
// Drops entry index (0 to 3) of the list, the later ones moving up: a file that no
// longer exists. The settings are marked as changed. True when the list changed.
bool Retire_NomFichier(int index);
