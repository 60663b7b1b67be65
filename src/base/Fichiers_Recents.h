// The recently used layout files of the File menu.
#pragma once

#include <string>

// Whether two names stand for one file ("./Vorbel/a.res" and "Vorbel\\a.res" do).
bool Meme_Fichier(const std::string& a, const std::string& b);
// Records a layout file name: a name of a file already in the list changes nothing; otherwise
// it goes on top, the oldest drops out, the menu is rebuilt and the settings marked
// as changed.
void MAJ_NomFichier(const std::string& nom);
// Drops entry index (0 to 3) of the list, the later ones moving up: a file that no
// longer exists. The menu is rebuilt and the settings marked as changed.
void Retire_NomFichier(int index);
// Rebuilds the four entries MENU_NomFichier(0..3) and the separator MENU_Fichier_Moins1.
void MAJ_MenuNomFichier();
