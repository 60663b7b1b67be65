#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/ClassDirectX.h"
#include "engine/Construit_MeshBuilder.h"
#include "engine/MeshBuilder.h"
#include "engine/gl/Rendu_GL.h"
#include "engine/gl/Surface_Dessin.h"
#include "support/Interface_Test.h"

namespace {

constexpr float Rad = 3.1415927f / 180.0f;
constexpr uint32_t Fond = 0xFF0000FF;  // blue background

struct Surface_Test : Surface_Dessin {
  int affichages = 0;
  QImage derniere;
  void Affiche(const QImage& im) override {
    ++affichages;
    derniere = im;
  }
};

class Rendu : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Installe_Rendu_GL()) << "no OpenGL 3.3 context"; }

  // A context of w x h pixels whose camera looks straight down from (0, 10, 0), +z
  // up on the picture, orthographic with the given field.
  std::unique_ptr<ClassDirectX> Contexte(int w, int h, float champ, Surface_Dessin* s = nullptr,
                                         int mode = 1) {
    auto dx = std::make_unique<ClassDirectX>();
    dx->Create_3DRM(s, int16_t(w), int16_t(h), mode);
    dx->dxScene->SetSceneBackground(Fond);
    Camera(*dx, {0, 10, 0}, {0, -1, 0}, {0, 0, 1});
    dx->dxViewport->SetProjection(Projection_Orthographic);
    dx->dxViewport->SetFront(0.01f);
    dx->dxViewport->SetBack(100);
    dx->dxViewport->SetField(champ);
    return dx;
  }
  static void Camera(ClassDirectX& dx, Vecteur p, Vecteur dir, Vecteur haut) {
    dx.dxCamera->SetPosition(dx.dxScene.get(), p.x, p.y, p.z);
    dx.dxCamera->SetOrientation(dx.dxScene.get(), dir, haut);
  }
  static Image_ARGB Dessine(ClassDirectX& dx) {
    dx.Render(0);
    return dx.Lit_Pixels();
  }
};

// A flat horizontal quadrangle seen from above (clockwise from above).
std::shared_ptr<MeshBuilder> Plaque(float x0, float z0, float x1, float z1, uint32_t couleur, float y = 0,
                                    std::shared_ptr<Texture> t = nullptr) {
  Initialise_MeshBuilder();
  Ajoute_Quadrangle({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, t ? 0 : -1, couleur);
  auto b = std::make_shared<MeshBuilder>();
  Construit_MeshBuilder(*b, {t});
  return b;
}

bool Proche(uint32_t a, uint32_t b, int tol = 3) {
  for (int s : {0, 8, 16}) {
    int d = int((a >> s) & 255) - int((b >> s) & 255);
    if (std::abs(d) > tol) return false;
  }
  return true;
}

}  // namespace

TEST_F(Rendu, UnQuadTombeOuLaCameraLeDit) {
  auto dx = Contexte(100, 100, 1);
  auto f = dx->dxD3Drm->CreateFrame(dx->dxScene);
  f->AddVisual(Plaque(0.2f, 0.2f, 0.8f, 0.8f, 0xFFFF0000));
  Image_ARGB im = Dessine(*dx);
  ASSERT_EQ(im.Largeur, 100);
  // x to the right, z upwards: the quad lies in the upper right quarter.
  EXPECT_EQ(im(75, 25), 0xFFFF0000u);
  EXPECT_EQ(im(25, 75), Fond);
  EXPECT_EQ(im(25, 25), Fond);
  EXPECT_EQ(im(75, 75), Fond);
  // A frame turned by 90 degrees about y carries its +x along -z: downwards.
  f->DeleteVisual(f->GetVisuals()[0]);
  f->AddVisual(Plaque(0.2f, -0.1f, 0.8f, 0.1f, 0xFF00FF00));
  f->AddRotation(Combine_Before, {0, 1, 0}, 90 * Rad);
  im = Dessine(*dx);
  EXPECT_EQ(im(50, 75), 0xFF00FF00u);
  EXPECT_EQ(im(75, 50), Fond);
  EXPECT_EQ(im(50, 25), Fond);
  // Seen from below, the same face is not drawn.
  Camera(*dx, {0, -10, 0}, {0, 1, 0}, {0, 0, 1});
  im = Dessine(*dx);
  EXPECT_EQ(im(50, 75), Fond);
  EXPECT_EQ(im(50, 25), Fond);
  EXPECT_GT(Statistiques_Dernier_Rendu().Appels_Dessin, 0);
}

