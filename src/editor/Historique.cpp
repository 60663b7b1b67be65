/*
 * Keeps the undo and redo stacks of whole-layout snapshots. Memorise_Reseau pushes a copy of the
 * layout, capped at Historique_Maximum, and empties redo. The gesture flags let only the first
 * change of a drag record a step. Whether the layout is modified is found by comparing its
 * serialised text with the text last noted. The caption is rewritten only when the mark changes.
 */
#include "editor/Historique.h"

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "config/Textes.h"
#include "layout/Fichier_Reseau.h"

Etat_Historique Historique;

namespace {
// A reset empties both stacks and restores the default caption state.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Historique = {}; });
}  // namespace

Instantane_Reseau Instantane(Commande nom) {
  // The vectors are copied by value, so every step holds a full copy of the pieces, decors and
  // train.
  return {nom,
          Reseau.Reseau_Voies,
          Reseau.Reseau_Decors,
          Reseau.Composition_Train,
          Reseau.Voie_Origine,
          Reseau.Reseau_Xmin,
          Reseau.Reseau_Xmax,
          Reseau.Reseau_Zmin,
          Reseau.Reseau_Zmax,
          Reseau.Reseau_Ferme};
}

void Remet_Instantane(Instantane_Reseau s) {
  // The snapshot is taken by value, so its vectors are moved in rather than copied.
  Reseau.Reseau_Voies = std::move(s.Reseau_Voies);
  Reseau.Reseau_Decors = std::move(s.Reseau_Decors);
  Reseau.Composition_Train = std::move(s.Composition_Train);
  Reseau.Voie_Origine = s.Voie_Origine;
  Reseau.Reseau_Xmin = s.Reseau_Xmin;
  Reseau.Reseau_Xmax = s.Reseau_Xmax;
  Reseau.Reseau_Zmin = s.Reseau_Zmin;
  Reseau.Reseau_Zmax = s.Reseau_Zmax;
  Reseau.Reseau_Ferme = s.Reseau_Ferme;
}

namespace {

// "Undo" or "Undo Move": the entry's text, with the step's name when there is one.
std::string legende(int texte, const std::vector<Instantane_Reseau>& pas) {
  std::string t = Textes(texte);
  if (pas.empty()) return t;
  // Commands are numbered from 1, so Deplacement (6) reads text Index_Commandes + 5.
  const std::string& nom = Textes(Langue.Index_Commandes + static_cast<int>(pas.back().Nom) - 1);
  if (Langue.Index_Commandes == 0 || nom.empty()) return t;
  return t + " " + nom;
}

}  // namespace

void Memorise_Reseau(Commande nom) {
  auto& h = Historique;
  // Within a gesture only the first call records a step: after Ouvre_Geste, the first change of a
  // drag pushes, and later moves return here.
  if (h.Geste_Ouvert) {
    if (h.Geste_Memorise) return;
    h.Geste_Memorise = true;
  }
  h.Annulations.push_back(Instantane(nom));
  // Past the limit the oldest step, at the front, is dropped.
  if (h.Annulations.size() > Historique_Maximum) h.Annulations.erase(h.Annulations.begin());
  h.Retablissements.clear();
  MAJ_Menus_Historique();
}

void Ouvre_Geste() {
  Historique.Geste_Ouvert = true;
  Historique.Geste_Memorise = false;
}

void Ferme_Geste() {
  Historique.Geste_Ouvert = false;
  Historique.Geste_Memorise = false;
}

void Vide_Historique() {
  Ferme_Geste();
  Historique.Annulations.clear();
  Historique.Retablissements.clear();
  MAJ_Menus_Historique();
}

void MAJ_Menus_Historique() {
  const bool edition = App.Mode_Saisie == Mode_De_Saisie::Edition;
  UI().Active(Controles::MENU_Annuler, edition && !Historique.Annulations.empty());
  UI().Active(Controles::MENU_Retablir, edition && !Historique.Retablissements.empty());
  // Without a language the entries keep their own captions.
  const int P = Langue.Index_Principale;
  // An empty Undo text means no language texts are loaded, so the captions are left as they are.
  if (Textes(P + 15).empty()) return;
  UI().Legende(Controles::MENU_Annuler, legende(P + 15, Historique.Annulations));
  UI().Legende(Controles::MENU_Retablir, legende(P + 16, Historique.Retablissements));
}

bool Reseau_Modifie() {
  const std::string texte = Texte_Reseau(Reseau);
  if (Historique.Texte_Enregistre) return texte != *Historique.Texte_Enregistre;
  // With nothing noted, the layout counts as modified when it differs from a default Etat_Reseau.
  return texte != Texte_Reseau(Etat_Reseau{});
}

void Note_Reseau_Enregistre() {
  Historique.Texte_Enregistre = Texte_Reseau(Reseau);
  MAJ_Legende_Principale();
}

void Change_Legende_Principale(const std::string& legende) {
  Historique.Legende = legende;
  // Marque is 0 or 1 once set, so -1 forces the next update to write the new caption.
  Historique.Marque = -1;
  MAJ_Legende_Principale();
}

void MAJ_Legende_Principale() {
  const int marque = Reseau_Modifie() ? 1 : 0;
  // The window caption is left alone when the mark has not changed.
  if (marque == Historique.Marque) return;
  Historique.Marque = marque;
  UI().Legende(Controles::Principale, (marque ? "* " : "") + Historique.Legende);
}
