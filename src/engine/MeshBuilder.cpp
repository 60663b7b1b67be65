/*
 * Implements the mesh builder's editing calls and its face handles. Every change goes through
 * Modifie() on the builder's geometry. AddFaces appends vertices and faces after the ones already
 * there and returns handles that hold the builder and a face index. Each Face call looks its face
 * up again by index with at(), so a handle reads and writes the builder's current data rather than
 * a copy.
 */
#include "engine/MeshBuilder.h"

#include <algorithm>
#include <functional>

#include "engine/Frame.h"

std::vector<Face> MeshBuilder::AddFaces(const std::vector<Vecteur>& sommets,
                                        const std::vector<int32_t>& donnees) {
  auto& g = Modifie();
  // Room for every vertex and face of the list at once (growing at least twofold, so
  // that many small lists added one after the other stay cheap): large builds such as
  // the ground's relief would otherwise move their faces again and again.
  auto place = [](auto& v, size_t ajout) {
    if (v.capacity() < v.size() + ajout) v.reserve(std::max(v.size() + ajout, 2 * v.capacity()));
  };
  int32_t base = int32_t(g.sommets.size());
  place(g.sommets, sommets.size());
  for (const auto& p : sommets) g.sommets.push_back({p, 0, 0});
  size_t nombre = 0;
  // Counts faces only to size the reservation, stopping at the first count of 0 or less. For
  // example, data {3,0,1,2, 4,0,1,2,3, 0} gives 2.
  for (size_t j = 0; j < donnees.size() && donnees[j] > 0; j += 1 + size_t(donnees[j])) ++nombre;
  place(g.faces, nombre);
  std::vector<Face> r;
  r.reserve(nombre);
  size_t i = 0;
  while (i < donnees.size()) {
    int32_t n = donnees[i];
    // Ends on the closing 0, on any count below 3, or on a count that runs past the data. Faces
    // already added stay.
    if (n < 3 || i + 1 + size_t(n) > donnees.size()) break;
    Donnees_Face f;
    bool bon = true;
    for (int32_t k = 0; k < n; ++k) {
      int32_t v = donnees[i + 1 + size_t(k)];
      // A bad index ends the whole list after this loop, so its face is not added. The vertices
      // appended above stay even then.
      if (v < 0 || size_t(v) >= sommets.size()) bon = false;
      f.indices.push_back(base + v);
    }
    if (!bon) break;
    g.faces.push_back(std::move(f));
    // The handle's index is the face's position in g.faces, counted over the whole builder.
    r.emplace_back(this, int32_t(g.faces.size() - 1));
    i += 1 + size_t(n);
  }
  return r;
}

void MeshBuilder::AddFrame(const Frame& frame) {
  auto& g = Modifie();
  // Each child's matrix is its own transform times its parent's (row vectors, child first). The
  // builder itself is skipped so it is not merged into its own faces.
  std::function<void(const Frame&, const Matrice&)> parcours = [&](const Frame& f, const Matrice& m) {
    for (const auto& v : f.GetVisuals())
      if (v.get() != this) g.Ajoute(v->Geometry(), m);
    for (const auto& e : f.GetChildren()) parcours(*e, e->GetTransform() * m);
  };
  parcours(frame, Matrice{});
}

void MeshBuilder::ScaleMesh(float sx, float sy, float sz) { Modifie().Echelle(sx, sy, sz); }
void MeshBuilder::Translate(float tx, float ty, float tz) { Modifie().Deplace({tx, ty, tz}); }
void MeshBuilder::SetTexture(std::shared_ptr<Texture> t) {
  for (auto& f : Modifie().faces) f.texture = t;
}
void MeshBuilder::SetColor(uint32_t c) {
  for (auto& f : Modifie().faces) f.couleur = c;
}
void MeshBuilder::SetTextureCoordinates(int32_t sommet, float u, float v) {
  auto& g = Modifie();
  // The index counts the builder's whole vertex list, not one face's, and an out-of-range index is
  // ignored.
  if (sommet < 0 || size_t(sommet) >= g.sommets.size()) return;
  g.sommets[size_t(sommet)].u = u;
  g.sommets[size_t(sommet)].v = v;
}
void MeshBuilder::Optimize() {
  auto& g = Modifie();
  // shrink_to_fit is only a request to drop the room reserved by AddFaces.
  g.sommets.shrink_to_fit();
  g.faces.shrink_to_fit();
}

void Face::SetColor(uint32_t c) { b_->Modifie().faces.at(size_t(i_)).couleur = c; }
void Face::SetTexture(std::shared_ptr<Texture> t) {
  b_->Modifie().faces.at(size_t(i_)).texture = std::move(t);
}
void Face::SetTextureCoordinates(int32_t sommet, float u, float v) {
  auto& g = b_->Modifie();
  const auto& f = g.faces.at(size_t(i_));
  if (sommet < 0 || size_t(sommet) >= f.indices.size()) return;
  // Faces that share this vertex get the same coordinates.
  auto& s = g.sommets[size_t(f.indices[size_t(sommet)])];
  s.u = u, s.v = v;
}
uint32_t Face::GetColor() const { return b_->Geometry().faces.at(size_t(i_)).couleur; }
std::shared_ptr<Texture> Face::GetTexture() const { return b_->Geometry().faces.at(size_t(i_)).texture; }
int32_t Face::GetVertexCount() const { return int32_t(b_->Geometry().faces.at(size_t(i_)).indices.size()); }
