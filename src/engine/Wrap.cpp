/*
 * Computes each vertex's texture coordinates (u, v) in a mesh builder's geometry from its
 * position, or from its face's normal, expressed in the wrap's own axes. The constructor turns the
 * direction and up vectors into three axis rows once, and Apply then maps every vertex by the
 * chosen type. Coordinates are written straight into the geometry returned by Modifie, and an
 * unknown type leaves them unchanged.
 */
#include "engine/Wrap.h"

#include <algorithm>
#include <cmath>

#include "engine/MeshBuilder.h"

namespace {
constexpr float Pi = 3.14159265358979f;
}  // namespace

Wrap::Wrap(int32_t type, Vecteur origine, Vecteur direction, Vecteur haut, float ou, float ov, float su,
           float sv)
    : type_(type), o_(origine), ou_(ou), ov_(ov), su_(su), sv_(sv) {
  // The orientation matrix's rows become the wrap's x, y and z axes; local() and the normal
  // projections below take dot products with these rows.
  Matrice m = Matrice_Orientation(direction, haut);
  x_ = m.Ligne(0), y_ = m.Ligne(1), z_ = m.Ligne(2);
}

void Wrap::Apply(MeshBuilder& b) const {
  auto& g = b.Modifie();
  auto local = [&](Vecteur p) {
    Vecteur d = p - o_;
    return Vecteur{Produit_Scalaire(d, x_), Produit_Scalaire(d, y_), Produit_Scalaire(d, z_)};
  };
  // atan2(x, y) measures from +y towards +x; w = (1, 0, 0) gives pi/2, so 0.25, and w = (-1, 0, 0)
  // gives -pi/2, raised to 3pi/2, so 0.75.
  auto angle_autour = [](Vecteur w) {  // angle about z from the y axis, 0..1 of a turn
    float a = std::atan2(w.x, w.y);
    if (a < 0) a += 2 * Pi;
    return a / (2 * Pi);
  };
  auto spherique = [&](Vecteur w, float& u, float& v) {
    u = su_ * angle_autour(w) - ou_;
    float l = Longueur(w);
    // The clamp keeps acos inside its domain despite rounding; a point at the origin takes angle
    // 0, so v = -ov.
    float b = l == 0 ? 0 : std::acos(std::clamp(w.z / l, -1.0f, 1.0f));
    v = sv_ * b / Pi - ov_;
  };
  switch (type_) {
    case Wrap_Flat:
    case Wrap_Sheet:
      for (auto& s : g.sommets) {
        Vecteur w = local(s.p);
        s.u = su_ * w.x - ou_;
        s.v = sv_ * w.y - ov_;
      }
      break;
    case Wrap_Cylinder:
      for (auto& s : g.sommets) {
        Vecteur w = local(s.p);
        s.u = su_ * angle_autour(w) - ou_;
        s.v = sv_ * w.z - ov_;
      }
      break;
    case Wrap_Sphere:
      for (auto& s : g.sommets) spherique(local(s.p), s.u, s.v);
      break;
    case Wrap_Chrome:
      // Faces of fewer than three indices are skipped, and a vertex shared by several faces keeps
      // the values of the last face that lists it.
      for (const auto& f : g.faces) {
        if (f.indices.size() < 3) continue;
        // The cross product is not normalised; spherique divides by its length, so only its
        // direction counts.
        Vecteur n = Produit_Vectoriel(g.sommets[size_t(f.indices[1])].p - g.sommets[size_t(f.indices[0])].p,
                                      g.sommets[size_t(f.indices[2])].p - g.sommets[size_t(f.indices[0])].p);
        Vecteur w{Produit_Scalaire(n, x_), Produit_Scalaire(n, y_), Produit_Scalaire(n, z_)};
        for (int32_t i : f.indices) spherique(w, g.sommets[size_t(i)].u, g.sommets[size_t(i)].v);
      }
      break;
    case Wrap_Box:
      for (const auto& f : g.faces) {
        if (f.indices.size() < 3) continue;
        Vecteur n = Produit_Vectoriel(g.sommets[size_t(f.indices[1])].p - g.sommets[size_t(f.indices[0])].p,
                                      g.sommets[size_t(f.indices[2])].p - g.sommets[size_t(f.indices[0])].p);
        // Ties go to z, then x: a normal (1, 1, 0) gives az = 0 and ax = ay, so the face maps by z
        // and y.
        float ax = std::fabs(Produit_Scalaire(n, x_)), ay = std::fabs(Produit_Scalaire(n, y_)),
              az = std::fabs(Produit_Scalaire(n, z_));
        for (int32_t i : f.indices) {
          auto& s = g.sommets[size_t(i)];
          Vecteur w = local(s.p);
          float a, c;
          if (az >= ax && az >= ay)
            a = w.x, c = w.y;
          else if (ax >= ay)
            a = w.z, c = w.y;
          else
            a = w.x, c = w.z;
          s.u = su_ * a - ou_;
          s.v = sv_ * c - ov_;
        }
      }
      break;
    default:
      break;
  }
}
