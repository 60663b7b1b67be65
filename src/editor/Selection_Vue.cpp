#include "editor/Selection_Vue.h"

#include "base/Interface.h"
#include "base/Remise_A_Zero.h"

Etat_Selection Souris;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Souris = {}; });
}  // namespace

void Efface_Selection() {
  for (Element_Selection& e : Souris.Selection_Vue) {
    e.Genre.clear();
    e.Numero = 0;
  }
  UI().Active(Controles::MENU_Couper, false);
  UI().Active(Controles::MENU_Copier, false);
}

void Lache_Bout() { Souris.Selection_Vue[1] = {std::string(), 0, -1, Couleur_Aucune}; }
