#include "track/Parcours.h"

#include <gtest/gtest.h>

#include "base/Etat.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"

namespace {

enum { S168 = 1, AIG = 2, AIG23 = 3, NUL = 4 };

struct Parcours : Etat_Neuf, ::testing::Test {
  std::vector<ElementVoie> voies = std::vector<ElementVoie>(1);
  void SetUp() override {
    Type_Test aig23{"Aiguillage 2-3", "A23"};
    aig23.route(1, 0, 1, 200, 0, 0, 2).route(2, 0, 2, 0, 500, 30, 3);
    Installe_Catalogue(
        {Droite_Test("S168", 168), Aiguille_Test("A", 200, 500, 30), aig23, Droite_Test("Z", 0)});
  }
  int16_t pose(int16_t modele, int16_t aiguillage = 1) {
    ElementVoie v;
    v.Modele = modele;
    v.Aiguillage = v.Aiguillage_Choisi = aiguillage;
    voies.push_back(v);
    return static_cast<int16_t>(voies.size() - 1);
  }
  void lie(int16_t p, int16_t e, int16_t q, int16_t f) {
    voies[p].Lien[e] = q, voies[p].Lien_Bout[e] = f;
    voies[q].Lien[f] = p, voies[q].Lien_Bout[f] = e;
  }
  // Travel; `arret` says why it stopped.
  int16_t avance(PositionVoie& p, float d, float* reste = nullptr) {
    int16_t r = Avance_Sur_Reseau(voies, p, d, &arret);
    if (reste) *reste = d;
    return r;
  }
  Arret_Parcours arret = Arret_Parcours::Aucun;
};

void position(const PositionVoie& p, int voie, int route, float distance, int sens) {
  EXPECT_EQ(p.Voie, voie);
  EXPECT_EQ(p.Itineraire, route);
  EXPECT_NEAR(p.Distance, distance, 1e-3);
  EXPECT_EQ(p.Sens, sens);
}

}  // namespace

TEST_F(Parcours, DansLaVoieEtAuDela) {
  pose(S168);
  pose(S168);
  lie(1, 1, 2, 0);
  PositionVoie p{1, 1, 100, 1};
  EXPECT_EQ(avance(p, 0), -1);  // nothing moves
  position(p, 1, 1, 100, 1);
  EXPECT_EQ(avance(p, 68), -1);  // exactly on the route's end: still in the piece
  position(p, 1, 1, 168, 1);
  EXPECT_EQ(avance(p, 1), -1);
  position(p, 2, 1, 1, 1);

  p = {1, 1, 100, 1};
  voies[2].Occupee = 0;
  EXPECT_EQ(avance(p, 100), -1);
  EXPECT_EQ(arret, Arret_Parcours::Aucun);
  position(p, 2, 1, 32, 1);
  EXPECT_EQ(voies[2].Occupee, -1);

  // The same move with the finish end open: stops, 32 left.
  voies[1].Lien[1] = 0;
  p = {1, 1, 100, 1};
  float reste;
  EXPECT_EQ(avance(p, 100, &reste), 0);
  EXPECT_EQ(arret, Arret_Parcours::Bout_Ouvert);
  position(p, 1, 1, 100, 1);
  EXPECT_NEAR(reste, 32, 1e-4);
  // Backwards, out of the open start end: the same stop, what is left negative.
  p = {1, 1, 100, 1};
  EXPECT_EQ(avance(p, -150, &reste), 0);
  EXPECT_EQ(arret, Arret_Parcours::Bout_Ouvert);
  EXPECT_NEAR(reste, -50, 1e-4);
  EXPECT_EQ(p.Sens, 1);
}

