#include "base/Etat.h"

#include "base/Remise_A_Zero.h"

Etat_Application App;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { App = {}; });
}  // namespace
