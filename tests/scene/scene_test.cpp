#include "Scene_Test.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Selection_Vue.h"
#include "layout/Fichier_Reseau.h"

namespace {

using Scene_Reseau = Monde_Scene;

size_t Enfants_Scene() { return DirectX_Partage().dxScene->GetChildren().size(); }

TEST_F(Scene_Reseau, UnReseauVideDonneLeFondLesMarqueursEtLaTeteEtLaQueue) {
  const size_t avant = Enfants_Scene();
  Cree_Scene();

  ASSERT_EQ(Scene.Frames_Voies.size(), 1u);
  auto sol = Frame_Sol();
  EXPECT_EQ(sol->GetName(), "Fond");
  EXPECT_TRUE(Dans_La_Scene(sol));
  ASSERT_TRUE(Sol.Mesh_Sol);
  EXPECT_TRUE(Porte(sol, Sol.Mesh_Sol));
  EXPECT_EQ(Enfants_Scene(), avant + 1);  // the ground frame only
  // The ground frame's axes: x along the scene's x, y along its z, z downwards.
  Vecteur d, h;
  sol->GetOrientation(&Racine(), d, h);
  EXPECT_NEAR(d.y, -1, 1e-6);
  EXPECT_NEAR(h.z, 1, 1e-6);

  for (const auto& f : Scene.Frames_Selection) {
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->GetParent());
  }
  ASSERT_EQ(Train.Train_Vehicules.size(), 2u);
  ASSERT_EQ(Scene.Frames_Vehicules.size(), 2u);
  for (const auto& f : Scene.Frames_Vehicules) {
    EXPECT_TRUE(f->GetVisuals().empty());
    EXPECT_FALSE(f->GetParent());
    EXPECT_EQ(f->GetName(), "Bogie");
  }
  ASSERT_EQ(Scene.Liste_Elements.size(), 1u);
  EXPECT_EQ(Scene.Liste_Elements[0].Genre, Element_Centre);
  EXPECT_EQ(Scene.Liste_Elements[0].Nom, "Centre");
  // The editor shows the rows.
  Montre_Choix_Element();
  EXPECT_EQ(ui.controles[Controles::ChoixElement(0)].entrees, std::vector<std::string>{"Centre"});
  EXPECT_EQ(ui.controles[Controles::ChoixElement(1)].valeur, 0);
}

// The points of the train are numbered and spaced by the running train; the scene gives
// each a frame with its index, and a looping rolling noise kept silent.
TEST_F(Scene_Reseau, ChaquePointDuTrainASaFrameEtSonBruitSilencieux) {
  struct Cas {
    std::initializer_list<int16_t> composition;
    std::vector<float> ecarts;
    std::vector<std::array<int16_t, 4>> essieux;
  };
  const Cas cas[] = {
      // a = 1600 - 1000 = 600
      {{DEUX_ESSIEUX}, {0, 300, 1000, 300}, {{1, -1, 2, -1}}},
      // a = 2400 - 1500 - 200 = 700
      {{BOGIES, BOGIES}, {0, 350, 200, 1300, 200, 700, 200, 1300, 200, 350}, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
  };
  for (const auto& c : cas) {
    Libere_Scene();
    Reseau.Composition_Train.assign(1, {});
    Compose(c.composition);
    Cree_Scene();
    const auto& v = Train.Train_Vehicules;
    ASSERT_EQ(v.size(), c.ecarts.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].Ecart, c.ecarts[i]) << i;
      EXPECT_EQ(Scene.Frames_Vehicules[i]->GetAppData(), int32_t(i));
      EXPECT_TRUE(DSound().Occupe(v[i].Canal_Son)) << i;
      for (size_t j = 0; j < i; ++j) EXPECT_NE(v[i].Canal_Son, v[j].Canal_Son);
    }
    for (size_t w = 0; w < c.essieux.size(); ++w)
      EXPECT_EQ(Reseau.Composition_Train[w + 1].Essieux, c.essieux[w]);
  }
  const auto canaux = Train.Train_Vehicules;
  Libere_Scene();
  for (const auto& v : canaux) EXPECT_FALSE(DSound().Occupe(v.Canal_Son));
}

