// The picture of a turn: the train's frames from its points, and the things hung in
// the scene for one picture only.
#include "view/Vue_MAJ.h"

#include <functional>

#include "Fixture_Vue.h"
#include "engine/Construit_MeshBuilder.h"
#include "engine/Moteur.h"
#include "layout/Placement.h"
#include "scene/Objets_Fixes.h"
#include "scene/Voies_3D.h"
#include "support/Catalogue_Test.h"

namespace {

// A renderer that draws nothing and lets the test look at the scene while each
// picture is drawn.
struct Rendu_Espion : Rendu_Device {
  std::function<void(const Frame&)>* pendant;
  explicit Rendu_Espion(std::function<void(const Frame&)>* p) : pendant(p) {}
  void Clear(const Viewport&, const Frame&, int32_t) override {}
  void Render(const Viewport&, const Frame& scene) override {
    if (*pendant) (*pendant)(scene);
  }
  void Update(const Device&) override {}
  void Present() override {}
  Image_ARGB Lit_Pixels() override { return {}; }
};

struct Fabrique_Espion : Fabrique_Rendu {
  std::function<void(const Frame&)> pendant;
  std::vector<Description_Device> Devices() override { return {}; }
  int Profondeur_Couleur(Surface_Dessin*) override { return 32; }
  std::unique_ptr<Rendu_Device> Cree_Rendu(Surface_Dessin*, const std::string&, int32_t, int32_t,
                                           int32_t) override {
    return std::make_unique<Rendu_Espion>(&pendant);
  }
};

bool Enfant_De(const Frame& parent, const std::shared_ptr<Frame>& f) {
  for (const auto& e : parent.GetChildren())
    if (e == f) return true;
  return false;
}

std::shared_ptr<MeshBuilder> Carre(float cote) {
  Initialise_MeshBuilder();
  Ajoute_Quadrangle({0, 0, cote}, {cote, 0, cote}, {cote, 0, 0}, {0, 0, 0}, -1, 0xFFFFFFFF);
  auto m = std::make_shared<MeshBuilder>();
  Construit_MeshBuilder(*m, {});
  return m;
}

class Vue_MAJ_Test : public Fixture_Vue {
 protected:
  void SetUp() override {
    Fixture_Vue::SetUp();
    Installe_Fabrique_Rendu(&fabrique);
    dx().Create_3DRM(nullptr, 320, 200, 1);
    for (auto& m : Objets_Fixes.Mesh_Selection) m = std::make_shared<MeshBuilder>();
  }
  void TearDown() override {
    // The rendering contexts go before the renderer they were made with.
    Libere_DirectX_Partage();
    Installe_Fabrique_Rendu(nullptr);
  }

  // Frames for every placed piece as the scene assembly makes them: frame 0 in the
  // scene placed on the piece, the others without parent.
  void Frames_Des_Pieces() {
    Scene.Frames_Voies.resize(Reseau.Reseau_Voies.size());
    for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i) {
      auto& f = Scene.Frames_Voies[i];
      const ElementVoie& v = Reseau.Reseau_Voies[i];
      f[0] = dx().dxD3Drm->CreateFrame(dx().dxScene);
      f[0]->SetPosition(dx().dxScene.get(), v.X / 100, v.Y / 100, v.Z / 100);
      f[0]->AddRotation(Combine_Before, {0, 1, 0}, v.Rotation * App.Deg_Rad);
      for (size_t k = 1; k < 7; ++k) f[k] = dx().dxD3Drm->CreateFrame(nullptr);
    }
    for (auto& s : Scene.Frames_Selection) s = dx().dxD3Drm->CreateFrame(nullptr);
  }

  Fabrique_Espion fabrique;
};

}  // namespace