TEST_F(Rendu, ChampOrthographiqueSurLePlusPetitCote) {
  auto dx = Contexte(200, 100, 2);
  auto f = dx->dxD3Drm->CreateFrame(dx->dxScene);
  auto plein = Plaque(-4, -2, 4, 2, 0xFFFFFF00);
  f->AddVisual(plein);
  Image_ARGB im = Dessine(*dx);
  for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}, {100, 50}})
    EXPECT_EQ(im(x, y), 0xFFFFFF00u);
  f->DeleteVisual(plein);
  f->AddVisual(Plaque(-4, -1.9f, 4, 1.9f, 0xFFFFFF00));
  im = Dessine(*dx);
  EXPECT_EQ(im(100, 0), Fond);
  EXPECT_EQ(im(100, 99), Fond);
  EXPECT_EQ(im(0, 50), 0xFFFFFF00u);
  EXPECT_EQ(im(199, 50), 0xFFFFFF00u);
}

TEST_F(Rendu, TransparenceDecaleEtMelange) {
  auto dx = Contexte(100, 100, 1);
  // Left half black (transparent), right half white.
  Image_ARGB image(2, 1, 0xFF000000);
  image(1, 0) = 0xFFFFFFFF;
  auto t = dx->dxD3Drm->CreateTextureFromSurface(image);
  t->SetDecalTransparency(true);
  auto f = dx->dxD3Drm->CreateFrame(dx->dxScene);
  f->AddVisual(Plaque(-1, -1, 1, 1, 0xFFFFFFFF, 0, t));
  Image_ARGB im = Dessine(*dx);
  EXPECT_EQ(im(25, 50), Fond);
  EXPECT_EQ(im(75, 50), 0xFFFFFFFFu);
  t->SetDecalTransparency(false);
  im = Dessine(*dx);
  EXPECT_EQ(im(25, 50), 0xFF000000u);

  // A half-transparent white face over an opaque red one blends; drawn after it
  // whatever the order of the frames.
  auto g = Contexte(100, 100, 1);
  auto haut = g->dxD3Drm->CreateFrame(g->dxScene);
  haut->AddVisual(Plaque(-1, -1, 0.5f, 1, 0x80FFFFFF, 1));
  auto bas = g->dxD3Drm->CreateFrame(g->dxScene);
  bas->AddVisual(Plaque(-0.5f, -1, 1, 1, 0xFFFF0000));
  im = Dessine(*g);
  EXPECT_TRUE(Proche(im(50, 50), 0xFFFF8080)) << std::hex << im(50, 50);
  EXPECT_TRUE(Proche(im(10, 50), 0xFF8080FF)) << std::hex << im(10, 50);  // over the background
  EXPECT_EQ(im(90, 50), 0xFFFF0000u);
}

TEST_F(Rendu, FilDeFerNeDessineQueLesAretes) {
  auto dx = Contexte(100, 100, 1);
  auto f = dx->dxD3Drm->CreateFrame(dx->dxScene);
  f->AddVisual(Plaque(-0.5f, -0.5f, 0.5f, 0.5f, 0xFFFFFFFF));
  dx->dxDevice->SetQuality(Qualite_Fil_De_Fer);
  Image_ARGB im = Dessine(*dx);
  EXPECT_EQ(im(50, 50), Fond);
  // The left edge at x = -0.5 crosses the middle row near pixel 25.
  bool arete = false;
  for (int x = 22; x <= 28; ++x) arete = arete || im(x, 50) == 0xFFFFFFFFu;
  EXPECT_TRUE(arete);
  EXPECT_EQ(im(10, 50), Fond);
  // No diagonal across the quadrangle.
  EXPECT_EQ(im(40, 40), Fond);
  EXPECT_EQ(im(60, 40), Fond);
  dx->dxDevice->SetQuality(Qualite_Solide);
  EXPECT_EQ(Dessine(*dx)(50, 50), 0xFFFFFFFFu);
}