// Viewing mode hangs wheels on the axles, bodies and couplers on every wagon, and bogies
// only where a bogie exists and the type names its object; editing takes them all out.
TEST_F(Scene_Reseau, LeTrainNEstDansLaSceneQuEnVisualisation) {
  Compose({BOGIES, BOGIES_SANS_FICHIER, DEUX_ESSIEUX});
  Cree_Scene();
  const auto& fv = Scene.Frames_Vehicules;
  ASSERT_EQ(fv.size(), 2u + 4 + 4 + 2);
  auto hors_scene = [&] {
    for (const auto& f : fv) EXPECT_FALSE(f->GetParent());
    for (size_t i = 1; i < Scene.Frames_Wagons.size(); ++i)
      for (size_t k = 1; k < Frames_Par_Wagon; ++k) EXPECT_FALSE(Scene.Frames_Wagons[i][k]->GetParent());
  };
  hors_scene();
  for (size_t i = 1; i <= 3; ++i) EXPECT_TRUE(Dans_La_Scene(Scene.Frames_Wagons[i][Frame_Wagon_Caisse]));

  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  EXPECT_FALSE(fv.front()->GetParent());
  EXPECT_FALSE(fv.back()->GetParent());
  EXPECT_TRUE(fv.front()->GetVisuals().empty());
  EXPECT_TRUE(fv.back()->GetVisuals().empty());
  for (size_t i = 1; i + 1 < fv.size(); ++i) {
    EXPECT_TRUE(Dans_La_Scene(fv[i]));
    EXPECT_TRUE(Porte(fv[i], Objets_Fixes.Mesh_Roue));
  }
  const bool bogies[4] = {false, true, false, false};
  for (size_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const auto& f = Scene.Frames_Wagons[i];
    const ModeleWagon& t = Modele_Wagon(Reseau.Composition_Train[i].Modele);
    EXPECT_TRUE(Dans_La_Scene(f[Frame_Wagon_Caisse]));
    EXPECT_TRUE(Porte(f[Frame_Wagon_Caisse], t.Mesh_Caisse));
    EXPECT_EQ(f[Frame_Wagon_Caisse]->GetName(), "Wagon");
    EXPECT_EQ(f[Frame_Bogie_B]->GetName(), "Bogie B");
    for (size_t k : {Frame_Attele_A, Frame_Attele_B}) {
      EXPECT_TRUE(Dans_La_Scene(f[k]));
      EXPECT_TRUE(Porte(f[k], Objets_Fixes.Mesh_Attele));
    }
    for (size_t k : {Frame_Bogie_A, Frame_Bogie_B}) {
      EXPECT_EQ(bool(f[k]->GetParent()), bogies[i]);
      EXPECT_EQ(Porte(f[k], t.Mesh_Bogie), bogies[i]);
    }
  }

  Change_Mode_Scene(Mode_De_Saisie::Edition);
  hors_scene();
  for (const auto& f : fv) EXPECT_TRUE(f->GetVisuals().empty());
  for (size_t i = 1; i <= 3; ++i)
    for (const auto& f : Scene.Frames_Wagons[i]) {
      EXPECT_TRUE(f->GetVisuals().empty());
      if (f != Scene.Frames_Wagons[i][0]) continue;
      EXPECT_FALSE(f->GetParent());
    }
}

TEST_F(Scene_Reseau, UnDecorEstPoseSurDesUnitesEntieresArrondiesAuPair) {
  int16_t a = Pose_Decor(ARBRE, 12.5f, 13.5f, 90);
  int16_t b = Pose_Decor(ARBRE, 13.5f, -12.5f);
  int16_t vide = Pose_Decor(0, 100, 100);
  Cree_Scene();
  Vecteur p = Scene.Frames_Decors[size_t(a)]->GetPosition(&Racine());
  EXPECT_FLOAT_EQ(p.x, 0.12f);
  EXPECT_FLOAT_EQ(p.z, 0.14f);
  p = Scene.Frames_Decors[size_t(b)]->GetPosition(&Racine());
  EXPECT_FLOAT_EQ(p.x, 0.14f);
  EXPECT_FLOAT_EQ(p.z, -0.12f);
  // Turned by 90 degrees: its x axis goes along -z.
  Vecteur x = Scene.Frames_Decors[size_t(a)]->World().Direction({1, 0, 0});
  EXPECT_NEAR(x.z, -1, 1e-6);
  EXPECT_TRUE(Porte(Scene.Frames_Decors[size_t(a)], Modele_Decor(ARBRE).Mesh_Objet));
  EXPECT_TRUE(Dans_La_Scene(Scene.Frames_Decors[size_t(vide)]));
  EXPECT_TRUE(Scene.Frames_Decors[size_t(vide)]->GetVisuals().empty());
  EXPECT_EQ(Scene.Frames_Decors[size_t(a)]->GetName(), "Decor");
  EXPECT_EQ(Scene.Frames_Decors[size_t(a)]->GetAppData(), a);
}