TEST_F(Vue_MAJ_Test, LeTrainSurSesPoints) {
  Installe_Catalogue({Droite_Test("D", 2000)});
  Reseau.Reseau_Voies.push_back(ElementVoie{1});
  Reseau.Voie_Origine = 1;
  Calcule_Reseau();
  ModeleWagon w;
  w.Moteur = VRAI;
  w.Fichier_Bogie = "Bogie.wall";
  w.Empattement_A = w.Empattement_B = 20;
  w.Entraxe = 100;
  w.Longueur_Wagon = 200;
  Catalogues.Catalogue_Wagons.push_back(w);
  Reseau.Composition_Train.push_back(WagonTrain{1, {}});
  Cree_Train_Vehicules();
  ASSERT_EQ(Train.Train_Vehicules.size(), 6u);
  auto& tete = Train.Train_Vehicules[0];
  tete.Voie = 1, tete.Itineraire = 1, tete.Distance = 1000, tete.Sens = 1;
  Avance_Train(0);
  for (size_t i = 0; i < 6; ++i) Scene.Frames_Vehicules.push_back(dx().dxD3Drm->CreateFrame(nullptr));
  Scene.Frames_Wagons.resize(2);
  for (auto& f : Scene.Frames_Wagons[1]) f = dx().dxD3Drm->CreateFrame(nullptr);

  Place_Train();
  const Frame* scene = dx().dxScene.get();
  // Axles at 960, 940, 860, 840 along the straight; the gear centres at 950 and 850.
  const float x[] = {0, 960, 940, 860, 840};
  for (size_t i = 1; i <= 4; ++i) {
    EXPECT_VECTEUR(Train.Train_Vehicules[i].Position * 0.01f, x[i] / 100, 0, 0);
    EXPECT_VECTEUR(Scene.Frames_Vehicules[i]->GetPosition(scene), x[i] / 100, 0, 0);
  }
  EXPECT_VECTEUR(Train.Train_Vehicules[0].Position, 0, 0, 0);  // the ends keep theirs
  auto& f = Scene.Frames_Wagons[1];
  EXPECT_VECTEUR(f[Frame_Wagon_Caisse]->GetPosition(scene), 9.5f, 0.2f, 0);
  Vecteur d, h;
  f[Frame_Wagon_Caisse]->GetOrientation(scene, d, h);
  EXPECT_VECTEUR(d, 1, 0, 0);
  EXPECT_VECTEUR(f[Frame_Bogie_A]->GetPosition(scene), 9.5f, 0.1f, 0);
  EXPECT_VECTEUR(f[Frame_Bogie_B]->GetPosition(scene), 8.5f, 0.1f, 0);
  f[Frame_Bogie_A]->GetOrientation(scene, d, h);
  EXPECT_NEAR(d.x, 0, 1e-5) << "turned a quarter from the axles' line";
  // The couplings at the wagon's ends: half the overhang (80) beyond the outer axles.
  EXPECT_VECTEUR(f[Frame_Attele_A]->GetPosition(scene), 10, 0.1f, 0);
  EXPECT_VECTEUR(f[Frame_Attele_B]->GetPosition(scene), 8, 0.1f, 0);

  // Without a bogie object, the gear frames are left where they were.
  Catalogues.Catalogue_Wagons[1].Fichier_Bogie.clear();
  tete.Distance = 1500;
  Place_Train();
  EXPECT_VECTEUR(f[Frame_Bogie_A]->GetPosition(scene), 9.5f, 0.1f, 0);
  EXPECT_VECTEUR(f[Frame_Wagon_Caisse]->GetPosition(scene), 9.5f, 0.2f, 0);
}

