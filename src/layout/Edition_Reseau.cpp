/*
 * Edits the layout from the menus and the view: adding, removing, copying and pasting track pieces
 * and decor, choosing the origin piece and turning a decor. Each change is wrapped by
 * Modifie_Reseau, which calls Memorise_Reseau, applies the change between the Detache_Scene and
 * Attache_Scene steps, and runs Calcule_Reseau. Pieces and decor sit in vectors used from index 1,
 * where Modele 0 marks an empty slot that an add may reuse. The clipboard keeps a kind (1 track, 2
 * decor), a model and a rotation; adds, cuts and copies fill it.
 */
#include "layout/Edition_Reseau.h"

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "config/Textes.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Historique.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "layout/Selection_Vue.h"

Etat_Presse_Papier Presse_Papier;

namespace {
// Hands the lambda to Enregistre_Remise_A_Zero during static initialisation; it sets the clipboard
// back to its default value.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Presse_Papier = {}; });
}  // namespace

namespace {

bool edition() { return App.Mode_Saisie == 0; }

template <typename T>
T* element(std::vector<T>& v, int16_t n) {
  // Slot 0 never counts as an element; an index past the vector or a slot whose Modele is 0 gives
  // null, so a stale selection number finds nothing.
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

// The highest empty slot from 1 up; 0 when every slot holds an element.
template <typename T>
int16_t case_vide(const std::vector<T>& v) {
  // Counts down from the last slot, so the highest empty one is found first; a vector holding only
  // slot 0 gives 0.
  for (size_t i = v.size() - 1; i >= 1; --i)
    if (v[i].Modele == 0) return static_cast<int16_t>(i);
  return 0;
}

// The slot an add goes to: the highest empty one, else a new one when the indexes
// allow it (0 and a message otherwise). The new slot is made by `ajoute`.
template <typename T>
int16_t case_pour_ajout(const std::vector<T>& v) {
  int16_t a = case_vide(v);
  if (a != 0) return a;
  // size - 1 is the highest index in use; once it reaches Index_Maximum, the user is warned and 0
  // refuses the add.
  if (v.size() - 1 >= static_cast<size_t>(Index_Maximum)) {
    UI().Message(Textes(Langue.Index_Principale + 18), Boutons::OK, Icone::Avertissement, "Vorbel");
    return 0;
  }
  // The new slot's index is the current size; prepare_case appends it.
  return static_cast<int16_t>(v.size());
}

template <typename T>
T& prepare_case(std::vector<T>& v, int16_t a) {
  // Only an index equal to the size appends a slot, and each growth is followed by the Etend_Scene
  // step.
  if (static_cast<size_t>(a) == v.size()) {
    v.emplace_back();
    Etape(Etapes_Reseau.Etend_Scene);
  }
  return v[static_cast<size_t>(a)];
}

void coller_actif() { UI().Active("MENU_Coller", true); }

}  // namespace

// Memorise_Reseau runs before anything changes; the change, Calcule_Reseau and `apres` all run
// while the scene is detached.
void Modifie_Reseau(const std::function<void()>& change, const std::function<void()>& apres) {
  Memorise_Reseau();
  Etape(Etapes_Reseau.Detache_Scene);
  change();
  Calcule_Reseau();
  if (apres) apres();
  Etape(Etapes_Reseau.Attache_Scene);
  MAJ_Legende_Principale();
}

// The far side (q, f) is cleared, then the near one (p, e); a piece or end out of range (ends
// beyond 0..3) is skipped, so each side is cleared on its own.
void Delie_Bouts(int16_t p, int16_t e, int16_t q, int16_t f) {
  auto& voies = Reseau.Reseau_Voies;
  auto delie = [&](int16_t n, int16_t k) {
    if (n < 0 || static_cast<size_t>(n) >= voies.size() || k < 0 || k > 3) return;
    voies[static_cast<size_t>(n)].Lien[static_cast<size_t>(k)] = 0;
    voies[static_cast<size_t>(n)].Lien_Bout[static_cast<size_t>(k)] = 0;
  };
  delie(q, f);
  delie(p, e);
}

int16_t Ajoute_Voie(int16_t type, float rotation) {
  // Outside edit mode nothing is added, and 0 is returned, as for a refused add.
  if (!edition()) return 0;
  const int16_t a = case_pour_ajout(Reseau.Reseau_Voies);
  if (a == 0) return 0;
  Modifie_Reseau([&] {
    ElementVoie& v = prepare_case(Reseau.Reseau_Voies, a);
    // A slot left by a piece of an unknown type may still carry its links.
    for (int16_t k = 0; k < 4; ++k)
      if (v.Lien[static_cast<size_t>(k)] != 0)
        Delie_Bouts(a, k, v.Lien[static_cast<size_t>(k)], v.Lien_Bout[static_cast<size_t>(k)]);
    v.Modele = type;
    // The mouse point is stored times 100: x 1.5 gives X 150.
    v.X = Souris.Souris_Point.x * 100;
    v.Z = Souris.Souris_Point.z * 100;
    v.Rotation = rotation;
    v.Aiguillage_Choisi = 1;
    // Kind 1 marks track, so a later paste repeats this piece with its rotation.
    Presse_Papier = {1, type, rotation};
  });
  coller_actif();
  Etape(Etapes_Reseau.Remplit_Choix_Element);
  return a;
}

int16_t Ajoute_Decor(int16_t type, float rotation) {
  if (!edition()) return 0;
  const int16_t a = case_pour_ajout(Reseau.Reseau_Decors);
  if (a == 0) return 0;
  Modifie_Reseau([&] {
    ElementDecor& d = prepare_case(Reseau.Reseau_Decors, a);
    d.Modele = type;
    d.X = Souris.Souris_Point.x * 100;
    d.Z = Souris.Souris_Point.z * 100;
    // Decor keeps its rotation rounded by Arrondi16, while track keeps the float.
    d.Rotation = Arrondi16(rotation);
    Presse_Papier = {2, type, rotation};
  });
  coller_actif();
  Etape(Etapes_Reseau.Remplit_Choix_Element);
  return a;
}

void Supprime_Element() {
  if (!edition()) return;
  // The number is read before the slot is emptied, so the held end can still be compared with it
  // afterwards.
  const int16_t s = Souris.Selection_Vue[0].Numero;
  if (ElementVoie* v = voie_choisie()) {
    Modifie_Reseau([&] {
      // All four ends are unlinked on both sides before the slot is freed, so no neighbour keeps a
      // link to it.
      for (int16_t j = 0; j < 4; ++j)
        Delie_Bouts(s, j, v->Lien[static_cast<size_t>(j)], v->Lien_Bout[static_cast<size_t>(j)]);
      Presse_Papier = {1, v->Modele, v->Rotation};
      // Modele 0 frees the slot for the next add; the element stays in the clipboard, which makes
      // this a cut.
      v->Modele = 0;
    });
    // The held end may be one of the removed piece.
    if (Souris.Selection_Vue[1].Numero == s) Lache_Bout();
  } else if (ElementDecor* d = decor_choisi()) {
    Modifie_Reseau([&] {
      Presse_Papier = {2, d->Modele, static_cast<float>(d->Rotation)};
      d->Modele = 0;
    });
  } else {
    return;
  }
  // Nothing is pointed at until the mouse moves again.
  Souris.Selection_Vue[0] = {std::string(), 0, -1, Couleur_Aucune};
  // Nothing is chosen any more, so cut and copy are turned off and paste is offered.
  UI().Active("MENU_Couper", false);
  UI().Active("MENU_Copier", false);
  coller_actif();
  Etape(Etapes_Reseau.Remplit_Choix_Element);
}

void MENU_Couper() { Supprime_Element(); }
void VUE_Supprime() { Supprime_Element(); }

void MENU_Copier() {
  // Copying changes no layout, so it works outside edit mode too.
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
  // A paste adds at the current mouse point through the same path as an add; any other kind does
  // nothing.
  if (Presse_Papier.PressePapier_Type == 1)
    Ajoute_Voie(Presse_Papier.PressePapier_Modele, Presse_Papier.PressePapier_Rotation);
  else if (Presse_Papier.PressePapier_Type == 2)
    Ajoute_Decor(Presse_Papier.PressePapier_Modele, Presse_Papier.PressePapier_Rotation);
}

void VUE_Ajoute() {
  if (edition()) UI().Montre_Fenetre("Edition", true);
}

void VUE_Origine() {
  if (!edition() || !voie_choisie()) return;
  // The next placement pass starts from this piece, which keeps its place.
  Memorise_Reseau();
  Reseau.Voie_Origine = Souris.Selection_Vue[0].Numero;
  MAJ_Legende_Principale();
}

void VUE_Rotation() {
  ElementDecor* d = decor_choisi();
  if (!edition() || !d) return;
  const int P = Langue.Index_Principale;
  std::string reponse;
  // A cancelled box or an empty answer leaves the rotation unchanged.
  if (!UI().Boite_Saisie(Textes(P + 9), Textes(P + 10), CStr(d->Rotation), reponse) || reponse.empty())
    return;
  // Whole degrees, the remainder keeping the sign: 450 gives 90, -30 stays -30.
  const int16_t r = static_cast<int16_t>(Arrondi32(Val(reponse)) % 360);
  Modifie_Reseau([&] { d->Rotation = r; });
}