// Each piece shows the mesh of the mode; its wire lies on it; a mast stands on the
// ground beside it whatever the piece's height; an empty slot shows nothing.
TEST_F(Scene_Reseau, LesPiecesPortentLeMaillageDuModeEtLeursMats) {
  int16_t p = Pose(MAT, 200, 100, 90, 300);
  int16_t vide = Pose(0, 0, 0);
  Cree_Scene();
  const ModeleVoie& t = Modele_Voie(MAT);
  const auto& f = Scene.Frames_Voies[size_t(p)];
  EXPECT_EQ(f[0]->GetName(), "Voie");
  EXPECT_EQ(f[0]->GetAppData(), p);
  EXPECT_TRUE(Porte(f[0], t.Mesh_Voie[1]));
  EXPECT_FALSE(Porte(f[0], t.Mesh_Voie[0]));
  EXPECT_TRUE(Porte(f[Frame_Voie_Aiguille], Objets_Fixes.Mesh_Aiguille));
  EXPECT_TRUE(Porte(f[Frame_Voie_Fil], t.Mesh_Voie[2]));
  EXPECT_TRUE(Porte(f[Frame_Voie_Mat], Objets_Fixes.Mesh_Catenaire));
  for (size_t k = 1; k < 4; ++k) EXPECT_TRUE(f[Frame_Voie_Mat + k]->GetVisuals().empty());
  for (size_t k = 1; k < Frames_Par_Voie; ++k) EXPECT_FALSE(f[k]->GetParent());

  Vecteur o = f[0]->GetPosition(&Racine());
  EXPECT_FLOAT_EQ(o.x, 2);
  EXPECT_FLOAT_EQ(o.y, 3);
  const Matrice a = f[0]->World(), b = f[Frame_Voie_Fil]->World();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], 1e-6);
  // Heading 90: the straight runs along -z, the mast stands 500 along it, at height 0.
  Vecteur m = f[Frame_Voie_Mat]->GetPosition(&Racine());
  EXPECT_NEAR(m.x, 2, 1e-4);
  EXPECT_NEAR(m.y, 0, 1e-6);
  EXPECT_NEAR(m.z, 1 - 5, 1e-4);

  EXPECT_TRUE(Dans_La_Scene(Scene.Frames_Voies[size_t(vide)][0]));
  for (const auto& g : Scene.Frames_Voies[size_t(vide)]) EXPECT_TRUE(g->GetVisuals().empty());

  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  EXPECT_TRUE(Porte(f[0], t.Mesh_Voie[0]));
  EXPECT_FALSE(Porte(f[0], t.Mesh_Voie[1]));
  Change_Mode_Scene(Mode_De_Saisie::Edition);
  EXPECT_TRUE(Porte(f[0], t.Mesh_Voie[1]));
  EXPECT_EQ(f[0]->GetVisuals().size(), 1u);
}

// An edit goes attached, detached, attached: the frames stay; the editing ground is
// rebuilt each time, the viewing ground lasts until the mode changes.
TEST_F(Scene_Reseau, LeSolDeVisualisationSurvitAuxRetouches) {
  Pose(S1000, 0, 0);
  Cree_Scene();
  auto frame = Scene.Frames_Voies[1][0];
  auto edition = Sol.Mesh_Sol;
  Detache_Scene();
  EXPECT_FALSE(Sol.Mesh_Sol);
  EXPECT_TRUE(frame->GetVisuals().empty());
  Detache_Scene();  // already detached: nothing to undo
  Attache_Scene();
  EXPECT_EQ(Scene.Frames_Voies[1][0], frame);
  EXPECT_NE(Sol.Mesh_Sol, edition);

  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  auto visu = Sol.Mesh_Sol;
  Detache_Scene();
  EXPECT_EQ(Sol.Mesh_Sol, visu);
  EXPECT_FALSE(Porte(Frame_Sol(), visu));
  Attache_Scene();
  EXPECT_EQ(Sol.Mesh_Sol, visu);
  EXPECT_TRUE(Porte(Frame_Sol(), visu));
}

TEST_F(Scene_Reseau, LesListesDeChoixSuiventLaCompositionLesDecorsEtLesPieces) {
  Compose({BOGIES, DEUX_ESSIEUX});
  Pose_Decor(MAISON, 0, 0);
  Pose_Decor(0, 0, 0);
  Pose_Decor(ARBRE, 0, 0);
  Pose(C360, 0, 0);
  Pose(0, 0, 0);
  Pose(S1000, 0, 0);
  Cree_Scene();
  const std::vector<std::string> noms{"Centre", "Bogies",      "Deux essieux", "Maison",
                                      "Arbre",  "Courbe C360", "Droite S1000"};
  std::vector<std::pair<int, int>> lignes;
  std::vector<std::string> noms_lignes;
  for (auto l : Scene.Liste_Elements) {
    lignes.push_back({l.Genre, l.Index});
    noms_lignes.push_back(l.Nom);
  }
  EXPECT_EQ(lignes,
            (std::vector<std::pair<int, int>>{{0, 0}, {3, 1}, {3, 2}, {2, 1}, {2, 3}, {1, 1}, {1, 3}}));
  EXPECT_EQ(noms_lignes, noms);
  // The editor shows them in both lists, the first row chosen.
  ui.controles[Controles::ChoixElement(1)].valeur = 4;
  Montre_Choix_Element();
  EXPECT_EQ(ui.controles[Controles::ChoixElement(0)].entrees, noms);
  EXPECT_EQ(ui.controles[Controles::ChoixElement(1)].entrees, noms);
  EXPECT_EQ(ui.controles[Controles::ChoixElement(1)].valeur, 0);
}

