// The install program's access to the system: the registration of the installed
// program and the one-second wait between two looks at it.
#pragma once

#include <cstdint>
#include <string>

enum class Racine_Registre {
  // On Windows the local-machine root of the registry; elsewhere the system-wide, then
  // the user's, configuration of the program ("Vorbel/Vorbel.conf" in the XDG
  // configuration folders), where the key is a section and the value a name in it.
  Machine_Locale,
};

// Reads one value of a key (an empty value name is the key's default value). `trouve`
// is -1 when the value exists, else 0 and `valeur` is empty. A final zero character is
// dropped; a value that is not text is found with an empty `valeur`.
void GetKeyValue(Racine_Registre racine, const std::string& cle, const std::string& nom_valeur,
                 std::string& valeur, int16_t& trouve);

// Waits one second while the program's pending events run; the processor rests.
void Attend_Une_Seconde();
