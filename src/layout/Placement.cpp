#include "layout/Placement.h"

#include <algorithm>
#include <cmath>

#include "base/Etat.h"
#include "base/Regles.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Pieces_Posees.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

bool piece_valide(int p) { return p >= 1 && static_cast<size_t>(p) < Reseau.Reseau_Voies.size(); }

// A slot that holds a piece of the catalogue: the walk does not go through an empty
// one, even where a link still names it (a piece the catalogue lacks).
bool piece_presente(int p) { return Piece_Presente(Reseau.Reseau_Voies, p); }

Vecteur position(const ElementVoie& v) { return {v.X, v.Y, v.Z}; }

float radians(float degres) { return degres * App.Deg_Rad; }

// Places one piece with its end e at p, turned to meet the heading cap there; false
// when it was already placed.
bool place(int16_t n, int16_t e, Vecteur p, float cap) {
  if (!piece_valide(n) || e < 0 || e > 3) return false;
  ElementVoie& v = Reseau.Reseau_Voies[static_cast<size_t>(n)];
  if (Est_Vrai(v.Place)) return false;
  const ModeleVoie& m = Modele_Voie(v.Modele);
  float r = cap - m.Bout_Cap[e] + 180;
  if (r > 360) r -= 360;
  v.Rotation = r;
  if (e != 0) p -= Tourne_Vertical(Position_Bout_Type(m, e), radians(r));
  v.X = p.x;
  v.Y = p.y;
  v.Z = p.z;
  v.Place = VRAI;
  return true;
}

// Bounds in whole layout units, set by the first value and widened by the others.
struct Bornes {
  bool posees = false;
  int16_t xmin = 0, xmax = 0, zmin = 0, zmax = 0;
  void ajoute(int16_t x0, int16_t x1, int16_t z0, int16_t z1) {
    if (!posees) {
      xmin = x0, xmax = x1, zmin = z0, zmax = z1;
      posees = true;
      return;
    }
    xmin = std::min(xmin, x0);
    xmax = std::max(xmax, x1);
    zmin = std::min(zmin, z0);
    zmax = std::max(zmax, z1);
  }
};

struct Bout_Place {
  int16_t n, k;
  Vecteur e;
  bool connectable;  // neither a buffer stop nor an inner joint
};

// The origin piece: the stored one when it holds a piece, else the first piece; 0 when
// no slot holds a piece. Every piece is marked not placed.
int16_t choisit_origine() {
  auto& voies = Reseau.Reseau_Voies;
  for (size_t i = 1; i < voies.size(); ++i) voies[i].Place = FAUX;
  if (piece_presente(Reseau.Voie_Origine)) return Reseau.Voie_Origine;
  const auto pieces = Pieces_Posees(voies);
  return pieces.empty() ? int16_t(0) : (*pieces.begin()).Numero;
}

// The walk from a piece that keeps its own place and heading.
void place_depuis(int16_t i) {
  const ElementVoie& v = Reseau.Reseau_Voies[static_cast<size_t>(i)];
  Calcule_Suivant(i, 0, position(v), Modele_Voie(v.Modele).Bout_Cap[0] + v.Rotation + 180);
}

// Groups the walk from the origin did not reach keep their first piece's place; an
// empty slot keeps its own and is no start of a walk.
void place_groupes_restants() {
  for (const auto& piece : Pieces_Posees(Reseau.Reseau_Voies))
    if (!Est_Vrai(piece.Piece.Place)) place_depuis(piece.Numero);
}

// Every existing end of the placed pieces, in piece and end order.
std::vector<Bout_Place> bouts_places() {
  std::vector<Bout_Place> bouts;
  for (const auto& [n, v, m] : Pieces_Posees(Reseau.Reseau_Voies))
    for (int16_t k = 0; k < 4; ++k) {
      if (!Bout_Existe(m, k)) continue;
      bouts.push_back({n, k, Position_Bout(n, k), m.Heurtoir[k] == 0 && m.Bout_Interne[k] == 0});
    }
  return bouts;
}

// Joins each free end to the first free end of a later piece less than one unit away;
// the layout is closed when every free end found its partner.
void joint_bouts_libres(const std::vector<Bout_Place>& bouts, std::vector<Jonction>& jonctions) {
  const auto& voies = Reseau.Reseau_Voies;
  auto libre = [&](const Bout_Place& b) {
    return b.connectable && voies[static_cast<size_t>(b.n)].Lien[b.k] == 0;
  };
  Reseau.Reseau_Ferme = VRAI;
  size_t suivant = 0;  // first end of a later piece
  for (size_t i = 0; i < bouts.size(); ++i) {
    const Bout_Place& b = bouts[i];
    while (suivant < bouts.size() && bouts[suivant].n <= b.n) ++suivant;
    if (b.connectable && voies[static_cast<size_t>(b.n)].Lien[b.k] != 0 &&
        !piece_presente(voies[static_cast<size_t>(b.n)].Lien[b.k]))
      Reseau.Reseau_Ferme = FAUX;  // linked to a piece that is not there
    if (!libre(b)) continue;
    bool trouve = false;
    for (size_t j = suivant; j < bouts.size() && !trouve; ++j) {
      const Bout_Place& c = bouts[j];
      if (!libre(c)) continue;
      float dx = b.e.x - c.e.x, dz = b.e.z - c.e.z;
      float d = std::sqrt(dx * dx + dz * dz);
      if (d < 1) {
        trouve = true;
        Relie_Bouts(b.n, b.k, c.n, c.k);
        jonctions.push_back({b.n, b.k, c.n, c.k, d});
      }
    }
    if (!trouve) Reseau.Reseau_Ferme = FAUX;
  }
}

