/*
 * Core math and scene code for the engine. Matrices act on row vectors, with the translation in
 * row 3, so a product a * b applies a first. Frames form a tree whose world matrix is the local
 * transform times each parent's up to the root. A viewport inverts its camera's world matrix to
 * project points, and casts a pixel ray through that tree to pick faces. Direct3DRM creates these
 * objects and finds files along a semicolon-separated search path.
 */
#include "engine/Moteur.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>

#include "base/Texte_Fichier.h"

namespace {
// Shared by textures and visuals, so ids never repeat across the two kinds. It starts at 1, and
// being atomic it gives distinct ids across threads.
std::atomic<uint64_t> compteur_ids{1};
constexpr float Pi = 3.14159265358979f;
}  // namespace

uint64_t Texture::Nouvel_Id() { return compteur_ids++; }
uint64_t Visual::Nouvel_Id() { return compteur_ids++; }

// ---------------------------------------------------------------------------------

Vecteur Normalise(Vecteur v) {
  float l = Longueur(v);
  // A zero vector comes back as zero instead of dividing by 0.
  return l == 0 ? Vecteur{} : v * (1.0f / l);
}

Vecteur VectorRotate(Vecteur v, Vecteur axe, float angle) {
  // The result is normalised, so the length of v is lost: rotating {2,0,0} yields a unit vector.
  return Normalise(Matrice_Rotation(axe, angle).Direction(v));
}

uint32_t CreateColorRGBA(float r, float g, float b, float a) {
  // Clamps to 0..1 and rounds half away from zero, so 0.5 gives 128. NaN fails x > 0 and gives 0.
  auto octet = [](float x) {
    if (!(x > 0)) return 0u;
    if (x >= 1) return 255u;
    return uint32_t(std::lround(double(x) * 255.0));
  };
  // Packed as ARGB, with alpha in the top byte: (1,0,0,1) gives 0xFFFF0000.
  return octet(a) << 24 | octet(r) << 16 | octet(g) << 8 | octet(b);
}

