/*
 * Backs the train composition window. The left list is the wagon catalogue without its entry 0,
 * and the right list is the train without Composition_Train[0], so line n of either list is index
 * n+1 in its vector. Clicks in either list set the preview type, while Ajoute and Retire change
 * the train through Modifie_Reseau and then refill the right list.
 */
#include "editor/Saisie_Train.h"

#include <string>
#include <vector>

#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Edition_Reseau.h"
#include "layout/Reseau.h"

Etat_Saisie_Train Saisie_Train;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Saisie_Train = {}; });
}  // namespace

void SaisieTrain_Load() {
  // Nothing is shown until a line is clicked.
  Saisie_Train.Wagon_Affiche = 0;
  UI().Legende(Controles::SaisieTrain, Textes(Langue.Index_Saisie_Train));
  const auto& wagons = Catalogues.Catalogue_Wagons;
  std::vector<std::string> noms;
  for (size_t k = 1; k < wagons.size(); ++k) noms.push_back(wagons[k].Nom);
  UI().Liste(Controles::Disponible, noms);
  Affiche_Selection();
}

void Affiche_Selection() {
  const auto& comp = Reseau.Composition_Train;
  std::vector<std::string> noms;
  for (size_t i = 1; i < comp.size(); ++i) noms.push_back(Modele_Wagon(comp[i].Modele).Nom);
  UI().Liste(Controles::Selection_Train, noms);
}

void Disponible_Click(int ligne) {
  if (ligne < 0 || static_cast<size_t>(ligne) + 1 >= Catalogues.Catalogue_Wagons.size()) return;
  Saisie_Train.Wagon_Affiche = static_cast<int16_t>(ligne + 1);
}

void Selection_Click(int ligne) {
  if (ligne < 0 || static_cast<size_t>(ligne) + 1 >= Reseau.Composition_Train.size()) return;
  Saisie_Train.Wagon_Affiche = Reseau.Composition_Train[static_cast<size_t>(ligne) + 1].Modele;
}

void Ajoute_Click(int ligne_disponible) {
  if (ligne_disponible < 0 || static_cast<size_t>(ligne_disponible) + 1 >= Catalogues.Catalogue_Wagons.size())
    return;
  WagonTrain w;
  // The type index is the line plus one, which matches the names listed from entry 1.
  w.Modele = static_cast<int16_t>(ligne_disponible + 1);
  Modifie_Reseau(Commande::Composition, [&] { Reseau.Composition_Train.push_back(w); });
  Affiche_Selection();
}

void Retire_Click(int ligne_selection) {
  auto& comp = Reseau.Composition_Train;
  if (ligne_selection < 0 || static_cast<size_t>(ligne_selection) + 1 >= comp.size()) return;
  // Erases element ligne_selection+1, the vehicle shown on that line. Index 0 is never listed
  // here, so it is never erased here.
  Modifie_Reseau(Commande::Composition, [&] { comp.erase(comp.begin() + ligne_selection + 1); });
  Affiche_Selection();
}
