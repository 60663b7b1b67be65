/*
 * Tests the element editor: its lists and captions once loaded, the preview camera set for each
 * chosen track piece or decor, and Valide adding the chosen element under the mouse. The fixture
 * installs two straight pieces and one decor, each given a flat mesh by Plaque, then calls
 * Edition_Load and Edition_Resize before every test. Tests act through the click handlers and read
 * the results from Interface_Test's controls, the editor camera and the layout's lists.
 */
#include "editor/Edition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Selection_Vue.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

// A flat mesh covering the box from a to b (scene units).
std::shared_ptr<MeshBuilder> Plaque(Vecteur a, Vecteur b) {
  auto m = std::make_shared<MeshBuilder>();
  // The four corners run from a to b, so the mesh's extent is exactly the a–b box the preview
  // camera frames.
  m->AddFaces({{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}, {4, 0, 1, 2, 3, 0});
  return m;
}

struct Editeur_Element : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
  void SetUp() override {
    // The captions and list headers the tests expect ("Décors", "Ajout", "<Choisissez>") come from
    // these rows, located through Index_Edition.
    Langue.Lignes = {"", "Voies", "Décors", "Valider", "Ajout", "Choisissez"};
    Langue.Index_Edition = 1;
    Installe_Catalogue({Droite_Test("S168", 168), Droite_Test("S10", 10)});
    // Piece 1 is 2.5 units long and piece 2 only 0.1, so their previews need different camera
    // distances.
    Rails.Catalogue_Voies[1].Mesh_Voie[0] = Plaque({0, 0, -0.2f}, {2.5f, 0.01f, 0.2f});
    Rails.Catalogue_Voies[2].Mesh_Voie[0] = Plaque({0, 0, -0.2f}, {0.1f, 0.01f, 0.2f});
    ModeleDecor maison;
    maison.Code = "MAIS";
    maison.Nom = "Maison";
    maison.Mesh_Objet = Plaque({-0.5f, 0, -0.25f}, {0.5f, 3, 0.25f});
    Catalogues.Catalogue_Decors.push_back(maison);
    Edition_Load();
    Edition_Resize(nullptr, 289, 153);
  }
  Vecteur camera() { return Editeur.dx->dxCamera->GetPosition(nullptr); }
  bool valide() { return ui.controles[Controles::Valide].actif; }
};

// Compares each component separately within 1e-4, so float rounding in the camera maths passes.
void Attend_Proche(Vecteur a, Vecteur b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

}  // namespace

TEST_F(Editeur_Element, ListesEtLegendes) {
  EXPECT_EQ(ui.controles[Controles::Edition].legende, "Ajout");
  EXPECT_EQ(ui.controles[Controles::Selection(1)].legende, "Décors");
  EXPECT_EQ(ui.controles[Controles::ChoixVoie].entrees,
            (std::vector<std::string>{"<Choisissez>", "[S168] Droite S168", "[S10] Droite S10"}));
  EXPECT_EQ(ui.controles[Controles::ChoixDecor].entrees,
            (std::vector<std::string>{"<Choisissez>", "[MAIS] Maison"}));
  // Shown: the header rows, the track pieces, nothing to add yet.
  EXPECT_EQ(ui.controles[Controles::ChoixVoie].valeur, 0);
  EXPECT_TRUE(ui.controles[Controles::Selection(0)].coche);
  EXPECT_TRUE(ui.controles[Controles::ChoixVoie].visible);
  EXPECT_FALSE(ui.controles[Controles::ChoixDecor].visible);
  EXPECT_FALSE(valide());
  EXPECT_EQ(Editeur.dx->dxViewport->GetField(), 0.005f);
  EXPECT_EQ(Editeur.dx->dxViewport->GetFront(), 0.01f);
}

