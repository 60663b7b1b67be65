// The plan camera and the four viewing cameras, their settings and their controls.
#include <cmath>

#include "Fixture_Vue.h"
#include "engine/Moteur.h"

namespace {

class Cameras_Test : public Fixture_Vue {
 protected:
  void SetUp() override {
    Fixture_Vue::SetUp();
    // Bounds -100..700 by 0..400: W 960, D 560, centre (300, 200).
    Reseau.Reseau_Xmin = -100;
    Reseau.Reseau_Xmax = 700;
    Reseau.Reseau_Zmin = 0;
    Reseau.Reseau_Zmax = 400;
    App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  }
  Viewport& vp() { return *dx().dxViewport; }
  // A frame of the scene at a place, turned by a heading (degrees).
  std::shared_ptr<Frame> Frame_A(Vecteur p, float cap = 0) {
    auto f = dx().dxD3Drm->CreateFrame(dx().dxScene);
    f->SetPosition(dx().dxScene.get(), p.x, p.y, p.z);
    f->AddRotation(Combine_Before, {0, 1, 0}, cap * App.Deg_Rad);
    return f;
  }
  // A placed track piece n whose root frame stands at p.
  void Piece(int16_t n, Vecteur p, float cap = 0) {
    Scene.Frames_Voies.resize(size_t(n) + 1);
    Scene.Frames_Voies[size_t(n)][Frame_Voie_Mesh] = Frame_A(p, cap);
  }
};

float Distance(Vecteur a, Vecteur b) { return Longueur(a - b); }

}  // namespace

TEST_F(Cameras_Test, LeCadreDuReseau) {
  Cadre_Camera c = Cadre_Reseau();
  EXPECT_EQ(c.W, 960);
  EXPECT_EQ(c.D, 560);
  EXPECT_EQ(c.M, 960) << "wider than deep";
  EXPECT_FLOAT_EQ(c.Cx, 300);
  EXPECT_FLOAT_EQ(c.Cz, 200);
  Reseau.Reseau_Xmax = 300;
  c = Cadre_Reseau();
  EXPECT_EQ(c.W, 560);
  EXPECT_EQ(c.M, 560) << "square";
  Reseau.Reseau_Zmax = 1000;
  EXPECT_EQ(Cadre_Reseau().M, 1160) << "deeper than wide";
}

TEST_F(Cameras_Test, LaCameraDuPlan) {
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  App.Plan_X = 120;
  App.Plan_Z = -40;
  App.Plan_Champ = 250;
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 1.2f, 5, -0.4f);
  EXPECT_VECTEUR(direction_camera(), 0, -1, 0);
  EXPECT_VECTEUR(haut_camera(), 0, 0, 1);
  EXPECT_EQ(vp().GetProjection(), Projection_Orthographic);
  EXPECT_FLOAT_EQ(vp().GetFront(), 0.01f);
  EXPECT_FLOAT_EQ(vp().GetBack(), 100);
  EXPECT_FLOAT_EQ(vp().GetField(), 2.5f);
}

TEST_F(Cameras_Test, PleinEcranAuDessusDuCentre) {
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 3, 9.6f, 2);
  EXPECT_VECTEUR(direction_camera(), 0, -1, 0);
  EXPECT_VECTEUR(haut_camera(), 0, 0, 1);
  EXPECT_EQ(vp().GetProjection(), Projection_Perspective);
  EXPECT_FLOAT_EQ(vp().GetFront(), 1);
  EXPECT_FLOAT_EQ(vp().GetBack(), 20);
  EXPECT_FLOAT_EQ(vp().GetField(), 0.5f);
  // Tilted and turned, the camera stays on its sphere and looks at the centre.
  Cameras.Camera_Inclinaison = 30;
  Cameras.Camera_Azimut = 120;
  Vue_Camera();
  const Vecteur centre{3, 0, 2}, p = position_camera();
  EXPECT_NEAR(Distance(p, centre), 9.6f, 1e-4);
  EXPECT_NEAR(p.y, 9.6f * std::cos(30 * App.Deg_Rad), 1e-4);
  EXPECT_VECTEUR(direction_camera(), (centre.x - p.x) / 9.6f, -p.y / 9.6f, (centre.z - p.z) / 9.6f);
}

