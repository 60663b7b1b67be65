/*
 * Keeps the layout's undo and redo history, and whether the layout differs from what was last
 * saved. Before an edit, Memorise_Reseau pushes a snapshot of the pieces, decors, origin, bounds
 * and closed flag onto Annulations. Undo and redo then move snapshots between Annulations and
 * Retablissements and restore them without a placement pass. Between Ouvre_Geste and Ferme_Geste,
 * only the first Memorise_Reseau records anything. Historique.Enregistre holds the last saved file
 * contents; MAJ_Legende_Principale puts "* " before the main title while they differ, and Marque
 * caches the mark shown.
 */
#include "layout/Historique.h"

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Selection_Vue.h"

Etat_Historique Historique;

namespace {
// A registered reset empties the whole history, saved state included.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Historique = {}; });
}  // namespace

namespace {

Instantane_Reseau instantane() {
  return {Reseau.Reseau_Voies, Reseau.Reseau_Decors, Reseau.Voie_Origine, Reseau.Reseau_Xmin,
          Reseau.Reseau_Xmax,  Reseau.Reseau_Zmin,   Reseau.Reseau_Zmax,  Reseau.Reseau_Ferme};
}

// Puts a remembered layout back as it was shown, without a placement pass: placement
// made it, and a new pass could still turn the origin piece by a full turn.
void restaure(Instantane_Reseau s) {
  // The scene is detached before the arrays change, then extended, attached and its choice list
  // refilled after, so it is rebuilt from the restored pieces.
  Etape(Etapes_Reseau.Detache_Scene);
  Reseau.Reseau_Voies = std::move(s.Reseau_Voies);
  Reseau.Reseau_Decors = std::move(s.Reseau_Decors);
  Reseau.Voie_Origine = s.Voie_Origine;
  Reseau.Reseau_Xmin = s.Reseau_Xmin;
  Reseau.Reseau_Xmax = s.Reseau_Xmax;
  Reseau.Reseau_Zmin = s.Reseau_Zmin;
  Reseau.Reseau_Zmax = s.Reseau_Zmax;
  Reseau.Reseau_Ferme = s.Reseau_Ferme;
  // As placement leaves it: a layout without a piece keeps the button's state.
  if (Reseau.Reseau_Voies.size() > 1) UI().Active("ModeSaisie(1)", Est_Vrai(Reseau.Reseau_Ferme));
  // What was pointed at or held may be gone.
  Efface_Selection();
  Etape(Etapes_Reseau.Etend_Scene);
  Etape(Etapes_Reseau.Attache_Scene);
  Etape(Etapes_Reseau.Remplit_Choix_Element);
  MAJ_Legende_Principale();
}

// File contents: what Texte_Reseau writes, compared field by field.
bool meme_fichier(const Etat_Reseau& a, const Etat_Reseau& b) {
  // Only what the file holds is compared, from slot 1: wagon types, piece types and links, the
  // origin index with its position and rotation, and decors to the ten. Other pieces' positions
  // are ignored.
  if (a.Composition_Train.size() != b.Composition_Train.size()) return false;
  for (size_t i = 1; i < a.Composition_Train.size(); ++i)
    if (a.Composition_Train[i].Modele != b.Composition_Train[i].Modele) return false;
  if (a.Reseau_Voies.size() != b.Reseau_Voies.size() || a.Voie_Origine != b.Voie_Origine) return false;
  for (size_t i = 1; i < a.Reseau_Voies.size(); ++i) {
    const ElementVoie &u = a.Reseau_Voies[i], &v = b.Reseau_Voies[i];
    if (u.Modele != v.Modele || u.Lien != v.Lien || u.Lien_Bout != v.Lien_Bout) return false;
  }
  const size_t o = static_cast<size_t>(a.Voie_Origine);
  // Both piece arrays have the same size here, so the origin index is valid in b as in a.
  if (a.Voie_Origine >= 0 && o < a.Reseau_Voies.size()) {
    const ElementVoie &u = a.Reseau_Voies[o], &v = b.Reseau_Voies[o];
    if (u.X != v.X || u.Y != v.Y || u.Z != v.Z || u.Rotation != v.Rotation) return false;
  }
  if (a.Reseau_Decors.size() != b.Reseau_Decors.size()) return false;
  // The same tens that Texte_Reseau writes: 1231 and 1239 both give 123, so a move within a ten
  // does not count as a change.
  auto dizaine = [](float c) { return Arrondi32(c) / 10; };
  for (size_t i = 1; i < a.Reseau_Decors.size(); ++i) {
    const ElementDecor &u = a.Reseau_Decors[i], &v = b.Reseau_Decors[i];
    if (u.Modele != v.Modele || u.Rotation != v.Rotation || dizaine(u.X) != dizaine(v.X) ||
        dizaine(u.Y) != dizaine(v.Y) || dizaine(u.Z) != dizaine(v.Z))
      return false;
  }
  return true;
}

}  // namespace

