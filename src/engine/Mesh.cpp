#include "engine/Mesh.h"

#include <algorithm>
#include <atomic>

uint64_t Visual::Nouvel_Id() {
  static std::atomic<uint64_t> compteur{1};
  return compteur++;
}

namespace {
// Room for n more, growing by at least half: a piece built from many appended frames
// (a long curve) copies its vertices a few times in all, not once per frame.
template <class T>
void Place_Pour(std::vector<T>& v, size_t n) {
  if (v.size() + n > v.capacity()) v.reserve(std::max(v.size() + n, v.capacity() + v.capacity() / 2));
}
}  // namespace

void Geometrie::Ajoute(const Geometrie& g, const Matrice& m) {
  int32_t base = int32_t(sommets.size());
  Place_Pour(sommets, g.sommets.size());
  for (const auto& s : g.sommets) sommets.push_back({m.Point(s.p), s.u, s.v});
  Place_Pour(faces, g.faces.size());
  for (const auto& f : g.faces) {
    Donnees_Face n = f;
    for (auto& i : n.indices) i += base;
    faces.push_back(std::move(n));
  }
  perspective = perspective || g.perspective;
}

bool Indices_Valides(const Geometrie& g, const Donnees_Face& f) {
  if (f.indices.size() < 3) return false;
  for (int32_t i : f.indices)
    if (i < 0 || size_t(i) >= g.sommets.size()) return false;
  return true;
}

Boite Geometrie::Box() const {
  if (sommets.empty()) return {};
  Boite b{sommets[0].p, sommets[0].p};
  for (const auto& s : sommets) b.Ajoute(s.p);
  return b;
}

void Geometrie::Echelle(float sx, float sy, float sz) {
  for (auto& s : sommets) s.p = {s.p.x * sx, s.p.y * sy, s.p.z * sz};
}
void Geometrie::Deplace(Vecteur d) {
  for (auto& s : sommets) s.p += d;
}

void Mesh::Scale(float sx, float sy, float sz) { Modifie().Echelle(sx, sy, sz); }
void Mesh::Translate(float tx, float ty, float tz) { Modifie().Deplace({tx, ty, tz}); }