TEST_F(Cameras_Test, VueDessus) {
  App.Mode_Vue = 1;
  Cameras.RegleRecul = 800;
  Sol.Niveau_Sol = 26;  // 2.6 levels of relief: 3 whole scene units
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 3, 8 + 3, 2);
  EXPECT_VECTEUR(direction_camera(), 0, -1, 0);
  EXPECT_FLOAT_EQ(vp().GetBack(), 8.4f + 3);
  // Above a track piece, at the slider's height over its frame.
  Piece(2, {5, 0.5f, -1}, 40);
  Cameras.Choix_Genre[0] = 1;
  Cameras.Choix_Numero[0] = 2;
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 5, 8.5f, -1);
  EXPECT_VECTEUR(direction_camera(), 0, -1, 0);
  EXPECT_VECTEUR(haut_camera(), 0, 0, 1);
  EXPECT_FLOAT_EQ(vp().GetBack(), 8.4f);
}

TEST_F(Cameras_Test, VueDessusDUnWagonTourneAutourDeSonPoint) {
  ModeleWagon w;
  w.Vue_X = 10, w.Vue_Y = 20, w.Vue_Z = 30;
  Catalogues.Catalogue_Wagons.push_back(w);
  Reseau.Composition_Train.push_back(WagonTrain{1, {}});
  Scene.Frames_Wagons.resize(2);
  auto caisse = Frame_A({4, 0, 1}, 90);
  Scene.Frames_Wagons[1][Frame_Wagon_Caisse] = caisse;
  App.Mode_Vue = 1;
  Cameras.Choix_Genre[0] = 3;
  Cameras.Choix_Numero[0] = 1;
  Cameras.RegleRecul = 500;
  const Vecteur point = caisse->Transform({0.1f, 0.2f, 0.3f});
  for (int inclinaison : {0, 45, 80}) {
    Cameras.Camera_Inclinaison = int16_t(inclinaison);
    Cameras.Camera_Azimut = 70;
    Vue_Camera();
    EXPECT_NEAR(Distance(position_camera(), point), 5, 1e-4) << inclinaison;
    // Looking at the point.
    const Vecteur d = direction_camera(), vers = Normalise(point - position_camera());
    EXPECT_NEAR(Produit_Scalaire(d, vers), 1, 1e-5) << inclinaison;
  }
  EXPECT_FLOAT_EQ(vp().GetFront(), 0.01f);
  EXPECT_FLOAT_EQ(vp().GetField(), 0.005f);
}

TEST_F(Cameras_Test, ABordDuCentreEtDUnePiece) {
  App.Mode_Vue = 2;
  // The relief's height rounds halves to even: 0.5 level gives 0, 1.5 gives 2.
  for (auto [niveau, h] : {std::pair{5, 0.f}, {15, 2.f}, {7, 1.f}}) {
    Sol.Niveau_Sol = int16_t(niveau);
    Vue_Camera();
    EXPECT_VECTEUR(position_camera(), 3, 1 + h, 2);
    EXPECT_VECTEUR(direction_camera(), 0, 0, 1);
  }
  EXPECT_FLOAT_EQ(vp().GetFront(), 0.01f);
  EXPECT_FLOAT_EQ(vp().GetBack(), 100);
  EXPECT_FLOAT_EQ(vp().GetField(), 0.005f);
  // On a piece heading 90 (along -x in the scene's z terms), turned by the extra heading.
  Piece(1, {2, 0, 2}, 0);
  Cameras.Choix_Genre[0] = 1;
  Cameras.Choix_Numero[0] = 1;
  Cameras.Camera_Cap_Bord = 90;
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 2, 0.2f, 2);
  const Vecteur attendu = Tourne_Vertical({0, 0, 1}, 90 * App.Deg_Rad);
  EXPECT_VECTEUR(direction_camera(), attendu.x, 0, attendu.z);
}

TEST_F(Cameras_Test, PoursuiteVersUnElementOuVersLeCentre) {
  App.Mode_Vue = 3;
  Piece(1, {10, 0, 2});
  Piece(2, {0, 0, 0});
  // From the centre to piece 1.
  Cameras.Choix_Genre = {1, 0};
  Cameras.Choix_Numero = {1, 0};
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 3, 1, 2);
  EXPECT_VECTEUR(direction_camera(), 7 / std::sqrt(50.f), -1 / std::sqrt(50.f), 0);
  EXPECT_FLOAT_EQ(vp().GetBack(), 10000);
  // From piece 2 to the centre of the layout, on the track plane.
  Cameras.Choix_Genre = {0, 1};
  Cameras.Choix_Numero = {0, 2};
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 0, 0.2f, 0);
  const Vecteur vers = Normalise(Vecteur{3, -0.2f, 2});
  EXPECT_VECTEUR(direction_camera(), vers.x, vers.y, vers.z);
  EXPECT_FLOAT_EQ(vp().GetFront(), 0.1f);
  EXPECT_FLOAT_EQ(vp().GetField(), 0.05f);
  // From the centre to the centre: straight down, as the plan shows it.
  Cameras.Choix_Genre = {0, 0};
  Cameras.Choix_Numero = {0, 0};
  Vue_Camera();
  EXPECT_VECTEUR(direction_camera(), 0, -1, 0);
  EXPECT_VECTEUR(haut_camera(), 0, 0, 1);
}

