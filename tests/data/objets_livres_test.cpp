// The object files and bitmaps of the shipped data folder: every object that the
// program or a catalogue names reads back with faces, its pictures exist, and the
// objects have the sizes and places that the scene relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Dossier_Donnees.h"
#include "engine/Fichier_Wall.h"
#include "engine/Image_BMP.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

namespace {

struct Boite {
  float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f, zmin = 1e9f, zmax = -1e9f;
};

Boite Boite_De(const Fichier_Wall& f) {
  Boite b;
  for (const auto& fa : f.Faces)
    for (int i = 0; i < (fa.NbSommets == 3 ? 3 : 4); ++i) {
      const Vecteur& v = fa.Sommets[static_cast<size_t>(i)];
      b.xmin = std::min(b.xmin, v.x), b.xmax = std::max(b.xmax, v.x);
      b.ymin = std::min(b.ymin, v.y), b.ymax = std::max(b.ymax, v.y);
      b.zmin = std::min(b.zmin, v.z), b.zmax = std::max(b.zmax, v.z);
    }
  return b;
}

Fichier_Wall Lit(const std::string& nom) {
  Fichier_Wall f;
  std::string err = Lit_Fichier_Wall(nom, f);
  EXPECT_EQ(err, "") << nom;
  return f;
}

std::string Objet_Fixe(const std::string& nom) { return ".\\Vorbel\\Textures\\" + nom + ".wall"; }

const std::vector<std::string> Objets_Fixes = {
    "Traverse", "Traverse light", "Traverse couche 0", "Traverse couche 1", "Traverse couche 2",
    "Heurtoir", "Catenaire", "Roue2", "Selection rouge", "Selection vert", "Selection bleu",
    "Aiguille", "Attele"};

using Objets_Livres = Dans_Dossier_Run;

TEST_F(Objets_Livres, chaque_objet_nomme_se_lit_avec_des_faces_et_ses_images) {
  std::set<std::string> noms;
  for (const auto& n : Objets_Fixes) noms.insert(Objet_Fixe(n));
  for (const auto& w : Lit_Enregistrements("Base.wag", 13)) {
    noms.insert(w[2]);
    if (!w[3].empty()) noms.insert(w[3]);
  }
  for (const auto& d : Lit_Enregistrements("Base.deco", 6)) noms.insert(d[2]);
  EXPECT_GE(noms.size(), 13u + 10u + 15u);
  for (const auto& nom : noms) {
    SCOPED_TRACE(nom);
    // Loaded as the program loads it, pictures included.
    std::string erreur;
    auto mesh = Charge_Objet(nom, erreur);
    EXPECT_EQ(erreur, "");
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->GetFaceCount(), 0);
    Fichier_Wall f = Lit(nom);
    ASSERT_FALSE(f.Faces.empty());
    for (const auto& fa : f.Faces) {
      // Every face belongs to a slot that is part of the object.
      ASSERT_EQ(f.Elements[static_cast<size_t>(fa.Slot)].Utilise, -1);
      ASSERT_GE(fa.Texture, 0);
      ASSERT_LE(fa.Texture, f.NbTextures);
      if (fa.Texture > 0) {
        EXPECT_FALSE(f.Textures[static_cast<size_t>(fa.Texture)].Fichier.empty());
      }
    }
    // Neutral pose: nothing scaled away.
    for (int s = 1; s < Nb_Slots_Wall; ++s)
      if (f.Elements[static_cast<size_t>(s)].Utilise == -1) {
        for (int k = 6; k < 9; ++k) ASSERT_EQ(f.Poses[0][static_cast<size_t>(s)][static_cast<size_t>(k)], 1.0f);
      }
    for (int t = 1; t <= f.NbTextures; ++t) {
      Image_ARGB im;
      const std::string& b = f.Textures[static_cast<size_t>(t)].Fichier;
      EXPECT_EQ(Lit_BMP(Chemin_Natif(b), im), "") << b;
      // The engine keeps textures in power-of-two sizes.
      EXPECT_EQ(im.Largeur & (im.Largeur - 1), 0) << b;
      EXPECT_EQ(im.Hauteur & (im.Hauteur - 1), 0) << b;
    }
  }
}

TEST_F(Objets_Livres, les_echantillons_de_voie_font_7_de_long_centres_sur_z_0) {
  for (const auto& n : {"Traverse", "Traverse light", "Traverse couche 0", "Traverse couche 1", "Traverse couche 2"}) {
    SCOPED_TRACE(n);
    Boite b = Boite_De(Lit(Objet_Fixe(n)));
    EXPECT_GE(b.zmin, -3.5f - 1e-4f);
    EXPECT_LE(b.zmax, 3.5f + 1e-4f);
    EXPECT_NEAR(b.xmin, -b.xmax, 1e-3);
  }
  // The stretched layer runs exactly from the start to the end of a straight route.
  Boite rails = Boite_De(Lit(Objet_Fixe("Traverse couche 1")));
  EXPECT_FLOAT_EQ(rails.zmin, -3.5f);
  EXPECT_FLOAT_EQ(rails.zmax, 3.5f);
  // Rails on the sleepers (top at 3.5), heads 16.5 apart on the inside.
  EXPECT_FLOAT_EQ(rails.ymin, 3.5f);
  Boite couche2 = Boite_De(Lit(Objet_Fixe("Traverse couche 2")));
  EXPECT_FLOAT_EQ(couche2.ymax, 3.7f);
}

