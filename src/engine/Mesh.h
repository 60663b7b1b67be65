// Visuals: mesh builders and meshes both hold a list of vertices (position and
// texture coordinates) and faces (vertex indices, colour, texture); the mesh. The mesh
// builder and its faces as handles are in engine/MeshBuilder.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Maths.h"
#include "engine/Moteur_Fwd.h"

struct Sommet {
  Vecteur p;
  float u = 0, v = 0;
};

struct Donnees_Face {
  std::vector<int32_t> indices;
  uint32_t couleur = 0xFFFFFFFF;
  std::shared_ptr<Texture> texture;
};

struct Geometrie {
  std::vector<Sommet> sommets;
  std::vector<Donnees_Face> faces;
  // Parts a renderer may skip or draw through the stand-in each on its own: the first
  // face of each part, in rising order (empty: one part). A stand-in with as many
  // parts has the same parts in the same order, each on the same ground.
  std::vector<int32_t> parties;
  bool perspective = false;
  void Ajoute(const Geometrie& g, const Matrice& m);  // appends g's faces carried by m
  Boite Box() const;                                  // all zero when empty
  // Every vertex scaled about the origin, or moved.
  void Echelle(float sx, float sy, float sz);
  void Deplace(Vecteur d);
};

// The face has at least three vertices, each of the geometry.
bool Indices_Valides(const Geometrie& g, const Donnees_Face& f);

// A visual with a stand-in is drawn through it while its box's diagonal, times the
// stand-in's echelle, covers fewer pixels than this; it goes back to full detail only
// above a quarter more, so that nothing flickers while the camera moves.
constexpr float Pixels_Detail = 128;

class Visual {
 public:
  virtual ~Visual() = default;
  const Geometrie& Geometry() const { return g_; }
  // Changes with every change of the geometry (for the renderers' caches).
  uint64_t Revision() const { return revision_; }
  uint64_t Id() const { return id_; }
  Boite GetBox() const { return g_.Box(); }
  int32_t GetFaceCount() const { return int32_t(g_.faces.size()); }
  int32_t GetVertexCount() const { return int32_t(g_.sommets.size()); }
  // A stand-in of few triangles, in the same axes, that renderers may draw in the
  // visual's place while it covers so few pixels on screen that its details would be
  // lost (none by default). A stand-in that keeps less of the visual's shape is
  // given a larger echelle: it serves only while the visual is that many times
  // smaller on screen. The stand-in may have a stand-in of its own, for farther still
  // (its echelle measured by the visual's box too). When the visual and its stand-in
  // have the same parts, each part is measured (by its own box) and drawn through the
  // stand-in's part on its own, and the stand-in's own serves for the whole visual.
  void SetSimple(std::shared_ptr<Visual> simple, float echelle = 1) {
    simple_ = std::move(simple);
    echelle_simple_ = echelle;
  }
  const std::shared_ptr<Visual>& GetSimple() const { return simple_; }
  float GetEchelleSimple() const { return echelle_simple_; }

 protected:
  Geometrie& Modifie() {
    ++revision_;
    return g_;
  }
  Geometrie g_;

 private:
  std::shared_ptr<Visual> simple_;
  float echelle_simple_ = 1;
  uint64_t revision_ = 1;
  uint64_t id_ = Nouvel_Id();
  static uint64_t Nouvel_Id();
  friend class MeshBuilder;
};

class Mesh : public Visual {
 public:
  Mesh() = default;
  explicit Mesh(Geometrie g) { g_ = std::move(g); }
  void Scale(float sx, float sy, float sz);
  void Translate(float tx, float ty, float tz);
};
