/*
 * Checks Calcule_Reseau on the shared layout. It places every piece from the origin piece along
 * its links, joins free ends that lie close enough and returns those joins. It also sets
 * Reseau_Ferme and the layout's bounds from piece ends and decors. Pieces are laid with pose and
 * linked with Relie_Bouts before a pass. Tests that loop over cases reset Reseau first, since each
 * pass works on what the last one left.
 */
#include "layout/Placement.h"

#include <gtest/gtest.h>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

enum { S168 = 1, BUTOIR = 2, R360 = 3 };

struct Placement : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
  void SetUp() override {
    Langue.Lignes = {"", "Jonction", "avec", "distance"};
    Installe_Catalogue({Droite_Test("S168", 168), Heurtoir_Test("H100", 100), Courbe_Test("R360", 360, 30)});
  }
  static int16_t pose(int16_t modele, float x = 0, float z = 0, float rotation = 0) {
    ElementVoie v;
    v.Modele = modele;
    v.X = x, v.Z = z, v.Rotation = rotation;
    Reseau.Reseau_Voies.push_back(v);
    return static_cast<int16_t>(Reseau.Reseau_Voies.size() - 1);
  }
  static const ElementVoie& voie(int i) { return Reseau.Reseau_Voies[static_cast<size_t>(i)]; }
  static bool bouton_visu() { return Visualisation_Permise(Reseau); }
};

}  // namespace

TEST_F(Placement, DeuxDroitesSelonLeBoutDEntree) {
  struct {
    int16_t bout_entree;
    float x, rotation;
  } cas[] = {{0, 168, 0}, {1, 336, 180}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.bout_entree);
    Reseau = Etat_Reseau{};
    pose(S168);
    pose(S168);
    Relie_Bouts(1, 1, 2, c.bout_entree);
    Reseau.Voie_Origine = 1;
    Calcule_Reseau();
    EXPECT_EQ(voie(1).Rotation, 360);
    EXPECT_EQ(voie(1).X, 0);
    EXPECT_NEAR(voie(2).X, c.x, 1e-3);
    EXPECT_NEAR(voie(2).Z, 0, 1e-3);
    EXPECT_NEAR(voie(2).Rotation, c.rotation, 1e-4);
    EXPECT_EQ(Reseau.Reseau_Ferme, FAUX);
    EXPECT_FALSE(bouton_visu());
    EXPECT_EQ(Reseau.Reseau_Xmin, 0);
    EXPECT_EQ(Reseau.Reseau_Xmax, static_cast<int16_t>(c.x + 168 * (c.bout_entree == 0)));
  }
}

TEST_F(Placement, JonctionEnDessousDUnSeulement) {
  struct {
    float x;
    bool joint;
  } cas[] = {{168.4f, true}, {169, false}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.x);
    Reseau = Etat_Reseau{};
    pose(S168);
    pose(S168, c.x);
    std::vector<Jonction> j = Calcule_Reseau();
    ASSERT_EQ(j.size(), c.joint ? 1u : 0u);
    EXPECT_EQ(Reseau.Reseau_Ferme, FAUX);
    if (!c.joint) continue;
    EXPECT_EQ(j[0].n, 1);
    EXPECT_EQ(j[0].k, 1);
    EXPECT_EQ(j[0].m, 2);
    EXPECT_EQ(j[0].t, 0);
    EXPECT_EQ(Texte_Jonction(j[0]), "Jonction 1 avec 2\rdistance=0.400");
    EXPECT_EQ(voie(1).Lien[1], 2);
    EXPECT_EQ(voie(2).Lien[0], 1);
    EXPECT_EQ(voie(2).Lien_Bout[0], 1);
  }
}

TEST_F(Placement, AnneauDeDouzeCourbesSeFerme) {
  for (int i = 1; i <= 12; ++i) pose(R360);
  // Links pieces 1 to 12 in a row; twelve 30 degree curves turn a full circle, so the last free
  // end meets the first and is joined.
  for (int16_t i = 1; i < 12; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i + 1), 0);
  std::vector<Jonction> j = Calcule_Reseau();
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0].n, 1);
  EXPECT_EQ(j[0].k, 0);
  EXPECT_EQ(j[0].m, 12);
  EXPECT_EQ(j[0].t, 1);
  EXPECT_LT(j[0].d, 0.01);
  EXPECT_EQ(Reseau.Reseau_Ferme, VRAI);
  EXPECT_TRUE(bouton_visu());
  // A circle of radius 360 through the origin, turning towards -Z.
  EXPECT_EQ(Reseau.Reseau_Xmin, -360);
  EXPECT_EQ(Reseau.Reseau_Xmax, 360);
  EXPECT_EQ(Reseau.Reseau_Zmin, -720);
  EXPECT_EQ(Reseau.Reseau_Zmax, 0);
  // The next pass finds the ring closed by its links alone.
  j = Calcule_Reseau();
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(Reseau.Reseau_Ferme, VRAI);
}

TEST_F(Placement, ButoirsFermentLeReseau) {
  pose(BUTOIR);
  pose(BUTOIR);
  // Each piece's other end is a buffer stop and their ends 0 are linked, so no free end is left
  // and the layout closes; piece 2, turned 180, reaches to -100.
  Relie_Bouts(1, 0, 2, 0);
  Calcule_Reseau();
  EXPECT_EQ(Reseau.Reseau_Ferme, VRAI);
  EXPECT_TRUE(bouton_visu());
  EXPECT_NEAR(voie(2).X, 0, 1e-4);
  EXPECT_NEAR(voie(2).Rotation, 180, 1e-4);
  EXPECT_EQ(Reseau.Reseau_Xmin, -100);
  EXPECT_EQ(Reseau.Reseau_Xmax, 100);
}