Matrice operator*(const Matrice& a, const Matrice& b) {
  Matrice r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      // With row vectors, a point times (a * b) goes through a first, then b.
      for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Vecteur Matrice::Point(Vecteur p) const {
  // Row 3 adds the translation. Column 3 is not read, so there is no projective divide.
  return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
          p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
          p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

// Row 3 is skipped, so translations leave directions unchanged.
Vecteur Matrice::Direction(Vecteur d) const {
  return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0], d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
          d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
}

Matrice Inverse(const Matrice& a) {
  const auto& m = a.m;
  // Only the upper-left 3x3 block and row 3 are read; column 3 is taken as 0,0,0,1. The sums are
  // done in double to limit cancellation.
  double det = double(m[0][0]) * (double(m[1][1]) * m[2][2] - double(m[1][2]) * m[2][1]) -
               double(m[0][1]) * (double(m[1][0]) * m[2][2] - double(m[1][2]) * m[2][0]) +
               double(m[0][2]) * (double(m[1][0]) * m[2][1] - double(m[1][1]) * m[2][0]);
  Matrice r;
  // A singular block returns the default matrix, which the translation and scale builders treat as
  // the identity.
  if (det == 0) return r;
  double k = 1.0 / det;
  // Each entry is the adjugate of the 3x3 block divided by the determinant.
  r.m[0][0] = float(k * (double(m[1][1]) * m[2][2] - double(m[1][2]) * m[2][1]));
  r.m[0][1] = float(k * (double(m[0][2]) * m[2][1] - double(m[0][1]) * m[2][2]));
  r.m[0][2] = float(k * (double(m[0][1]) * m[1][2] - double(m[0][2]) * m[1][1]));
  r.m[1][0] = float(k * (double(m[1][2]) * m[2][0] - double(m[1][0]) * m[2][2]));
  r.m[1][1] = float(k * (double(m[0][0]) * m[2][2] - double(m[0][2]) * m[2][0]));
  r.m[1][2] = float(k * (double(m[0][2]) * m[1][0] - double(m[0][0]) * m[1][2]));
  r.m[2][0] = float(k * (double(m[1][0]) * m[2][1] - double(m[1][1]) * m[2][0]));
  r.m[2][1] = float(k * (double(m[0][1]) * m[2][0] - double(m[0][0]) * m[2][1]));
  r.m[2][2] = float(k * (double(m[0][0]) * m[1][1] - double(m[0][1]) * m[1][0]));
  // The inverse translation is minus the old translation run through the inverted block. With an
  // identity block, {1,2,3} becomes {-1,-2,-3}.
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
  // A zero axis has no direction, so the identity comes back.
  if (Longueur(k) == 0) return r;
  float c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  // Column form: v' = v c + (k x v) s + k (k . v)(1 - c); stored transposed for rows.
  float col[3][3] = {{c + k.x * k.x * t, -k.z * s + k.x * k.y * t, k.y * s + k.x * k.z * t},
                     {k.z * s + k.y * k.x * t, c + k.y * k.y * t, -k.x * s + k.y * k.z * t},
                     {-k.y * s + k.z * k.x * t, k.x * s + k.z * k.y * t, c + k.z * k.z * t}};
  // Transposes the column form into the row-vector convention used by Point and Direction.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = col[j][i];
  return r;
}

Matrice Matrice_Orientation(Vecteur direction, Vecteur haut) {
  Vecteur z = Normalise(direction);
  if (Longueur(z) == 0) z = {0, 0, 1};
  // Removes the part of haut that lies along z, so y ends square to the direction.
  Vecteur y = haut - z * Produit_Scalaire(haut, z);
  // The tolerance scales with the length of haut, so a long up vector nearly along z still counts
  // as parallel.
  if (Longueur(y) < 1e-6f * std::max(1.0f, Longueur(haut))) {
    // Up along the direction: take any axis square to it.
    y = std::fabs(z.y) < 0.9f ? Vecteur{0, 1, 0} : Vecteur{0, 0, 1};
    y = y - z * Produit_Scalaire(y, z);
  }
  y = Normalise(y);
  // Rows 0, 1 and 2 become the x axis, up and forward. GetOrientation reads rows 2 and 1 back.
  Vecteur x = Produit_Vectoriel(y, z);
  Matrice r;
  r.m[0] = {x.x, x.y, x.z, 0};
  r.m[1] = {y.x, y.y, y.z, 0};
  r.m[2] = {z.x, z.y, z.z, 0};
  return r;
}

// ---------------------------------------------------------------------------------

void Texture::SetImage(Image_ARGB image) {
  // Each change bumps revision_, so a holder of an older revision can tell the texture changed.
  // SetImage always bumps; the decal setters bump only when the value differs.
  image_ = std::move(image);
  ++revision_;
}
void Texture::SetDecalTransparency(bool actif) {
  if (decal_ != actif) ++revision_;
  decal_ = actif;
}
void Texture::SetDecalTransparentColor(uint32_t couleur) {
  if (couleur_transparente_ != couleur) ++revision_;
  couleur_transparente_ = couleur;
}

// ---------------------------------------------------------------------------------

void Geometrie::Ajoute(const Geometrie& g, const Matrice& m) {
  // Appended indices are shifted by the old vertex count: merging a 3-vertex geometry into one of
  // 10 vertices turns index 2 into 12.
  int32_t base = int32_t(sommets.size());
  sommets.reserve(sommets.size() + g.sommets.size());
  for (const auto& s : g.sommets) sommets.push_back({m.Point(s.p), s.u, s.v});
  faces.reserve(faces.size() + g.faces.size());
  for (const auto& f : g.faces) {
    Donnees_Face n = f;
    for (auto& i : n.indices) i += base;
    faces.push_back(std::move(n));
  }
  // Perspective is sticky: the merge has it if either side had it.
  perspective = perspective || g.perspective;
}

Boite Geometrie::Box() const {
  // An empty geometry gives the default box rather than reading sommets[0].
  if (sommets.empty()) return {};
  Boite b{sommets[0].p, sommets[0].p};
  for (const auto& s : sommets) {
    b.min = {std::min(b.min.x, s.p.x), std::min(b.min.y, s.p.y), std::min(b.min.z, s.p.z)};
    b.max = {std::max(b.max.x, s.p.x), std::max(b.max.y, s.p.y), std::max(b.max.z, s.p.z)};
  }
  return b;
}

// at() throws std::out_of_range for an index past the builder's faces.
void Face::SetColor(uint32_t c) { b_->Modifie().faces.at(size_t(i_)).couleur = c; }
void Face::SetTexture(std::shared_ptr<Texture> t) {
  b_->Modifie().faces.at(size_t(i_)).texture = std::move(t);
}
void Face::SetTextureCoordinates(int32_t sommet, float u, float v) {
  auto& g = b_->Modifie();
  const auto& f = g.faces.at(size_t(i_));
  if (sommet < 0 || size_t(sommet) >= f.indices.size()) return;
  // The vertex is shared, so every face using it sees the new coordinates.
  auto& s = g.sommets[size_t(f.indices[size_t(sommet)])];
  s.u = u, s.v = v;
}
uint32_t Face::GetColor() const { return b_->Geometry().faces.at(size_t(i_)).couleur; }
std::shared_ptr<Texture> Face::GetTexture() const { return b_->Geometry().faces.at(size_t(i_)).texture; }
int32_t Face::GetVertexCount() const { return int32_t(b_->Geometry().faces.at(size_t(i_)).indices.size()); }

// Only vertices move; faces refer to them by index and need no change.
void Geometrie::Echelle(float sx, float sy, float sz) {
  for (auto& s : sommets) s.p = {s.p.x * sx, s.p.y * sy, s.p.z * sz};
}
void Geometrie::Deplace(Vecteur d) {
  for (auto& s : sommets) s.p += d;
}

void Mesh::Scale(float sx, float sy, float sz) { Modifie().Echelle(sx, sy, sz); }
void Mesh::Translate(float tx, float ty, float tz) { Modifie().Deplace({tx, ty, tz}); }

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
  // Counts faces only to size the reservation, stopping at a count of 0 or less.
  for (size_t j = 0; j < donnees.size() && donnees[j] > 0; j += 1 + size_t(donnees[j])) ++nombre;
  place(g.faces, nombre);
  std::vector<Face> r;
  r.reserve(nombre);
  size_t i = 0;
  while (i < donnees.size()) {
    int32_t n = donnees[i];
    // Stops at the closing 0, a count below 3, or a count running past the data; earlier faces
    // stay.
    if (n < 3 || i + 1 + size_t(n) > donnees.size()) break;
    Donnees_Face f;
    bool bon = true;
    for (int32_t k = 0; k < n; ++k) {
      int32_t v = donnees[i + 1 + size_t(k)];
      // A bad index drops this face and ends the list; the vertices appended above are kept.
      if (v < 0 || size_t(v) >= sommets.size()) bon = false;
      f.indices.push_back(base + v);
    }
    if (!bon) break;
    g.faces.push_back(std::move(f));
    r.emplace_back(this, int32_t(g.faces.size() - 1));
    i += 1 + size_t(n);
  }
  return r;
}

