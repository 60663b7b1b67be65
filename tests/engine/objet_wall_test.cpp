/*
 * Tests the loading of .wall object files. Each test builds a Fichier_Wall in memory and writes it
 * into Vorbel/Textures inside a temporary folder. It then loads the file back with Charge_Objet or
 * Charge_Wall and checks the geometry, textures or error text. Two helpers build faces from up to
 * four corners and an ARGB word, and flatten a builder's faces into vertex positions. The tests
 * cover parent transform chains, textures and model files in slots, texture coordinates, damaged
 * files that must give an empty mesh with a message, and the command-line tool's summary.
 */
#include "engine/Objet_Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "base/Texte_Fichier.h"
#include "base/Vecteur.h"
#include "engine/ClassDirectX.h"
#include "engine/Moteur.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "support/Lit_Source.h"

namespace {

// Degrees to radians: 90 * Rad is about 1.5708.
constexpr float Rad = 3.1415927f / 180.0f;

// Compares each axis separately, so a failure shows which coordinate is off.
void Proche(Vecteur a, Vecteur b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The fourth corner is stored even for triangles, so NbSommets alone decides how many count. The
// ARGB word is split high byte first: 0xFFFF0000 gives Alpha 255, Rouge 255, Vert 0, Bleu 0.
FaceWall Face_(int16_t slot, int16_t n, Vecteur a, Vecteur b, Vecteur c, Vecteur d = {}, int16_t texture = 0,
               uint32_t argb = 0xFFFFFFFF) {
  FaceWall f;
  f.Slot = slot;
  f.NbSommets = n;
  f.Sommets = {a, b, c, d};
  f.Texture = texture;
  f.Alpha = uint8_t(argb >> 24), f.Rouge = uint8_t(argb >> 16), f.Vert = uint8_t(argb >> 8),
  f.Bleu = uint8_t(argb);
  return f;
}

// ASSERT_EQ inside this helper returns only from the helper; a non-empty result is the writer's
// error text.
void Ecrit(const Fichier_Wall& f, const std::string& nom) {
  ASSERT_EQ(Ecrit_Fichier_Wall(Chemin_Natif(".\\Vorbel\\Textures") / nom, f), "");
}

// Every face's vertices, world positions in face order.
std::vector<std::vector<Vecteur>> Faces(const MeshBuilder& b) {
  std::vector<std::vector<Vecteur>> r;
  for (const auto& f : b.Geometry().faces) {
    r.emplace_back();
    // Each index picks a vertex of the built geometry; the cast assumes indices are never
    // negative.
    for (int32_t i : f.indices) r.back().push_back(b.Geometry().sommets[size_t(i)].p);
  }
  return r;
}

class Objets : public Etat_Neuf, public ::testing::Test {
 protected:
  // Puts a placeholder file so the Vorbel/Textures folder exists before any test writes there.
  void SetUp() override { d.ecrit("Vorbel/Textures/.garde", ""); }
  Dossier_Temp d;
};

}  // namespace

TEST_F(Objets, ChaineDesTransformationsParLesParents) {
  Fichier_Wall f;
  f.Faces = {Face_(1, 3, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, 0, 0xFFFF0000),
             Face_(2, 4, {1, 2, 3}, {1, 3, 3}, {2, 3, 3}, {2, 2, 3}, 0, 0xFF00FF00),
             Face_(3, 3, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {}, 0, 0xFF0000FF)};
  // Marks slots 1 to 3 as used; the parents below chain slot 3 to 2 to 1.
  for (int s : {1, 2, 3}) f.Elements[size_t(s)].Utilise = -1;
  f.Elements[2].Parent = 1;
  f.Elements[3].Parent = 2;
  auto& p = f.Poses[0];
  p[1][6] = 2;   // scale x
  p[1][3] = 90;  // first turn about y
  p[1][0] = 10;  // move along x
  p[1][9] = 30;  // second turn about y
  p[2][1] = 5;
  p[3][4] = 90;   // about x: y goes to z
  p[3][11] = 90;  // then about z: x goes to y
  Ecrit(f, "Chaine.wall");
  std::string erreur;
  auto b = Charge_Objet(".\\Vorbel\\Textures\\Chaine.wall", erreur);
  EXPECT_EQ(erreur, "");
  auto faces = Faces(*b);
  ASSERT_EQ(faces.size(), 3u);
  // Replays slot 1's pose in the loader's order. Moving before the second turn means the 10 along
  // x is itself turned by 30 degrees.
  auto slot1 = [](Vecteur v) {
    v.x *= 2;
    v = Tourne_Vertical(v, 90 * Rad);
    v += Vecteur{10, 0, 0};
    return Tourne_Vertical(v, 30 * Rad);
  };
  // A child applies its own pose first and then its parent's: slot 2 moves 5 up, then goes through
  // slot 1.
  auto slot2 = [&](Vecteur v) { return slot1(v + Vecteur{0, 5, 0}); };
  auto slot3 = [&](Vecteur v) {
    // Worked example: {1,0,0} stays {1,0,0} about x, then becomes {0,1,0} about z.
    v = {v.x, -v.z, v.y};  // 90 about x
    v = {-v.y, v.x, v.z};  // 90 about z
    return slot2(v);
  };
  Proche(faces[0][0], slot1({1, 0, 0}));
  Proche(faces[0][2], slot1({0, 0, 1}));
  ASSERT_EQ(faces[1].size(), 4u);
  Proche(faces[1][3], slot2({2, 2, 3}));
  Proche(faces[2][0], slot3({0, 1, 0}));
  Proche(faces[2][1], slot3({1, 0, 0}));
  // The face colour passes through unchanged, whatever the transforms.
  EXPECT_EQ(b->Geometry().faces[1].couleur, 0xFF00FF00u);
}

TEST_F(Objets, FacesTexturesModeleEtPoses) {
  Image_ARGB im(2, 2, 0xFFFF00FF);
  ASSERT_EQ(Ecrit_BMP(Chemin_Natif(".\\Vorbel\\Textures\\Bois.bmp"), im), "");
  d.ecrit("Vorbel/Textures/Plaque.x", Lit_Source("tests/engine/fixtures/Plaque.x"));
  Fichier_Wall f;
  f.Faces = {
      Face_(1, 3, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {9, 9, 9}, 1),  // triangle, textured
      Face_(1, 4, {0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, 0),  // quadrangle, texture 0
      Face_(1, 7, {0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}, 2),  // any count but 3; entry 2 has no file
      Face_(4, 3, {50, 50, 50}, {50, 51, 50}, {51, 51, 50}),       // slot 4 holds a model file
      Face_(5, 3, {60, 0, 0}, {60, 1, 0}, {61, 1, 0})};            // slot 5 is not used
  f.Elements[1].Utilise = -1;
  f.Elements[3].Utilise = -1;  // used, but no face: drops out
  f.Elements[4].Fichier = ".\\Vorbel\\Textures\\Plaque.x";
  f.Elements[4].Parent = 3;
  f.Elements[0] = {".\\Vorbel\\Textures\\Absent.x", "", -1, 0, 0, 0, 0, 0, ""};  // slot 0: never used
  // Slot 0's pose would move everything by 1000; the box check below shows it never applies.
  f.Poses[0][0][0] = 1000;
  f.Poses.push_back(Pose_Neutre());
  // Slot 4's first pose lifts the model by 100, so the checks below expect points 100 higher than
  // in Plaque.x.
  f.Poses[0][4][1] = 100;
  f.Poses[1][4][1] = -100;  // the second pose never reaches Charge_Objet
  // Only texture entries 1 and 2 are read; entry 3 lies above the count.
  f.NbTextures = 2;
  // The -1 turns on decal transparency, and 0x00FF00FF is the transparent colour checked below.
  f.Textures[1] = {".\\Vorbel\\Textures\\Bois.bmp", -1, 0x00FF00FF};
  // An empty file name gives faces no texture and raises no error.
  f.Textures[2] = {"", 0, 0};
  f.Textures[3] = {".\\Vorbel\\Textures\\Absente.bmp", 0, 0};  // above the count: never loaded
  Ecrit(f, "Objet.wall");

  std::string erreur;
  auto b = Charge_Objet(".\\Vorbel\\Textures\\Objet.wall", erreur);
  ASSERT_EQ(erreur, "");
  const auto& g = b->Geometry();
  ASSERT_EQ(g.faces.size(), 5u);  // three faces of slot 1, two of the model
  EXPECT_EQ(g.faces[0].indices.size(), 3u);
  EXPECT_EQ(g.faces[1].indices.size(), 4u);
  // The 7-vertex face comes back with 4 indices: any count but 3 is read as a quadrangle.
  EXPECT_EQ(g.faces[2].indices.size(), 4u);
  ASSERT_NE(g.faces[0].texture, nullptr);
  EXPECT_TRUE(g.faces[0].texture->GetDecalTransparency());
  EXPECT_EQ(g.faces[0].texture->GetDecalTransparentColor(), 0x00FF00FFu);
  EXPECT_EQ(g.faces[0].texture->Image()(0, 0), 0xFFFF00FFu);
  EXPECT_EQ(g.faces[1].texture, nullptr);
  EXPECT_EQ(g.faces[2].texture, nullptr);
  // The model: as the file gives it, moved by its slot's first pose.
  EXPECT_EQ(g.faces[3].couleur, 0xFFFF0000u);
  EXPECT_EQ(g.faces[4].couleur, 0x8000FF00u);
  Proche(g.sommets[size_t(g.faces[3].indices[1])].p, {0, 110, 0});
  Proche(g.sommets[size_t(g.faces[4].indices[2])].p, {30, 100, 5});
  Boite box = b->GetBox();
  Proche(box.max, {30, 110, 5});

  // Charge_Wall gives one visual per pose. The second pose lowers slot 4 by 100, so its box
  // reaches y -100.
  auto poses = Charge_Wall(DirectX_Partage(), ".\\Vorbel\\Textures\\Objet.wall");
  ASSERT_EQ(poses.size(), 2u);
  Proche(poses[1]->GetBox().min, {0, -100, 0});
}

TEST_F(Objets, EnveloppeDUnSlot) {
  Image_ARGB im(2, 2, 0xFF808080);
  ASSERT_EQ(Ecrit_BMP(Chemin_Natif(".\\Vorbel\\Textures\\Mur.bmp"), im), "");
  Fichier_Wall f;
  f.Faces = {Face_(1, 4, {0, 0, 0}, {0, 10, 0}, {20, 10, 0}, {20, 0, 0})};
  f.Elements[1] = {"", "", -1, 0, 1, 2, 1, 0, ""};
  f.NbTextures = 1;
  f.Textures[1].Fichier = ".\\Vorbel\\Textures\\Mur.bmp";
  Ecrit(f, "Mur.wall");
  std::string erreur;
  auto b = Charge_Objet(".\\Vorbel\\Textures\\Mur.wall", erreur);
  EXPECT_EQ(erreur, "");
  ASSERT_EQ(b->GetFaceCount(), 1);
  EXPECT_NE(b->Geometry().faces[0].texture, nullptr);
  // Vertex 2 is the corner (20,10,0); the slot's settings must map it to u 2 and v -1.
  const auto& s = b->Geometry().sommets[2];
  EXPECT_FLOAT_EQ(s.u, 2);
  EXPECT_FLOAT_EQ(s.v, -1);
}

// Each case copies the valid one-triangle file and changes one thing. The load must give zero
// faces and an error naming both the file and the expected fragment.
TEST_F(Objets, FichiersInvalidesDonnentUnMeshVide) {
  Fichier_Wall bon;
  bon.Faces = {Face_(1, 3, {0, 0, 0}, {0, 1, 0}, {1, 1, 0})};
  bon.Elements[1].Utilise = -1;
  struct Cas {
    std::string nom, attendu;
    std::function<void(Fichier_Wall&)> change;
  };
  std::vector<Cas> cas = {
      {"Cycle.wall", "cycle",
       [](Fichier_Wall& f) {
         f.Faces.push_back(Face_(2, 3, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}));
         f.Elements[2].Utilise = -1;
         f.Elements[1].Parent = 2;
         f.Elements[2].Parent = 1;
       }},
      {"Parent.wall", "outside 0..256", [](Fichier_Wall& f) { f.Elements[1].Parent = 300; }},
      {"Texture.wall", "Manque.bmp",
       [](Fichier_Wall& f) {
         f.NbTextures = 1;
         f.Textures[1].Fichier = ".\\Vorbel\\Textures\\Manque.bmp";
       }},
      {"Modele.wall", "Manque.x",
       [](Fichier_Wall& f) { f.Elements[2].Fichier = ".\\Vorbel\\Textures\\Manque.x"; }},
      {"SansDossier.wall", "names no folder", [](Fichier_Wall& f) { f.Elements[2].Fichier = "Manque.x"; }},
      // Damaged model files: a face naming a vertex the mesh does not have, a header
      // with nothing after it, a NUL byte in a text DirectX file, a DirectX material
      // list whose only material is misspelt.
      {"Indice.wall", "Indice.ply cannot be read: Validation failed",
       [](Fichier_Wall& f) { f.Elements[2].Fichier = ".\\Vorbel\\Textures\\Indice.ply"; }},
      {"Entete.wall", "Entete.x",
       [](Fichier_Wall& f) { f.Elements[2].Fichier = ".\\Vorbel\\Textures\\Entete.x"; }},
      {"Nul.wall", "Nul.x is damaged: a NUL byte",
       [](Fichier_Wall& f) { f.Elements[2].Fichier = ".\\Vorbel\\Textures\\Nul.x"; }},
      {"Liste.wall", "Liste.x is damaged: a material list holds no material",
       [](Fichier_Wall& f) { f.Elements[2].Fichier = ".\\Vorbel\\Textures\\Liste.x"; }},
  };
  // The face names vertex 9, but only three vertices exist.
  d.ecrit(
      "Vorbel/Textures/Indice.ply",
      "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
      "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n0 1 0\n1 1 0\n3 0 1 9\n");
  // The header is followed only by a cut-off word.
  d.ecrit("Vorbel/Textures/Entete.x", "xof 0303txt 0032\nto ");
  d.ecrit("Vorbel/Textures/Nul.x",
          std::string("xof 0303txt 0032\nMesh {\n 1;\n 0.0;0.0;0.0;;\n") + '\0' + "}\n");
  d.ecrit("Vorbel/Textures/Liste.x", Lit_Source("fuzz/regression/modele/materiau-mal-nomme.x"));
  for (auto& c : cas) {
    // Copies afresh so no case sees another's changes.
    Fichier_Wall f = bon;
    c.change(f);
    Ecrit(f, c.nom);
    std::string erreur;
    auto b = Charge_Objet(".\\Vorbel\\Textures\\" + c.nom, erreur);
    // Relies on Charge_Objet returning a builder even when loading fails.
    EXPECT_EQ(b->GetFaceCount(), 0) << c.nom;
    EXPECT_NE(erreur.find(c.nom), std::string::npos) << erreur;
    EXPECT_NE(erreur.find(c.attendu), std::string::npos) << erreur;
  }
  // A file that ends early, and a missing file; the loader shows nothing itself.
  std::string octets;
  ASSERT_EQ(Encode_Fichier_Wall(bon, octets), "");
  // Keeps only the first 100 bytes of a valid encoding, so reading runs past the end.
  d.ecrit("Vorbel/Textures/Court.wall", octets.substr(0, 100));
  // Collects any messages shown to the user; it must stay empty, since errors travel only through
  // erreur.
  Interface_Test ui;
  std::string erreur;
  EXPECT_EQ(Charge_Objet(".\\Vorbel\\Textures\\Court.wall", erreur)->GetFaceCount(), 0);
  EXPECT_EQ(erreur, "The object file .\\Vorbel\\Textures\\Court.wall cannot be loaded: the file ends early.");
  EXPECT_EQ(Charge_Objet(".\\Vorbel\\Textures\\Absent.wall", erreur)->GetFaceCount(), 0);
  EXPECT_NE(erreur.find("cannot be opened"), std::string::npos) << erreur;
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Objets, CommandeObjet) {
  Fichier_Wall f;
  f.Faces = {Face_(1, 3, {-1, 0, 2}, {0, 4, 0}, {3, 0, 0}, {}, 0, 0xFF00FF00),
             Face_(1, 4, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0, 0x80FF0000),
             Face_(2, 4, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0, 0xFF00FF00)};
  f.Elements[1].Utilise = f.Elements[2].Utilise = -1;
  // Slot 2 moves -5 along z, so the expected box spans x -1..3, y 0..4, z -5..2.
  f.Poses[0][2][2] = -5;
  Ecrit(f, "Cli.wall");
  std::string cli = std::string(VORBEL_RUN_DIR) + "/../bin/vorbel-cli";
  auto lance = [&](const std::string& arg, int& rc) {
    std::string sortie;
    // Redirecting stderr captures error text too. The single quotes keep the shell from touching
    // the backslashes.
    FILE* p = popen((cli + " objet '" + arg + "' 2>&1").c_str(), "r");
    char tampon[512];
    while (p && fgets(tampon, sizeof tampon, p)) sortie += tampon;
    // A failed popen counts as the non-zero status -1.
    rc = p ? pclose(p) : -1;
    return sortie;
  };
  int rc;
  EXPECT_EQ(
      lance(".\\Vorbel\\Textures\\Cli.wall", rc),
      "{\"box\":[[-1.0,0.0,-5.0],[3.0,4.0,2.0]],\"colours\":[\"#80FF0000\",\"#FF00FF00\"],\"faces\":3}\n");
  EXPECT_EQ(rc, 0);
  // A forward-slash path to a missing file must exit non-zero and name the file.
  std::string e = lance("Vorbel/Textures/Absent.wall", rc);
  EXPECT_NE(rc, 0);
  EXPECT_NE(e.find("Absent.wall cannot be loaded"), std::string::npos) << e;
}
