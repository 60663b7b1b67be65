/*
 * Tests the top-view plan texture code: the camera field from a box, the texture size, image
 * stretching with background fill, a rendered plate texture with its log lines, and the textured
 * plane built for the mesh builder. The render test shares the log file, the application state and
 * a context. Its checks depend on calling Rend_Texture_Plan twice in order and counting the log
 * lines both calls leave.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Types_Test.h"
#include "base/Etat.h"
#include "base/Fichiers.h"
#include "engine/ClassDirectX.h"
#include "engine/Texture_Plan.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

namespace {

// Only width and depth vary and the height stays at 10, so each case changes the horizontal extent
// alone.
Boite Boite_De(float largeur, float profondeur) { return {{0, 0, 0}, {largeur, 10, profondeur}}; }

// Strips a trailing carriage return so lines written with CRLF compare equal to plain text; a file
// that cannot be opened yields an empty vector.
std::vector<std::string> Lignes_Journal(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::vector<std::string> r;
  std::string l;
  while (std::getline(f, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

bool Finit_Par(const std::string& s, const std::string& fin) {
  // The size check comes first so the subtraction never wraps when s is shorter than fin.
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

TEST(Texture_Plan, ChampDeLaCamera) {
  struct Cas {
    float largeur, profondeur;
    int16_t champ;
  } cas[] = {{300, 100, 152},  // 150 x 1.01 = 151.5, rounded to even
             {100, 50, 150},   // 50 x 1.01 = 50.5 gives 50, below the 150 floor
             {100, 300, 152},  // the depth counts the same
             {500, 30, 252},   // 252.5 rounds to even
             {0, 0, 150}};
  for (auto c : cas) EXPECT_EQ(Champ_Texture_Plan(Boite_De(c.largeur, c.profondeur)), c.champ) << c.largeur;
}

TEST(Texture_Plan, TailleDeTextureEnPuissanceDeDeuxLimitee) {
  struct Cas {
    int32_t pixels;
    int16_t limite, taille;
  } cas[] = {{0, 1024, 16},     {16, 1024, 16},     {17, 1024, 32},   {32, 1024, 32},
             {33, 1024, 64},    {200, 1024, 256},   {512, 1024, 512}, {513, 1024, 1024},
             {600, 1024, 1024}, {5000, 1024, 1024}, {600, 256, 256},  {20, 24, 24}};
  // Rounds up to a power of two with a floor of 16, then caps at the limit even when the limit is
  // not a power of two: 200 gives 256, while 20 with limit 24 would give 32 and is capped to 24.
  for (auto c : cas) EXPECT_EQ(Taille_Texture_Plan(c.pixels, c.limite), c.taille) << c.pixels;
}

TEST(Texture_Plan, EtirementLisseSansFrangeDuFondTransparent) {
  // Left half background, right half a colour, stretched up and down.
  const uint32_t vert = 0xFF20A040;
  Image_ARGB source(10, 6, 0xFF000000);
  for (int y = 0; y < 6; ++y)
    for (int x = 5; x < 10; ++x) source(x, y) = vert;
  // Covers enlarging, shrinking and keeping the size unchanged.
  for (auto [l, h] : {std::pair{32, 16}, std::pair{4, 4}, std::pair{10, 6}}) {
    Image_ARGB r = Etire_Image_Plan(source, l, h);
    ASSERT_EQ(r.Largeur, l);
    ASSERT_EQ(r.Hauteur, h);
    int fond = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) {
        uint32_t p = r(x, y);
        EXPECT_TRUE(p == vert || p == 0xFF000000) << std::hex << p;
        if (p == 0xFF000000) {
          ++fond;
          // Background stays left of the middle, allowing one column of slack where the halves
          // meet.
          EXPECT_LT(x, l / 2 + 1);
        }
      }
    // For 32 by 16 that is 16 columns times 16 rows, or 256 background pixels.
    EXPECT_EQ(fond, l / 2 * h);
  }
  // A gradient is smoothed, not picked: the stretched middle takes in-between values.
  Image_ARGB degrade(2, 1);
  degrade(0, 0) = 0xFF0000FF;
  degrade(1, 0) = 0xFF0000FD;
  Image_ARGB r = Etire_Image_Plan(degrade, 8, 1);
  EXPECT_EQ(r(0, 0), 0xFF0000FFu);
  EXPECT_EQ(r(7, 0), 0xFF0000FDu);
  // FF and FD blend to FE at the middle, so the pixel is interpolated rather than copied from a
  // neighbour.
  EXPECT_EQ(r(4, 0), 0xFF0000FEu);
  // An empty source gives a picture of all background, 16 by 16 or 256 pixels.
  EXPECT_EQ(Etire_Image_Plan(Image_ARGB{}, 16, 16).Pixels, std::vector<uint32_t>(256, 0xFF000000));

  // A rectangle of the source, partly outside it: what lies outside is background.
  Image_ARGB plein(4, 4, vert);
  // Source columns 2 to 5 and rows -2 to 1: columns 4 and 5 and rows -2 and -1 lie outside, so
  // only the lower left quarter is green.
  r = Etire_Image_Plan(plein, 2, -2, 4, 4, 8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(r(x, y), x < 4 && y >= 4 ? vert : 0xFF000000u) << x << "," << y;
}

TEST(Texture_Plan, RenduDuMeshVuDeDessus) {
  Etat_Neuf neuf;
  Dossier_Temp dossier;
  Ouvre_Journal("Vorbel.log", VRAI);
  ClassDirectX ctx;
  ctx.Create_3DRM(nullptr, 1024, 1024, 1);
  // A plate 300 wide and 100 deep centred on (1000, 40): field 152, so the picture is
  // 300 / 304 x 1024 = 1011 by 337 pixels, in a 1024 x 512 texture.
  auto plaque = Plaque(300, 100, 0xFF808080);
  plaque->Translate(1000, 0, 40);
  Boite box;
  std::optional<Erreur_Moteur> erreur;
  auto t = Rend_Texture_Plan(ctx, plaque, box, 1024, 1024, erreur);
  EXPECT_FALSE(erreur);
  // The box is centred at the plate's position: 1000 - 150 = 850 and 40 + 50 = 90.
  EXPECT_EQ(box.min.x, 850);
  EXPECT_EQ(box.max.z, 90);
  EXPECT_EQ(App.Plan_X, 1000);
  EXPECT_EQ(App.Plan_Z, 40);
  EXPECT_EQ(ctx.dxViewport->GetField(), 152);
  EXPECT_EQ(ctx.dxViewport->GetProjection(), Projection_Orthographic);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Image().Largeur, 1024);
  EXPECT_EQ(t->Image().Hauteur, 512);
  EXPECT_TRUE(t->GetDecalTransparency());
  // Only the low 24 bits are checked, so the transparent colour must be black whatever its alpha.
  EXPECT_EQ(t->GetDecalTransparentColor() & 0xFFFFFF, 0u);
  EXPECT_TRUE(ctx.dxScene->GetVisuals().empty());  // the scene no longer shows it

  // A device limit squeezes the picture.
  t = Rend_Texture_Plan(ctx, plaque, box, 256, 1024, erreur);
  EXPECT_EQ(t->Image().Largeur, 256);

  auto lignes = Lignes_Journal("Vorbel.log");
  // Each render writes three lines (size, stretch, texture creation), so two renders give six.
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_TRUE(Finit_Par(lignes[0], " 0 Taille de la texture: 1024 512")) << lignes[0];
  EXPECT_TRUE(Finit_Par(lignes[1], " 0 StretchBlt de la surface"));
  EXPECT_TRUE(Finit_Par(lignes[2], " 0 CreateTextureFromSurface"));
  EXPECT_TRUE(Finit_Par(lignes[3], " 0 Taille de la texture: 256 512")) << lignes[3];
}

TEST(Texture_Plan, LePlanPoseLeHautGaucheDeLImageSurXMinZMax) {
  Initialise_MeshBuilder();
  Ajoute_Plan({{-10, 5, -20}, {30, 8, 40}}, 3.5f, 0);
  auto tex = std::make_shared<Texture>(Image_ARGB(2, 2));
  MeshBuilder b;
  Construit_MeshBuilder(b, {tex});
  const Geometrie& g = b.Geometry();
  ASSERT_EQ(g.faces.size(), 1u);
  EXPECT_EQ(g.faces[0].couleur, 0xFFFFFFFFu);
  EXPECT_EQ(g.faces[0].texture, tex);
  for (int32_t i : g.faces[0].indices) {
    const Sommet& s = g.sommets[size_t(i)];
    EXPECT_EQ(s.p.y, 3.5f);
    // u is 0 at x minimum and v is 0 at z maximum, so the image's top left sits on (xmin, zmax).
    EXPECT_EQ(s.u, s.p.x == -10 ? 0 : 1);
    EXPECT_EQ(s.v, s.p.z == 40 ? 0 : 1);
  }
  // Seen from above: its normal points up.
  auto f = Faces_De(b)[0];
  // The cross product of two edges follows the winding, so a positive y means the face points up.
  Vecteur n = Produit_Vectoriel(f.points[1] - f.points[0], f.points[2] - f.points[0]);
  EXPECT_GT(n.y, 0);
}
