#include "engine/Moteur.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Vecteur.h"
#include "engine/ClassDirectX.h"
#include "support/Dossier_Temp.h"
#include "support/Interface_Test.h"

namespace {

constexpr float Rad = 3.1415927f / 180.0f;

void Proche(Vecteur a, Vecteur b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

std::shared_ptr<MeshBuilder> Quad(Vecteur a, Vecteur b, Vecteur c, Vecteur d, uint32_t couleur = 0xFFFFFFFF) {
  auto mb = std::make_shared<MeshBuilder>();
  auto f = mb->AddFaces({a, b, c, d}, {4, 0, 1, 2, 3, 0});
  f[0].SetColor(couleur);
  return mb;
}

}  // namespace

TEST(Frame, RotationVerticaleEstCelleDuProgramme) {
  Direct3DRM rm;
  auto scene = rm.CreateFrame(nullptr);
  auto piece = rm.CreateFrame(scene);
  for (float rot : {0.0f, 30.0f, 90.0f, 135.0f, -45.0f, 270.0f}) {
    // As a placed piece: position, orientation, then its rotation combined before.
    piece->SetPosition(scene.get(), 1.5f, 0.25f, -2);
    piece->SetOrientation(scene.get(), {0, 0, 1}, {0, 1, 0});
    piece->AddRotation(Combine_Before, {0, 1, 0}, rot * Rad);
    for (Vecteur p : {Vecteur{1, 0, 0}, Vecteur{1.68f, 0, 0.3f}, Vecteur{0, 0.5f, -2}}) {
      Proche(piece->Transform(p), Tourne_Vertical(p, rot * Rad) + Vecteur{1.5f, 0.25f, -2});
      Proche(VectorRotate(p, {0, 1, 0}, rot * Rad) * Longueur(p), Tourne_Vertical(p, rot * Rad));
    }
  }
  // Heading 90 turns +x to -z.
  piece->SetPosition(scene.get(), 0, 0, 0);
  piece->SetOrientation(scene.get(), {0, 0, 1}, {0, 1, 0});
  piece->AddRotation(Combine_Before, {0, 1, 0}, 90 * Rad);
  Proche(piece->Transform({1, 0, 0}), {0, 0, -1});
  Proche(VectorRotate({0, 0, 0}, {0, 1, 0}, 1), {0, 0, 0});
  Proche(VectorRotate({3, 0, 4}, {0, 1, 0}, 0), {0.6f, 0, 0.8f});
}

TEST(Frame, AvantApresEtReferences) {
  Direct3DRM rm;
  auto scene = rm.CreateFrame(nullptr);
  auto f = rm.CreateFrame(scene);
  f->AddTranslation(Combine_After, 10, 0, 0);
  f->AddRotation(Combine_Before, {0, 1, 0}, 90 * Rad);  // in its own axes
  Proche(f->Transform({1, 0, 0}), {10, 0, -1});
  f->AddRotation(Combine_Replace, {0, 1, 0}, 0);
  f->AddTranslation(Combine_After, 10, 0, 0);
  f->AddRotation(Combine_After, {0, 1, 0}, 90 * Rad);  // about the parent's origin
  Proche(f->Transform({1, 0, 0}), {0, 0, -11});
  f->AddScale(Combine_Before, 2, 3, 4);
  Proche(f->Transform({1, 1, 1}), f->GetTransform().Point({1, 1, 1}));
  Proche(f->InverseTransform(f->Transform({0.5f, -2, 7})), {0.5f, -2, 7});

  // Positions and orientations relative to another, turned and moved frame.
  auto a = rm.CreateFrame(scene);
  a->SetPosition(scene.get(), 5, 1, 0);
  a->SetOrientation(scene.get(), {1, 0, 0}, {0, 1, 0});  // a's z along world +x
  auto b = rm.CreateFrame(a);
  b->SetPosition(scene.get(), 0, 0, 0);
  Proche(b->GetPosition(nullptr), {0, 0, 0});
  Proche(b->GetPosition(a.get()), {0, -1, -5});  // a: x along world -z, z along world +x
  b->SetPosition(a.get(), 0, 0, 2);
  Proche(b->GetPosition(scene.get()), {7, 1, 0});
  b->SetOrientation(scene.get(), {0, 0, 1}, {0, 1, 0});
  Vecteur d, h;
  b->GetOrientation(scene.get(), d, h);
  Proche(d, {0, 0, 1});
  Proche(h, {0, 1, 0});
  b->GetOrientation(a.get(), d, h);
  Proche(d, {-1, 0, 0});
  Proche(b->GetPosition(scene.get()), {7, 1, 0});  // orientation keeps the position

  // LookAt turns z towards the target, keeping y up.
  auto cam = rm.CreateFrame(scene);
  auto cible = rm.CreateFrame(scene);
  cam->SetPosition(scene.get(), 1, 2, 3);
  cible->SetPosition(scene.get(), 4, 2, 7);
  cam->LookAt(*cible, scene.get());
  cam->GetOrientation(scene.get(), d, h);
  Proche(d, {0.6f, 0, 0.8f});
  Proche(h, {0, 1, 0});
  Proche(cam->GetPosition(nullptr), {1, 2, 3});
}

TEST(Frame, ArbreEtFusionDeMeshes) {
  Direct3DRM rm;
  auto racine = rm.CreateFrame(nullptr);
  racine->AddTranslation(Combine_After, 100, 100, 100);  // the merged frame's own transform is not applied
  auto enfant = rm.CreateFrame(racine);
  auto petit = rm.CreateFrame(enfant);
  auto carre = Quad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
  racine->AddVisual(carre);
  enfant->AddScale(Combine_After, 2, 2, 2);
  enfant->AddTranslation(Combine_After, 10, 0, 0);
  enfant->AddVisual(carre);
  petit->AddTranslation(Combine_After, 0, 0, 5);  // in the child's scaled axes: z 10
  petit->AddVisual(carre);
  auto mb = rm.CreateMeshBuilder();
  mb->AddFrame(*racine);
  EXPECT_EQ(mb->GetFaceCount(), 3);
  Boite b = mb->GetBox();
  Proche(b.min, {0, 0, 0});
  Proche(b.max, {12, 2, 10});

  // A copy is independent; scaling a mesh scales its vertices only.
  auto copie = mb->CreateMesh();
  mb->ScaleMesh(0.5f, 0.5f, 0.5f);
  Proche(copie->GetBox().max, {12, 2, 10});
  copie->Translate(1, 0, 0);
  copie->Scale(1, 1, 2);
  Proche(copie->GetBox().max, {13, 2, 20});
  Proche(mb->GetBox().max, {6, 1, 5});

  // A frame has one parent; an ancestor never becomes a child.
  auto autre = rm.CreateFrame(nullptr);
  autre->AddChild(petit);
  EXPECT_EQ(petit->GetParent(), autre);
  EXPECT_TRUE(enfant->GetChildren().empty());
  petit->AddChild(autre);
  EXPECT_EQ(autre->GetParent(), nullptr);
  autre->DeleteChild(petit);
  EXPECT_EQ(petit->GetParent(), nullptr);
  racine->AddVisual(carre);
  EXPECT_EQ(racine->GetVisuals().size(), 1u);
  racine->DeleteVisual(carre);
  EXPECT_TRUE(racine->GetVisuals().empty());

  // Bad face data stops the list there.
  auto m = rm.CreateMeshBuilder();
  EXPECT_EQ(m->AddFaces({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {3, 0, 1, 2, 3, 0, 1, 9, 0}).size(), 1u);
  EXPECT_EQ(m->AddFaces({{0, 0, 0}}, {2, 0, 0, 0}).size(), 0u);
}

TEST(Viewport, VueDeDessusOrthographique) {
  Direct3DRM rm;
  auto scene = rm.CreateFrame(nullptr);
  auto cam = rm.CreateFrame(scene);
  cam->SetPosition(scene.get(), 2, 5, 3);
  cam->SetOrientation(scene.get(), {0, -1, 0}, {0, 0, 1});
  auto vp = rm.CreateViewport(nullptr, cam, 0, 0, 200, 100);
  vp->SetProjection(Projection_Orthographic);
  vp->SetFront(0.01f);
  vp->SetBack(100);
  vp->SetField(1);
  // The field applies to the smaller side: +-1 in z over 100 pixels, +-2 in x.
  struct Cas {
    float sx, sy;
    Vecteur monde;
  };
  for (Cas c : {Cas{100, 50, {2, 4.99f, 3}}, Cas{200, 50, {4, 4.99f, 3}}, Cas{0, 0, {0, 4.99f, 4}},
                Cas{150, 100, {3, 4.99f, 2}}}) {
    Proche(vp->InverseTransform({c.sx, c.sy, 0, 1}), c.monde);
    auto e = vp->Transform(c.monde);
    EXPECT_NEAR(e[0] / e[3], c.sx, 1e-3f);
    EXPECT_NEAR(e[1] / e[3], c.sy, 1e-3f);
    EXPECT_NEAR(e[2] / e[3], 0, 1e-4f);
  }
  // A tall area: the field applies to the width.
  auto haut = rm.CreateViewport(nullptr, cam, 0, 0, 100, 300);
  haut->SetProjection(Projection_Orthographic);
  haut->SetField(1);
  Proche(haut->InverseTransform({0, 0, 0, 1}), {1, 4, 6});
  haut->SetUniformScaling(false);
  Proche(haut->InverseTransform({0, 0, 0, 1}), {1, 4, 4});
}

TEST(Viewport, Perspective) {
  Direct3DRM rm;
  auto scene = rm.CreateFrame(nullptr);
  auto cam = rm.CreateFrame(scene);
  auto vp = rm.CreateViewport(nullptr, cam, 0, 0, 400, 200);
  vp->SetFront(1);
  vp->SetBack(100);
  vp->SetField(0.5f);
  // A point at depth 10 on the edge of the field: 0.5 at the front plane is 5 at 10.
  auto e = vp->Transform({0, 5, 10});
  EXPECT_NEAR(e[3], 10, 1e-4f);
  EXPECT_NEAR(e[0] / e[3], 200, 1e-3f);
  EXPECT_NEAR(e[1] / e[3], 0, 1e-3f);
  e = vp->Transform({10, 0, 10});
  EXPECT_NEAR(e[0] / e[3], 400, 1e-3f);
  for (Vecteur p : {Vecteur{1, 2, 3}, Vecteur{-4, 1, 50}}) {
    auto t = vp->Transform(p);
    Proche(vp->InverseTransform(t), p, 1e-3f);
  }
  Proche(vp->InverseTransform({200, 100, 0, 1}), {0, 0, 1});
}

TEST(Viewport, PickLePlusProcheDAbord) {
  Direct3DRM rm;
  auto scene = rm.CreateFrame(nullptr);
  auto cam = rm.CreateFrame(scene);
  cam->SetPosition(scene.get(), 0, 10, 0);
  cam->SetOrientation(scene.get(), {0, -1, 0}, {0, 0, 1});
  auto vp = rm.CreateViewport(nullptr, cam, 0, 0, 100, 100);
  vp->SetProjection(Projection_Orthographic);
  vp->SetFront(0.01f);
  vp->SetField(5);
  // Two plates seen from above (clockwise from above), the upper one on a child frame.
  auto bas = rm.CreateFrame(scene);
  bas->SetName("Voie");
  bas->SetAppData(7);
  auto plaque = Quad({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1});
  bas->AddVisual(plaque);
  auto groupe = rm.CreateFrame(scene);
  auto haut = rm.CreateFrame(groupe);
  haut->SetName("Decor");
  haut->SetAppData(3);
  haut->SetPosition(scene.get(), 0.5f, 2, 0);
  haut->AddVisual(plaque);
  // A plate turned away from the camera is not hit.
  auto dessous = rm.CreateFrame(scene);
  dessous->SetPosition(scene.get(), 0, 4, 0);
  dessous->AddVisual(Quad({-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}));

  auto hits = vp->Pick(50, 50);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].frames.back()->GetName(), "Decor");
  EXPECT_EQ(hits[0].frames.back()->GetAppData(), 3);
  ASSERT_EQ(hits[0].frames.size(), 3u);
  EXPECT_EQ(hits[0].frames[0], scene);
  EXPECT_EQ(hits[0].frames[1], groupe);
  EXPECT_EQ(hits[0].visuel, plaque);
  Proche(hits[0].position, {0, 2, 0});
  EXPECT_EQ(hits[1].frames.back()->GetAppData(), 7);
  EXPECT_LT(hits[0].profondeur, hits[1].profondeur);
  // x = -0.8 lies outside the upper plate (which starts at -0.5).
  hits = vp->Pick(42, 50);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].frames.back()->GetName(), "Voie");
  EXPECT_TRUE(vp->Pick(5, 5).empty());
  // Behind the back plane: nothing.
  vp->SetBack(9);
  EXPECT_EQ(vp->Pick(50, 50).size(), 1u);
  // In perspective, a pixel off the centre hits what lies on its ray.
  vp->SetBack(100);
  vp->SetProjection(Projection_Perspective);
  vp->SetFront(1);
  vp->SetField(0.5f);
  // At depth 8 the upper plate spans x -0.5..1.5; pixel 80 looks at x = 0.6 * 0.5 * 8 = 2.4
  // on the upper plate's plane: outside; at depth 10 on the lower plate: 3, outside too.
  EXPECT_TRUE(vp->Pick(80, 50).empty());
  // Pixel 60 looks at x = 0.8 at depth 8 (upper plate) and 1 at depth 10 (lower plate's edge).
  hits = vp->Pick(60, 50);
  ASSERT_GE(hits.size(), 1u);
  EXPECT_EQ(hits[0].frames.back()->GetName(), "Decor");
  Proche(hits[0].position, {0.8f, 2, 0}, 1e-3f);
}

