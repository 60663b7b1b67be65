#include <gtest/gtest.h>

#include "config/Catalogues.h"
#include "engine/gl/Rendu_GL.h"
#include "engine/gl/Surface_Dessin.h"
#include "scene/ClassWagon.h"
#include "scene/Objets_Fixes.h"
#include "support/Boite_Test.h"
#include "support/Etat_Neuf.h"

namespace {

constexpr uint32_t Rouge = 0xFFFF0000, Bleu_Fonce = 0xFF000080;

struct Zone_Test : Surface_Dessin {
  int affichages = 0;
  QImage derniere;
  void Affiche(const QImage& im) override {
    ++affichages;
    derniere = im;
  }
};

bool Proche(uint32_t a, uint32_t b) {
  for (int s : {0, 8, 16})
    if (std::abs(int((a >> s) & 255) - int((b >> s) & 255)) > 3) return false;
  return true;
}

}  // namespace

// A red body of an H0 coach (30 cm long, 4 cm wide) on its wheels, drawn into a
// drawing area of the preview's size.
TEST(Apercu_Wagon_GL, LaCaisseAuCentreEtLeFondSansType) {
  Etat_Neuf neuf;
  if (!Installe_Rendu_GL()) GTEST_SKIP() << "no OpenGL 3.3 context";
  ModeleWagon w;
  w.Empattement_A = w.Empattement_B = 29;
  w.Entraxe = 218;
  w.Longueur_Wagon = 303;
  w.Mesh_Caisse = Boite_Pleine({-0.2f, -0.1f, -2.5f}, {0.2f, 0.4f, 0.5f}, Rouge);
  Catalogues.Catalogue_Wagons.push_back(w);
  Zone_Test zone;
  {
    ClassWagon apercu;
    apercu.Charge(&zone, 161, 129);
    EXPECT_TRUE(apercu.Rafraichir(0).empty());
    Image_ARGB fond = apercu.DirectX().Lit_Pixels();
    ASSERT_EQ(fond.Largeur, 161);
    ASSERT_EQ(fond.Hauteur, 129);
    for (uint32_t p : fond.Pixels) ASSERT_TRUE(Proche(p, Bleu_Fonce)) << std::hex << p;

    // Seen end on, then from the side a quarter turn later: red in the middle either way.
    for (int k = 0; k < 9; ++k) {
      EXPECT_TRUE(apercu.Rafraichir(1).empty()) << k;
      if (k % 8) continue;
      Image_ARGB im = apercu.DirectX().Lit_Pixels();
      EXPECT_TRUE(Proche(im(80, 64), Rouge)) << k << " " << std::hex << im(80, 64);
      EXPECT_TRUE(Proche(im(2, 2), Bleu_Fonce)) << k;
    }
    // Every picture is shown in the drawing area.
    EXPECT_EQ(zone.affichages, 10);
    EXPECT_EQ(zone.derniere.size(), QSize(161, 129));
  }
}