TEST_F(Rendu, PresentationSelonLeMode) {
  Surface_Test s0, s1;
  auto dx0 = Contexte(40, 30, 1, &s0, 0);
  auto dx1 = Contexte(40, 30, 1, &s1, 1);
  dx0->Render(0);
  EXPECT_EQ(s0.affichages, 1);
  EXPECT_EQ(s0.derniere.size(), QSize(40, 30));
  dx0->Render(-1);  // nothing in mode 0
  EXPECT_EQ(s0.affichages, 1);
  dx1->Render(0);
  EXPECT_EQ(s1.affichages, 0);
  dx1->Render(-1);
  dx1->Render(-1);
  EXPECT_EQ(s1.affichages, 2);
  EXPECT_EQ(s1.derniere.pixel(5, 5), Fond);
}

TEST_F(Rendu, DeuxContextesMontrentLeMemeMeshEtLaMemeTexture) {
  auto a = Contexte(64, 64, 1);
  auto b = Contexte(32, 32, 1);
  Image_ARGB image(2, 2, 0xFF00FF00);
  image(0, 0) = 0xFFFF0000;
  auto t = a->dxD3Drm->CreateTextureFromSurface(image);
  auto mesh = Plaque(-1, -1, 1, 1, 0xFFFFFFFF, 0, t);
  a->dxD3Drm->CreateFrame(a->dxScene)->AddVisual(mesh);
  b->dxD3Drm->CreateFrame(b->dxScene)->AddVisual(mesh);
  Image_ARGB ia = Dessine(*a), ib = Dessine(*b);
  // Top-left of the picture is texel (0, 0) in both.
  EXPECT_EQ(ia(5, 5), 0xFFFF0000u);
  EXPECT_EQ(ib(3, 3), 0xFFFF0000u);
  EXPECT_EQ(ia(50, 50), 0xFF00FF00u);
  EXPECT_EQ(ib(25, 25), 0xFF00FF00u);
  // A change to the builder is seen by both.
  mesh->SetColor(0xFF000000);
  EXPECT_EQ(Dessine(*a)(50, 50), 0xFF000000u);
  EXPECT_EQ(Dessine(*b)(25, 25), 0xFF000000u);
}

TEST_F(Rendu, BrouillardEtLumieres) {
  auto dx = Contexte(50, 50, 1);
  dx->dxDevice->SetQuality(Qualite_Solide);
  dx->dxViewport->SetProjection(Projection_Perspective);
  dx->dxViewport->SetFront(1);
  dx->dxViewport->SetField(0.5f);
  dx->dxD3Drm->CreateFrame(dx->dxScene)->AddVisual(Plaque(-10, -10, 10, 10, 0xFFFF0000));
  EXPECT_EQ(Dessine(*dx)(25, 25), 0xFFFF0000u);
  // The plate is 10 away; fog from 0 to 20 makes it half white.
  dx->dxScene->SetSceneFogEnable(true);
  dx->dxScene->SetSceneFogParams(0, 20, 1);
  EXPECT_TRUE(Proche(Dessine(*dx)(25, 25), 0xFFFF8080, 4)) << std::hex << Dessine(*dx)(25, 25);
  dx->dxScene->SetSceneFogEnable(false);
  // Half the ambient light halves the colour; a white point light above adds the rest.
  dx->dxAmbientLight->SetColorRGB(0.5f, 0.5f, 0.5f);
  EXPECT_TRUE(Proche(Dessine(*dx)(25, 25), 0xFF800000, 2));
  dx->dxLight->SetColorRGB(1, 1, 1);
  EXPECT_EQ(Dessine(*dx)(25, 25), 0xFFFF0000u);
  // Lights and fog together, then the light black again: as ambient light alone.
  dx->dxScene->SetSceneFogEnable(true);
  EXPECT_TRUE(Proche(Dessine(*dx)(25, 25), 0xFFFF8080, 4)) << std::hex << Dessine(*dx)(25, 25);
  dx->dxScene->SetSceneFogEnable(false);
  dx->dxLight->SetColorRGB(0, 0, 0);
  EXPECT_TRUE(Proche(Dessine(*dx)(25, 25), 0xFF800000, 2));
}

