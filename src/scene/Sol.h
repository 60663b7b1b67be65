// The ground: one generated mesh, Mesh_Sol, hung on the ground frame "Fond". Three
// forms:
//  - editing mode: a flat dark-green rectangle just below the track plane;
//  - viewing mode without relief: a flat bright-green rectangle with a dark-green
//    skirt, under the grass texture;
//  - viewing mode with relief (Elevation_Active): a grid of square cells whose corner
//    heights are drawn at random, at level 0 under every piece, decor and catenary
//    mast and along the border, rising in steps of 10 layout units away from them;
//    each cell is shaded by its height; skirt and grass as above.
// The relief pass also decides which catenary masts stand inside the footprint of a
// track or a decor (Mat_Visible of the pieces): those are not shown during a run.
//
// The grid starts 80 layout units before the layout's bounds and ends 80 after; its
// cells are 25 units square. A layout so large that its relief would exceed the
// face limit of one mesh build gets wider cells (a multiple of 25) instead. Vertices
// are given in the ground frame's axes: (X / 100, Z / 100, -height / 100).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Vecteur.h"
#include "engine/Moteur_Fwd.h"

// A footprint: four corners in grid coordinates (only x and z are used).
using Quadrilatere = std::array<Vecteur, 4>;

struct Etat_Sol {
  std::shared_ptr<MeshBuilder> Mesh_Sol;  // none when not built

  // The grid of the last build: origin, cell size and cell counts (cells 0..NX,
  // 0..NZ; nodes 0..NX + 1, 0..NZ + 1).
  float X0 = 0, Z0 = 0;
  int32_t Taille_Case = 25;
  int16_t NX = 0, NZ = 0;
  // The cell tables of the last relief build (emptied by the flat forms).
  // 1 where something stands on cell (i, j); index j * (NX + 1) + i.
  std::vector<uint8_t> Cases_Occupees;
  // Level of node (a, b); 99 while not set; index b * (NX + 2) + a.
  std::vector<int16_t> Hauteurs;
  // Recorded footprints; the list ends with one spare entry, never read.
  std::vector<Quadrilatere> Emprises = std::vector<Quadrilatere>(1);
  // Level counter of the height computation; after it, the number of passes made.
  int16_t Niveau_Sol = 0;

  // Flat neighbouring cells of one colour are drawn as one face.
  bool Fusion_Cases = true;
  // Faces of the last build (the skirt included).
  int32_t Faces_Sol = 0;
};

extern Etat_Sol Sol;

// Replaces Mesh_Sol by the ground for the current Mode_Saisie, Elevation_Active and
// Elevation_Niveau, from the layout's bounds, placed pieces and decors and the
// placement of the catenary-mast frames. The relief form also writes the pieces'
// Mat_Visible.
void Cree_Sol();

inline uint8_t& Case_Occupee(int i, int j) {
  return Sol.Cases_Occupees[size_t(j) * size_t(Sol.NX + 1) + size_t(i)];
}
inline int16_t& Hauteur(int a, int b) { return Sol.Hauteurs[size_t(b) * size_t(Sol.NX + 2) + size_t(a)]; }

// The steps of the relief, for the tests.

// Sets the grid from the layout's bounds with the given cell size (0: 25, or wider
// when the relief would have too many cells), empties the tables.
void Prepare_Grille(int32_t taille_case = 0);
// Marks the cell holding grid point (gx, gz); a point outside the grid marks nothing.
void Marque_Case(float gx, float gz);
// Marks the cells the segment P1 P2 (grid coordinates) crosses.
void Marque_Segment(Vecteur P1, Vecteur P2);
// Whether the segment crosses a grid edge: with Axe_Sol::X the edge x = c, lo <= z <=
// hi; with Axe_Sol::Z the edge z = c, lo <= x <= hi.
enum class Axe_Sol { X, Z };
bool Coupe_Ligne(Axe_Sol axe, Vecteur P1, Vecteur P2, int32_t lo, int32_t hi, int32_t c);
inline bool Coupe_Ligne_X(Vecteur P1, Vecteur P2, int32_t lo, int32_t hi, int32_t c) {
  return Coupe_Ligne(Axe_Sol::X, P1, P2, lo, hi, c);
}
inline bool Coupe_Ligne_Z(Vecteur P1, Vecteur P2, int32_t lo, int32_t hi, int32_t c) {
  return Coupe_Ligne(Axe_Sol::Z, P1, P2, lo, hi, c);
}
// The footprint of placed piece i (its band of half-width 16) or decor i, marked and
// recorded; x0 and z0 are the grid's origin.
void Marque_Voie(int16_t i, float x0, float z0);
void Marque_Decor(int16_t i, float x0, float z0);
// Every catenary mast: hidden when its square overlaps a recorded footprint, marked.
void Marque_Mats(float x0, float z0);
// Draws the levels of every node (the same ones for the same tables and level).
void Calcule_Hauteurs();
void Ajoute_Emprise(const Quadrilatere& q);
// Whether q overlaps a recorded footprint: a corner of one inside the other, a
// corner on a border counting as inside. Corners are first rounded to whole units.
bool Emprise_Chevauche(const Quadrilatere& q);

// The relief's random numbers: a fixed 32-bit xorshift from a fixed start, so that a
// layout gets the same relief on every machine.
struct Hasard_Sol {
  uint32_t Etat = 0x9E3779B9u;
  void Remet() { Etat = 0x9E3779B9u; }
  // Uniform in [0, 1), on a grid of 2^-24.
  float Tire() {
    Etat ^= Etat << 13;
    Etat ^= Etat >> 17;
    Etat ^= Etat << 5;
    return float(Etat >> 8) * (1.0f / 16777216.0f);
  }
};