void MeshBuilder::AddFrame(const Frame& frame) {
  auto& g = Modifie();
  std::function<void(const Frame&, const Matrice&)> parcours = [&](const Frame& f, const Matrice& m) {
    // Skipping the builder itself keeps it from being merged into its own faces.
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
  // The index is into the builder's whole vertex list; out-of-range values are ignored.
  if (sommet < 0 || size_t(sommet) >= g.sommets.size()) return;
  g.sommets[size_t(sommet)].u = u;
  g.sommets[size_t(sommet)].v = v;
}
void MeshBuilder::Optimize() {
  auto& g = Modifie();
  g.sommets.shrink_to_fit();
  g.faces.shrink_to_fit();
}

// ---------------------------------------------------------------------------------

Wrap::Wrap(int32_t type, Vecteur origine, Vecteur direction, Vecteur haut, float ou, float ov, float su,
           float sv)
    : type_(type), o_(origine), ou_(ou), ov_(ov), su_(su), sv_(sv) {
  // The wrap's axes are the rows of the orientation matrix, so x_, y_ and z_ are orthonormal.
  Matrice m = Matrice_Orientation(direction, haut);
  x_ = m.Ligne(0), y_ = m.Ligne(1), z_ = m.Ligne(2);
}

void Wrap::Apply(MeshBuilder& b) const {
  auto& g = b.Modifie();
  // Coordinates in the wrap's axes are dot products with them, which is valid because the axes are
  // orthonormal.
  auto local = [&](Vecteur p) {
    Vecteur d = p - o_;
    return Vecteur{Produit_Scalaire(d, x_), Produit_Scalaire(d, y_), Produit_Scalaire(d, z_)};
  };
  auto angle_autour = [](Vecteur w) {  // angle about z from the y axis, 0..1 of a turn
    // atan2(x, y) measures from +y toward +x: w = {1,0,0} gives a quarter turn, 0.25.
    float a = std::atan2(w.x, w.y);
    if (a < 0) a += 2 * Pi;
    return a / (2 * Pi);
  };
  auto spherique = [&](Vecteur w, float& u, float& v) {
    u = su_ * angle_autour(w) - ou_;
    float l = Longueur(w);
    // The polar angle from +z runs 0..pi, so v spans 0..sv_. A point at the origin gets angle 0.
    // The clamp keeps rounding from pushing acos out of its domain.
    float b = l == 0 ? 0 : std::acos(std::clamp(w.z / l, -1.0f, 1.0f));
    v = sv_ * b / Pi - ov_;
  };
  switch (type_) {
    // Both types project onto the wrap's x and y axes; depth along z is ignored.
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
        // u goes once round the z axis per turn, and v follows the height along z.
        s.u = su_ * angle_autour(w) - ou_;
        s.v = sv_ * w.z - ov_;
      }
      break;
    case Wrap_Sphere:
      for (auto& s : g.sommets) spherique(local(s.p), s.u, s.v);
      break;
    case Wrap_Chrome:
      // Chrome maps each face normal, not each position, so all vertices of a face get the same
      // coordinates. A vertex shared by several faces keeps the values from the last face.
      for (const auto& f : g.faces) {
        if (f.indices.size() < 3) continue;
        // The normal is left unnormalised; angle_autour and the acos ratio do not depend on its
        // length.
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
        // Each face is projected on the wrap plane most square to its normal. Ties favour z, then
        // x.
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
    // Unknown types leave the texture coordinates unchanged.
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------

void Frame::AddChild(const std::shared_ptr<Frame>& e) {
  // Null and self are ignored.
  if (!e || e.get() == this) return;
  // Walks up from this frame so that no ancestor becomes a child, which would make a cycle.
  for (const Frame* a = this; a; a = a->parent_.lock().get())
    if (a == e.get()) return;  // an ancestor cannot become a child
  // A frame has one parent, so a move drops it from the old parent's list. Re-adding an existing
  // child changes nothing.
  if (auto ancien = e->parent_.lock()) {
    if (ancien.get() == this) return;
    auto& v = ancien->enfants_;
    v.erase(std::remove(v.begin(), v.end(), e), v.end());
  }
  // weak_from_this is empty when this frame is not owned by a shared_ptr, and then e gets no
  // parent.
  e->parent_ = weak_from_this();
  enfants_.push_back(e);
}

void Frame::DeleteChild(const std::shared_ptr<Frame>& e) {
  if (!e) return;
  auto it = std::find(enfants_.begin(), enfants_.end(), e);
  if (it == enfants_.end()) return;
  // Only a direct child is removed; it keeps its local transform.
  e->parent_.reset();
  enfants_.erase(it);
}

const Frame& Frame::Root() const {
  const Frame* f = this;
  while (auto p = f->parent_.lock()) f = p.get();
  return *f;
}

void Frame::AddVisual(const std::shared_ptr<Visual>& v) {
  // Null and duplicate visuals are ignored.
  if (v && std::find(visuels_.begin(), visuels_.end(), v) == visuels_.end()) visuels_.push_back(v);
}
void Frame::DeleteVisual(const std::shared_ptr<Visual>& v) {
  auto it = std::find(visuels_.begin(), visuels_.end(), v);
  if (it != visuels_.end()) visuels_.erase(it);
}
void Frame::AddLight(const std::shared_ptr<Light>& l) {
  if (l && std::find(lumieres_.begin(), lumieres_.end(), l) == lumieres_.end()) lumieres_.push_back(l);
}
void Frame::DeleteLight(const std::shared_ptr<Light>& l) {
  auto it = std::find(lumieres_.begin(), lumieres_.end(), l);
  if (it != lumieres_.end()) lumieres_.erase(it);
}

Matrice Frame::World() const {
  Matrice m = local_;
  // Row vectors: the local transform applies first, then each parent's outward to the root.
  for (auto p = parent_.lock(); p; p = p->parent_.lock()) m = m * p->local_;
  return m;
}

Matrice Frame::Vers_Parent(const Frame* ref) const {
  // Maps coordinates given in ref (world when null) into the parent's coordinates, which is what
  // local_ is written in.
  Matrice ref_monde = ref ? ref->World() : Matrice{};
  auto p = parent_.lock();
  return p ? ref_monde * Inverse(p->World()) : ref_monde;
}

void Frame::SetPosition(const Frame* ref, float x, float y, float z) {
  Vecteur p = Vers_Parent(ref).Point({x, y, z});
  // Only the translation row changes; the rotation and scale stay.
  local_.m[3][0] = p.x, local_.m[3][1] = p.y, local_.m[3][2] = p.z;
}

Vecteur Frame::GetPosition(const Frame* ref) const {
  Vecteur monde = World().Point({});
  // A null ref gives world coordinates.
  return ref ? Inverse(ref->World()).Point(monde) : monde;
}

void Frame::SetOrientation(const Frame* ref, Vecteur direction, Vecteur haut) {
  Matrice vp = Vers_Parent(ref);
  Matrice o = Matrice_Orientation(vp.Direction(direction), vp.Direction(haut));
  // The 3x3 block is overwritten, so any scale on the frame is lost.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) local_.m[i][j] = o.m[i][j];
}

void Frame::GetOrientation(const Frame* ref, Vecteur& direction, Vecteur& haut) const {
  Matrice m = World();
  if (ref) m = m * Inverse(ref->World());
  // Rows 2 and 1 are forward and up, as Matrice_Orientation writes them; normalising drops scale.
  direction = Normalise(m.Ligne(2));
  haut = Normalise(m.Ligne(1));
}

void Frame::AddTransform(int32_t combine, const Matrice& m) {
  // Before applies m first, in the frame's own axes; After applies it after local_, in parent
  // axes. Any other value replaces local_.
  if (combine == Combine_Before)
    local_ = m * local_;
  else if (combine == Combine_After)
    local_ = local_ * m;
  else
    local_ = m;
}
void Frame::AddTranslation(int32_t c, float x, float y, float z) {
  AddTransform(c, Matrice_Translation({x, y, z}));
}
void Frame::AddScale(int32_t c, float sx, float sy, float sz) {
  AddTransform(c, Matrice_Echelle({sx, sy, sz}));
}
void Frame::AddRotation(int32_t c, Vecteur axe, float angle) {
  AddTransform(c, Matrice_Rotation(axe, angle));
}

void Frame::LookAt(const Frame& cible, const Frame* ref, int32_t) {
  Vecteur d = cible.GetPosition(nullptr) - GetPosition(nullptr);
  // Coincident positions leave the orientation unchanged.
  if (Longueur(d) == 0) return;
  // Up is ref's y axis in world space, or world y when ref is null.
  Vecteur haut = ref ? ref->World().Direction({0, 1, 0}) : Vecteur{0, 1, 0};
  SetOrientation(nullptr, d, haut);
}

// ---------------------------------------------------------------------------------

Device::Device(int32_t largeur, int32_t hauteur, std::unique_ptr<Rendu_Device> rendu)
    : largeur_(largeur), hauteur_(hauteur), rendu_(std::move(rendu)) {}
Device::~Device() = default;
void Device::Update() {
  // Without a renderer, Update does nothing.
  if (rendu_) rendu_->Update(*this);
}

Viewport::Viewport(std::shared_ptr<Device> device, std::shared_ptr<Frame> camera, int32_t x, int32_t y,
                   int32_t largeur, int32_t hauteur)
    : device_(std::move(device)),
      camera_(std::move(camera)),
      x_(x),
      y_(y),
      largeur_(largeur),
      hauteur_(hauteur) {}

void Viewport::Demi_Champ(float& dl, float& dh) const {
  // Sizes below 1 count as 1, so the ratios never divide by 0.
  float w = float(std::max(largeur_, 1)), h = float(std::max(hauteur_, 1));
  // When uniform, field_ is the half-extent of the shorter side. For 640x480 with field 0.5, dh is
  // 0.5 and dl is about 0.667.
  if (!uniforme_) {
    dl = dh = field_;
  } else if (w >= h) {
    dh = field_;
    dl = field_ * w / h;
  } else {
    dl = field_;
    dh = field_ * h / w;
  }
}

// Without a camera the view is the identity.
Matrice Viewport::Vue() const { return camera_ ? Inverse(camera_->World()) : Matrice{}; }

void Viewport::Clear(int32_t drapeaux) {
  // The renderer gets the root of the camera's tree.
  if (device_ && device_->Rendu() && camera_) device_->Rendu()->Clear(*this, camera_->Root(), drapeaux);
}

void Viewport::Render(const Frame& scene) {
  if (device_ && device_->Rendu()) device_->Rendu()->Render(*this, scene);
}

std::array<float, 4> Viewport::Transform(Vecteur monde) const {
  // The result is homogeneous: x, y and depth come premultiplied by w, so the caller divides by
  // the fourth value.
  Vecteur c = Vue().Point(monde);
  float dl, dh;
  Demi_Champ(dl, dh);
  float xn, yn, d, w;
  if (projection_ == Projection_Orthographic) {
    xn = c.x / dl, yn = c.y / dh;
    // Orthographic depth is linear, 0 at the front plane and 1 at the back.
    d = (c.z - front_) / (back_ - front_);
    w = 1;
  } else {
    // A point on the eye plane gets a tiny z so the divisions stay finite.
    float z = c.z == 0 ? 1e-30f : c.z;
    xn = c.x * front_ / (z * dl), yn = c.y * front_ / (z * dh);
    // Depth is 0 at the front and 1 at the back, hyperbolic between. With front 1, back 10 and z =
    // 2, d = (1/9)*10/2 ≈ 0.556.
    d = (z - front_) / (back_ - front_) * back_ / z;
    w = z;
  }
  // Screen y runs downward, so yn = 1 is the top row.
  float sx = float(x_) + (xn + 1) * float(largeur_) / 2, sy = float(y_) + (1 - yn) * float(hauteur_) / 2;
  return {sx * w, sy * w, d * w, w};
}

Vecteur Viewport::InverseTransform(std::array<float, 4> e) const {
  // A w of 0 counts as 1 so the division stays finite.
  float w = e[3] == 0 ? 1 : e[3];
  float sx = e[0] / w, sy = e[1] / w, d = e[2] / w;
  float dl, dh;
  Demi_Champ(dl, dh);
  float xn = (sx - float(x_)) * 2 / float(std::max(largeur_, 1)) - 1;
  float yn = 1 - (sy - float(y_)) * 2 / float(std::max(hauteur_, 1));
  Vecteur c;
  if (projection_ == Projection_Orthographic) {
    c = {xn * dl, yn * dh, front_ + d * (back_ - front_)};
  } else {
    // Inverts the depth formula of Transform: d = 0 gives front and d = 1 gives back.
    float z = back_ * front_ / (back_ - d * (back_ - front_));
    c = {xn * dl * z / front_, yn * dh * z / front_, z};
  }
  // The camera's world matrix takes camera space back to world.
  return camera_ ? camera_->World().Point(c) : c;
}

namespace {

// The ray of a pixel in camera axes: from the eye (perspective) or from the pixel's
// place on the camera plane (orthographic), along +z.
struct Rayon {
  Vecteur origine, dir;
  // With ortho the ray starts on the camera plane; otherwise it starts at the eye.
  bool ortho;
};

// Quick rejection: the box, seen from the camera, does not cover the ray. A box that
// reaches behind the eye in perspective is never rejected.
bool Boite_Hors_Rayon(const Boite& b, const Matrice& vers_camera, const Rayon& r) {
  // The corners' projected extents start empty and grow with each corner.
  float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
  for (int k = 0; k < 8; ++k) {
    Vecteur c =
        vers_camera.Point({k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z});
    // In perspective, a corner at or behind the eye cannot be divided by z, so the box is kept.
    if (!r.ortho && c.z <= 1e-6f) return false;
    float px = r.ortho ? c.x : c.x / c.z, py = r.ortho ? c.y : c.y / c.z;
    xmin = std::min(xmin, px), xmax = std::max(xmax, px), ymin = std::min(ymin, py),
    ymax = std::max(ymax, py);
  }
  // Because dir.z is 1, dir's x and y equal the ray's projected x/z and y/z.
  float px = r.ortho ? r.origine.x : r.dir.x, py = r.ortho ? r.origine.y : r.dir.y;
  return px < xmin || px > xmax || py < ymin || py > ymax;
}

// The ray meets the triangle a, a + e1, a + e2 on its front side (vertices turning
// clockwise as seen): t is then the distance along the ray (Moller-Trumbore).
bool Touche_Triangle(const Rayon& r, Vecteur a, Vecteur e1, Vecteur e2, float& t) {
  Vecteur n = Produit_Vectoriel(e1, e2);
  // Faces seen from behind are rejected, so a face is picked only from its front.
  if (Produit_Scalaire(n, r.dir) >= 0) return false;  // seen from behind
  Vecteur p = Produit_Vectoriel(r.dir, e2);
  float det = Produit_Scalaire(e1, p);
  // A ray parallel to the triangle's plane gives a near-zero det and no hit.
  if (std::fabs(det) < 1e-20f) return false;
  float inv = 1 / det;
  Vecteur t0 = r.origine - a;
  float u = Produit_Scalaire(t0, p) * inv;
  if (u < 0 || u > 1) return false;
  Vecteur q = Produit_Vectoriel(t0, e1);
  float w = Produit_Scalaire(r.dir, q) * inv;
  if (w < 0 || u + w > 1) return false;
  // Both ray kinds have origin z 0 and dir z 1, so t equals the hit's camera-space depth.
  t = Produit_Scalaire(e2, q) * inv;
  return true;
}

// The ray of pixel (x, y) of the viewport.
Rayon Rayon_Pixel(const Viewport& vp, float x, float y) {
  float dl, dh;
  vp.Demi_Champ(dl, dh);
  // Pixel to -1..1, the same mapping as InverseTransform.
  float xn = (x - float(vp.GetX())) * 2 / float(std::max(vp.GetWidth(), 1)) - 1;
  float yn = 1 - (y - float(vp.GetY())) * 2 / float(std::max(vp.GetHeight(), 1));
  bool ortho = vp.GetProjection() == Projection_Orthographic;
  Vecteur origine = ortho ? Vecteur{xn * dl, yn * dh, 0} : Vecteur{};
  // dir.z is 1, so distance along the ray equals depth.
  Vecteur dir = ortho ? Vecteur{0, 0, 1} : Vecteur{xn * dl / vp.GetFront(), yn * dh / vp.GetFront(), 1};
  return {origine, dir, ortho};
}

// Every face of the visual the ray meets between the front and back planes, once each.
void Pick_Visuel(const Viewport& vp, const std::shared_ptr<Visual>& v, const Matrice& vers_camera,
                 const Rayon& rayon, const std::vector<std::shared_ptr<Frame>>& chemin,
                 std::vector<Resultat_Pick>& r) {
  const auto& g = v->Geometry();
  // The box test rejects a visual before any of its vertices is transformed.
  if (g.faces.empty() || Boite_Hors_Rayon(g.Box(), vers_camera, rayon)) return;
  std::vector<Vecteur> cam(g.sommets.size());
  // Each vertex is transformed once, then shared by every triangle using it.
  for (size_t i = 0; i < cam.size(); ++i) cam[i] = vers_camera.Point(g.sommets[i].p);
  for (size_t fi = 0; fi < g.faces.size(); ++fi) {
    const auto& idx = g.faces[fi].indices;
    // A face of n vertices is the fan of its n - 2 triangles.
    for (size_t k = 1; k + 1 < idx.size(); ++k) {
      Vecteur a = cam[size_t(idx[0])];
      float t;
      if (!Touche_Triangle(rayon, a, cam[size_t(idx[k])] - a, cam[size_t(idx[k + 1])] - a, t)) continue;
      Vecteur h = rayon.origine + rayon.dir * t;
      // Only hits between the front and back planes count.
      if (h.z < vp.GetFront() || h.z > vp.GetBack()) continue;
      Resultat_Pick res;
      res.visuel = v;
      res.frames = chemin;
      res.face = int32_t(fi);
      // GetCamera() is not null here because Pick returns early without a camera.
      res.position = vp.GetCamera()->World().Point(h);
      res.profondeur = h.z;
      r.push_back(std::move(res));
      // One result per face, even when several of its fan triangles are hit.
      break;
    }
  }
}

}  // namespace

std::vector<Resultat_Pick> Viewport::Pick(float x, float y) const {
  std::vector<Resultat_Pick> r;
  // Without a camera there is no ray, so the result is empty.
  if (!camera_) return r;
  const Rayon rayon = Rayon_Pixel(*this, x, y);
  const Matrice vue = Vue();
  const Frame& racine = camera_->Root();
  // The frames from the root down to the one visited; the root is the first of every path.
  std::vector<std::shared_ptr<Frame>> chemin{std::const_pointer_cast<Frame>(racine.shared_from_this())};
  std::function<void(const Frame&, const Matrice&)> parcours = [&](const Frame& f, const Matrice& monde) {
    // Row vectors: object to world, then world to camera.
    const Matrice vers_camera = monde * vue;
    for (const auto& v : f.GetVisuals()) Pick_Visuel(*this, v, vers_camera, rayon, chemin, r);
    for (const auto& e : f.GetChildren()) {
      chemin.push_back(e);
      // A child's world matrix is its transform times the parent's, as in Frame::World.
      parcours(*e, e->GetTransform() * monde);
      chemin.pop_back();
    }
  };
  // The root's own transform is applied, matching World() for the frames below it.
  parcours(racine, racine.GetTransform());
  // Nearest first; the stable sort keeps tree order among equal depths.
  std::stable_sort(r.begin(), r.end(),
                   [](const auto& a, const auto& b) { return a.profondeur < b.profondeur; });
  return r;
}

// ---------------------------------------------------------------------------------

std::shared_ptr<Frame> Direct3DRM::CreateFrame(const std::shared_ptr<Frame>& parent) {
  auto f = std::make_shared<Frame>();
  // With a null parent the frame is left unattached.
  if (parent) parent->AddChild(f);
  return f;
}

std::string Direct3DRM::Trouve_Fichier(const std::string& nom) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = Chemin_Natif(nom);
  // The name is first tried as given.
  if (fs::is_regular_file(p, ec)) return p.string();
  std::string fichier = nom;
  // The name's own folder part is dropped when looking in the search path.
  size_t barre = fichier.find_last_of("\\/");
  std::string court = barre == std::string::npos ? fichier : fichier.substr(barre + 1);
  for (const std::string& dossier : Dossiers_Recherche())
    for (const std::string& essai : {dossier + "\\" + fichier, dossier + "\\" + court}) {
      fs::path q = Chemin_Natif(essai);
      if (fs::is_regular_file(q, ec)) return q.string();
    }
  return {};
}

std::shared_ptr<Texture> Direct3DRM::LoadTexture(const std::string& fichier) const {
  std::string chemin = Trouve_Fichier(fichier);
  if (chemin.empty()) throw Erreur_Moteur("the bitmap " + fichier + " is missing");
  Image_ARGB im;
  std::string e = Lit_BMP(chemin, im);
  if (!e.empty()) throw Erreur_Moteur("the bitmap " + fichier + ": " + e);
  return std::make_shared<Texture>(std::move(im));
}

std::shared_ptr<Texture> Direct3DRM::CreateTextureFromSurface(Image_ARGB image) const {
  return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Wrap> Direct3DRM::CreateWrap(int32_t type, Vecteur o, Vecteur d, Vecteur u, float ou,
                                             float ov, float su, float sv) const {
  return std::make_shared<Wrap>(type, o, d, u, ou, ov, su, sv);
}

std::shared_ptr<Viewport> Direct3DRM::CreateViewport(std::shared_ptr<Device> d, std::shared_ptr<Frame> camera,
                                                     int32_t x, int32_t y, int32_t w, int32_t h) const {
  return std::make_shared<Viewport>(std::move(d), std::move(camera), x, y, w, h);
}

std::shared_ptr<MeshBuilder> Direct3DRM::LoadMeshBuilder(const std::string& fichier) const {
  std::string chemin = Trouve_Fichier(fichier);
  if (chemin.empty()) throw Erreur_Moteur("the model file " + fichier + " is missing");
  std::vector<std::string> dossiers;
  // Textures are looked for in the model's own folder first, then along the search path.
  dossiers.push_back(std::filesystem::path(chemin).parent_path().string());
  for (const std::string& dossier : Dossiers_Recherche()) dossiers.push_back(Chemin_Natif(dossier).string());
  return Charge_Modele_3D(chemin, dossiers);
}

std::vector<std::string> Direct3DRM::Dossiers_Recherche() const {
  // A part that starts at the end of the text is empty: the loop stops before it.
  std::vector<std::string> r;
  size_t debut = 0;
  // "a;;b;" gives {"a","b"}: empty parts are skipped.
  while (debut < chemin_recherche_.size()) {
    // npos is clamped to the size, so the last part ends at the text's end.
    const size_t fin = std::min(chemin_recherche_.find(';', debut), chemin_recherche_.size());
    if (fin > debut) r.push_back(chemin_recherche_.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return r;
}

void Direct3DRM::SetSearchPath(const std::string& chemin) { chemin_recherche_ = chemin; }
void Direct3DRM::AddSearchPath(const std::string& chemin) {
  // An empty path takes the new one alone, so no leading ';' appears.
  chemin_recherche_ = chemin_recherche_.empty() ? chemin : chemin_recherche_ + ";" + chemin;
}