TEST_F(Cameras_Test, UnElementDisparuCompteCommeLeCentre) {
  App.Mode_Vue = 2;
  Cameras.Choix_Genre[0] = 1;
  Cameras.Choix_Numero[0] = 9;
  Vue_Camera();
  EXPECT_VECTEUR(position_camera(), 3, 1, 2);
}

TEST_F(Cameras_Test, LesFleches) {
  struct Cas {
    int16_t mode, touche, shift;
    int16_t azimut, cap, inclinaison;  // before
    int16_t azimut_apres, cap_apres, inclinaison_apres;
    bool change;
  } cas[] = {
      {0, 39, 0, 350, 0, 0, 360, 0, 0, true},  // 360 itself is reached
      {0, 39, 0, 360, 0, 0, 10, 0, 0, true},  {0, 37, 0, 0, 0, 0, 350, 0, 0, true},
      {1, 37, 1, 20, 0, 0, 10, 0, 0, true},  // the modifier keys only speed up mode 2
      {2, 39, 0, 0, 355, 0, 0, 0, 0, true},  // 360 or more wraps
      {2, 39, 2, 0, 340, 0, 0, 10, 0, true},  {2, 37, 4, 0, 10, 0, 0, 340, 0, true},
      {2, 37, 0, 0, 0, 0, 0, 355, 0, true},   {0, 38, 0, 0, 0, 75, 0, 0, 80, true},
      {0, 38, 0, 0, 0, 80, 0, 0, 80, false},  {3, 40, 0, 0, 0, 5, 0, 0, 0, true},
      {3, 40, 0, 0, 0, 0, 0, 0, 0, false},    {0, 65, 0, 10, 10, 10, 10, 10, 10, false},
  };
  for (const auto& c : cas) {
    App.Mode_Vue = c.mode;
    Cameras.Camera_Azimut = c.azimut;
    Cameras.Camera_Cap_Bord = c.cap;
    Cameras.Camera_Inclinaison = c.inclinaison;
    EXPECT_EQ(Touche_Camera(c.touche, c.shift), c.change) << c.mode << " " << c.touche;
    EXPECT_EQ(Cameras.Camera_Azimut, c.azimut_apres) << c.mode << " " << c.touche;
    EXPECT_EQ(Cameras.Camera_Cap_Bord, c.cap_apres) << c.mode << " " << c.touche;
    EXPECT_EQ(Cameras.Camera_Inclinaison, c.inclinaison_apres) << c.mode << " " << c.touche;
  }
}

TEST_F(Cameras_Test, LesGlissementsEnVisu) {
  const auto& pointeur = ui.controles[Controles::Affiche].pointeur;
  Cameras.Camera_Inclinaison = 10;
  Cameras.Camera_Azimut = 350;
  EXPECT_TRUE(Glisse_Camera_Visu(2, 15, -20));
  EXPECT_EQ(Cameras.Camera_Azimut, 5);
  EXPECT_EQ(Cameras.Camera_Inclinaison, 30);
  EXPECT_EQ(pointeur, Forme_Pointeur::Quatre_Fleches);
  Glisse_Camera_Visu(2, -10, 200);
  EXPECT_EQ(Cameras.Camera_Azimut, 355);
  EXPECT_EQ(Cameras.Camera_Inclinaison, 0);
  Glisse_Camera_Visu(2, 6, -500);
  EXPECT_EQ(Cameras.Camera_Azimut, 1);
  EXPECT_EQ(Cameras.Camera_Inclinaison, 80);
  Glisse_Camera_Visu(0, 3, 3);
  EXPECT_EQ(pointeur, Forme_Pointeur::Defaut);
  // On board: the right button turns the extra heading, which reaches 360 this way.
  App.Mode_Vue = 2;
  Cameras.Camera_Cap_Bord = 355;
  Glisse_Camera_Visu(2, 5, 0);
  EXPECT_EQ(Cameras.Camera_Cap_Bord, 360);
  Glisse_Camera_Visu(2, 1, 0);
  EXPECT_EQ(Cameras.Camera_Cap_Bord, 1);
  // Both buttons set the distance of mode 1 only, within the slider's range.
  EXPECT_FALSE(Glisse_Camera_Visu(3, 0, 50));
  EXPECT_EQ(Cameras.RegleRecul, 500);
  App.Mode_Vue = 1;
  EXPECT_TRUE(Glisse_Camera_Visu(3, 0, 50));
  EXPECT_EQ(Cameras.RegleRecul, 600);
  EXPECT_EQ(ui.controles[Controles::RegleRecul].valeur, 600);
  EXPECT_EQ(pointeur, Forme_Pointeur::Nord_Sud);
  Glisse_Camera_Visu(3, 0, 5000);
  EXPECT_EQ(Cameras.RegleRecul, 2000);
  Glisse_Camera_Visu(3, 0, -5000);
  EXPECT_EQ(Cameras.RegleRecul, 300);
}