TEST(Direct3DRM, DossiersDuCheminDeRecherche) {
  struct {
    const char* chemin;
    std::vector<std::string> dossiers;
  } cas[] = {
      {"", {}},
      {";", {}},
      {"a", {"a"}},
      {".\\Vorbel\\Textures", {".\\Vorbel\\Textures"}},
      {"a;b", {"a", "b"}},
      {"a;;b;", {"a", "b"}},
      {";a", {"a"}},
      {"a;b;c", {"a", "b", "c"}},
      {"a;b c", {"a", "b c"}},
  };
  Direct3DRM rm;
  for (auto& c : cas) {
    rm.SetSearchPath(c.chemin);
    EXPECT_EQ(rm.Dossiers_Recherche(), c.dossiers) << c.chemin;
  }
}

// A file not found under its own name is looked for in each folder of the search path,
// under its name and under its last part, the folders in order.
TEST(Direct3DRM, FichierTrouveDansLeCheminDeRecherche) {
  Dossier_Temp d;
  d.ecrit("Un/x.bmp", "1");
  d.ecrit("Deux/x.bmp", "2");
  d.ecrit("Deux/y.bmp", "3");
  Direct3DRM rm;
  rm.SetSearchPath(";Aucun;Un;Deux;");
  EXPECT_EQ(d.lit(rm.Trouve_Fichier(".\\Ailleurs\\x.bmp")), "1");
  EXPECT_EQ(d.lit(rm.Trouve_Fichier("y.bmp")), "3");
  EXPECT_EQ(rm.Trouve_Fichier("z.bmp"), "");
  EXPECT_EQ(d.lit(rm.Trouve_Fichier(".\\Un\\x.bmp")), "1");  // found as named
}