TEST_F(Placement, OrigineVideeEtGroupesSepares) {
  pose(S168);
  pose(S168, 500, 40, 90);
  pose(S168);
  Relie_Bouts(2, 1, 3, 0);
  // Emptying slot 1 after naming it origin moves the origin to piece 2, which keeps its own place
  // and heading 90, so piece 3 follows it along -Z to z 40 - 168.
  Reseau.Reseau_Voies[1].Modele = 0;
  Reseau.Voie_Origine = 1;
  Calcule_Reseau();
  EXPECT_EQ(Reseau.Voie_Origine, 2);
  EXPECT_NEAR(voie(2).X, 500, 1e-4);
  EXPECT_NEAR(voie(3).X, 500, 1e-3);
  EXPECT_NEAR(voie(3).Z, 40 - 168, 1e-3);

  // A group not linked to the origin keeps its first piece's place.
  pose(S168, -1000, -1000, 0);
  Calcule_Reseau();
  EXPECT_EQ(voie(4).X, -1000);
  EXPECT_EQ(Reseau.Reseau_Xmin, -1000);
  EXPECT_EQ(Reseau.Reseau_Zmin, -1000);
}

TEST_F(Placement, SansVoieLesDecorsSeuls) {
  // With no track, the pass leaves Reseau_Ferme and the ModeSaisie(1) control as they were, and
  // the bounds come from decors alone.
  Reseau.Reseau_Ferme = VRAI;
  Calcule_Reseau();
  EXPECT_EQ(Reseau.Reseau_Ferme, VRAI);  // left as it was
  EXPECT_FALSE(ui.controles[Controles::ModeSaisie(1)].actif_connu);
  EXPECT_EQ(Reseau.Reseau_Xmax, 0);

  ModeleDecor maison;
  maison.Boite_Min = {-10, 0, -20};
  maison.Boite_Max = {10, 5, 20};
  Catalogues.Catalogue_Decors.push_back(maison);
  struct {
    int16_t rotation;
    int16_t xmin, xmax, zmin, zmax;
  } cas[] = {{0, 90, 110, 180, 220}, {90, 80, 120, 190, 210}};
  for (auto& c : cas) {
    Reseau.Reseau_Decors.assign(1, ElementDecor{});
    Reseau.Reseau_Decors.push_back({1, 100, 0, 200, c.rotation});
    Reseau.Reseau_Decors.push_back({0, 9000, 0, 9000, 0});  // an empty slot counts for nothing
    Calcule_Reseau();
    EXPECT_EQ(Reseau.Reseau_Xmin, c.xmin);
    EXPECT_EQ(Reseau.Reseau_Xmax, c.xmax);
    EXPECT_EQ(Reseau.Reseau_Zmin, c.zmin);
    EXPECT_EQ(Reseau.Reseau_Zmax, c.zmax);
  }
  // Ends and decors together.
  pose(S168, 0, 0, 0);
  Calcule_Reseau();
  EXPECT_EQ(Reseau.Reseau_Xmin, 0);
  EXPECT_EQ(Reseau.Reseau_Xmax, 168);
  EXPECT_EQ(Reseau.Reseau_Zmax, 210);
}

// Three free ends on one point: the first two are joined, and the third stays free
// rather than taking the first end away from its partner.
TEST_F(Placement, UnBoutNeSeJointQuUneFois) {
  pose(S168);
  pose(S168, 168);
  // The third piece's end 0 lies on the same point as the other two free ends.
  pose(S168, 168, 0, 90);
  std::vector<Jonction> j = Calcule_Reseau();
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(voie(1).Lien[1], 2);
  EXPECT_EQ(voie(2).Lien[0], 1);
  EXPECT_EQ(voie(3).Lien[0], 0);
  EXPECT_EQ(Reseau.Reseau_Ferme, FAUX);
}

// A free end that happens to lie exactly on the layout's (0, 0) is a free end like
// any other: the layout is not closed.
TEST_F(Placement, BoutLibreSurLePointZero) {
  pose(S168, -168, 0, -360);  // comes back with rotation 0: its end 1 lands on (0, 0) exactly
  pose(BUTOIR);
  Relie_Bouts(1, 0, 2, 0);  // the only other end carries a buffer stop
  Calcule_Reseau();
  EXPECT_EQ(voie(1).Rotation, 0);
  EXPECT_EQ(Position_Bout(1, 1), (Vecteur{0, 0, 0}));
  EXPECT_EQ(Reseau.Reseau_Ferme, FAUX);
  EXPECT_EQ(Reseau.Reseau_Xmax, 0);
}

TEST_F(Placement, LongueChaine) {
  // Twenty thousand linked straights; the far end may drift up to 5 units from 168 times 19999
  // through float rounding.
  const int n = 20000;
  for (int i = 0; i < n; ++i) pose(S168);
  for (int16_t i = 1; i < n; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i + 1), 0);
  Calcule_Reseau();
  EXPECT_NEAR(voie(n).X, 168.0 * (n - 1), 5);
  EXPECT_EQ(Reseau.Reseau_Ferme, FAUX);
}
