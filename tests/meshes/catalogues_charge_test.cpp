/*
 * Checks Charge_Wagons and Charge_Decors, which read Base.wag and Base.deco from a Vorbel folder
 * in a temporary directory. They load each type's object files as meshes a hundredth of the file's
 * size and return an Avis for each problem. Entry 0 of each catalogue is kept, and any entries
 * beyond it from before the load go. A missing or damaged object gives an empty mesh and a
 * message, while a damaged catalogue keeps the types read whole before the fault.
 * Libere_Catalogues drops the meshes but keeps the types.
 */
#include <gtest/gtest.h>

#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "engine/Fichier_Wall.h"
#include "engine/Moteur.h"
#include "scene/Catalogues_3D.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

namespace {

// A data folder with two object files: a box from (0, 0, -100) to (200, 50, 300) and a
// small plate.
class Charge_Catalogues : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override {
    Objet("Caisse.wall", {0, 0, -100}, {200, 50, 300});
    Objet("Bogie.wall", {-10, 0, -10}, {10, 5, 10});
  }

  void Objet(const std::string& nom, Vecteur a, Vecteur b) {
    Fichier_Wall f;
    FaceWall face;
    face.NbSommets = 3;
    // One triangle from a through (a.x, b.y, b.z) to b spans the whole box; NbSommets counts three
    // vertices only.
    face.Sommets = {a, Vecteur{a.x, b.y, b.z}, b, Vecteur{}};
    f.Faces.push_back(face);
    f.Elements[1].Utilise = -1;
    // Written first so that the Textures folder exists before Ecrit_Fichier_Wall writes into it.
    d.ecrit("Vorbel/Textures/.garde", "");
    ASSERT_EQ(Ecrit_Fichier_Wall(Chemin_Natif(".\\Vorbel\\Textures") / nom, f), "");
  }

  void Fichier(const std::string& nom, const std::string& texte) { d.ecrit("Vorbel/" + nom, texte); }

  Dossier_Temp d;
};

void Boite_Proche(const Boite& b, Vecteur min, Vecteur max, float tol = 1e-4f) {
  EXPECT_NEAR(b.min.x, min.x, tol);
  EXPECT_NEAR(b.min.y, min.y, tol);
  EXPECT_NEAR(b.min.z, min.z, tol);
  EXPECT_NEAR(b.max.x, max.x, tol);
  EXPECT_NEAR(b.max.y, max.y, tol);
  EXPECT_NEAR(b.max.z, max.z, tol);
}

}  // namespace

TEST_F(Charge_Catalogues, WagonsAvecLeursMeshesReduits) {
  // Two types: the first name is quoted so it can hold a comma, and its empty quoted bogie field
  // means no bogie.
  Fichier("Base.wag",
          "2\r\n\"Voiture, 1re\",V1,.\\Vorbel\\Textures\\Caisse.wall,\"\",0,0,180,260,0,0,0,40,10\r\n"
          "Loco,BB,.\\Vorbel\\Textures\\Caisse.wall,.\\Vorbel\\Textures\\Bogie.wall,32,32,150,230,-1,-1,1,45,"
          "-20\r\n");
  EXPECT_TRUE(Charge_Wagons().empty());
  auto& w = Catalogues.Catalogue_Wagons;
  // The two types read follow entry 0, whose body mesh stays null.
  ASSERT_EQ(w.size(), 3u);
  EXPECT_FALSE(w[0].Mesh_Caisse);
  EXPECT_EQ(w[1].Nom, "Voiture, 1re");
  ASSERT_TRUE(w[1].Mesh_Caisse);
  // The file's (0, 0, -100) to (200, 50, 300) comes back divided by 100.
  Boite_Proche(w[1].Mesh_Caisse->GetBox(), {0, 0, -1}, {2, 0.5f, 3});
  EXPECT_FALSE(w[1].Mesh_Bogie);  // no bogie file, no bogie mesh
  ASSERT_TRUE(w[2].Mesh_Bogie);
  Boite_Proche(w[2].Mesh_Bogie->GetBox(), {-0.1f, 0, -0.1f}, {0.1f, 0.05f, 0.1f});
  EXPECT_NE(w[1].Mesh_Caisse, w[2].Mesh_Caisse);  // each type owns its meshes

  Libere_Catalogues();
  EXPECT_FALSE(w[2].Mesh_Caisse);
  EXPECT_FALSE(w[2].Mesh_Bogie);
  EXPECT_EQ(w[2].Code, "BB");
}

TEST_F(Charge_Catalogues, DecorsAvecLeurBoiteEnUnitesDuReseau) {
  Fichier("Base.deco", "1\r\nGare,G1,.\\Vorbel\\Textures\\Caisse.wall,0,30,-50\r\n");
  Charge_Decors();
  auto& c = Catalogues.Catalogue_Decors;
  ASSERT_EQ(c.size(), 2u);
  ASSERT_TRUE(c[0].Mesh_Objet);
  EXPECT_EQ(c[0].Mesh_Objet->GetFaceCount(), 0);
  Boite_Proche(c[1].Mesh_Objet->GetBox(), {0, 0, -1}, {2, 0.5f, 3});
  // The decor's own box stays in layout units, unscaled.
  Boite_Proche({c[1].Boite_Min, c[1].Boite_Max}, {0, 0, -100}, {200, 50, 300});
  EXPECT_EQ(c[1].Vue_Z, -50);
}

