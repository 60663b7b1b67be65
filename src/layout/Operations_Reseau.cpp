/*
 * The editing operations on the Reseau arrays. An add first picks a slot with case_pour_ajout.
 * Then Pose_Voie, Pose_Decor or Accroche_Voie fills it, with prepare_case appending an element
 * when the slot is new. Links are undone on both sides through Delie_Bouts. A removal only sets
 * Modele to 0, and that slot is reused by a later add.
 */
#include "layout/Operations_Reseau.h"

#include <algorithm>
#include <vector>

#include "base/Regles.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

// The last empty slot, else a new one at the end. A slot kept for a name the
// catalogue lacks is not empty.
template <typename T>
Case_Ajout case_pour_ajout(const std::vector<T>& v, const std::map<int16_t, std::string>& inconnus) {
  // The search runs from the top slot down and stops at 1, so slot 0 is never chosen.
  for (size_t i = v.size() - 1; i >= 1; --i)
    if (v[i].Modele == 0 && !inconnus.contains(static_cast<int16_t>(i)))
      return {static_cast<int16_t>(i), false};
  // A new slot would take index v.size(); with slots 0 to 32767 in use (size 32768), the add is
  // refused.
  if (v.size() - 1 >= static_cast<size_t>(Index_Maximum)) return {0, false, Case_Ajout::Refus::Index_Epuises};
  return {static_cast<int16_t>(v.size()), true};
}

template <typename T>
T& prepare_case(std::vector<T>& v, const Case_Ajout& c) {
  // A slot equal to the array's size is the new one: one default element is appended for it.
  if (static_cast<size_t>(c.Case) == v.size()) v.emplace_back();
  return v[static_cast<size_t>(c.Case)];
}

