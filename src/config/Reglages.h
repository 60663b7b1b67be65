// The settings file .\Vorbel\Zazov.ini: five lines, the no-dynamic-texture option
// and the four recently used layout files.
#pragma once

#include <string>

#include "base/Interface.h"

inline constexpr const char* Fichier_Ini = ".\\Vorbel\\Zazov.ini";

// Reads the file into App; the recent files are shown by the File menu
// (MAJ_MenuNomFichier, editor/Menu_Fichier.h). When the file cannot be read, the
// message that names it, and the settings stay as they were.
Avis Charge_Ini();
// Writes the file; when it cannot be written, the message that says so (nothing in
// memory is lost).
Avis Sauve_Ini();
