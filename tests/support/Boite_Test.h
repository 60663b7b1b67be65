// A box mesh for tests, seen from every side (each face both ways round).
#pragma once

#include <memory>

#include "engine/Construit_MeshBuilder.h"
#include "engine/MeshBuilder.h"

inline std::shared_ptr<MeshBuilder> Boite_Pleine(Vecteur a, Vecteur b, uint32_t couleur) {
  Initialise_MeshBuilder();
  const Vecteur c[8] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
                        {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}};
  const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                           {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 2, 6, 5}};
  for (const auto& f : faces) {
    Ajoute_Quadrangle(c[f[0]], c[f[1]], c[f[2]], c[f[3]], -1, couleur);
    Ajoute_Quadrangle(c[f[3]], c[f[2]], c[f[1]], c[f[0]], -1, couleur);
  }
  auto m = std::make_shared<MeshBuilder>();
  Construit_MeshBuilder(*m, {});
  return m;
}