template <typename T>
T* element(std::vector<T>& v, int16_t n) {
  return n >= 1 && static_cast<size_t>(n) < v.size() ? &v[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

Case_Ajout Case_Pour_Voie() { return case_pour_ajout(Reseau.Reseau_Voies, Reseau.Voies_Inconnues); }
Case_Ajout Case_Pour_Decor() { return case_pour_ajout(Reseau.Reseau_Decors, Reseau.Decors_Inconnus); }

void Pose_Voie(const Case_Ajout& c, int16_t type, float rotation, Vecteur point) {
  if (c.Case == 0) return;
  ElementVoie& v = prepare_case(Reseau.Reseau_Voies, c);
  // A reused slot may still hold links; each is undone on both sides before the new type is set.
  for (int16_t k = 0; k < 4; ++k)
    if (v.Lien[static_cast<size_t>(k)] != 0)
      Delie_Bouts(c.Case, k, v.Lien[static_cast<size_t>(k)], v.Lien_Bout[static_cast<size_t>(k)]);
  v.Modele = type;
  v.X = point.x;
  v.Z = point.z;
  v.Rotation = rotation;
  v.Aiguillage_Choisi = 1;
}

void Pose_Decor(const Case_Ajout& c, int16_t type, float rotation, Vecteur point) {
  if (c.Case == 0) return;
  ElementDecor& d = prepare_case(Reseau.Reseau_Decors, c);
  d.Modele = type;
  d.X = point.x;
  d.Z = point.z;
  // Decor rotations are kept as 16-bit whole degrees.
  d.Rotation = Arrondi16(rotation);
}

std::vector<int16_t> Bouts_Accrochables(const ModeleVoie& m) {
  std::vector<int16_t> bouts;
  for (int16_t k = 0; k < 4; ++k)
    if (Bout_Existe(m, k) && m.Bout_Interne[size_t(k)] == 0 && m.Heurtoir[size_t(k)] == 0) bouts.push_back(k);
  return bouts;
}

int16_t Bout_Oppose(const ModeleVoie& m, int16_t bout) {
  if (bout < 0 || bout > 3) return -1;
  const std::vector<int16_t> libres = Bouts_Accrochables(m);
  int16_t autre = -1;
  for (int16_t k : libres) {
    // The entry end itself and ends with no route from it are skipped.
    if (k == bout || m.Itineraire[bout][k] == 0) continue;
    // A route of switch position 0 or 1 wins at once; otherwise the first other reachable end is
    // kept as a fallback.
    if (m.Position_Aiguille[bout][k] <= 1) return k;
    if (autre < 0) autre = k;
  }
  return autre;
}

bool Accroche_Voie(const Case_Ajout& c, int16_t type, int16_t bout, int16_t contre, int16_t contre_bout) {
  // The contact end must exist on `contre`, be neither inner nor a buffer stop, and be free.
  if (c.Case == 0 || !Piece_Presente(Reseau.Reseau_Voies, contre) || contre_bout < 0 || contre_bout > 3)
    return false;
  const ElementVoie& p = Reseau.Reseau_Voies[size_t(contre)];
  const ModeleVoie& mp = Modele_Voie(p.Modele);
  const size_t e = size_t(contre_bout);
  if (!Bout_Existe(mp, contre_bout) || mp.Bout_Interne[e] != 0 || mp.Heurtoir[e] != 0 || p.Lien[e] != 0)
    return false;
  const std::vector<int16_t> bouts = Bouts_Accrochables(Modele_Voie(type));
  if (std::find(bouts.begin(), bouts.end(), bout) == bouts.end()) return false;
  // Where the walk through the link would put it: its end against the other, facing it.
  float cap = mp.Bout_Cap[e] + p.Rotation;
  // One wrap brings the heading into range: 170 + 30 = 200 becomes -160.
  if (cap > 180) cap -= 360;
  if (cap < -180) cap += 360;
  const Vecteur point = Position_Bout(contre, contre_bout);
  // The piece is first set down at the contact point with rotation 0 and marked unplaced.
  // Calcule_Suivant then places it from end `bout`, and only after that are the two ends linked.
  Pose_Voie(c, type, 0, point);
  Reseau.Reseau_Voies[size_t(c.Case)].Place = FAUX;
  Calcule_Suivant(c.Case, bout, point, cap);
  Relie_Bouts(contre, contre_bout, c.Case, bout);
  return true;
}

void Retire_Voie(int16_t n) {
  ElementVoie* v = element(Reseau.Reseau_Voies, n);
  if (!v) return;
  // The links are undone before the type is cleared, so neighbours no longer point at the empty
  // slot.
  Delie_Voie(n);
  v->Modele = 0;
}

void Retire_Decor(int16_t n) {
  if (ElementDecor* d = element(Reseau.Reseau_Decors, n)) d->Modele = 0;
}

void Delie_Bouts(int16_t p, int16_t e, int16_t q, int16_t f) {
  auto& voies = Reseau.Reseau_Voies;
  auto delie = [&](int16_t n, int16_t k) {
    if (n < 0 || static_cast<size_t>(n) >= voies.size() || k < 0 || k > 3) return;
    voies[static_cast<size_t>(n)].Lien[static_cast<size_t>(k)] = 0;
    voies[static_cast<size_t>(n)].Lien_Bout[static_cast<size_t>(k)] = 0;
  };
  // Each side is checked on its own; an index or end out of range leaves only that side untouched.
  delie(q, f);
  delie(p, e);
}

void Delie_Voie(int16_t n) {
  const ElementVoie* v = element(Reseau.Reseau_Voies, n);
  if (!v) return;
  for (int16_t k = 0; k < 4; ++k)
    Delie_Bouts(n, k, v->Lien[static_cast<size_t>(k)], v->Lien_Bout[static_cast<size_t>(k)]);
}

void Deplace_Voie(int16_t n, float dx, float dz) {
  if (ElementVoie* v = element(Reseau.Reseau_Voies, n)) {
    v->X += dx;
    v->Z += dz;
  }
}

void Deplace_Decor(int16_t n, float dx, float dz) {
  if (ElementDecor* d = element(Reseau.Reseau_Decors, n)) {
    d->X += dx;
    d->Z += dz;
  }
}

int16_t Rotation_Saisie(const std::string& texte) {
  // The C++ remainder takes the sign of the dividend: 725 gives 5, and -400 gives -40.
  return static_cast<int16_t>(Arrondi32(Val(texte)) % 360);
}
