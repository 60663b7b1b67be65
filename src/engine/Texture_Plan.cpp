/*
 * Makes a piece's plan picture. Rend_Texture_Plan aims the camera straight down on the mesh,
 * renders it, and finds the box's rectangle on the back surface. Etire_Image_Plan then shrinks
 * that rectangle to a power-of-two texture sized by Taille_Texture_Plan, treating black as empty.
 * Ajoute_Plan lays the rectangle that shows the picture.
 */
#include "engine/Texture_Plan.h"

#include <algorithm>
#include <cmath>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Regles.h"
#include "engine/ClassDirectX.h"

int16_t Champ_Texture_Plan(const Boite& box) {
  double a = Arrondi32(double(box.max.x) - double(box.min.x));
  double b = Arrondi32(double(box.max.z) - double(box.min.z));
  // A box 1000 wide and 600 deep gives 500 · 1.01 = 505, while one 200 wide gives 101, raised to
  // 150. The upper clamp keeps the result within int16_t.
  int32_t g = Arrondi32(std::max(a, b) / 2 * 1.01);
  return int16_t(std::clamp<int32_t>(std::max<int32_t>(g, 150), 150, 32767));
}

int16_t Taille_Texture_Plan(int32_t pixels, int16_t limite) {
  int32_t t = 16;
  while (t < 1024 && pixels > t) t *= 2;
  return int16_t(std::min<int32_t>(t, limite));
}

namespace {

const uint32_t Noir = 0xFF000000;

// The source samples that make one sample of the result along one axis, with their
// weights (summing to 1): a tent filter as wide as one source sample or one result
// sample, whichever is wider.
struct Filtre {
  std::vector<int32_t> debut, nombre;  // per result sample: first tap, tap count
  std::vector<int32_t> index;          // source sample of each tap
  std::vector<float> poids;
};

Filtre Filtre_Axe(int32_t n, int32_t m) {
  Filtre f;
  f.debut.resize(size_t(m));
  f.nombre.resize(size_t(m));
  // For n = 8 and m = 4, scale and radius are 2. Sample 0 centres on 0.5, and taps 0, 1, 2 weigh
  // 0.75, 0.75, 0.25, which normalise to 3/7, 3/7, 1/7. When enlarging, the radius stays 1.
  const float echelle = float(n) / float(m);
  const float rayon = std::max(1.0f, echelle);
  for (int32_t i = 0; i < m; ++i) {
    const float centre = (float(i) + 0.5f) * echelle - 0.5f;
    const int32_t debut = std::max(int32_t(std::floor(centre - rayon)), 0);
    const int32_t fin = std::min(int32_t(std::ceil(centre + rayon)), n - 1);
    f.debut[size_t(i)] = int32_t(f.index.size());
    float total = 0;
    for (int32_t k = debut; k <= fin; ++k) {
      float p = 1 - std::fabs(float(k) - centre) / rayon;
      if (p <= 0) continue;
      f.index.push_back(k);
      f.poids.push_back(p);
      total += p;
    }
    f.nombre[size_t(i)] = int32_t(f.index.size()) - f.debut[size_t(i)];
    for (size_t t = size_t(f.debut[size_t(i)]); t < f.index.size(); ++t) f.poids[t] /= total;
  }
  return f;
}

}  // namespace

Image_ARGB Etire_Image_Plan(const Image_ARGB& source, int32_t largeur, int32_t hauteur) {
  return Etire_Image_Plan(source, 0, 0, source.Largeur, source.Hauteur, largeur, hauteur);
}

