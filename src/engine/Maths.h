// Vectors, matrices, colours and boxes of the scene layer.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/Vecteur.h"

inline float Produit_Scalaire(Vecteur a, Vecteur b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vecteur Produit_Vectoriel(Vecteur a, Vecteur b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vecteur Normalise(Vecteur v);  // zero stays zero

// v turned by angle radians about axis, made unit length (callers multiply by the
// length taken before). A zero vector stays zero.
Vecteur VectorRotate(Vecteur v, Vecteur axe, float angle);
// Each channel in 0..1 (clamped), rounded to the nearest of 0..255.
uint32_t CreateColorRGBA(float r, float g, float b, float a);
inline uint32_t CreateColorRGB(float r, float g, float b) { return CreateColorRGBA(r, g, b, 1); }

// A 4 x 4 transform acting on row vectors: p' = p * M. Row 3 holds the translation.
struct Matrice {
  std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  friend Matrice operator*(const Matrice& a, const Matrice& b);
  Vecteur Point(Vecteur p) const;      // p * M
  Vecteur Direction(Vecteur d) const;  // d * M without the translation
  Vecteur Ligne(int i) const { return {m[i][0], m[i][1], m[i][2]}; }
};
Matrice Inverse(const Matrice& a);  // of an affine transform
Matrice Matrice_Translation(Vecteur t);
Matrice Matrice_Echelle(Vecteur s);
Matrice Matrice_Rotation(Vecteur axe, float angle);
// Rows x, y, z of an orientation: z along direction, y as close to up as possible.
Matrice Matrice_Orientation(Vecteur direction, Vecteur haut);

struct Boite {
  Vecteur min, max;
  // Grown to hold p.
  void Ajoute(Vecteur p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
};
inline float Diagonale(const Boite& b) { return Longueur(b.max - b.min); }
