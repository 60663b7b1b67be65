// Small track piece types and sample objects for the mesh tests.
#pragma once

#include <vector>

#include "base/Vecteur.h"
#include "engine/Construit_MeshBuilder.h"
#include "engine/Moteur.h"
#include "track/Catalogue_Voies.h"

// One route 1 from end 0 to end 1: a straight of length L, or an arc when rayon is set.
inline ModeleVoie Type_Simple(float L, float rayon = 0, float angle = 0, int16_t heurtoir = 0) {
  ModeleVoie m;
  ClassSegment& s = m.Segments[0];
  s.Longueur(L);
  s.Rayon(rayon);
  s.Angle(angle);
  m.Bout_Fixe[0] = -1;
  m.Itineraire[0][1] = m.Itineraire[1][0] = 1;
  m.Heurtoir[1] = heurtoir;
  return m;
}

// A switch: straight route 1 from end 0 to end 1, curved route 2 from end 0 to end 2.
inline ModeleVoie Type_Aiguillage(int16_t heurtoir1, int16_t heurtoir2) {
  ModeleVoie m = Type_Simple(168, 0, 0, heurtoir1);
  m.Segments[1].Rayon(437.5f);
  m.Segments[1].Angle(24.28f);
  m.Itineraire[0][2] = m.Itineraire[2][0] = 2;
  m.Position_Aiguille[0][1] = m.Position_Aiguille[1][0] = 1;
  m.Position_Aiguille[0][2] = m.Position_Aiguille[2][0] = 2;
  m.Heurtoir[2] = heurtoir2;
  return m;
}

// A flat quadrangle seen from above, w wide across x and d long along z, centred.
inline std::shared_ptr<MeshBuilder> Plaque(float w, float d, uint32_t couleur, float y = 0) {
  Initialise_MeshBuilder();
  Ajoute_Quadrangle({-w / 2, y, -d / 2}, {-w / 2, y, d / 2}, {w / 2, y, d / 2}, {w / 2, y, -d / 2}, -1,
                    couleur);
  auto b = std::make_shared<MeshBuilder>();
  Construit_MeshBuilder(*b, {});
  return b;
}

struct Face_Vue {
  uint32_t couleur;
  std::vector<Vecteur> points;
  Vecteur centre() const {
    Vecteur c;
    for (auto p : points) c += p;
    return c * (1.0f / float(points.size()));
  }
};

inline std::vector<Face_Vue> Faces_De(const MeshBuilder& b) {
  std::vector<Face_Vue> r;
  const Geometrie& g = b.Geometry();
  for (const auto& f : g.faces) {
    Face_Vue v{f.couleur, {}};
    for (int32_t i : f.indices) v.points.push_back(g.sommets[size_t(i)].p);
    r.push_back(v);
  }
  return r;
}

inline std::vector<Face_Vue> Faces_Couleur(const MeshBuilder& b, uint32_t couleur) {
  std::vector<Face_Vue> r;
  for (auto& f : Faces_De(b))
    if (f.couleur == couleur) r.push_back(f);
  return r;
}
