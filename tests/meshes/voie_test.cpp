#include <gtest/gtest.h>

#include <cmath>

#include "Types_Test.h"
#include "scene/Voies_3D.h"

namespace {

const uint32_t Rouge_Heurtoir = 0xFFFF0000;
uint32_t Couleur_Variante(int k) { return 0xFF102030u + uint32_t(k); }

// Each sample object a flat plate 2 wide and 7 long of its own colour; the buffer stop
// a smaller red plate.
Objets_Voie Objets() {
  Objets_Voie o;
  for (int k = 0; k < 5; ++k) o.Traverses[size_t(k)] = Plaque(2, 7, Couleur_Variante(k));
  o.Heurtoir = Plaque(4, 2, Rouge_Heurtoir);
  return o;
}

void Proche(Vecteur a, Vecteur b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The direction of a plate's long side (its z axis), made unit length.
Vecteur Axe(const Face_Vue& f) {
  Vecteur v = f.points[1] - f.points[0];
  return v * (1 / Longueur(v));
}

}  // namespace

TEST(Construit_Voie, CopiesAuMilieuDeNPlusUnIntervallesEgaux) {
  struct Cas {
    float longueur;
    int copies;
    float premier, pas;
  } cas[] = {{168, 25, 3.36f, 6.72f}, {10, 2, 2.5f, 5}, {17.5f, 3, 17.5f / 6, 17.5f / 3}};
  const Objets_Voie o = Objets();
  for (auto c : cas)
    for (int k : {0, 1, 2, 4}) {
      SCOPED_TRACE(std::to_string(c.longueur) + " variant " + std::to_string(k));
      ModeleVoie m = Type_Simple(c.longueur);
      auto b = Construit_Voie(m, int16_t(k), o);
      auto copies = Faces_Couleur(*b, Couleur_Variante(k));
      ASSERT_EQ(int(copies.size()), c.copies);
      EXPECT_EQ(copies.size(), Faces_De(*b).size());  // nothing else
      for (int n = 0; n < c.copies; ++n) {
        Proche(copies[size_t(n)].centre(), {c.premier + float(n) * c.pas, 0, 0});
        Proche(Axe(copies[size_t(n)]), {1, 0, 0});
      }
    }
}

TEST(Construit_Voie, LesCopiesSuiventUneCourbeTourneeEtPartentDeSonBout) {
  // A route starting at a given end 2 at (50, -20), turned by 90 degrees.
  ModeleVoie m;
  ClassSegment& s = m.Segments[0];
  s.Rayon(300);
  s.Angle(30);
  s.Rotation(90);
  m.Bout_Fixe[2] = -1;
  m.Bout_X[2] = 50;
  m.Bout_Z[2] = -20;
  m.Itineraire[2][3] = m.Itineraire[3][2] = 1;
  auto b = Construit_Voie(m, 3, Objets());
  auto copies = Faces_Couleur(*b, Couleur_Variante(3));
  const float L = s.Segment_Taille();
  const int n = int(std::nearbyint(L / 7));
  ASSERT_EQ(int(copies.size()), n + 1);
  const float E = L / float(n + 1);
  for (int c = 0; c <= n; ++c) {
    float d = float(c) * E + E / 2;
    Proche(copies[size_t(c)].centre(), s.Point(d) + Vecteur{50, 0, -20});
    Proche(Axe(copies[size_t(c)]), s.Tangente(d));
  }
  // The last copy lies before end 3.
  EXPECT_LT(Longueur(copies.back().centre() - Vecteur{m.Bout_Calcule_X[3], 0, m.Bout_Calcule_Z[3]}), 7);
}

TEST(Construit_Voie, Variante3EtireLaDroiteEtPoseLeHeurtoir35AvantLaFin) {
  ModeleVoie m = Type_Simple(168, 0, 0, -1);
  m.Segments[0].Rotation(30);
  auto b = Construit_Voie(m, 3, Objets());
  auto copies = Faces_Couleur(*b, Couleur_Variante(3));
  ASSERT_EQ(copies.size(), 1u);
  const ClassSegment& s = m.Segments[0];
  // The plate's two short sides lie on the start and the finish of the route.
  const auto& p = copies[0].points;
  Proche((p[0] + p[3]) * 0.5f, s.Point(0));
  Proche((p[1] + p[2]) * 0.5f, s.Point(168));
  auto heurtoirs = Faces_Couleur(*b, Rouge_Heurtoir);
  ASSERT_EQ(heurtoirs.size(), 1u);
  Proche(heurtoirs[0].centre(), s.Point(168 - 3.5f));
  Proche(Axe(heurtoirs[0]), s.Tangente(0));
}

TEST(Construit_Voie, HeurtoirsAuxSeulsBoutsDArriveeEtSelonLaVariante) {
  const Objets_Voie o = Objets();
  // Buffer stops on end 1 (straight route 1) and end 2 (curved route 2), and one on
  // end 0, the start of both routes, which never gets one.
  ModeleVoie m = Type_Aiguillage(-1, -1);
  m.Heurtoir[0] = -1;
  struct Cas {
    int variante;
    size_t heurtoirs;
  } cas[] = {{0, 0}, {1, 2}, {2, 0}, {3, 1}, {4, 0}};
  for (auto c : cas) {
    SCOPED_TRACE(c.variante);
    auto b = Construit_Voie(m, int16_t(c.variante), o);
    auto h = Faces_Couleur(*b, Rouge_Heurtoir);
    ASSERT_EQ(h.size(), c.heurtoirs);
    auto copies = Faces_Couleur(*b, Couleur_Variante(c.variante));
    if (c.variante == 1) {
      // At the last copy of each route, turned as it is.
      const ClassSegment& droite = m.Segments[0];
      int n1 = int(std::nearbyint(droite.Segment_Taille() / 7));
      const Face_Vue& fin_droite = copies[size_t(n1)];
      Proche(h[0].centre(), fin_droite.centre());
      Proche(h[1].centre(), copies.back().centre());
      Proche(Axe(h[1]), Axe(copies.back()));
      EXPECT_GT(h[1].centre().x, 150);  // near end 2, far from end 0
    }
    if (c.variante == 3) Proche(h[0].centre(), {168 - 3.5f, 0, 0});  // the straight one only
  }
}

TEST(Construit_Voie, ObjetsManquantsEtTypeHorsCatalogueDonnentUnMeshVide) {
  ModeleVoie m = Type_Simple(100, 0, 0, -1);
  auto b = Construit_Voie(m, 1, Objets_Voie{});
  EXPECT_EQ(b->GetFaceCount(), 0);
  b = Construit_Voie(m, 7, Objets());
  EXPECT_EQ(b->GetFaceCount(), 0);
  EXPECT_EQ(Construit_Voie(int16_t(999), 0)->GetFaceCount(), 0);
}