TEST_F(Parcours, AiguillagePrisParLaPointeOuParLeTalon) {
  pose(S168);
  int16_t a = pose(AIG, 2);
  lie(1, 1, a, 0);
  PositionVoie p{1, 1, 100, 1};
  EXPECT_EQ(avance(p, 100), -1);
  position(p, a, 2, 32, 1);  // the switch's route 2
  EXPECT_EQ(voies[a].Aiguillage, 2);

  // Entering at end 1 while set to 2: route 1, backwards, and the switch is thrown.
  voies[1].Lien[1] = 0;
  voies[a].Lien[0] = 0;
  lie(1, 1, a, 1);
  p = {1, 1, 100, 1};
  EXPECT_EQ(avance(p, 100), -1);
  position(p, a, 1, 168, -1);
  EXPECT_EQ(voies[a].Aiguillage, 1);
}

TEST_F(Parcours, MarcheArriereGardeSonSens) {
  pose(S168);
  pose(S168);
  pose(S168);
  lie(1, 0, 2, 1);  // piece 2 entered at its high end
  lie(2, 0, 3, 0);  // then piece 3 at its low end
  PositionVoie p{1, 1, 50, -1};
  EXPECT_EQ(avance(p, 50 + 168 + 20), -1);
  position(p, 3, 1, 20, 1);

  // A negative distance goes backwards and keeps the direction.
  EXPECT_EQ(avance(p, -30), -1);
  position(p, 2, 1, 10, -1);
}

// A piece entered at an end from which its switch position allows no route: the
// position stops there as at an open end.
TEST_F(Parcours, AucunItinerairePermisArrete) {
  pose(S168);
  int16_t a = pose(AIG23, 1);  // positions 2 and 3 only
  lie(1, 1, a, 0);
  PositionVoie p{1, 1, 100, 1};
  float reste;
  EXPECT_EQ(avance(p, 100, &reste), 0);
  EXPECT_EQ(arret, Arret_Parcours::Sans_Itineraire);
  position(p, 1, 1, 100, 1);
  EXPECT_NEAR(reste, 32, 1e-4);
  EXPECT_EQ(voies[a].Occupee, 0);
}

TEST_F(Parcours, VoiesDeLongueurNulleNeBouclentPas) {
  pose(NUL);
  pose(NUL);
  lie(1, 1, 2, 0);
  lie(2, 1, 1, 0);
  PositionVoie p{1, 1, 0, 1};
  EXPECT_EQ(avance(p, 10), 0);
  EXPECT_EQ(arret, Arret_Parcours::Boucle);
}

// A position or a link that names nothing travel can follow stops it at once.
TEST_F(Parcours, VoieInvalideArrete) {
  pose(S168);
  pose(S168);
  lie(1, 1, 2, 0);
  struct {
    const char* cas;
    PositionVoie p;
  } cas[] = {
      {"a route the piece does not have", {1, 3, 0, 1}},
      {"no piece", {0, 1, 0, 1}},
      {"beyond the last piece", {3, 1, 0, 1}},
  };
  for (auto& c : cas) {
    PositionVoie p = c.p;
    EXPECT_EQ(avance(p, 10), 0) << c.cas;
    EXPECT_EQ(arret, Arret_Parcours::Voie_Invalide) << c.cas;
  }
  // A link to a piece that is not placed.
  voies[1].Lien[1] = 9;
  PositionVoie p{1, 1, 100, 1};
  EXPECT_EQ(avance(p, 100), 0);
  EXPECT_EQ(arret, Arret_Parcours::Voie_Invalide);
  position(p, 1, 1, 100, 1);
}

TEST_F(Parcours, PointEtCap) {
  int16_t s = pose(S168);
  voies[s].X = 100, voies[s].Z = 50, voies[s].Rotation = 90;
  Vecteur pt;
  float cap;
  Point_Sur_Voie(voies, PositionVoie{s, 1, 40, 1}, pt, cap);
  EXPECT_NEAR(pt.x, 100, 1e-4);
  EXPECT_NEAR(pt.z, 10, 1e-4);
  EXPECT_EQ(cap, 90);
  int16_t a = pose(AIG);
  Point_Sur_Voie(voies, PositionVoie{a, 2, 500 * 30 * 3.14159265f / 180, 1}, pt, cap);
  EXPECT_NEAR(pt.x, 250, 1e-3);
  EXPECT_NEAR(pt.z, -66.987, 1e-3);
  EXPECT_NEAR(cap, 30, 1e-4);
}