Image_ARGB Etire_Image_Plan(const Image_ARGB& source, int32_t x0, int32_t y0, int32_t l, int32_t h,
                            int32_t largeur, int32_t hauteur) {
  // The result starts as opaque black, the background, so every pixel skipped below stays
  // background.
  Image_ARGB r(std::max(largeur, 0), std::max(hauteur, 0), Noir);
  if (r.Vide() || l <= 0 || h <= 0) return r;
  const Filtre fx = Filtre_Axe(l, largeur), fy = Filtre_Axe(h, hauteur);
  // Per result row: the source rows blended (coverage, and colours weighted by it),
  // then each result pixel from its source columns. Only the columns between the
  // first and the last one that hold picture are worked on.
  struct Cumul {
    float v, r, g, b;
  };
  std::vector<Cumul> ligne(static_cast<size_t>(l));
  for (int32_t y = 0; y < hauteur; ++y) {
    int32_t xmin = l, xmax = -1;
    for (int32_t t = fy.debut[size_t(y)]; t < fy.debut[size_t(y)] + fy.nombre[size_t(y)]; ++t) {
      const int32_t ys = y0 + fy.index[size_t(t)];
      if (ys < 0 || ys >= source.Hauteur) continue;  // background
      const float p = fy.poids[size_t(t)];
      const uint32_t* src = &source.Pixels[size_t(ys) * size_t(source.Largeur)] + x0;
      // debut and fin keep src[x] inside the source row when the rectangle sticks out on the left
      // or right.
      const int32_t debut = std::max(0, -x0), fin = std::min(l, source.Largeur - x0);
      for (int32_t x = debut; x < fin; ++x) {
        const uint32_t px = src[x];
        // Only red, green and blue decide what counts as background; alpha is ignored.
        if ((px & 0x00FFFFFF) == 0) continue;  // background
        // Columns first reached in this row start from nothing.
        if (xmax < 0) {
          ligne[size_t(x)] = {0, 0, 0, 0};
          xmin = xmax = x;
        } else if (x > xmax) {
          for (int32_t k = xmax + 1; k <= x; ++k) ligne[size_t(k)] = {0, 0, 0, 0};
          xmax = x;
        } else if (x < xmin) {
          for (int32_t k = x; k < xmin; ++k) ligne[size_t(k)] = {0, 0, 0, 0};
          xmin = x;
        }
        Cumul& c = ligne[size_t(x)];
        c.v += p;
        c.r += p * float((px >> 16) & 255);
        c.g += p * float((px >> 8) & 255);
        c.b += p * float(px & 255);
      }
    }
    if (xmax < 0) continue;
    uint32_t* sortie = &r.Pixels[size_t(y) * size_t(largeur)];
    for (int32_t x = 0; x < largeur; ++x) {
      const int32_t t0 = fx.debut[size_t(x)], t1 = t0 + fx.nombre[size_t(x)];
      // A result pixel whose taps all miss the span holding picture stays background.
      if (t1 == t0 || fx.index[size_t(t1 - 1)] < xmin || fx.index[size_t(t0)] > xmax) continue;
      Cumul s{0, 0, 0, 0};
      for (int32_t t = t0; t < t1; ++t) {
        const int32_t k = fx.index[size_t(t)];
        if (k < xmin || k > xmax) continue;
        const float p = fx.poids[size_t(t)];
        const Cumul& c = ligne[size_t(k)];
        s.v += p * c.v, s.r += p * c.r, s.g += p * c.g, s.b += p * c.b;
      }
      // Less than half picture stays background.
      if (s.v < 0.5f) continue;
      // Dividing by coverage undoes the weighting, so edges keep their colour instead of fading
      // toward black. For example, red 255 at coverage 0.6 adds 153 and comes back as 255.
      const float inverse = 1 / s.v;
      auto canal = [&](float c) { return uint32_t(std::min(c * inverse + 0.5f, 255.0f)); };
      sortie[x] = Noir | canal(s.r) << 16 | canal(s.g) << 8 | canal(s.b);
    }
  }
  return r;
}

std::shared_ptr<Texture> Rend_Texture_Plan(ClassDirectX& ctx, const std::shared_ptr<MeshBuilder>& M,
                                           Boite& box, int16_t maxW, int16_t maxH,
                                           std::optional<Erreur_Moteur>& erreur) {
  box = M->GetBox();
  App.Plan_X = (box.min.x + box.max.x) / 2;
  App.Plan_Z = (box.min.z + box.max.z) / 2;

  ctx.dxCamera->SetPosition(ctx.dxScene.get(), App.Plan_X, App.Plan_Y, App.Plan_Z);
  // Looking along -y with +z up puts the box's far z side at the top of the picture.
  ctx.dxCamera->SetOrientation(ctx.dxScene.get(), {0, -1, 0}, {0, 0, 1});
  ctx.dxViewport->SetProjection(Projection_Orthographic);
  ctx.dxViewport->SetField(Champ_Texture_Plan(box));

  // The mesh is in the scene only for this render; it is removed after the pixels are read.
  ctx.dxScene->AddVisual(M);
  erreur = ctx.Render(FAUX);

  auto ecran = [&](Vecteur p) {
    auto e = ctx.dxViewport->Transform(ctx.dxScene->Transform(p));
    float w = e[3] == 0 ? 1 : e[3];
    return std::array<float, 2>{e[0] / w, e[1] / w};
  };
  auto [sx0, sy0] = ecran(box.min);
  auto [sx1, sy1] = ecran(box.max);
  // box.min projects to the bottom-left and box.max to the top-right. Hence the height is sy0 -
  // sy1 and the top-left corner is (sx0, sy1).
  const int32_t pw = Arrondi32(sx1 - sx0), ph = Arrondi32(sy0 - sy1);
  const int16_t tw = Taille_Texture_Plan(pw, maxW), th = Taille_Texture_Plan(ph, maxH);
  Ecrit_Journal(0, "Taille de la texture:" + Str(tw) + Str(th));

  // The picture's rectangle of the back surface (outside it, or without a renderer,
  // background), stretched over the whole texture.
  Ecrit_Journal(0, "StretchBlt de la surface");
  Image_ARGB surface = Etire_Image_Plan(ctx.Lit_Pixels(), Arrondi32(sx0), Arrondi32(sy1), pw, ph, tw, th);

  Ecrit_Journal(0, "CreateTextureFromSurface");
  auto texture = ctx.dxD3Drm->CreateTextureFromSurface(std::move(surface));
  texture->SetDecalTransparency(true);
  ctx.dxScene->DeleteVisual(M);
  return texture;
}

void Ajoute_Plan(const Boite& box, float h, int16_t texture) {
  const float x0 = box.min.x, z0 = box.min.z, x1 = box.max.x, z1 = box.max.z;
  // The normal (v1 - v0) x (v2 - v0) = (0, Δx·Δz, 0) points up for a box of positive width and
  // depth, so the single-sided plane faces the camera above.
  Ajoute_Quadrangle({x0, h, z0}, {x0, h, z1}, {x1, h, z1}, {x1, h, z0}, texture, 0xFFFFFFFF);
}
