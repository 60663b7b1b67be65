// The recently used layout files of the File menu.
#pragma once

#include <string>

// Records a layout file name: a name already in the list changes nothing; otherwise
// it goes on top, the oldest drops out, the menu is rebuilt and the settings marked
// as changed.
void MAJ_NomFichier(const std::string& nom);
// Rebuilds the four entries MENU_NomFichier(0..3) and the separator MENU_Fichier_Moins1.
void MAJ_MenuNomFichier();