// Plain and textured faces in turns, in frames placed apart, drawn alone, as one mesh
// for all its moving frames or merged as still: every face keeps its frame's place and
// the scene's light, whether it samples a texture or not.
TEST_F(Rendu, FacesUniesEtTextureesGardentLeurPlaceEtLaLumiere) {
  struct Cas {
    const char* nom;
    bool fixes, partage;
  };
  for (const Cas& c : {Cas{"alone", false, false}, Cas{"shared", false, true}, Cas{"still", true, false}}) {
    SCOPED_TRACE(c.nom);
    auto dx = Contexte(100, 100, 1);
    dx->dxAmbientLight->SetColorRGB(0.5f, 0.5f, 0.5f);
    auto t = dx->dxD3Drm->CreateTextureFromSurface(Image_ARGB(1, 1, 0xFFFFFFFF));
    // The same white, with a colour key it does not have (another program).
    auto cle = dx->dxD3Drm->CreateTextureFromSurface(Image_ARGB(1, 1, 0xFFFFFFFF));
    cle->SetDecalTransparency(true);
    // Textured below, plain green above.
    auto deux = [&](const std::shared_ptr<Texture>& texture) {
      Initialise_MeshBuilder();
      Ajoute_Quadrangle({-0.2f, 0, -0.9f}, {-0.2f, 0, -0.1f}, {0.2f, 0, -0.1f}, {0.2f, 0, -0.9f}, 0,
                        0xFFFFFFFF);
      Ajoute_Quadrangle({-0.2f, 0, 0.1f}, {-0.2f, 0, 0.9f}, {0.2f, 0, 0.9f}, {0.2f, 0, 0.1f}, -1, 0xFF00FF00);
      auto b = std::make_shared<MeshBuilder>();
      Construit_MeshBuilder(*b, {texture});
      return b;
    };
    auto commun = deux(t);
    for (float x : {-0.6f, 0.6f}) {
      auto f = dx->dxD3Drm->CreateFrame(dx->dxScene);
      f->SetPosition(dx->dxScene.get(), x, 0, 0);
      f->SetStill(c.fixes);
      f->AddVisual(c.partage ? commun : deux(x < 0 ? cle : t));
    }
    dx->dxD3Drm->CreateFrame(dx->dxScene)->AddVisual(Plaque(-0.1f, -0.1f, 0.1f, 0.1f, 0xFFFF0000));
    const Image_ARGB im = Dessine(*dx);
    for (int x : {20, 80}) {
      EXPECT_TRUE(Proche(im(x, 75), 0xFF808080, 1)) << x << " " << std::hex << im(x, 75);
      EXPECT_TRUE(Proche(im(x, 25), 0xFF008000, 1)) << x << " " << std::hex << im(x, 25);
    }
    EXPECT_TRUE(Proche(im(50, 50), 0xFF800000, 1)) << std::hex << im(50, 50);
    for (auto [x, y] : {std::pair{50, 25}, {50, 75}, {5, 50}, {95, 50}})
      EXPECT_EQ(im(x, y), Fond) << x << "," << y;
  }
}

// A visual in parts whose stand-in has the same parts: each part the camera sees is
// drawn in full or through the stand-in's part by its own size on screen, and a part
// out of view not at all. Here a near plate in full (red), a far one through its
// stand-in (green), a third out of view; in full detail both in full.
TEST_F(Rendu, UnVisuelEnPartiesPrendLeRemplacantPartieParPartie) {
  auto dx = Contexte(100, 100, 0.5f);
  dx->dxViewport->SetProjection(Projection_Perspective);
  dx->dxViewport->SetFront(1);
  dx->dxViewport->SetBack(200);
  struct Plaque_Partie {
    float x0, z0, x1, z1, y;
  };
  const Plaque_Partie plaques[3] = {{-0.8f, -0.3f, -0.2f, 0.3f, 8}, {25, -5, 35, 5, -90}, {50, -1, 51, 1, 8}};
  constexpr int Cotes = 4;  // each plate of 4 x 4 faces in full
  auto visuel = [&](int cotes, uint32_t couleur) {
    Initialise_MeshBuilder();
    std::vector<int32_t> parties;
    for (const auto& p : plaques) {
      parties.push_back(Construit_MB.Derniere_Face + 1);
      const float dx_ = (p.x1 - p.x0) / float(cotes), dz = (p.z1 - p.z0) / float(cotes);
      for (int i = 0; i < cotes; ++i)
        for (int j = 0; j < cotes; ++j) {
          const float x = p.x0 + dx_ * float(i), z = p.z0 + dz * float(j);
          Ajoute_Quadrangle({x, p.y, z}, {x, p.y, z + dz}, {x + dx_, p.y, z + dz}, {x + dx_, p.y, z}, -1,
                            couleur);
        }
    }
    auto b = std::make_shared<MeshBuilder>();
    Construit_MeshBuilder(*b, {});
    b->SetParties(parties);
    return b;
  };
  auto plein = visuel(Cotes, 0xFFFF0000);
  plein->SetSimple(visuel(1, 0xFF00FF00), 5);
  dx->dxD3Drm->CreateFrame(dx->dxScene)->AddVisual(plein);
  for (bool detail : {true, false}) {
    SCOPED_TRACE(detail);
    Detail_Reduit_GL(detail);
    const Image_ARGB im = Dessine(*dx);
    EXPECT_EQ(im(30, 50), 0xFFFF0000u);
    EXPECT_EQ(im(80, 50), detail ? 0xFF00FF00u : 0xFFFF0000u);
    EXPECT_EQ(im(5, 50), Fond);
    EXPECT_EQ(Statistiques_Dernier_Rendu().Triangles, 2 * Cotes * Cotes + (detail ? 2 : 2 * Cotes * Cotes));
  }
  Detail_Reduit_GL(true);
}