TEST_F(Charge_Catalogues, UnCompteDeZeroNeLaisseQueLEntreeZero) {
  Fichier("Base.wag", "0\r\n");
  Fichier("Base.deco", "0\r\n");
  Catalogues.Catalogue_Wagons.resize(4);
  EXPECT_TRUE(Charge_Wagons().empty());
  EXPECT_TRUE(Charge_Decors().empty());
  EXPECT_EQ(Catalogues.Catalogue_Wagons.size(), 1u);
  ASSERT_EQ(Catalogues.Catalogue_Decors.size(), 1u);
  ASSERT_TRUE(Catalogues.Catalogue_Decors[0].Mesh_Objet);
  EXPECT_EQ(Catalogues.Catalogue_Decors[0].Mesh_Objet->GetFaceCount(), 0);
}

TEST_F(Charge_Catalogues, UnFichierAbimeEstSignaleEtLeDemarrageContinue) {
  struct Cas {
    const char* texte;
    size_t types;  // kept: the types read whole before the problem
    const char* probleme;
  } cas[] = {{"3\r\nGare,G1,.\\Vorbel\\Textures\\Caisse.wall,0,30,-50\r\nArbre,A1\r\n", 1, "ends early"},
             {"40000\r\nGare,G1,.\\Vorbel\\Textures\\Caisse.wall,0,30,-50\r\n", 0, ""},
             {"1\r\nGare,G1,.\\Vorbel\\Textures\\Caisse.wall,0,haut,-50\r\n", 0, "is not a number"}};
  for (auto c : cas) {
    SCOPED_TRACE(c.texte);
    Fichier("Base.deco", c.texte);
    const std::vector<Avis> avis = Charge_Decors();
    ASSERT_EQ(avis.size(), 1u);
    // Each message names the catalogue by its backslash path.
    EXPECT_NE(avis[0].Texte.find(".\\Vorbel\\Base.deco"), std::string::npos) << avis[0].Texte;
    EXPECT_NE(avis[0].Texte.find(c.probleme), std::string::npos) << avis[0].Texte;
    auto& decors = Catalogues.Catalogue_Decors;
    ASSERT_EQ(decors.size(), 1 + c.types);
    ASSERT_TRUE(decors[0].Mesh_Objet);
    for (size_t i = 1; i < decors.size(); ++i) EXPECT_GT(decors[i].Mesh_Objet->GetFaceCount(), 0);
  }
}

// Start-up waits for the catalogue files; should one be gone all the same, its message
// comes first and the catalogue holds entry 0 alone.
TEST_F(Charge_Catalogues, UnCatalogueAbsentEstSignale) {
  // SetUp writes only object files, so both catalogues are absent.
  Catalogues.Catalogue_Wagons.resize(4);
  const std::vector<Avis> wagons = Charge_Wagons(), decors = Charge_Decors();
  ASSERT_EQ(wagons.size(), 1u);
  EXPECT_EQ(wagons[0].Texte, "This file .\\Vorbel\\Base.wag\rdoesn't exist...");
  ASSERT_EQ(decors.size(), 1u);
  EXPECT_EQ(decors[0].Texte, "This file .\\Vorbel\\Base.deco\rdoesn't exist...");
  EXPECT_EQ(Catalogues.Catalogue_Wagons.size(), 1u);
  ASSERT_EQ(Catalogues.Catalogue_Decors.size(), 1u);
  EXPECT_TRUE(Catalogues.Catalogue_Decors[0].Mesh_Objet);
}

TEST_F(Charge_Catalogues, UnObjetManquantOuAbimeDonneUnMeshVideEtUnMessage) {
  d.ecrit("Vorbel/Textures/Abime.wall", "\x05\x00garbage");
  Fichier("Base.wag",
          "3\r\nA,A,.\\Vorbel\\Textures\\Absent.wall,,0,0,100,120,0,0,0,0,0\r\n"
          "B,B,.\\Vorbel\\Textures\\Caisse.wall,.\\Vorbel\\Textures\\Abime.wall,0,0,100,120,0,0,0,0,0\r\n"
          "C,C,.\\Vorbel\\Textures\\Caisse.wall,,0,0,100,120,0,0,0,0,0\r\n");
  const std::vector<Avis> avis = Charge_Wagons();
  auto& w = Catalogues.Catalogue_Wagons;
  // All three types are kept despite two bad objects, and the messages follow the rows' order; a
  // missing or damaged file gives a mesh with no faces rather than none.
  ASSERT_EQ(w.size(), 4u);
  ASSERT_EQ(avis.size(), 2u);
  EXPECT_NE(avis[0].Texte.find("Absent.wall"), std::string::npos);
  EXPECT_NE(avis[1].Texte.find("Abime.wall"), std::string::npos);
  EXPECT_EQ(w[1].Mesh_Caisse->GetFaceCount(), 0);
  EXPECT_EQ(w[2].Mesh_Bogie->GetFaceCount(), 0);
  EXPECT_GT(w[3].Mesh_Caisse->GetFaceCount(), 0);
}
