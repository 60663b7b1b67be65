// The ground of the oval sample layout seen from straight above, drawn through OpenGL:
// a dark-green plane in editing mode, the grass in viewing mode, and with relief the
// cells away from the track lighter than those under it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Reseau.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "sound/Son.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"

namespace {

constexpr int Cote = 240;  // pixels of the picture's side
constexpr uint32_t Fond = 0xFF0000FF;

struct Teinte {
  double r = 0, g = 0, b = 0;
  double Clarte() const { return (r + g + b) / 3; }
};
Teinte Teinte_De(uint32_t p) { return {double((p >> 16) & 255), double((p >> 8) & 255), double(p & 255)}; }

class Sol_Dessine : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Installe_Rendu_GL()) GTEST_SKIP() << "no OpenGL 3.3 context";
    ancien_ = std::filesystem::current_path();
    ASSERT_EQ(chdir(VORBEL_RUN_DIR), 0);
    Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
    ASSERT_TRUE(Charge_Rail(".\\Vorbel\\Voie H0.rail").Vide());
    Avis avis;
    Catalogues.Catalogue_Wagons = Lit_Fichier_Wagons(avis);
    Charge_Decors();
    // Only the ground is drawn: the decors keep their boxes, not their meshes.
    for (auto& d : Catalogues.Catalogue_Decors) d.Mesh_Objet = std::make_shared<MeshBuilder>();
    Objets_Fixes.Texture_Verdure = DirectX_Partage().Load_Texture(".\\Vorbel\\Textures\\Verdure.bmp");
    ASSERT_TRUE(Reseau_Charge(".\\Vorbel\\Reseaux\\Ovale.res"));
    ASSERT_TRUE(Frame_Sol());
    ASSERT_GT(Reseau.Reseau_Voies.size(), 10u);

    auto& dx = DirectX_Partage();
    dx.Create_3DRM(nullptr, Cote, Cote, 1);
    dx.dxScene->SetSceneBackground(Fond);
    // Straight down on the middle of the layout, +z upwards on the picture.
    cx_ = (Reseau.Reseau_Xmin + Reseau.Reseau_Xmax) / 200.0f;
    cz_ = (Reseau.Reseau_Zmin + Reseau.Reseau_Zmax) / 200.0f;
    champ_ =
        std::max(Reseau.Reseau_Xmax - Reseau.Reseau_Xmin, Reseau.Reseau_Zmax - Reseau.Reseau_Zmin) / 200.0f +
        2.5f;
    dx.dxCamera->SetPosition(dx.dxScene.get(), cx_, 20, cz_);
    dx.dxCamera->SetOrientation(dx.dxScene.get(), {0, -1, 0}, {0, 0, 1});
    dx.dxViewport->SetProjection(Projection_Orthographic);
    dx.dxViewport->SetFront(0.01f);
    dx.dxViewport->SetBack(100);
    dx.dxViewport->SetField(champ_);
  }
  void TearDown() override { std::filesystem::current_path(ancien_); }

  Image_ARGB Dessine() {
    DirectX_Partage().Render(0);
    return DirectX_Partage().Lit_Pixels();
  }
  // The pixel showing layout point (x, z).
  uint32_t Pixel(const Image_ARGB& im, float x, float z) const {
    int px = int(std::lround(Cote / 2.0 + (x / 100 - cx_) / champ_ * Cote / 2));
    int py = int(std::lround(Cote / 2.0 - (z / 100 - cz_) / champ_ * Cote / 2));
    return im(std::clamp(px, 0, Cote - 1), std::clamp(py, 0, Cote - 1));
  }
  // The centre of grid cell (i, j) of the last ground.
  static float Xc(int i) { return Sol.X0 + Sol.Taille_Case * (i + 0.5f); }
  static float Zc(int j) { return Sol.Z0 + Sol.Taille_Case * (j + 0.5f); }

  std::filesystem::path ancien_;
  float cx_ = 0, cz_ = 0, champ_ = 1;
  Interface_Test ui_;
};

