#include <gtest/gtest.h>

#include <cmath>

#include "config/Catalogues.h"
#include "engine/Moteur.h"
#include "scene/ClassWagon.h"
#include "scene/Objets_Fixes.h"
#include "support/Boite_Test.h"
#include "support/Etat_Neuf.h"

namespace {

constexpr float Pas = 0.19634955f;

ModeleWagon Type(float a, float b, float e, float longueur, bool bogie) {
  ModeleWagon w;
  w.Empattement_A = a, w.Empattement_B = b, w.Entraxe = e, w.Longueur_Wagon = longueur;
  w.Mesh_Caisse = Boite_Pleine({-0.2f, 0, -18}, {0.2f, 0.5f, 3}, 0xFFFF0000);
  if (bogie) {
    w.Fichier_Bogie = ".\\Vorbel\\Textures\\Bogie.wall";
    w.Mesh_Bogie = Boite_Pleine({-0.1f, 0, -0.1f}, {0.1f, 0.05f, 0.1f}, 0xFF00FF00);
  }
  return w;
}

struct Apercu_Wagon : Etat_Neuf, ::testing::Test {
  void SetUp() override {
    Objets_Fixes.Mesh_Roue = Boite_Pleine({-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}, 0xFF404040);
    Objets_Fixes.Mesh_Attele = Boite_Pleine({0, 0, 0}, {0.05f, 0.05f, 0.05f}, 0xFF808080);
    // 1: bogies 200/1500/2400; 2: two axles; 3: bogie file, single rear axle; 4: no bogie file.
    for (auto w : {Type(200, 200, 1500, 2400, true), Type(0, 0, 100, 160, false),
                   Type(200, 0, 1500, 2400, true), Type(200, 200, 1500, 2400, false)})
      Catalogues.Catalogue_Wagons.push_back(w);
  }
  static Vecteur Dans_Scene(ClassWagon& w, const std::shared_ptr<Frame>& f) {
    return f->GetPosition(w.DirectX().dxScene.get());
  }
  static bool Dans_La_Scene(ClassWagon& w, const std::shared_ptr<Frame>& f) {
    return f->GetParent() == w.DirectX().dxScene;
  }
};

void Proche(Vecteur p, Vecteur attendu, const char* quoi) {
  EXPECT_NEAR(p.x, attendu.x, 1e-4) << quoi;
  EXPECT_NEAR(p.y, attendu.y, 1e-4) << quoi;
  EXPECT_NEAR(p.z, attendu.z, 1e-4) << quoi;
}

}  // namespace

TEST_F(Apercu_Wagon, TypeABogies) {
  ClassWagon w;
  for (auto& r : w.Roues_Apercu) EXPECT_EQ(r->GetVisuals().size(), 1u);
  w.Monte(1);
  const float zr[4] = {1, -1, -16, -14};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Dans_La_Scene(w, w.Roues_Apercu[i])) << i;
    Proche(Dans_Scene(w, w.Roues_Apercu[i]), {0, -0.2f, zr[i]}, "roue");
  }
  // Overhang 700: the couplers half of it beyond the outer axles, 0.1 above them.
  Proche(Dans_Scene(w, w.Atteles_Apercu[0]), {0, -0.1f, 4.5f}, "attelage avant");
  Proche(Dans_Scene(w, w.Atteles_Apercu[1]), {0, -0.1f, -19.5f}, "attelage arriere");
  Proche(Dans_Scene(w, w.Bogies_Apercu[0]), {0, -0.1f, 0}, "bogie avant");
  Proche(Dans_Scene(w, w.Bogies_Apercu[1]), {0, -0.1f, -15}, "bogie arriere");
  for (auto& b : w.Bogies_Apercu) EXPECT_EQ(b->GetVisuals().size(), 1u);
  // The wheel sets and the bogies lie across the track; the couplers face outwards.
  Vecteur dir, haut;
  w.Roues_Apercu[2]->GetOrientation(w.DirectX().dxScene.get(), dir, haut);
  Proche(dir, {1, 0, 0}, "essieu");
  w.Bogies_Apercu[1]->GetOrientation(w.DirectX().dxScene.get(), dir, haut);
  Proche(dir, {1, 0, 0}, "bogie");
  Proche(haut, {0, 1, 0}, "bogie");
  w.Atteles_Apercu[1]->GetOrientation(w.DirectX().dxScene.get(), dir, haut);
  Proche(dir, {-1, 0, 0}, "attelage");
  EXPECT_EQ(w.DirectX().dxScene->GetVisuals().size(), 1u);

  // Taken off again: the scene holds its camera only.
  w.Demonte(1);
  EXPECT_EQ(w.DirectX().dxScene->GetChildren().size(), 1u);
  EXPECT_TRUE(w.DirectX().dxScene->GetVisuals().empty());
  for (auto& b : w.Bogies_Apercu) EXPECT_TRUE(b->GetVisuals().empty());
  for (auto& r : w.Roues_Apercu) EXPECT_EQ(r->GetVisuals().size(), 1u);
}

