#include "train/Train.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

enum { S1000 = 1, C360 = 2 };

ModeleWagon wagon(const char* code, float a, float b, float entraxe, float longueur, int16_t moteur = 0,
                  int16_t electrique = 0) {
  ModeleWagon w;
  w.Code = code;
  w.Empattement_A = a, w.Empattement_B = b, w.Entraxe = entraxe, w.Longueur_Wagon = longueur;
  w.Moteur = moteur, w.Electrique = electrique;
  return w;
}

struct Train_Test : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
  void SetUp() override {
    Langue.Lignes = {"", "", "", "", "", "", "", "", "vide", "sans moteur"};
    Langue.Index_Principale = 1;
    for (auto w : {wagon("DEUX", 0, 0, 100, 160), wagon("BOGIES", 200, 200, 1500, 2400, -1),
                   wagon("INEGAL", 200, 100, 1500, 2400), wagon("ELEC", 200, 200, 1500, 2400, -1, -1),
                   wagon("LONG", 0, 0, 400, 500, -1)})
      Catalogues.Catalogue_Wagons.push_back(w);
    Installe_Catalogue({Droite_Test("S1000", 1000), Courbe_Test("C360", 360, 30)});
  }
  static void compose(std::vector<int16_t> types) {
    Reseau.Composition_Train.assign(1, WagonTrain{});
    for (int16_t t : types) Reseau.Composition_Train.push_back({t, {}});
    Cree_Train_Vehicules();
  }
  static std::vector<float> ecarts() {
    std::vector<float> e;
    for (auto& v : Train.Train_Vehicules) e.push_back(v.Ecart);
    return e;
  }
  // A straight line of n pieces of 1000, the origin in the middle.
  static void ligne(int n, int16_t origine) {
    for (int i = 0; i < n; ++i) {
      ElementVoie v;
      v.Modele = S1000;
      v.Aiguillage_Choisi = 1;
      Reseau.Reseau_Voies.push_back(v);
    }
    for (int16_t i = 1; i < n; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i + 1), 0);
    Reseau.Voie_Origine = origine;
    Calcule_Reseau();
  }
  static Vecteur point(size_t i) {
    Vecteur p;
    float cap;
    Point_Sur_Voie(Train.Train_Vehicules[i], p, cap);
    return p;
  }
  static float corde(size_t i) {
    Vecteur a = point(i - 1), b = point(i);
    return std::hypot(a.x - b.x, a.z - b.z);
  }
};

}  // namespace

TEST_F(Train_Test, NumerotationEtEcarts) {
  compose({});
  EXPECT_EQ(Train.Train_Vehicules.size(), 2u);

  compose({1});  // two axles
  EXPECT_EQ(ecarts(), (std::vector<float>{0, 30, 100, 30}));
  EXPECT_EQ(Reseau.Composition_Train[1].Essieux, (std::array<int16_t, 4>{1, -1, 2, -1}));

  compose({2, 2});
  EXPECT_EQ(ecarts(), (std::vector<float>{0, 350, 200, 1300, 200, 700, 200, 1300, 200, 350}));
  EXPECT_EQ(Reseau.Composition_Train[2].Essieux, (std::array<int16_t, 4>{5, 6, 7, 8}));

  // Unequal bogies: the rear running gear's centre stays Entraxe behind the front one.
  compose({3});
  EXPECT_EQ(ecarts(), (std::vector<float>{0, 375, 200, 1350, 100, 375}));
  EXPECT_EQ(Train.Train_Vehicules[4].Sens, 0);  // nothing placed before a run
}

TEST_F(Train_Test, ControlesDuPassageEnVisu) {
  ligne(3, 2);
  struct {
    std::vector<int16_t> composition;
    int16_t catenaire_visible;
    Depart_Train attendu;
    int16_t catenaire;
    const char* message;
  } cas[] = {
      {{}, VRAI, Depart_Train::Composition_Vide, 0, "vide"},
      {{1, 3}, VRAI, Depart_Train::Sans_Moteur, 0, "sans moteur"},
      {{1, 2}, VRAI, Depart_Train::Pret, 0, nullptr},
      {{4, 1}, VRAI, Depart_Train::Pret, -1, nullptr},
      {{4, 1}, FAUX, Depart_Train::Pret, 0, nullptr},
  };
  for (auto& c : cas) {
    compose(c.composition);
    App.Catenaire_Visible = c.catenaire_visible;
    const Depart_Train d = Prepare_Visualisation();
    EXPECT_EQ(d, c.attendu);
    EXPECT_EQ(Texte_Depart(d), c.message ? c.message : "");
    if (c.message) continue;
    EXPECT_EQ(Train.Catenaire_Affichee, c.catenaire);
  }
}

