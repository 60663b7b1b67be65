#include "scene/Objets_Fixes.h"

#include "base/Remise_A_Zero.h"

Etat_Objets_Fixes Objets_Fixes;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Objets_Fixes = {}; });
}  // namespace
