// The settings file .\Vorbel\Zazov.ini: five lines, the no-dynamic-texture option
// and the four recently used layout files.
#pragma once

#include <string>

#include "base/Interface.h"

inline constexpr const char* Fichier_Ini = ".\\Vorbel\\Zazov.ini";

void Charge_Ini();
// Writes the file; when it cannot be written, the message that says so (nothing in
// memory is lost).
Avis Sauve_Ini();
