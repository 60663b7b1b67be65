#include "engine/Viewport.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Device.h"
#include "engine/Frame.h"
#include "engine/Mesh.h"

Viewport::Viewport(std::shared_ptr<Device> device, std::shared_ptr<Frame> camera, int32_t x, int32_t y,
                   int32_t largeur, int32_t hauteur)
    : device_(std::move(device)),
      camera_(std::move(camera)),
      x_(x),
      y_(y),
      largeur_(largeur),
      hauteur_(hauteur) {}

void Viewport::Demi_Champ(float& dl, float& dh) const {
  float w = float(std::max(largeur_, 1)), h = float(std::max(hauteur_, 1));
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

Matrice Viewport::Vue() const { return camera_ ? Inverse(camera_->World()) : Matrice{}; }

void Viewport::Clear(int32_t drapeaux) {
  if (device_ && device_->Rendu() && camera_) device_->Rendu()->Clear(*this, camera_->Root(), drapeaux);
}

void Viewport::Render(const Frame& scene) {
  if (device_ && device_->Rendu()) device_->Rendu()->Render(*this, scene);
}

std::array<float, 4> Viewport::Transform(Vecteur monde) const {
  Vecteur c = Vue().Point(monde);
  float dl, dh;
  Demi_Champ(dl, dh);
  float xn, yn, d, w;
  if (projection_ == Projection_Orthographic) {
    xn = c.x / dl, yn = c.y / dh;
    d = (c.z - front_) / (back_ - front_);
    w = 1;
  } else {
    float z = c.z == 0 ? 1e-30f : c.z;
    xn = c.x * front_ / (z * dl), yn = c.y * front_ / (z * dh);
    d = (z - front_) / (back_ - front_) * back_ / z;
    w = z;
  }
  float sx = float(x_) + (xn + 1) * float(largeur_) / 2, sy = float(y_) + (1 - yn) * float(hauteur_) / 2;
  return {sx * w, sy * w, d * w, w};
}

Vecteur Viewport::InverseTransform(std::array<float, 4> e) const {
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
    float z = back_ * front_ / (back_ - d * (back_ - front_));
    c = {xn * dl * z / front_, yn * dh * z / front_, z};
  }
  return camera_ ? camera_->World().Point(c) : c;
}