void Memorise_Reseau() {
  auto& h = Historique;
  // Within a gesture only the first call records a snapshot, so a drag made of many steps undoes
  // in one.
  if (h.Geste_Ouvert) {
    if (h.Geste_Memorise) return;
    h.Geste_Memorise = true;
  }
  h.Annulations.push_back(instantane());
  // Past Historique_Maximum snapshots, the oldest is dropped.
  if (h.Annulations.size() > Historique_Maximum) h.Annulations.erase(h.Annulations.begin());
  // A new edit makes the redo steps meaningless, so they are cleared.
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

namespace {

// One step back or forward: the layout takes the state on top of `depuis`, and its
// present state goes onto `vers`.
void Change_D_Etat(std::vector<Instantane_Reseau>& depuis, std::vector<Instantane_Reseau>& vers) {
  // Nothing happens while an input mode is active, matching the disabled menus in
  // MAJ_Menus_Historique.
  if (App.Mode_Saisie != 0 || depuis.empty()) return;
  // Closing the gesture makes the next edit record a fresh snapshot.
  Ferme_Geste();
  Instantane_Reseau s = std::move(depuis.back());
  depuis.pop_back();
  // The present state goes onto the other stack before the restore, so the step can be reversed.
  vers.push_back(instantane());
  restaure(std::move(s));
  MAJ_Menus_Historique();
}

}  // namespace

void MENU_Annuler() { Change_D_Etat(Historique.Annulations, Historique.Retablissements); }

void MENU_Retablir() { Change_D_Etat(Historique.Retablissements, Historique.Annulations); }

void MAJ_Menus_Historique() {
  const bool edition = App.Mode_Saisie == 0;
  UI().Active("MENU_Annuler", edition && !Historique.Annulations.empty());
  UI().Active("MENU_Retablir", edition && !Historique.Retablissements.empty());
}

bool Reseau_Modifie() { return !meme_fichier(Reseau, Historique.Enregistre); }

void Note_Reseau_Enregistre() {
  Etat_Reseau& e = Historique.Enregistre;
  e.Composition_Train = Reseau.Composition_Train;
  e.Reseau_Voies = Reseau.Reseau_Voies;
  e.Reseau_Decors = Reseau.Reseau_Decors;
  e.Voie_Origine = Reseau.Voie_Origine;
  MAJ_Legende_Principale();
}

void Change_Legende_Principale(const std::string& legende) {
  Historique.Legende = legende;
  // -1 matches neither 0 nor 1, so the next update always sets the new title.
  Historique.Marque = -1;
  MAJ_Legende_Principale();
}

void MAJ_Legende_Principale() {
  const int marque = Reseau_Modifie() ? 1 : 0;
  // The title is set again only when the mark changes.
  if (marque == Historique.Marque) return;
  Historique.Marque = marque;
  UI().Legende("Principale", (marque ? "* " : "") + Historique.Legende);
}
