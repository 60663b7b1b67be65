// The state every view test starts from: fresh globals, a scripted windowing
// interface, a clock the test moves by hand, the shared rendering context bound to no
// window (it places cameras and projects, and draws nothing) and a silent sound mixer.
#pragma once

#include <gtest/gtest.h>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Selection_Vue.h"
#include "engine/ClassDirectX.h"
#include "layout/Reseau.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "sound/Son.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"
#include "view/Boucle.h"
#include "view/Cameras.h"

struct Horloge_Test {
  // The counter's value; every reading moves it on by Pas.
  static inline uint32_t Maintenant = 0;
  static inline uint32_t Pas = 0;
  static uint32_t Lit() {
    const uint32_t t = Maintenant;
    Maintenant += Pas;
    return t;
  }
};

class Fixture_Vue : public ::testing::Test {
 protected:
  void SetUp() override {
    Compteur_Ms = Horloge_Test::Lit;
    Horloge_Test::Maintenant = 1000;
    Horloge_Test::Pas = 0;
    Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
    DirectX_Partage().Create_3DRM(nullptr, 640, 480, 1);
  }

  ClassDirectX& dx() { return DirectX_Partage(); }
  Frame& camera() { return *dx().dxCamera; }
  Vecteur position_camera() { return camera().GetPosition(dx().dxScene.get()); }
  Vecteur direction_camera() {
    Vecteur d, h;
    camera().GetOrientation(dx().dxScene.get(), d, h);
    return d;
  }
  Vecteur haut_camera() {
    Vecteur d, h;
    camera().GetOrientation(dx().dxScene.get(), d, h);
    return h;
  }

  Etat_Neuf neuf;
  Interface_Test ui;
};

#define EXPECT_VECTEUR(v, ex, ey, ez)    \
  do {                                   \
    const Vecteur v_ = (v);              \
    EXPECT_NEAR(v_.x, (ex), 1e-4) << #v; \
    EXPECT_NEAR(v_.y, (ey), 1e-4) << #v; \
    EXPECT_NEAR(v_.z, (ez), 1e-4) << #v; \
  } while (0)