// A piece added in a free slot keeps that slot's frames; a new slot gets new ones.
TEST_F(Scene_Reseau, UnePieceAjouteeReprendLesFramesDeSonEmplacement) {
  Pose(S1000, 0, 0);
  Pose(0, 0, 0);
  Cree_Scene();
  auto libre = Scene.Frames_Voies[2];
  Detache_Scene();
  Reseau.Reseau_Voies[2].Modele = C360;
  Cree_Frames_Voie(2);
  EXPECT_EQ(Scene.Frames_Voies[2], libre);
  Pose(S1000, 0, 0);
  Cree_Frames_Voie(3);
  ASSERT_EQ(Scene.Frames_Voies.size(), 4u);
  EXPECT_EQ(Scene.Frames_Voies[3][0]->GetAppData(), 3);
  EXPECT_TRUE(Dans_La_Scene(Scene.Frames_Voies[3][0]));
  for (size_t k = 1; k < Frames_Par_Voie; ++k) EXPECT_FALSE(Scene.Frames_Voies[3][k]->GetParent());
  Attache_Scene();
  EXPECT_TRUE(Porte(Scene.Frames_Voies[2][0], Modele_Voie(C360).Mesh_Voie[1]));
  EXPECT_TRUE(Porte(Scene.Frames_Voies[3][0], Modele_Voie(S1000).Mesh_Voie[1]));
}

// The editing commands go through the scene: a new slot gets its frames, what was
// added hangs on them, and undo and redo take it off and put it back.
TEST_F(Scene_Reseau, LesRetouchesPassentParLaScene) {
  Pose(S1000, 0, 0);
  Cree_Scene();
  Souris.Souris_Point = {20, 0, 5};
  ASSERT_EQ(Ajoute_Voie(C360, 0), 2);
  ASSERT_EQ(Scene.Frames_Voies.size(), 3u);
  const auto piece = Scene.Frames_Voies[2][0];
  EXPECT_TRUE(Porte(piece, Modele_Voie(C360).Mesh_Voie[1]));
  EXPECT_NEAR(piece->GetPosition(nullptr).x, 20, 1e-4);
  ASSERT_EQ(Ajoute_Decor(ARBRE, 0), 1);
  ASSERT_EQ(Scene.Frames_Decors.size(), 2u);
  const auto arbre = Scene.Frames_Decors[1];
  EXPECT_TRUE(Dans_La_Scene(arbre));
  EXPECT_EQ(arbre->GetName(), "Decor");
  EXPECT_TRUE(Porte(arbre, Modele_Decor(ARBRE).Mesh_Objet));
  EXPECT_EQ(Scene.Liste_Elements.size(), 4u);  // the centre, the decor, two pieces

  MENU_Annuler();
  MENU_Annuler();
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 2u);
  EXPECT_FALSE(Porte(piece, Modele_Voie(C360).Mesh_Voie[1]));
  EXPECT_TRUE(arbre->GetVisuals().empty());
  EXPECT_EQ(Scene.Liste_Elements.size(), 2u);
  MENU_Retablir();
  MENU_Retablir();
  EXPECT_EQ(Scene.Frames_Voies[2][0], piece);  // the same frames again
  EXPECT_TRUE(Porte(piece, Modele_Voie(C360).Mesh_Voie[1]));
  EXPECT_TRUE(Porte(arbre, Modele_Decor(ARBRE).Mesh_Objet));
}

TEST_F(Scene_Reseau, LibererLaSceneRendLaRacineCommeAvant) {
  const size_t avant = Enfants_Scene();
  Compose({BOGIES});
  Pose(MAT, 0, 0);
  Pose_Decor(MAISON, 0, 0);
  Cree_Scene();
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  std::weak_ptr<Frame> sol = Frame_Sol(), roue = Scene.Frames_Vehicules[1];
  Libere_Scene();
  EXPECT_EQ(Enfants_Scene(), avant);
  EXPECT_TRUE(sol.expired());
  EXPECT_TRUE(roue.expired());
  EXPECT_TRUE(Scene.Frames_Voies.empty());
  EXPECT_FALSE(Frame_Sol());
  Libere_Scene();   // nothing left to release
  Attache_Scene();  // without frames: nothing to attach to
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  Cree_Scene();
  EXPECT_EQ(Enfants_Scene(), avant + 1 + 1 + 1 + 1);  // ground, piece, decor, body
}

}  // namespace
