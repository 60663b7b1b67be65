/*
 * Implements the editing commands on the shared layout Reseau. Every change is made through
 * Modifie_Reseau, which records an undo step, takes the meshes off the scene, applies the change,
 * runs placement, shows the joins and puts the meshes back. Adds first ask the layout for a slot
 * and stop on slot 0. Adds, removals and Copy fill the clipboard Presse_Papier, and Paste replays
 * an add from it at the mouse point. Undo and Redo move whole snapshots between the two history
 * stacks. They restore the scene themselves rather than going through Modifie_Reseau.
 */
#include "editor/Edition_Reseau.h"

#include <algorithm>

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Unites.h"
#include "config/Textes.h"
#include "editor/Historique.h"
#include "editor/Selection_Vue.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Scene.h"
#include "track/Catalogue_Voies.h"

Etat_Presse_Papier Presse_Papier;

namespace {
// Registers a reset that puts the clipboard back to type 0, which Paste ignores; the bool only
// makes the registration run during static initialisation.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Presse_Papier = {}; });
}  // namespace

namespace {

bool edition() { return App.Mode_Saisie == Mode_De_Saisie::Edition; }

template <typename T>
T* element(std::vector<T>& v, int16_t n) {
  // Slot 0 never holds an element, so n must be at least 1 and inside the vector, and a slot whose
  // Modele is 0 counts as empty: n = 0 or n = size() gives nullptr.
  return n >= 1 && static_cast<size_t>(n) < v.size() && v[static_cast<size_t>(n)].Modele != 0
             ? &v[static_cast<size_t>(n)]
             : nullptr;
}

// The selected piece or decor, when entry 0 names one that is in the layout.
ElementVoie* voie_choisie() {
  const Element_Selection& s = Souris.Selection_Vue[0];
  return s.Genre == "Voie" ? element(Reseau.Reseau_Voies, s.Numero) : nullptr;
}
ElementDecor* decor_choisi() {
  const Element_Selection& s = Souris.Selection_Vue[0];
  return s.Genre == "Decor" ? element(Reseau.Reseau_Decors, s.Numero) : nullptr;
}

// The slot an add goes to, or 0 with the refusal's message.
Case_Ajout accepte(Case_Ajout c) {
  // Only the exhausted-index refusal shows a message; the slot is returned either way and callers
  // stop on Case 0.
  if (c.Refus == Case_Ajout::Refus::Index_Epuises)
    UI().Message(Textes(Langue.Index_Principale + 18), Boutons::OK, Icone::Avertissement, "Vorbel");
  return c;
}

void coller_actif() { UI().Active(Controles::MENU_Coller, true); }

// An add that made a new slot: the frame tables grow to it.
void etend_scene(const Case_Ajout& c) {
  if (c.Nouvelle) Etend_Scene();
}

}  // namespace

void Montre_Placement(const std::vector<Jonction>& jonctions) {
  for (const Jonction& j : jonctions)
    UI().Message(Texte_Jonction(j), Boutons::OK, Icone::Information, "Vorbel");
  // Slot 0 is unused, so a size of 1 means the layout has no piece yet.
  if (Reseau.Reseau_Voies.size() > 1) UI().Active(Controles::ModeSaisie(1), Visualisation_Permise(Reseau));
}

void Montre_Choix_Element() {
  Remplit_Choix_Element();
  std::vector<std::string> noms;
  for (const Choix_Element& e : Scene.Liste_Elements) noms.push_back(e.Nom);
  for (int k = 0; k < Controles::ChoixElement.Nombre(); ++k) {
    UI().Liste(Controles::ChoixElement(k), noms);
    UI().Valeur(Controles::ChoixElement(k), 0);
  }
}

// `apres` runs after Calcule_Reseau, so it can put back a setting that placement needed only for
// this pass, as a drag does with the origin piece.
void Modifie_Reseau(Commande nom, const std::function<void()>& change, const std::function<void()>& apres) {
  Memorise_Reseau(nom);
  Detache_Scene();
  change();
  const std::vector<Jonction> jonctions = Calcule_Reseau();
  if (apres) apres();
  Montre_Placement(jonctions);
  Attache_Scene();
  MAJ_Legende_Principale();
}

