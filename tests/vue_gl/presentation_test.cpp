// A window drawing with its own OpenGL context receives the renderer's picture as a
// texture, never read back, and copies it unchanged.
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "engine/ClassDirectX.h"
#include "engine/Construit_MeshBuilder.h"
#include "engine/gl/Rendu_GL.h"
#include "engine/gl/Surface_Dessin.h"
#include "support/Etat_Neuf.h"

namespace {

// A surface that takes textures, or only pictures read back.
struct Surface_Texture : Surface_Dessin {
  bool accepte = true;
  unsigned texture = 0;
  int largeur = 0, hauteur = 0, images = 0;
  void Affiche(const QImage&) override { ++images; }
  bool Affiche_Texture(unsigned t, int l, int h) override {
    if (!accepte) return false;
    texture = t, largeur = l, hauteur = h;
    return true;
  }
};

TEST(Presentation, LaFenetreRecoitLaTextureEtLaCopieTelleQuelle) {
  Etat_Neuf etat;
  if (!Installe_Rendu_GL()) GTEST_SKIP() << "no OpenGL 3.3 context";
  ASSERT_TRUE(Textures_Partagees_GL());
  constexpr int L = 64, H = 48;
  Surface_Texture zone;
  {
    ClassDirectX dx;
    dx.Create_3DRM(&zone, L, H, 1);
    dx.dxScene->SetSceneBackground(0xFF204060);
    auto b = dx.dxD3Drm->CreateMeshBuilder();
    auto faces = b->AddFaces({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {4, 0, 1, 2, 3, 0});
    faces[0].SetColor(0xFFFF8000);
    auto f = dx.dxD3Drm->CreateFrame(dx.dxScene);
    f->AddVisual(b);
    f->SetPosition(nullptr, 0.5f, 0, 5);
    ASSERT_FALSE(dx.Render(0));
    ASSERT_FALSE(dx.Render(-1));
    EXPECT_EQ(zone.images, 0);
    ASSERT_NE(zone.texture, 0u);
    EXPECT_EQ(zone.largeur, L);
    EXPECT_EQ(zone.hauteur, H);

    // The window's own context draws the texture into its framebuffer: the same pixels
    // as the picture read back.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext fenetre;
    fenetre.setShareContext(QOpenGLContext::globalShareContext());
    ASSERT_TRUE(fenetre.create());
    ASSERT_TRUE(fenetre.makeCurrent(&surface));
    {
      QOpenGLFramebufferObject cible(L, H);
      Dessine_Texture_GL(zone.texture, L, H, cible.handle(), L, H);
      const QImage copie = cible.toImage(true).convertToFormat(QImage::Format_ARGB32);
      fenetre.doneCurrent();
      const Image_ARGB lue = dx.Lit_Pixels();
      ASSERT_EQ(lue.Largeur, L);
      int differents = 0;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x)
          differents += (copie.pixel(x, y) | 0xFF000000u) != (lue(x, y) | 0xFF000000u);
      EXPECT_EQ(differents, 0);
      EXPECT_EQ(lue(L - 2, H / 2) & 0xFFFFFF, 0x204060u);
      EXPECT_EQ(lue(L / 2 + 2, H / 2) & 0xFFFFFF, 0xFF8000u);
      ASSERT_TRUE(fenetre.makeCurrent(&surface));
    }
    fenetre.doneCurrent();

    // A surface that cannot draw textures gets the picture read back.
    zone.accepte = false;
    ASSERT_FALSE(dx.Render(-1));
    EXPECT_EQ(zone.images, 1);
    zone.accepte = true;
  }
  // The framebuffer went with the context's device: the surface forgets its texture.
  EXPECT_EQ(zone.texture, 0u);
}

}  // namespace