TEST_F(Editeur_Element, ApercuDUnePieceVueDeDessus) {
  struct {
    int16_t ligne;
    Vecteur position;
    bool valide;
  } cas[] = {
      {0, {0, 2, 0}, false},         // the header: an empty box
      {1, {1.25f, 2.75f, 0}, true},  // 1.1 times its length
      {2, {0.05f, 2, 0}, true},      // a short piece: from 2 units
  };
  // Piece 1 (2.5 long) puts the camera above its middle, x = 1.25, at 1.1 × 2.5 = 2.75; piece 2
  // (0.1 long) would get 0.11, so the 2-unit floor applies.
  for (auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    ChoixVoie_Click(c.ligne);
    EXPECT_EQ(valide(), c.valide);
    Attend_Proche(camera(), c.position);
    Vecteur direction, haut;
    Editeur.dx->dxCamera->GetOrientation(nullptr, direction, haut);
    Attend_Proche(direction, {0, -1, 0});
    Attend_Proche(haut, {0, 0, 1});
    EXPECT_TRUE(Editeur.dx->dxScene->GetVisuals().empty());  // empty between two pictures
  }
}

TEST_F(Editeur_Element, ApercuDUnDecorEnPlongee) {
  ChoixVoie_Click(1);
  Edition_Selection_Click(1);
  EXPECT_FALSE(valide());  // the decor list is on its header
  EXPECT_FALSE(ui.controles[Controles::ChoixVoie].visible);
  EXPECT_TRUE(ui.controles[Controles::ChoixDecor].visible);
  ChoixDecor_Click(1);
  EXPECT_TRUE(valide());
  // Twice the height (3) away from the middle of the box, 15 degrees above it,
  // looking at it.
  const Vecteur centre{0, 1.5f, 0};
  Vecteur p = camera() - centre;
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 6, 1e-4);
  EXPECT_NEAR(std::atan2(p.y, std::sqrt(p.x * p.x + p.z * p.z)) / App.Deg_Rad, 15, 1e-3);
  EXPECT_NEAR(p.x, 0, 1e-4);
  Vecteur direction, haut;
  Editeur.dx->dxCamera->GetOrientation(nullptr, direction, haut);
  // With |p| = 6, a dot product of −6 means the direction is a unit vector pointing from the
  // camera straight at the centre.
  EXPECT_NEAR(direction.x * p.x + direction.y * p.y + direction.z * p.z, -6, 1e-3);
  // A repaint draws the chosen type again.
  VueVoie_Paint();
  Attend_Proche(camera(), centre + p);
}

TEST_F(Editeur_Element, ValideAjouteSousLaSourisEtFerme) {
  Souris.Souris_Point = {3, 0, -2};
  Valide_Click();  // header row: nothing
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
  ChoixVoie_Click(2);
  Valide_Click();
  ASSERT_EQ(Reseau.Reseau_Voies.size(), 2u);
  EXPECT_EQ(Reseau.Reseau_Voies[1].Modele, 2);
  // The mouse point (3, 0, −2) in scene units becomes 300 and −200 in layout units, a factor of
  // 100.
  EXPECT_FLOAT_EQ(Reseau.Reseau_Voies[1].X, 300);
  EXPECT_FLOAT_EQ(Reseau.Reseau_Voies[1].Z, -200);
  EXPECT_EQ(Reseau.Reseau_Voies[1].Rotation, 360);  // heading 0, as placement leaves it
  // The last window request closes the editor after the piece is added.
  EXPECT_EQ(ui.fenetres.back(), "-Edition");

  Edition_Selection_Click(1);
  ChoixDecor_Click(1);
  Valide_Click();
  ASSERT_EQ(Reseau.Reseau_Decors.size(), 2u);
  EXPECT_EQ(Reseau.Reseau_Decors[1].Modele, 1);
  EXPECT_EQ(Reseau.Reseau_Decors[1].Rotation, 0);
  Edition_Unload();
  // Unloading releases the editor's display objects.
  EXPECT_FALSE(Editeur.dx);
}