void ajoute_bornes_bouts(const std::vector<Bout_Place>& bouts, Bornes& bornes) {
  for (const Bout_Place& b : bouts) {
    int16_t x = Arrondi16(b.e.x), z = Arrondi16(b.e.z);
    bornes.ajoute(x, x, z, z);
  }
}

// Decors: the ground corners of their type's box, turned and moved.
void ajoute_bornes_decors(Bornes& bornes) {
  for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i) {
    const ElementDecor& d = Reseau.Reseau_Decors[i];
    if (d.Modele == 0) continue;
    const ModeleDecor& t = Modele_Decor(d.Modele);
    const Vecteur a = t.Boite_Min, b = t.Boite_Max;
    const Vecteur coins[4] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}};
    int16_t x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    for (int c = 0; c < 4; ++c) {
      Vecteur p = Tourne_Vertical(coins[c], radians(static_cast<float>(d.Rotation)));
      int16_t x = Arrondi16(p.x + d.X), z = Arrondi16(p.z + d.Z);
      if (c == 0) {
        x0 = x1 = x;
        z0 = z1 = z;
      } else {
        x0 = std::min(x0, x), x1 = std::max(x1, x), z0 = std::min(z0, z), z1 = std::max(z1, z);
      }
    }
    bornes.ajoute(x0, x1, z0, z1);
  }
}

}  // namespace

void Calcule_Suivant(int16_t n0, int16_t e0, Vecteur p0, float cap0) {
  if (!place(n0, e0, p0, cap0)) return;
  // Depth first, in end order, as a recursion would go; an explicit stack keeps long
  // chains of pieces off the call stack.
  struct Cadre {
    int16_t n;
    int k;
  };
  std::vector<Cadre> pile{{n0, 0}};
  auto& voies = Reseau.Reseau_Voies;
  while (!pile.empty()) {
    Cadre& c = pile.back();
    if (c.k > 3) {
      pile.pop_back();
      continue;
    }
    int k = c.k++;
    const ElementVoie& v = voies[static_cast<size_t>(c.n)];
    int16_t m = v.Lien[k];
    if (m == 0 || !piece_presente(m)) continue;
    const ModeleVoie& t = Modele_Voie(v.Modele);
    Vecteur q = position(v);
    if (k != 0) q += Tourne_Vertical(Position_Bout_Type(t, k), radians(v.Rotation));
    float cap = t.Bout_Cap[k] + v.Rotation;
    if (cap > 180) cap -= 360;
    if (cap < -180) cap += 360;
    if (place(m, v.Lien_Bout[k], q, cap)) pile.push_back({m, 0});
  }
}

Vecteur Position_Bout(int16_t n, int16_t k) {
  if (!piece_valide(n) || k < 0 || k > 3) return {};
  const ElementVoie& v = Reseau.Reseau_Voies[static_cast<size_t>(n)];
  const ModeleVoie& m = Modele_Voie(v.Modele);
  if (!Bout_Existe(m, k)) return {};
  return position(v) + Tourne_Vertical(Position_Bout_Type(m, k), radians(v.Rotation));
}

void Relie_Bouts(int16_t p, int16_t e, int16_t q, int16_t f) {
  if (!piece_valide(p) || !piece_valide(q) || e < 0 || e > 3 || f < 0 || f > 3) return;
  auto& a = Reseau.Reseau_Voies[static_cast<size_t>(p)];
  auto& b = Reseau.Reseau_Voies[static_cast<size_t>(q)];
  a.Lien[e] = q;
  a.Lien_Bout[e] = f;
  b.Lien[f] = p;
  b.Lien_Bout[f] = e;
}

std::vector<Jonction> Calcule_Reseau() {
  std::vector<Jonction> jonctions;
  Bornes bornes;
  if (Reseau.Reseau_Voies.size() > 1) {
    // An origin the catalogue lacks stays the file's origin, with its place, but the
    // walk starts from a piece that is there, and the train has nowhere to start.
    const bool origine_inconnue = Reseau.Voies_Inconnues.contains(Reseau.Voie_Origine);
    const int16_t origine = choisit_origine();
    if (!origine_inconnue) Reseau.Voie_Origine = origine;
    if (origine != 0) place_depuis(origine);
    place_groupes_restants();
    const std::vector<Bout_Place> bouts = bouts_places();
    joint_bouts_libres(bouts, jonctions);
    ajoute_bornes_bouts(bouts, bornes);
    if (origine_inconnue) Reseau.Reseau_Ferme = FAUX;
  }
  ajoute_bornes_decors(bornes);
  Reseau.Reseau_Xmin = bornes.xmin;
  Reseau.Reseau_Xmax = bornes.xmax;
  Reseau.Reseau_Zmin = bornes.zmin;
  Reseau.Reseau_Zmax = bornes.zmax;
  return jonctions;
}

std::string Texte_Jonction(const Jonction& j) {
  return Textes(Langue.Index_Vue + 1) + Str(j.n) + " " + Textes(Langue.Index_Vue + 2) + Str(j.m) + "\r" +
         Textes(Langue.Index_Vue + 3) + "=" + Format_000(j.d);
}