// A stand-in may have its own for farther still: each visual is drawn in full near
// (red), through its stand-in farther (green) and through the stand-in's own farthest
// (yellow), each by its own size on screen, alone or merged in one cell; in full detail
// all in full.
TEST_F(Rendu, UnRemplacantAUnRemplacantPourPlusLoin) {
  struct Plaque_Loin {
    float x, y, cote;
  };
  // Seen 2, 20 and 100 units away: about 42, 14 and 6 pixels of diagonal.
  const Plaque_Loin plaques[3] = {{-0.5f, 8, 0.6f}, {0, -10, 2}, {25, -90, 4}};
  for (bool fixes : {false, true}) {
    SCOPED_TRACE(fixes);
    auto dx = Contexte(100, 100, 0.5f);
    dx->dxViewport->SetProjection(Projection_Perspective);
    dx->dxViewport->SetFront(1);
    dx->dxViewport->SetBack(200);
    for (const auto& p : plaques) {
      auto plaque = [&](int cotes, uint32_t couleur) {
        Initialise_MeshBuilder();
        const float d = p.cote / float(cotes), x0 = p.x - p.cote / 2, z0 = -p.cote / 2;
        for (int i = 0; i < cotes; ++i)
          for (int j = 0; j < cotes; ++j) {
            const float x = x0 + d * float(i), z = z0 + d * float(j);
            Ajoute_Quadrangle({x, p.y, z}, {x, p.y, z + d}, {x + d, p.y, z + d}, {x + d, p.y, z}, -1,
                              couleur);
          }
        auto b = std::make_shared<MeshBuilder>();
        Construit_MeshBuilder(*b, {});
        return b;
      };
      auto plein = plaque(4, 0xFFFF0000), simple = plaque(2, 0xFF00FF00);
      simple->SetSimple(plaque(1, 0xFFFFFF00), 10);  // under 12.8 pixels
      plein->SetSimple(simple, 5);                   // under 25.6 pixels
      auto f = dx->dxD3Drm->CreateFrame(dx->dxScene);
      f->SetStill(fixes);
      f->AddVisual(plein);
    }
    for (bool detail : {true, false}) {
      SCOPED_TRACE(detail);
      Detail_Reduit_GL(detail);
      const Image_ARGB im = Dessine(*dx);
      EXPECT_EQ(im(25, 50), 0xFFFF0000u);
      EXPECT_EQ(im(50, 50), detail ? 0xFF00FF00u : 0xFFFF0000u);
      EXPECT_EQ(im(75, 50), detail ? 0xFFFFFF00u : 0xFFFF0000u);
      EXPECT_EQ(Statistiques_Dernier_Rendu().Triangles, detail ? 32 + 8 + 2 : 3 * 32);
    }
    Detail_Reduit_GL(true);
  }
}

