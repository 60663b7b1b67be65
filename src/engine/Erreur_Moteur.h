// The one error of the scene layer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A failure of the scene layer that reaches the caller: a file that cannot be loaded,
// a name without folder, a drawing error. Code is the error number shown to the user.
struct Erreur_Moteur : std::runtime_error {
  Erreur_Moteur(const std::string& message, int32_t code = 440) : std::runtime_error(message), Code(code) {}
  int32_t Code;
};
