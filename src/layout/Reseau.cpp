/*
 * Holds the one layout in memory, hands Enregistre_Remise_A_Zero a lambda that restores its
 * defaults, empties it down to slot 0, and counts unknown references by name.
 */
#include "layout/Reseau.h"

#include <algorithm>

#include "base/Remise_A_Zero.h"

Etat_Reseau Reseau;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Reseau = {}; });
}  // namespace

void Vide_Reseau() {
  Reseau.Reseau_Voies.assign(1, ElementVoie{});
  Reseau.Reseau_Decors.assign(1, ElementDecor{});
  Reseau.Composition_Train.assign(1, WagonTrain{});
  Reseau.Voies_Inconnues.clear();
  Reseau.Decors_Inconnus.clear();
}

std::vector<std::pair<std::string, int>> References_Inconnues(const Etat_Reseau& r) {
  std::vector<std::pair<std::string, int>> liste;
  for (const auto& inconnue : r.Voies_Inconnues) {
    const std::string& reference = inconnue.second;
    // A linear search keeps the order of first use: slots 3 and 7 both naming X give one entry (X,
    // 2).
    auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == reference; });
    if (it == liste.end())
      liste.emplace_back(reference, 1);
    else
      ++it->second;
  }
  return liste;
}