TEST_F(Sol_Dessine, EnEditionUnPlanVertSombre) {
  Image_ARGB im = Dessine();
  const float x1 = Sol.X0 + 25.0f * (Sol.NX + 1), z1 = Sol.Z0 + 25.0f * (Sol.NZ + 1);
  for (float x = Sol.X0 + 10; x < x1 - 10; x += 37)
    for (float z = Sol.Z0 + 10; z < z1 - 10; z += 37)
      ASSERT_EQ(Pixel(im, x, z) & 0xFFFFFF, 0x004F00u) << x << "," << z;
  EXPECT_EQ(Pixel(im, Sol.X0 - 30, Sol.Z0 - 30) & 0xFFFFFF, Fond & 0xFFFFFF);
  EXPECT_EQ(Pixel(im, x1 + 30, z1 + 30) & 0xFFFFFF, Fond & 0xFFFFFF);
}

TEST_F(Sol_Dessine, EnVisualisationSansReliefLHerbe) {
  App.Elevation_Active = FAUX;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  Image_ARGB im = Dessine();
  Teinte somme;
  double min_g = 255, max_g = 0;
  int n = 0;
  for (int j = 1; j < Sol.NZ; j += 2)
    for (int i = 1; i < Sol.NX; i += 2) {
      Teinte t = Teinte_De(Pixel(im, Xc(i), Zc(j)));
      somme.r += t.r, somme.g += t.g, somme.b += t.b, ++n;
      min_g = std::min(min_g, t.g), max_g = std::max(max_g, t.g);
    }
  // Green grass, with the texture's own shades.
  EXPECT_GT(somme.g / n, 1.3 * somme.r / n);
  EXPECT_GT(somme.g / n, 1.3 * somme.b / n);
  EXPECT_GT(max_g - min_g, 10);
}

TEST_F(Sol_Dessine, AvecReliefLesCasesLoinDeLaVoieSontPlusClaires) {
  App.Elevation_Niveau = 7;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  Image_ARGB im = Dessine();
  double sous_voie = 0, loin = 0;
  int n_sous = 0, n_loin = 0;
  for (int j = 0; j <= Sol.NZ; ++j)
    for (int i = 0; i <= Sol.NX; ++i) {
      const double c = Teinte_De(Pixel(im, Xc(i), Zc(j))).Clarte();
      if (Case_Occupee(i, j)) {
        sous_voie += c, ++n_sous;
      } else if (std::min({Hauteur(i, j), Hauteur(i + 1, j), Hauteur(i, j + 1), Hauteur(i + 1, j + 1)}) >=
                 3) {
        loin += c, ++n_loin;
      }
    }
  ASSERT_GT(n_sous, 50);
  ASSERT_GT(n_loin, 20);
  EXPECT_GT(loin / n_loin, 1.3 * sous_voie / n_sous);
}

// Drawing flat neighbours as one face changes nothing that shows.
TEST_F(Sol_Dessine, LesCasesFusionneesDonnentLaMemeImage) {
  // In full detail: a square of merged faces may keep them in place of its stand-in.
  Detail_Reduit_GL(false);
  Sol.Fusion_Cases = false;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  const int32_t faces = Sol.Faces_Sol;
  Image_ARGB a = Dessine();
  Change_Mode_Scene(Mode_De_Saisie::Edition);
  Sol.Fusion_Cases = true;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  EXPECT_LT(Sol.Faces_Sol, faces);
  Image_ARGB b = Dessine();
  int differents = 0;
  for (size_t p = 0; p < a.Pixels.size(); ++p) {
    Teinte s = Teinte_De(a.Pixels[p]), t = Teinte_De(b.Pixels[p]);
    if (std::fabs(s.r - t.r) > 2 || std::fabs(s.g - t.g) > 2 || std::fabs(s.b - t.b) > 2) ++differents;
  }
  EXPECT_LT(differents, int(a.Pixels.size() / 1000)) << differents;
}

}  // namespace