int16_t Ajoute_Voie(int16_t type, float rotation, Commande nom) {
  // The mouse point is converted to layout units before the add.
  return Ajoute_Voie_En(type, rotation, Vers_Reseau(Souris.Souris_Point), nom);
}

int16_t Ajoute_Voie_En(int16_t type, float rotation, Vecteur point, Commande nom) {
  // The mode is checked before a slot is asked for, so no refusal message appears while running.
  if (!edition()) return 0;
  const Case_Ajout c = accepte(Case_Pour_Voie());
  if (c.Case == 0) return 0;
  // The lambda runs synchronously inside Modifie_Reseau, so capturing by reference is enough. The
  // frame tables grow inside the change, before placement and before the meshes go back on.
  Modifie_Reseau(nom, [&] {
    Pose_Voie(c, type, rotation, point);
    etend_scene(c);
    Presse_Papier = {1, type, rotation};
  });
  // The clipboard now holds the added element, so Paste becomes available.
  coller_actif();
  Montre_Choix_Element();
  return c.Case;
}

int16_t Ajoute_Decor(int16_t type, float rotation, Commande nom) {
  return Ajoute_Decor_En(type, rotation, Vers_Reseau(Souris.Souris_Point), nom);
}

int16_t Ajoute_Decor_En(int16_t type, float rotation, Vecteur point, Commande nom) {
  if (!edition()) return 0;
  const Case_Ajout c = accepte(Case_Pour_Decor());
  if (c.Case == 0) return 0;
  Modifie_Reseau(nom, [&] {
    Pose_Decor(c, type, rotation, point);
    etend_scene(c);
    Presse_Papier = {2, type, rotation};
  });
  coller_actif();
  Montre_Choix_Element();
  return c.Case;
}

int16_t Accroche_Piece(int16_t type, int16_t bout, Bout_Libre contre) {
  if (!edition() || !(Bout_Choisi() == contre)) return 0;
  const std::vector<int16_t> bouts = Bouts_Accrochables(Modele_Voie(type));
  // `bout` must be one of the ends of the type that may be linked; any other value adds nothing.
  if (std::find(bouts.begin(), bouts.end(), bout) == bouts.end()) return 0;
  const Case_Ajout c = accepte(Case_Pour_Voie());
  if (c.Case == 0) return 0;
  Modifie_Reseau(Commande::Ajout, [&] {
    Accroche_Voie(c, type, bout, contre.Piece, contre.Bout);
    etend_scene(c);
    // The rotation is read from the new slot after Accroche_Voie, so the clipboard holds the
    // rotation the attach gave the piece, not one passed in.
    Presse_Papier = {1, type, Reseau.Reseau_Voies[size_t(c.Case)].Rotation};
  });
  coller_actif();
  Montre_Choix_Element();
  return c.Case;
}

void Supprime_Element(Commande nom) {
  if (!edition()) return;
  // The number is kept before the change because entry 0 is cleared afterwards.
  const int16_t s = Souris.Selection_Vue[0].Numero;
  if (ElementVoie* v = voie_choisie()) {
    Modifie_Reseau(nom, [&] {
      // Copied before Retire_Voie, which leaves the slot empty.
      Presse_Papier = {1, v->Modele, v->Rotation};
      Retire_Voie(s);
    });
    // The held end may be one of the removed piece.
    if (Souris.Selection_Vue[1].Numero == s) Lache_Bout();
  } else if (ElementDecor* d = decor_choisi()) {
    Modifie_Reseau(nom, [&] {
      // The decor's rotation is converted to fit the clipboard's float.
      Presse_Papier = {2, d->Modele, static_cast<float>(d->Rotation)};
      Retire_Decor(s);
    });
  } else {
    return;
  }
  // Nothing is pointed at until the mouse moves again.
  Souris.Selection_Vue[0] = {std::string(), 0, -1, Couleur_Aucune};
  UI().Active(Controles::MENU_Couper, false);
  UI().Active(Controles::MENU_Copier, false);
  coller_actif();
  Montre_Choix_Element();
}