TEST_F(Vue_MAJ_Test, LaCatenaireEtLesAiguillagesPourUneImageSeulement) {
  Type_Test droite = Droite_Test("D", 300);
  droite.mat_it[0] = 1;
  droite.mat_d[0] = 150;
  Installe_Catalogue({droite, Aiguille_Test("A", 200, 500, 20)});
  for (int16_t t : {1, 2, 1}) {
    ElementVoie v;
    v.Modele = t;
    v.Aiguillage = v.Aiguillage_Choisi = t == 2 ? 2 : 1;
    v.Mat_Visible = {VRAI, 0, 0, 0};
    Reseau.Reseau_Voies.push_back(v);
  }
  Relie_Bouts(1, 1, 2, 0);
  Reseau.Voie_Origine = 1;
  Calcule_Reseau();
  Reseau.Reseau_Voies[3].Mat_Visible[0] = FAUX;  // its mast stands in a decor
  Frames_Des_Pieces();
  Train.Catenaire_Affichee = VRAI;
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  auto& f = Scene.Frames_Voies;
  int images = 0;
  fabrique.pendant = [&](const Frame& scene) {
    ++images;
    EXPECT_TRUE(Enfant_De(*f[1][Frame_Voie_Mesh], f[1][Frame_Voie_Fil]));
    EXPECT_TRUE(Enfant_De(*f[3][Frame_Voie_Mesh], f[3][Frame_Voie_Fil]));
    EXPECT_TRUE(Enfant_De(scene, f[1][Frame_Voie_Mat]));
    EXPECT_FALSE(Enfant_De(scene, f[3][Frame_Voie_Mat])) << "a hidden mast";
    // Only the switch set to a route of its own gets its marker, at that route's end.
    EXPECT_FALSE(Enfant_De(scene, f[1][Frame_Voie_Aiguille])) << "a plain piece";
    ASSERT_TRUE(Enfant_De(scene, f[2][Frame_Voie_Aiguille]));
    const Vecteur bout = Position_Bout(2, 2) * 0.01f;
    EXPECT_VECTEUR(f[2][Frame_Voie_Aiguille]->GetPosition(&scene), bout.x, 0, bout.z);
  };
  Vue_MAJ();
  EXPECT_EQ(images, 1);
  const Frame& scene = *dx().dxScene;
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_TRUE(f[i][Frame_Voie_Mesh]->GetChildren().empty()) << i;
    EXPECT_FALSE(Enfant_De(scene, f[i][Frame_Voie_Mat])) << i;
    EXPECT_FALSE(Enfant_De(scene, f[i][Frame_Voie_Aiguille])) << i;
  }
  // Without the catenary only the switch marker shows.
  Train.Catenaire_Affichee = FAUX;
  fabrique.pendant = [&](const Frame& s) {
    EXPECT_TRUE(f[1][Frame_Voie_Mesh]->GetChildren().empty());
    EXPECT_FALSE(Enfant_De(s, f[1][Frame_Voie_Mat]));
    EXPECT_TRUE(Enfant_De(s, f[2][Frame_Voie_Aiguille]));
  };
  Vue_MAJ();
}

