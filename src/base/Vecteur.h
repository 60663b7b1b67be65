// Vectors of three singles and the rotation about the vertical axis shared by the
// whole program: track geometry, placement, scene frames and the ground all turn
// points with Tourne_Vertical, so that geometry and pictures agree.
#pragma once

#include <cmath>

struct Vecteur {
  float x = 0, y = 0, z = 0;
  friend Vecteur operator+(Vecteur a, Vecteur b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vecteur operator-(Vecteur a, Vecteur b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vecteur operator*(Vecteur a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend bool operator==(Vecteur a, Vecteur b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  Vecteur& operator+=(Vecteur b) { return *this = *this + b; }
  Vecteur& operator-=(Vecteur b) { return *this = *this - b; }
};

inline float Longueur(Vecteur v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// v turned by t radians about (0, 1, 0): (x cos t + z sin t, y, -x sin t + z cos t).
// As the engine's vector rotation, the turned vector is made unit length and then
// scaled by the length v had before; a zero vector stays zero.
inline Vecteur Tourne_Vertical(Vecteur v, float t) {
  float l = Longueur(v);
  if (l == 0) return {};
  float c = std::cos(t), s = std::sin(t);
  Vecteur r{v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
  float lr = Longueur(r);
  return r * (1.0f / lr) * l;
}