TEST_F(Cameras_Test, LePlanSuitLaSourisDansSesLimites) {
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  // The right and the middle button pan alike.
  for (const int16_t bouton : {2, 4}) {
    App.Plan_X = 300;
    App.Plan_Z = 200;
    // The mouse moved by half a scene unit to the right: the plan follows it.
    EXPECT_TRUE(Glisse_Camera_Plan(bouton, {1, 0, 1}, {1.5f, 0, 0.5f}, 0));
    EXPECT_FLOAT_EQ(App.Plan_X, 250);
    EXPECT_FLOAT_EQ(App.Plan_Z, 250);
    // Field 250 in a 640 x 480 picture: 333.3 on each side, 250 above and below. The
    // layout's bounds, 80 beyond them, stay at least at the picture's edge.
    Glisse_Camera_Plan(bouton, {0, 0, 0}, {-100, 0, -100}, 0);
    EXPECT_NEAR(App.Plan_X, 780 + 1000 / 3.0, 1e-3);
    EXPECT_FLOAT_EQ(App.Plan_Z, 730);
    Glisse_Camera_Plan(bouton, {0, 0, 0}, {100, 0, 100}, 0);
    EXPECT_NEAR(App.Plan_X, -180 - 1000 / 3.0, 1e-3);
    EXPECT_FLOAT_EQ(App.Plan_Z, -330);
    EXPECT_FALSE(Glisse_Camera_Plan(bouton, {0, 0, 0}, {100, 0, 100}, 0));
  }
  // Both buttons zoom, within 50..1500 (a larger layout allows more).
  App.Plan_Champ = 250;
  EXPECT_TRUE(Glisse_Camera_Plan(3, {}, {}, 30));
  EXPECT_EQ(App.Plan_Champ, 280);
  EXPECT_EQ(ui.controles[Controles::Affiche].pointeur, Forme_Pointeur::Nord_Sud);
  Glisse_Camera_Plan(3, {}, {}, 5000);
  EXPECT_EQ(App.Plan_Champ, 1500);
  Glisse_Camera_Plan(3, {}, {}, -5000);
  EXPECT_EQ(App.Plan_Champ, 50);
  Glisse_Camera_Plan(0, {}, {}, 0);
  EXPECT_EQ(ui.controles[Controles::Affiche].pointeur, Forme_Pointeur::Defaut);
  Reseau.Reseau_Xmax = 9920;  // 10 m wide: the whole of it and as much again
  Glisse_Camera_Plan(3, {}, {}, 20000);
  EXPECT_EQ(App.Plan_Champ, 7635);

  // The keys: the arrows pan by a fifth of the field (a whole one with Shift), Home
  // shows the whole layout.
  Reseau.Reseau_Xmax = 700;
  App.Plan_Champ = 250, App.Plan_X = 300, App.Plan_Z = 200;
  const struct {
    int16_t touche, shift;
    float x, z;
  } touches[] = {{39, 0, 350, 200}, {37, 0, 300, 200}, {38, 0, 300, 250}, {40, 1, 300, 0}};
  for (const auto& t : touches) {
    EXPECT_TRUE(Touche_Camera_Plan(t.touche, t.shift));
    EXPECT_FLOAT_EQ(App.Plan_X, t.x) << t.touche;
    EXPECT_FLOAT_EQ(App.Plan_Z, t.z) << t.touche;
  }
  EXPECT_FALSE(Touche_Camera_Plan(46, 0));
  EXPECT_TRUE(Touche_Camera_Plan(36, 0));
  EXPECT_FLOAT_EQ(App.Plan_X, 300);
  EXPECT_FLOAT_EQ(App.Plan_Z, 200);
  EXPECT_EQ(App.Plan_Champ, 360) << "960 wide in a picture of 4:3";
}