TEST_F(Rendu, FacesVuesDuCoteOuEllesTournentDansLeSensHoraire) {
  // The vertex orders that the wire, the plan planes and the ground rely on: each
  // face must be drawn from outside and not from inside.
  struct Cas {
    const char* nom;
    std::array<Vecteur, 4> p;
    Vecteur dehors;  // direction from the face to the side it is seen from
  };
  float x0 = -1, x1 = 1, z0 = -1, z1 = 1, w = 0.5f;
  Vecteur T0{x0, 1, w}, T1{x1, 1, w}, T2{x1, 1, -w}, T3{x0, 1, -w};  // 61 and 60 in the program
  Vecteur B0{x0, 0, w}, B1{x1, 0, w}, B2{x1, 0, -w}, B3{x0, 0, -w};
  std::vector<Cas> cas = {
      {"plan plane", {{{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}}}, {0, 1, 0}},
      {"wire top", {T0, T1, T2, T3}, {0, 1, 0}},
      {"wire bottom", {B0, B3, B2, B1}, {0, -1, 0}},
      {"wire side -z", {T3, T2, B2, B3}, {0, 0, -1}},
      {"wire side +z", {T1, T0, B0, B1}, {0, 0, 1}},
  };
  // The ground is given in the ground frame's axes (scene x, scene z, -height).
  std::vector<Cas> sol = {
      {"ground", {{{x0, z1, 0}, {x1, z1, 0}, {x1, z0, 0}, {x0, z0, 0}}}, {0, 1, 0}},
      {"skirt z1", {{{x0, z1, 0}, {x0, z1, 0.5f}, {x1, z1, 0.5f}, {x1, z1, 0}}}, {0, 0, 1}},
      {"skirt z0", {{{x0, z0, 0}, {x1, z0, 0}, {x1, z0, 0.5f}, {x0, z0, 0.5f}}}, {0, 0, -1}},
      {"skirt x0", {{{x0, z1, 0}, {x0, z0, 0}, {x0, z0, 0.5f}, {x0, z1, 0.5f}}}, {-1, 0, 0}},
      {"skirt x1", {{{x1, z1, 0}, {x1, z1, 0.5f}, {x1, z0, 0.5f}, {x1, z0, 0}}}, {1, 0, 0}},
  };
  auto dx = Contexte(50, 50, 3);
  auto essaie = [&](const Cas& c, bool au_sol) {
    auto f = dx->dxD3Drm->CreateFrame(dx->dxScene);
    if (au_sol) f->SetOrientation(dx->dxScene.get(), {0, -1, 0}, {0, 0, 1});
    Initialise_MeshBuilder();
    Ajoute_Quadrangle(c.p[0], c.p[1], c.p[2], c.p[3], -1, 0xFFFFFFFF);
    auto b = std::make_shared<MeshBuilder>();
    Construit_MeshBuilder(*b, {});
    f->AddVisual(b);
    Vecteur centre = f->Transform((c.p[0] + c.p[1] + c.p[2] + c.p[3]) * 0.25f);
    for (float sens : {1.0f, -1.0f}) {
      Vecteur d = c.dehors * sens;
      Vecteur haut = std::fabs(d.y) > 0.5f ? Vecteur{0, 0, 1} : Vecteur{0, 1, 0};
      Camera(*dx, centre + d * 10, d * -1, haut);
      uint32_t px = Dessine(*dx)(25, 25);
      EXPECT_EQ(px == 0xFFFFFFFFu, sens > 0) << c.nom << (sens > 0 ? " from outside" : " from inside");
    }
    dx->dxScene->DeleteChild(f);
  };
  for (const auto& c : cas) essaie(c, false);
  for (const auto& c : sol) essaie(c, true);
}

TEST_F(Rendu, UneErreurDeRenduEstRendueAAppelant) {
  Interface_Test ui;
  ClassDirectX dx;
  const auto erreur = dx.Render(0);  // no device yet
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Code, 91);
  EXPECT_TRUE(ui.messages.empty());
  dx.Create_3DRM(nullptr, 8, 8, 0);
  EXPECT_FALSE(dx.Render(0));
}

TEST_F(Rendu, EnumerationDesDevices) {
  ClassDirectX dx;
  ASSERT_FALSE(dx.dxEnum.empty());
  const auto& d = dx.dxEnum.back();
  EXPECT_FALSE(d.Nom.empty());
  EXPECT_NE(d.Identifiant.find("IID_IDirect3D"), std::string::npos);
  EXPECT_GE(dx.TextureMaxWidth, 1024);
  EXPECT_EQ(dx.VideoDriver, int16_t(dx.dxEnum.size()));
}