TEST_F(Vue_MAJ_Test, LesMarquesDeLEditionPourUneImageSeulement) {
  Installe_Catalogue({Droite_Test("D", 300)});
  Rails.Catalogue_Voies[1].Mesh_Voie[0] = Carre(3);
  Reseau.Reseau_Voies.push_back(ElementVoie{1});
  Reseau.Voie_Origine = 1;
  Calcule_Reseau();
  Frames_Des_Pieces();
  Souris.Selection_Vue[0] = {"Voie", 1, 1, 2};
  Souris.Selection_Vue[1] = {"Voie", 1, 0, 3};
  auto& m = Scene.Frames_Selection;
  const auto& piece = Scene.Frames_Voies[1][Frame_Voie_Mesh];
  int images = 0;
  fabrique.pendant = [&](const Frame&) {
    ++images;
    for (size_t s = 0; s < 3; ++s) EXPECT_TRUE(Enfant_De(*piece, m[s])) << s;
    ASSERT_EQ(m[0]->GetVisuals().size(), 1u);
    EXPECT_EQ(m[0]->GetVisuals()[0], Objets_Fixes.Mesh_Selection[1]) << "green";
    EXPECT_EQ(m[1]->GetVisuals()[0], Objets_Fixes.Mesh_Selection[2]) << "blue";
    EXPECT_VECTEUR(m[0]->GetPosition(piece.get()), 3, 0, 0);
    EXPECT_VECTEUR(m[1]->GetPosition(piece.get()), 0, 0, 0);
    // The highlight lies 0.02 above the piece, over its box.
    ASSERT_EQ(m[2]->GetVisuals().size(), 1u);
    const Boite b = m[2]->GetVisuals()[0]->GetBox();
    EXPECT_VECTEUR(b.min, 0, 0.02f, 0);
    EXPECT_VECTEUR(b.max, 3, 0.02f, 3);
    // The origin piece's mark, under the highlight.
    ASSERT_TRUE(Enfant_De(*piece, m[3]));
    ASSERT_EQ(m[3]->GetVisuals().size(), 1u);
    EXPECT_VECTEUR(m[3]->GetVisuals()[0]->GetBox().min, 0, 0.015f, 0);
  };
  Vue_MAJ();
  EXPECT_EQ(images, 1);
  EXPECT_TRUE(piece->GetChildren().empty());
  for (size_t s = 0; s < 4; ++s) EXPECT_TRUE(m[s]->GetVisuals().empty()) << s;

  // Nothing under the mouse and no end held: the origin's mark alone.
  Souris = Etat_Selection{};
  fabrique.pendant = [&](const Frame&) {
    ASSERT_EQ(piece->GetChildren().size(), 1u);
    EXPECT_TRUE(Enfant_De(*piece, m[3]));
  };
  Vue_MAJ();
  // Once the origin's slot holds no piece, no mark.
  Reseau.Reseau_Voies[1].Modele = 0;
  fabrique.pendant = [&](const Frame&) { EXPECT_TRUE(piece->GetChildren().empty()); };
  Vue_MAJ();
}

// The overhead wire hangs over its own piece wherever the piece lies: seen from
// above, no part of it is farther than 40 mm from the track's centre line, on the
// straights and on the curves, away from the origin and turned.
TEST_F(Vue_MAJ_Test, LeFilDeLaCatenaireSuitLaVoie) {
  Installe_Catalogue({Droite_Test("D", 300), Courbe_Test("C", 500, 30)});
  for (int16_t t : {1, 2, 2, 1, 2}) {
    ElementVoie v;
    v.Modele = t;
    Reseau.Reseau_Voies.push_back(v);
  }
  for (int16_t p = 1; p < 5; ++p) Relie_Bouts(p, 1, int16_t(p + 1), 0);
  Reseau.Voie_Origine = 1;
  App.Pas_Texture_Dynamique = VRAI;
  Construit_Voies();
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  Cree_Scene();
  Train.Catenaire_Affichee = VRAI;

  // The centre line of every piece, every 2 mm, in layout units.
  std::vector<Vecteur> ligne;
  for (int16_t p = 1; p <= 5; ++p) {
    const float L = Modele_Voie(Reseau.Reseau_Voies[size_t(p)].Modele).Segments[0].Segment_Taille();
    for (float d = 0; d <= L; d += 2) {
      Vecteur point;
      float cap = 0;
      Point_Sur_Voie(PositionVoie{p, 1, d, 1}, point, cap);
      ligne.push_back(point);
    }
  }
  int images = 0;
  fabrique.pendant = [&](const Frame&) {
    ++images;
    for (int16_t p = 1; p <= 5; ++p) {
      const Frame& fil = *Scene.Frames_Voies[size_t(p)][Frame_Voie_Fil];
      ASSERT_FALSE(fil.GetVisuals().empty()) << p;
      const auto& sommets = fil.GetVisuals()[0]->Geometry().sommets;
      ASSERT_FALSE(sommets.empty()) << p;
      float pire = 0;
      for (const auto& s : sommets) {
        const Vecteur m = fil.Transform(s.p) * 100.0f;
        float proche = 1e9f;
        for (const Vecteur& c : ligne) proche = std::min(proche, std::hypot(m.x - c.x, m.z - c.z));
        pire = std::max(pire, proche);
      }
      EXPECT_LE(pire, 40.0f) << "the wire of piece " << p << " strays " << pire << " mm from the track";
    }
  };
  Vue_MAJ();
  EXPECT_EQ(images, 1);
}
