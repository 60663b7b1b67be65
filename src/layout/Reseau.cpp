#include "layout/Reseau.h"

#include "base/Remise_A_Zero.h"

Etat_Reseau Reseau;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Reseau = {}; });
}  // namespace

void Vide_Reseau() {
  Reseau.Reseau_Voies.assign(1, ElementVoie{});
  Reseau.Reseau_Decors.assign(1, ElementDecor{});
  Reseau.Composition_Train.assign(1, WagonTrain{});
}