TEST_F(Apercu_Wagon, DeuxEssieuxEtTypesSansBogie) {
  ClassWagon w;
  w.Monte(2);
  Proche(Dans_Scene(w, w.Roues_Apercu[0]), {0, -0.2f, 0}, "roue avant");
  Proche(Dans_Scene(w, w.Roues_Apercu[2]), {0, -0.2f, -1}, "roue arriere");
  EXPECT_FALSE(Dans_La_Scene(w, w.Roues_Apercu[1]));
  EXPECT_FALSE(Dans_La_Scene(w, w.Roues_Apercu[3]));
  Proche(Dans_Scene(w, w.Atteles_Apercu[0]), {0, -0.1f, 0.3f}, "attelage avant");
  Proche(Dans_Scene(w, w.Atteles_Apercu[1]), {0, -0.1f, -1.3f}, "attelage arriere");
  for (auto& b : w.Bogies_Apercu) EXPECT_FALSE(Dans_La_Scene(w, b));
  w.Demonte(2);

  // A bogie file but a single rear axle: the front bogie only.
  w.Monte(3);
  EXPECT_TRUE(Dans_La_Scene(w, w.Bogies_Apercu[0]));
  EXPECT_FALSE(Dans_La_Scene(w, w.Bogies_Apercu[1]));
  EXPECT_FALSE(Dans_La_Scene(w, w.Roues_Apercu[3]));
  w.Demonte(3);

  // No bogie file: every wheel set, no bogie.
  w.Monte(4);
  for (auto& r : w.Roues_Apercu) EXPECT_TRUE(Dans_La_Scene(w, r));
  for (auto& b : w.Bogies_Apercu) EXPECT_FALSE(Dans_La_Scene(w, b));
  w.Demonte(4);
  EXPECT_EQ(w.DirectX().dxScene->GetChildren().size(), 1u);
}

TEST_F(Apercu_Wagon, CameraEtTour) {
  ClassWagon w;
  w.Charge(nullptr, 160, 128);
  EXPECT_EQ(w.DirectX().dxScene->GetSceneBackground(), 0xFF000080u);
  EXPECT_FLOAT_EQ(w.DirectX().dxViewport->GetFront(), 0.01f);
  EXPECT_FLOAT_EQ(w.DirectX().dxViewport->GetBack(), 100);
  EXPECT_FLOAT_EQ(w.DirectX().dxViewport->GetField(), 0.005f);

  // Nothing to show: the camera one unit back from the origin, and the turn goes on.
  EXPECT_TRUE(w.Rafraichir(0).empty());
  Proche(w.DirectX().dxCamera->GetPosition(nullptr), {0, 0, -1}, "camera");
  EXPECT_FLOAT_EQ(w.Angle_Apercu, Pas);
  EXPECT_EQ(w.DirectX().dxScene->GetChildren().size(), 1u);

  // The body's box centre seen from 1.25 times its length (21), along the turned line.
  const Boite box = w.Monte(1);
  const Vecteur centre{0, 0.25f, -7.5f};
  w.Angle_Apercu = 3.1415927f / 2;
  w.Place_Camera(box);
  w.Demonte(1);
  const Vecteur c = w.DirectX().dxCamera->GetPosition(nullptr);
  EXPECT_NEAR(Longueur(c - centre), 26.25f, 1e-3);
  EXPECT_NEAR(c.y, centre.y, 1e-4);
  Vecteur dir, haut;
  w.DirectX().dxCamera->GetOrientation(nullptr, dir, haut);
  Proche(c + dir * 26.25f, centre, "visee");

  // One turn in 32 refreshes, back within a step of where it started.
  w.Angle_Apercu = 0;
  for (int k = 0; k < 32; ++k) EXPECT_TRUE(w.Rafraichir(k % 2 ? 1 : 2).empty()) << k;
  const float ecart = std::min(std::fabs(w.Angle_Apercu), std::fabs(6.2831855f - w.Angle_Apercu));
  EXPECT_LE(ecart, Pas);
  EXPECT_LT(w.Angle_Apercu, 6.2831855f);
}
