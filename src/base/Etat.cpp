#include "base/Etat.h"

#include "base/Remise_A_Zero.h"

Etat_Application App;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { App = {}; });
}  // namespace

void Plan_Par_Defaut() {
  App.Plan_Champ = Plan_Champ_Depart;
  App.Plan_Y = Plan_Y_Depart;
  App.Plan_X = 0;
  App.Plan_Z = 0;
}
