// The mesh builder: a visual that faces are added to and that is changed in place, and
// its faces as handles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Mesh.h"

// One face of a mesh builder, as AddFaces returns it.
class Face {
 public:
  Face(MeshBuilder* builder, int32_t index) : b_(builder), i_(index) {}
  void SetColor(uint32_t couleur);
  void SetColorRGB(float r, float g, float b) { SetColor(CreateColorRGB(r, g, b)); }
  void SetTexture(std::shared_ptr<Texture> t);
  // Texture coordinates of the face's vertex number sommet (0 = first of the face).
  void SetTextureCoordinates(int32_t sommet, float u, float v);
  uint32_t GetColor() const;
  std::shared_ptr<Texture> GetTexture() const;
  int32_t GetVertexCount() const;
  int32_t Index() const { return i_; }

 private:
  MeshBuilder* b_;
  int32_t i_;
};

class MeshBuilder : public Visual {
 public:
  // Adds faces made of vertices given by data: for each face its vertex count and
  // that many indices into sommets, the list ended by 0. Returns the new faces in
  // order (white, untextured, texture coordinates 0). Bad indices or counts below 3
  // end the list there.
  std::vector<Face> AddFaces(const std::vector<Vecteur>& sommets, const std::vector<int32_t>& donnees);
  // Merges the visuals of a frame tree, each carried by its transform relative to
  // that frame (the frame's own visuals unchanged, its own transform not applied).
  void AddFrame(const Frame& frame);
  void AddMesh(const Mesh& mesh) { Modifie().Ajoute(mesh.Geometry(), Matrice{}); }
  // An independent copy of the faces as a mesh.
  std::shared_ptr<Mesh> CreateMesh() const { return std::make_shared<Mesh>(g_); }
  void ScaleMesh(float sx, float sy, float sz);
  void Translate(float tx, float ty, float tz);
  void SetTexture(std::shared_ptr<Texture> t);  // on every face
  void SetColor(uint32_t couleur);              // on every face
  void SetTextureCoordinates(int32_t sommet, float u, float v);
  void SetPerspective(bool actif) { Modifie().perspective = actif; }
  // The first face of each part (Geometrie::parties).
  void SetParties(std::vector<int32_t> premieres) { Modifie().parties = std::move(premieres); }
  bool GetPerspective() const { return g_.perspective; }
  void Optimize();
  Face GetFace(int32_t i) { return Face(this, i); }

 private:
  friend class Face;
  friend class Wrap;
  friend std::shared_ptr<MeshBuilder> Charge_Modele_3D(const std::string&, const std::vector<std::string>&);
};
