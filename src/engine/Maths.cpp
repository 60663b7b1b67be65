#include "engine/Maths.h"

#include <algorithm>
#include <cmath>

Vecteur Normalise(Vecteur v) {
  float l = Longueur(v);
  return l == 0 ? Vecteur{} : v * (1.0f / l);
}

Vecteur VectorRotate(Vecteur v, Vecteur axe, float angle) {
  return Normalise(Matrice_Rotation(axe, angle).Direction(v));
}

uint32_t CreateColorRGBA(float r, float g, float b, float a) {
  auto octet = [](float x) {
    if (!(x > 0)) return 0u;
    if (x >= 1) return 255u;
    return uint32_t(std::lround(double(x) * 255.0));
  };
  return octet(a) << 24 | octet(r) << 16 | octet(g) << 8 | octet(b);
}

Matrice operator*(const Matrice& a, const Matrice& b) {
  Matrice r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Vecteur Matrice::Point(Vecteur p) const {
  return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
          p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
          p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

Vecteur Matrice::Direction(Vecteur d) const {
  return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0], d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
          d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
}

Matrice Inverse(const Matrice& a) {
  const auto& m = a.m;
  double det = double(m[0][0]) * (double(m[1][1]) * m[2][2] - double(m[1][2]) * m[2][1]) -
               double(m[0][1]) * (double(m[1][0]) * m[2][2] - double(m[1][2]) * m[2][0]) +
               double(m[0][2]) * (double(m[1][0]) * m[2][1] - double(m[1][1]) * m[2][0]);
  Matrice r;
  if (det == 0) return r;
  double k = 1.0 / det;
  r.m[0][0] = float(k * (double(m[1][1]) * m[2][2] - double(m[1][2]) * m[2][1]));
  r.m[0][1] = float(k * (double(m[0][2]) * m[2][1] - double(m[0][1]) * m[2][2]));
  r.m[0][2] = float(k * (double(m[0][1]) * m[1][2] - double(m[0][2]) * m[1][1]));
  r.m[1][0] = float(k * (double(m[1][2]) * m[2][0] - double(m[1][0]) * m[2][2]));
  r.m[1][1] = float(k * (double(m[0][0]) * m[2][2] - double(m[0][2]) * m[2][0]));
  r.m[1][2] = float(k * (double(m[0][2]) * m[1][0] - double(m[0][0]) * m[1][2]));
  r.m[2][0] = float(k * (double(m[1][0]) * m[2][1] - double(m[1][1]) * m[2][0]));
  r.m[2][1] = float(k * (double(m[0][1]) * m[2][0] - double(m[0][0]) * m[2][1]));
  r.m[2][2] = float(k * (double(m[0][0]) * m[1][1] - double(m[0][1]) * m[1][0]));
  Vecteur t = r.Direction({m[3][0], m[3][1], m[3][2]});
  r.m[3][0] = -t.x, r.m[3][1] = -t.y, r.m[3][2] = -t.z;
  return r;
}

Matrice Matrice_Translation(Vecteur t) {
  Matrice r;
  r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z;
  return r;
}

Matrice Matrice_Echelle(Vecteur s) {
  Matrice r;
  r.m[0][0] = s.x, r.m[1][1] = s.y, r.m[2][2] = s.z;
  return r;
}

Matrice Matrice_Rotation(Vecteur axe, float angle) {
  Vecteur k = Normalise(axe);
  Matrice r;
  if (Longueur(k) == 0) return r;
  float c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  // Column form: v' = v c + (k x v) s + k (k . v)(1 - c); stored transposed for rows.
  float col[3][3] = {{c + k.x * k.x * t, -k.z * s + k.x * k.y * t, k.y * s + k.x * k.z * t},
                     {k.z * s + k.y * k.x * t, c + k.y * k.y * t, -k.x * s + k.y * k.z * t},
                     {-k.y * s + k.z * k.x * t, k.x * s + k.z * k.y * t, c + k.z * k.z * t}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = col[j][i];
  return r;
}

Matrice Matrice_Orientation(Vecteur direction, Vecteur haut) {
  Vecteur z = Normalise(direction);
  if (Longueur(z) == 0) z = {0, 0, 1};
  Vecteur y = haut - z * Produit_Scalaire(haut, z);
  if (Longueur(y) < 1e-6f * std::max(1.0f, Longueur(haut))) {
    // Up along the direction: take any axis square to it.
    y = std::fabs(z.y) < 0.9f ? Vecteur{0, 1, 0} : Vecteur{0, 0, 1};
    y = y - z * Produit_Scalaire(y, z);
  }
  y = Normalise(y);
  Vecteur x = Produit_Vectoriel(y, z);
  Matrice r;
  r.m[0] = {x.x, x.y, x.z, 0};
  r.m[1] = {y.x, y.y, y.z, 0};
  r.m[2] = {z.x, z.y, z.z, 0};
  return r;
}
