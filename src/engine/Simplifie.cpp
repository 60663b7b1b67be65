/*
 * Simplifies a visual by clustering: vertices fall into cells of a grid over its box and merge at
 * each cell's mean. Collapsed triangles are dropped and repeats are kept once. Donne_Simplifie
 * makes grids of 4 and, optionally, 12, then chains those that save enough.
 */
#include "engine/Simplifie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// The cell of a coordinate along one side of the box.
int Case(float x, float min, float etendue, int n) {
  // A flat extent, or NaN, puts every coordinate in cell 0. With min 0, extent 10 and n 4, x = 7.5
  // gives cell 3, and x = 10 gives 4, clamped to 3.
  if (!(etendue > 0)) return 0;
  return std::clamp(int(std::floor((x - min) / etendue * float(n))), 0, n - 1);
}

}  // namespace

std::shared_ptr<Mesh> Simplifie(const Visual& v, int n) {
  const Geometrie& g = v.Geometry();
  if (g.faces.empty() || n < 1) return nullptr;
  const Boite b = g.Box();
  const Vecteur e = b.max - b.min;
  // The cell of each vertex, and the mean position of each cell.
  std::vector<int32_t> case_de(g.sommets.size());
  std::unordered_map<int32_t, int32_t> numero;
  std::vector<Vecteur> somme;
  std::vector<int32_t> compte;
  for (size_t i = 0; i < g.sommets.size(); ++i) {
    const Vecteur& p = g.sommets[i].p;
    const int32_t c =
        (Case(p.x, b.min.x, e.x, n) * n + Case(p.y, b.min.y, e.y, n)) * n + Case(p.z, b.min.z, e.z, n);
    auto [it, nouveau] = numero.try_emplace(c, int32_t(somme.size()));
    if (nouveau) {
      somme.push_back({});
      compte.push_back(0);
    }
    case_de[i] = it->second;
    somme[size_t(it->second)] += p;
    ++compte[size_t(it->second)];
  }
  for (size_t c = 0; c < somme.size(); ++c) somme[c] = somme[c] * (1.0f / float(compte[c]));

  Geometrie r;
  r.perspective = g.perspective;
  std::set<std::array<int32_t, 3>> vus;
  size_t avant = 0;
  for (const auto& f : g.faces) {
    if (!Indices_Valides(g, f)) continue;
    // Polygons are cut into a fan from their first corner, and avant counts every such triangle.
    for (size_t k = 1; k + 1 < f.indices.size(); ++k) {
      ++avant;
      const int32_t coins[3] = {f.indices[0], f.indices[k], f.indices[k + 1]};
      std::array<int32_t, 3> cases{case_de[size_t(coins[0])], case_de[size_t(coins[1])],
                                   case_de[size_t(coins[2])]};
      if (cases[0] == cases[1] || cases[1] == cases[2] || cases[0] == cases[2]) continue;
      // The same triangle turned the same way comes once (turned the other way it
      // faces the other side).
      std::rotate(cases.begin(), std::min_element(cases.begin(), cases.end()), cases.end());
      if (!vus.insert(cases).second) continue;
      Donnees_Face face;
      face.couleur = f.couleur;
      face.texture = f.texture;
      for (int32_t coin : coins) {
        // Triangles share no vertices: each copy keeps the original's other data and takes its
        // cell's mean position.
        Sommet s = g.sommets[size_t(coin)];
        s.p = somme[size_t(case_de[size_t(coin)])];
        face.indices.push_back(int32_t(r.sommets.size()));
        r.sommets.push_back(s);
      }
      r.faces.push_back(std::move(face));
    }
  }
  if (r.faces.size() * 4 > avant * 3) return nullptr;
  return std::make_shared<Mesh>(std::move(r));
}

void Donne_Simplifie(Visual& v, bool fin) {
  std::shared_ptr<Mesh> loin = Simplifie(v), proche = fin ? Simplifie(v, Cases_Simplifie_Fin) : nullptr;
  // Take 600 triangles at grid 12 and 450 at grid 4: 1800 <= 1800, so the two are chained. With
  // 500 at grid 4, v gets only the grid-4 mesh.
  if (proche && loin && loin->GetFaceCount() * 4 <= proche->GetFaceCount() * 3) {
    proche->SetSimple(loin, Echelle_Simplifie);
    v.SetSimple(proche, Echelle_Simplifie_Fin);
  } else if (loin || !proche) {
    v.SetSimple(loin, Echelle_Simplifie);
  } else {
    v.SetSimple(proche, Echelle_Simplifie_Fin);
  }
}