namespace {

// The two trains are made of the same vehicles in the same order.
bool meme_train(const std::vector<WagonTrain>& a, const std::vector<WagonTrain>& b) {
  // The four-iterator form also compares lengths, so trains of different sizes differ; only the
  // vehicle models are compared.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const WagonTrain& x, const WagonTrain& y) { return x.Modele == y.Modele; });
}

// One step back or forward: the layout takes the state on top of `depuis`, and its
// present state goes onto `vers` under the same name ("Redo Move" after "Undo Move").
void change_d_etat(std::vector<Instantane_Reseau>& depuis, std::vector<Instantane_Reseau>& vers) {
  if (!edition() || depuis.empty()) return;
  // Closing any open gesture ensures the next change records its own step.
  Ferme_Geste();
  Instantane_Reseau s = std::move(depuis.back());
  depuis.pop_back();
  // The present state is pushed straight onto `vers`, not through Memorise_Reseau, because that
  // would empty the redo stack.
  vers.push_back(Instantane(s.Nom));
  Detache_Scene();
  // The trains are compared before Remet_Instantane overwrites the current composition; the train
  // is rebuilt in the scene only when its vehicles differ.
  const bool autre_train = !meme_train(s.Composition_Train, Reseau.Composition_Train);
  Remet_Instantane(std::move(s));
  if (autre_train) Refait_Train_Scene();
  // As placement leaves it, without its joins.
  Montre_Placement({});
  // What was pointed at or held may be gone.
  Efface_Selection();
  // The restored layout may have more slots than the frame tables.
  Etend_Scene();
  Attache_Scene();
  Montre_Choix_Element();
  MAJ_Legende_Principale();
  // Both stacks changed, so both menu entries are refreshed.
  MAJ_Menus_Historique();
}

}  // namespace

// Undo takes from Annulations and pushes the present state onto Retablissements; Redo does the
// reverse.
void MENU_Annuler() { change_d_etat(Historique.Annulations, Historique.Retablissements); }
void MENU_Retablir() { change_d_etat(Historique.Retablissements, Historique.Annulations); }

void MENU_Couper() { Supprime_Element(Commande::Coupe); }
void VUE_Supprime() { Supprime_Element(Commande::Suppression); }

void MENU_Copier() {
  if (const ElementVoie* v = voie_choisie())
    Presse_Papier = {1, v->Modele, v->Rotation};
  else if (const ElementDecor* d = decor_choisi())
    Presse_Papier = {2, d->Modele, static_cast<float>(d->Rotation)};
  else
    return;
  coller_actif();
}

void MENU_Coller() {
  if (!edition()) return;
  // A clipboard of type 0 pastes nothing, and the paste is recorded under Collage.
  if (Presse_Papier.PressePapier_Type == 1)
    Ajoute_Voie(Presse_Papier.PressePapier_Modele, Presse_Papier.PressePapier_Rotation, Commande::Collage);
  else if (Presse_Papier.PressePapier_Type == 2)
    Ajoute_Decor(Presse_Papier.PressePapier_Modele, Presse_Papier.PressePapier_Rotation, Commande::Collage);
}

void VUE_Ajoute() {
  // Opens the element editor window, whose Valide button adds at the mouse point.
  if (edition()) UI().Montre_Fenetre(Controles::Edition, true);
}

void VUE_Origine() {
  // This uses Memorise_Reseau alone, not Modifie_Reseau, so the step can be undone while the scene
  // and placement stay untouched.
  if (!edition() || !voie_choisie()) return;
  // The next placement pass starts from this piece, which keeps its place.
  Memorise_Reseau(Commande::Origine);
  Reseau.Voie_Origine = Souris.Selection_Vue[0].Numero;
  MAJ_Legende_Principale();
}

void VUE_Rotation() {
  ElementDecor* d = decor_choisi();
  if (!edition() || !d) return;
  const int P = Langue.Index_Principale;
  std::string reponse;
  // The current rotation is offered as the default answer; cancelling or an empty answer changes
  // nothing.
  if (!UI().Boite_Saisie(Textes(P + 9), Textes(P + 10), CStr(d->Rotation), reponse) || reponse.empty())
    return;
  const int16_t r = Rotation_Saisie(reponse);
  // The change goes through Modifie_Reseau, so it is undoable and placement runs again.
  Modifie_Reseau(Commande::Rotation, [&] { d->Rotation = r; });
}