TEST(Wrap, TypesEtCasSautes) {
  ClassDirectX dx;
  auto tex = dx.dxD3Drm->CreateTextureFromSurface(Image_ARGB(2, 2));
  // A wall in the x-y plane, 4 wide and 2 high, from (1, 1, 0).
  auto mur = [] { return Quad({1, 1, 0}, {1, 3, 0}, {5, 3, 0}, {5, 1, 0}); };
  auto uv = [](const MeshBuilder& b, int i) {
    const auto& s = b.Geometry().sommets[size_t(i)];
    return std::pair<float, float>{s.u, s.v};
  };
  auto m = mur();
  dx.Wrap_Texture(*m, tex, Wrap_Flat, 2, 3);
  EXPECT_EQ(m->GetFace(0).GetTexture(), tex);
  EXPECT_EQ(uv(*m, 0), (std::pair<float, float>{0, 0}));
  EXPECT_EQ(uv(*m, 2), (std::pair<float, float>{2, -3}));
  m = mur();
  dx.Wrap_Texture(*m, tex, Wrap_Box, 0, 0);  // repeats below 1 count as 1
  EXPECT_EQ(uv(*m, 2), (std::pair<float, float>{1, 1}));
  // A ground in the x-y plane (as the scene's ground mesh) and a skirt face across
  // y: the ground takes x and y, the skirt x and z.
  auto sol = Quad({0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0});
  sol->AddFaces({{0, 0, 0}, {0, 0, 1}, {4, 0, 1}, {4, 0, 0}}, {4, 0, 1, 2, 3, 0});
  dx.Wrap_Texture(*sol, tex, Wrap_Box, 1, 1);
  EXPECT_EQ(uv(*sol, 2), (std::pair<float, float>{1, 1}));
  EXPECT_EQ(uv(*sol, 6), (std::pair<float, float>{1, 0.5f}));
  // A flat builder without height: flat, sheet and box leave it untextured; the
  // sphere never needs the box; an unknown type does nothing.
  auto plat = [] { return Quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}); };
  for (int32_t type :
       {int32_t(Wrap_Flat), int32_t(Wrap_Sheet), int32_t(Wrap_Box), int32_t(Wrap_Cylinder), 9}) {
    m = plat();
    dx.Wrap_Texture(*m, tex, type, 1, 1);
    EXPECT_EQ(m->GetFace(0).GetTexture(), nullptr) << type;
  }
  m = plat();
  dx.Wrap_Texture(*m, tex, Wrap_Sphere, 1, 1);
  EXPECT_EQ(m->GetFace(0).GetTexture(), tex);
  // Cylinder about y: u goes round, v down the height.
  m = mur();
  dx.Wrap_Texture(*m, tex, Wrap_Cylinder, 1, 1);
  EXPECT_NEAR(uv(*m, 1).second - uv(*m, 0).second, -1, 1e-5f);
}