TEST_F(Objets_Livres, les_roues_portent_sur_le_champignon_des_rails) {
  Fichier_Wall roue = Lit(Objet_Fixe("Roue2"));
  Fichier_Wall rails = Lit(Objet_Fixe("Traverse couche 1"));
  float dessus_rail = Boite_De(rails).ymax;
  // The treads (outside the flanges) rest on the rail heads; the flanges reach lower,
  // inside the rails.
  float bande = 1e9f;
  for (const auto& fa : roue.Faces)
    for (int i = 0; i < (fa.NbSommets == 3 ? 3 : 4); ++i)
      if (std::fabs(fa.Sommets[static_cast<size_t>(i)].z) > 8.35f) bande = std::min(bande, fa.Sommets[static_cast<size_t>(i)].y);
  EXPECT_NEAR(bande, dessus_rail, 0.1);
  Boite b = Boite_De(roue);
  EXPECT_LT(b.ymin, dessus_rail);
  // The wheels stand across the track (the wheel set's z), on both rails.
  EXPECT_NEAR(b.zmin, -b.zmax, 1e-3);
  EXPECT_GT(b.zmax, 8.75f);
  EXPECT_LT(b.xmax - b.xmin, 2 * 6.0f + 0.1f);
}

TEST_F(Objets_Livres, le_mat_se_tient_dans_son_emprise_et_porte_le_fil_a_60) {
  Fichier_Wall mat = Lit(Objet_Fixe("Catenaire"));
  bool fil = false;
  for (const auto& fa : mat.Faces)
    for (int i = 0; i < (fa.NbSommets == 3 ? 3 : 4); ++i) {
      const Vecteur& v = fa.Sommets[static_cast<size_t>(i)];
      // Everything low enough to stand in the way of a train is inside the ground
      // footprint kept free for the mast.
      if (v.y < 58) {
        EXPECT_GE(v.x, -10.f);
        EXPECT_LE(v.x, 10.f);
        EXPECT_GE(v.z, -45.f);
        EXPECT_LE(v.z, -25.f);
      }
      if (std::fabs(v.z) < 1 && std::fabs(v.y - 61) < 0.01f) fil = true;
    }
  EXPECT_TRUE(fil) << "nothing holds the wire over the track at height 60 to 61";
}

TEST_F(Objets_Livres, chaque_caisse_va_d_un_attelage_a_l_autre) {
  for (const auto& w : Lit_Enregistrements("Base.wag", 13)) {
    SCOPED_TRACE(w[0]);
    float ea = std::stof(w[4]), eb = std::stof(w[5]), entraxe = std::stof(w[6]), longueur = std::stof(w[7]);
    float a = longueur - entraxe - ea / 2 - eb / 2;
    Boite b = Boite_De(Lit(w[2]));
    // Origin at the front running gear, front towards +z, buffers on the coupling planes.
    EXPECT_NEAR(b.zmax, ea / 2 + a / 2, 0.5);
    EXPECT_NEAR(b.zmin, -(entraxe + eb / 2 + a / 2), 0.5);
    // Within the loading gauge: 3.15 m wide, 4.65 m above the rails (body frame at 20).
    EXPECT_LE(b.xmax - b.xmin, 36.5f);
    EXPECT_LE(b.ymax, 40.5f);
    if (!w[3].empty()) {
      ASSERT_GT(ea, 0);
      Boite bo = Boite_De(Lit(w[3]));
      // The bogie frame reaches past both its axles, along its own x axis.
      EXPECT_GT(bo.xmax, ea / 2);
      EXPECT_LT(bo.xmin, -ea / 2);
      EXPECT_LT(bo.xmax, ea / 2 + 10);
    }
    // The on-board camera sits within the body's length.
    float vz = std::stof(w[12]);
    EXPECT_LE(vz, b.zmax + 1);
    EXPECT_GE(vz, b.zmin);
  }
}

TEST(Textures_Livrees, l_herbe_se_raccorde_sans_couture) {
  Image_ARGB im;
  ASSERT_EQ(Lit_BMP(Dossier_Vorbel() / "Textures" / "Verdure.bmp", im), "");
  auto ecart = [&](int x0, int y0, int x1, int y1) {
    uint32_t a = im(x0, y0), b = im(x1, y1);
    int d = 0;
    for (int s = 0; s < 24; s += 8) d += std::abs(int(a >> s & 255) - int(b >> s & 255));
    return d;
  };
  double bord = 0, dedans = 0;
  for (int y = 0; y < im.Hauteur; ++y) {
    bord += ecart(im.Largeur - 1, y, 0, y);
    dedans += ecart(im.Largeur / 2 - 1, y, im.Largeur / 2, y);
  }
  for (int x = 0; x < im.Largeur; ++x) {
    bord += ecart(x, im.Hauteur - 1, x, 0);
    dedans += ecart(x, im.Hauteur / 2 - 1, x, im.Hauteur / 2);
  }
  EXPECT_LT(bord, dedans * 1.5) << "the edges of the grass differ more than its inside";
}

}  // namespace
