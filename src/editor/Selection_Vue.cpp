/*
 * Keeps the mouse selection in Souris and guards the held end in entry 1. Bout_Choisi reads the
 * held end back only while it is still a free end. Choisit_Bout stores the end with a blue marker
 * only when it is free, and otherwise drops the hold.
 */
#include "editor/Selection_Vue.h"

#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "layout/Pieces_Posees.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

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

namespace {

// A free end is an end 0 to 3 of a present piece that its type has, that is not internal, has no
// buffer stop and has no link. Because this is checked on every read, an end that was linked or
// removed since it was held reads as none.
bool libre(Bout_Libre b) {
  if (!Piece_Presente(Reseau.Reseau_Voies, b.Piece) || b.Bout < 0 || b.Bout > 3) return false;
  const ElementVoie& v = Reseau.Reseau_Voies[size_t(b.Piece)];
  const ModeleVoie& m = Modele_Voie(v.Modele);
  const size_t k = size_t(b.Bout);
  return Bout_Existe(m, b.Bout) && m.Bout_Interne[k] == 0 && m.Heurtoir[k] == 0 && v.Lien[k] == 0;
}

}  // namespace

std::optional<Bout_Libre> Bout_Choisi() {
  const Element_Selection& e = Souris.Selection_Vue[1];
  const Bout_Libre b{e.Numero, e.Bout};
  if (e.Genre != "Voie" || !libre(b)) return std::nullopt;
  return b;
}

void Choisit_Bout(std::optional<Bout_Libre> bout) {
  if (bout && libre(*bout))
    Souris.Selection_Vue[1] = {"Voie", bout->Piece, bout->Bout, Couleur_Bleue};
  else
    Lache_Bout();
}