TEST_F(Train_Test, DepartArretMarcheArriere) {
  ligne(9, 5);
  Reseau.Reseau_Voies[5].Aiguillage = 7;
  compose({2});
  ASSERT_EQ(Prepare_Visualisation(), Depart_Train::Pret);
  EXPECT_EQ(Reseau.Reseau_Voies[5].Aiguillage, 1);  // the user's choice
  auto& v = Train.Train_Vehicules;
  // The head on route 1 of the origin piece, the train behind it.
  EXPECT_EQ(v[0].Voie, 5);
  EXPECT_EQ(v[0].Distance, 0);
  EXPECT_EQ(v.back().Voie, 2);  // 2400 behind: x -2400
  EXPECT_NEAR(v.back().Distance, 600, 1e-3);
  for (size_t i = 1; i < v.size(); ++i) {
    EXPECT_EQ(v[i].Sens, 1);
    EXPECT_NEAR(corde(i), v[i].Ecart, 1e-3) << i;  // straight: no correction
  }
  // Speed 0: nothing moves.
  EXPECT_EQ(Avance_Train(0), -1);
  EXPECT_EQ(v[0].Voie, 5);
  EXPECT_EQ(v[0].Distance, 0);

  EXPECT_EQ(Avance_Train(500), -1);
  EXPECT_NEAR(v[0].Distance, 500, 1e-3);
  EXPECT_NEAR(point(0).x - point(v.size() - 1).x, 2400, 1e-2);

  // Backwards: the tail leads, the head follows.
  EXPECT_EQ(Avance_Train(-700), -1);
  EXPECT_EQ(v[0].Voie, 4);
  EXPECT_NEAR(v[0].Distance, 800, 1e-3);
  EXPECT_EQ(v[0].Sens, 1);
  EXPECT_NEAR(point(0).x - point(v.size() - 1).x, 2400, 1e-2);

  // Against the open end of the line: the leader stops where it entered the last
  // piece, and the train stands behind it.
  EXPECT_EQ(Avance_Train(-5000), 0);
  EXPECT_EQ(v.back().Voie, 1);
  EXPECT_NEAR(v.back().Distance, 1000, 1e-3);
  EXPECT_EQ(v[0].Voie, 4);
  EXPECT_NEAR(v[0].Distance, 400, 1e-2);
  // The leader keeps the place it had before the move that found the open end, so a
  // smaller move still goes on, and a move beyond the end stops again.
  EXPECT_EQ(Avance_Train(-20), -1);
  EXPECT_NEAR(v.back().Distance, 980, 1e-3);
  EXPECT_EQ(Avance_Train(-1000), 0);
  EXPECT_NEAR(v.back().Distance, 980, 1e-3);
  EXPECT_NEAR(v[0].Distance, 380, 1e-2);
}

TEST_F(Train_Test, SensInverse) {
  ligne(9, 5);
  App.Sens_Inverse = VRAI;
  compose({2});
  ASSERT_EQ(Prepare_Visualisation(), Depart_Train::Pret);
  auto& v = Train.Train_Vehicules;
  EXPECT_EQ(v[0].Sens, -1);
  EXPECT_EQ(v[1].Voie, 5);
  EXPECT_NEAR(v[1].Distance, 350, 1e-3);  // towards the route's finish end
  EXPECT_EQ(v[1].Sens, -1);
}

// On a curve the second axle is carried on until its straight-line distance comes
// near the spacing, in one step.
TEST_F(Train_Test, CorrectionDeCordeEnCourbe) {
  for (int i = 0; i < 12; ++i) {
    ElementVoie c;
    c.Modele = C360;
    Reseau.Reseau_Voies.push_back(c);
  }
  for (int16_t i = 1; i <= 12; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i % 12 + 1), 0);
  Calcule_Reseau();
  compose({5});  // two axles 400 apart
  ASSERT_EQ(Prepare_Visualisation(), Depart_Train::Pret);
  // The arc of 400 has a chord of 379.8; one correction brings it to 396.8.
  EXPECT_NEAR(corde(2), 396.8, 0.2);
  EXPECT_NEAR(corde(1), 50, 0.1);  // within 1 of the spacing: left alone
}
