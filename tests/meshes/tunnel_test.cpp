#include "scene/Tunnel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Types_Test.h"

namespace {

struct Rectangle {
  Vecteur c[4];
};

std::vector<Rectangle> Bande(ModeleVoie& m, float w) {
  ClassTunnel t;
  t.Cree_Couche(m, w);
  std::vector<Rectangle> r(size_t(t.NbLRectangle()));
  for (int16_t n = 1; n <= t.NbLRectangle(); ++n) {
    auto& q = r[size_t(n - 1)];
    t.Liste_Rectangle(n, q.c[0], q.c[1], q.c[2], q.c[3]);
  }
  return r;
}

void Proche(Vecteur a, Vecteur b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Tunnel, UneDroiteDonneUnSeulRectangleDeSonDebutASaFin) {
  ModeleVoie m = Type_Simple(168);
  auto r = Bande(m, 16);
  ASSERT_EQ(r.size(), 1u);
  // Left-hand edge (+z for a route along +x) first, start then finish.
  Proche(r[0].c[0], {0, 30, 16});
  Proche(r[0].c[1], {168, 30, 16});
  Proche(r[0].c[2], {168, 30, -16});
  Proche(r[0].c[3], {0, 30, -16});
}

TEST(Tunnel, UneCourbeALongueurArrondieAuPairLePlusProche) {
  // L / 50 rounded, halves to even, plus one.
  struct Cas {
    float longueur;
    size_t rectangles;
  } cas[] = {{100, 3}, {75, 3}, {125, 3}, {180, 5}, {20, 1}};
  for (auto c : cas) {
    // An arc of 90 degrees whose radius gives the wanted length.
    float rayon = c.longueur / (90 * 3.1415927f / 180);
    ModeleVoie m = Type_Simple(0, rayon, 90);
    SCOPED_TRACE(c.longueur);
    auto r = Bande(m, 0.5f);
    ASSERT_EQ(r.size(), c.rectangles);
    // The band follows the arc: every corner lies at the radius plus or minus w from
    // the centre of the turn (0, -rayon), and the last cross-section is the end.
    for (auto& q : r)
      for (int k = 0; k < 4; ++k) {
        float d = std::hypot(q.c[k].x, q.c[k].z + rayon);
        float attendu = (k < 2) ? rayon + 0.5f : rayon - 0.5f;  // left is outside
        EXPECT_NEAR(d, attendu, 1e-2f);
        EXPECT_EQ(q.c[k].y, 30);
      }
    Proche(r.back().c[1], {rayon + 0.5f, 30, -rayon}, 1e-2f);
  }
}

TEST(Tunnel, LesBordsSontA2wQuelleQueSoitLaLargeurEtSuiventLesRoutesDansLOrdreDesPaires) {
  ModeleVoie m = Type_Aiguillage(0, 0);
  auto r = Bande(m, 3);
  // Route 1 (pair 0-1, straight), then route 2 (pair 0-2, arc of 185.4: 4 rounded + 1).
  ASSERT_EQ(r.size(), 1u + 5u);
  for (auto& q : r) {
    EXPECT_NEAR(Longueur(q.c[0] - q.c[3]), 6, 1e-3f);
    EXPECT_NEAR(Longueur(q.c[1] - q.c[2]), 6, 1e-3f);
  }
  // Each rectangle continues the previous one along the curved route, which ends at end 2.
  for (size_t n = 2; n < r.size(); ++n) {
    Proche(r[n].c[0], r[n - 1].c[1]);
    Proche(r[n].c[3], r[n - 1].c[2]);
  }
  Vecteur fin = (r.back().c[1] + r.back().c[2]) * 0.5f;
  EXPECT_NEAR(fin.x, m.Bout_Calcule_X[2], 1e-2f);
  EXPECT_NEAR(fin.z, m.Bout_Calcule_Z[2], 1e-2f);
}

TEST(Tunnel, SansRouteNiTypeIlNYAAucunRectangleEtUnNouveauCalculRemplaceLAncien) {
  ClassTunnel t;
  EXPECT_EQ(t.NbLRectangle(), 0);
  ModeleVoie droite = Type_Simple(100);
  t.Cree_Couche(droite, 1);
  EXPECT_EQ(t.NbLRectangle(), 1);
  ModeleVoie vide;
  t.Cree_Couche(vide, 1);
  EXPECT_EQ(t.NbLRectangle(), 0);
  t.Cree_Couche(droite, 1);
  t.Cree_Couche(int16_t(999), 1);  // outside the catalogue
  EXPECT_EQ(t.NbLRectangle(), 0);
  // A number outside the band leaves the corners alone.
  Vecteur c0{1, 2, 3}, c1, c2, c3;
  t.Liste_Rectangle(1, c0, c1, c2, c3);
  EXPECT_EQ(c0.x, 1);
}