namespace {

// The ray of a pixel in camera axes: from the eye (perspective) or from the pixel's
// place on the camera plane (orthographic), along +z.
struct Rayon {
  Vecteur origine, dir;
  bool ortho;
};

// Quick rejection: the box, seen from the camera, does not cover the ray. A box that
// reaches behind the eye in perspective is never rejected.
bool Boite_Hors_Rayon(const Boite& b, const Matrice& vers_camera, const Rayon& r) {
  float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
  for (int k = 0; k < 8; ++k) {
    Vecteur c =
        vers_camera.Point({k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z});
    if (!r.ortho && c.z <= 1e-6f) return false;
    float px = r.ortho ? c.x : c.x / c.z, py = r.ortho ? c.y : c.y / c.z;
    xmin = std::min(xmin, px), xmax = std::max(xmax, px), ymin = std::min(ymin, py),
    ymax = std::max(ymax, py);
  }
  float px = r.ortho ? r.origine.x : r.dir.x, py = r.ortho ? r.origine.y : r.dir.y;
  return px < xmin || px > xmax || py < ymin || py > ymax;
}

// The ray meets the triangle a, a + e1, a + e2 on its front side (vertices turning
// clockwise as seen): t is then the distance along the ray (Moller-Trumbore).
bool Touche_Triangle(const Rayon& r, Vecteur a, Vecteur e1, Vecteur e2, float& t) {
  Vecteur n = Produit_Vectoriel(e1, e2);
  if (Produit_Scalaire(n, r.dir) >= 0) return false;  // seen from behind
  Vecteur p = Produit_Vectoriel(r.dir, e2);
  float det = Produit_Scalaire(e1, p);
  if (std::fabs(det) < 1e-20f) return false;
  float inv = 1 / det;
  Vecteur t0 = r.origine - a;
  float u = Produit_Scalaire(t0, p) * inv;
  if (u < 0 || u > 1) return false;
  Vecteur q = Produit_Vectoriel(t0, e1);
  float w = Produit_Scalaire(r.dir, q) * inv;
  if (w < 0 || u + w > 1) return false;
  t = Produit_Scalaire(e2, q) * inv;
  return true;
}

// The ray of pixel (x, y) of the viewport.
Rayon Rayon_Pixel(const Viewport& vp, float x, float y) {
  float dl, dh;
  vp.Demi_Champ(dl, dh);
  float xn = (x - float(vp.GetX())) * 2 / float(std::max(vp.GetWidth(), 1)) - 1;
  float yn = 1 - (y - float(vp.GetY())) * 2 / float(std::max(vp.GetHeight(), 1));
  bool ortho = vp.GetProjection() == Projection_Orthographic;
  Vecteur origine = ortho ? Vecteur{xn * dl, yn * dh, 0} : Vecteur{};
  Vecteur dir = ortho ? Vecteur{0, 0, 1} : Vecteur{xn * dl / vp.GetFront(), yn * dh / vp.GetFront(), 1};
  return {origine, dir, ortho};
}

// Every face of the visual the ray meets between the front and back planes, once each.
void Pick_Visuel(const Viewport& vp, const std::shared_ptr<Visual>& v, const Matrice& vers_camera,
                 const Rayon& rayon, const std::vector<std::shared_ptr<Frame>>& chemin,
                 std::vector<Resultat_Pick>& r) {
  const auto& g = v->Geometry();
  if (g.faces.empty() || Boite_Hors_Rayon(g.Box(), vers_camera, rayon)) return;
  std::vector<Vecteur> cam(g.sommets.size());
  for (size_t i = 0; i < cam.size(); ++i) cam[i] = vers_camera.Point(g.sommets[i].p);
  for (size_t fi = 0; fi < g.faces.size(); ++fi) {
    const auto& idx = g.faces[fi].indices;
    // A face of n vertices is the fan of its n - 2 triangles.
    for (size_t k = 1; k + 1 < idx.size(); ++k) {
      Vecteur a = cam[size_t(idx[0])];
      float t;
      if (!Touche_Triangle(rayon, a, cam[size_t(idx[k])] - a, cam[size_t(idx[k + 1])] - a, t)) continue;
      Vecteur h = rayon.origine + rayon.dir * t;
      if (h.z < vp.GetFront() || h.z > vp.GetBack()) continue;
      Resultat_Pick res;
      res.visuel = v;
      res.frames = chemin;
      res.face = int32_t(fi);
      res.position = vp.GetCamera()->World().Point(h);
      res.profondeur = h.z;
      r.push_back(std::move(res));
      break;
    }
  }
}

}  // namespace

std::vector<Resultat_Pick> Viewport::Pick(float x, float y) const {
  std::vector<Resultat_Pick> r;
  if (!camera_) return r;
  const Rayon rayon = Rayon_Pixel(*this, x, y);
  const Matrice vue = Vue();
  const Frame& racine = camera_->Root();
  // The frames from the root down to the one visited; the root is the first of every path.
  std::vector<std::shared_ptr<Frame>> chemin{std::const_pointer_cast<Frame>(racine.shared_from_this())};
  std::function<void(const Frame&, const Matrice&)> parcours = [&](const Frame& f, const Matrice& monde) {
    const Matrice vers_camera = monde * vue;
    for (const auto& v : f.GetVisuals()) Pick_Visuel(*this, v, vers_camera, rayon, chemin, r);
    for (const auto& e : f.GetChildren()) {
      chemin.push_back(e);
      parcours(*e, e->GetTransform() * monde);
      chemin.pop_back();
    }
  };
  parcours(racine, racine.GetTransform());
  std::stable_sort(r.begin(), r.end(),
                   [](const auto& a, const auto& b) { return a.profondeur < b.profondeur; });
  return r;
}