TEST(ClassDirectX, ContexteSansAffichage) {
  ClassDirectX dx;
  EXPECT_EQ(dx.VideoDriver, int16_t(dx.dxEnum.size()));
  EXPECT_EQ(dx.dxCamera->GetParent(), dx.dxScene);
  ASSERT_EQ(dx.dxScene->GetLights().size(), 1u);
  EXPECT_EQ(dx.dxScene->GetLights()[0]->GetType(), Light_Ambient);
  dx.Create_3DRM(nullptr, 320, 200, 1);
  EXPECT_EQ(dx.dxDevice->GetQuality(), 137);
  EXPECT_EQ(dx.dxDevice->GetRenderMode(), 19);
  EXPECT_EQ(dx.dxViewport->GetBack(), 10000);
  EXPECT_EQ(dx.dxViewport->GetWidth(), 320);
  EXPECT_FALSE(dx.dxScene->Scene().brouillard);
  EXPECT_EQ(dx.dxScene->Scene().fin_brouillard, 70);
  // The device identifier rule: a device whose identifier lacks IID_IDIRECT3D gives
  // way to the one before it; before the first, the default device.
  dx.dxEnum = {{"a", "IID_IDirect3DHALDevice", "A"}, {"b", "autre", "B"}};
  dx.VideoDriver = 2;
  EXPECT_EQ(dx.Identifiant_Device(), "IID_IDirect3DHALDevice");
  dx.VideoDriver = 0;
  EXPECT_EQ(dx.Identifiant_Device(), "");
  dx.dxEnum[0].Identifiant = "x";
  dx.VideoDriver = 1;
  EXPECT_EQ(dx.Identifiant_Device(), "");
  // Model file names.
  Chemin_Prepare c = Prepare_Chemin(R"(.\Vorbel\Textures\Roue.x)");
  EXPECT_EQ(c.Dossier, R"(.\Vorbel\Textures)");
  EXPECT_EQ(c.Fichier, R"(.\Roue.x)");
  EXPECT_THROW(Prepare_Chemin("Roue.x"), Erreur_Moteur);
  EXPECT_EQ(CreateColorRGBA(1, 0.5f, 0, 1), 0xFFFF8000u);
  EXPECT_EQ(CreateColorRGBA(20 / 255.0f, 2, -1, 128 / 255.0f), 0x8014FF00u);
}
