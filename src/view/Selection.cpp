/*
 * The shared mouse and selection state, which the reset restores to its defaults.
 */
#include "view/Selection.h"

#include "base/Remise_A_Zero.h"

Etat_Selection Selection;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Selection = {}; });
}  // namespace
