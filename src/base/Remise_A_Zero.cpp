#include "base/Remise_A_Zero.h"

#include <vector>

namespace {
// Made on first use: registrations run while the program's globals are initialised,
// in an order the language leaves open.
std::vector<void (*)()>& Remises() {
  static std::vector<void (*)()> remises;
  return remises;
}
}  // namespace

bool Enregistre_Remise_A_Zero(void (*remise)()) {
  Remises().push_back(remise);
  return true;
}

void Remet_Tout_A_Zero() {
  for (auto* remise : Remises()) remise();
}
