// The parts bar's commands on the layout's data: attaching pieces to the chosen end,
// turning the piece just attached, dropping a piece, the groups of the bar; and the
// plan camera's framing (Fit, a piece kept in sight, the zoom at a point).
#include "editor/Pose_Pieces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Etat.h"
#include "base/Unites.h"
#include "config/Textes.h"
#include "editor/Cadrage_Plan.h"
#include "editor/Edition_Reseau.h"
#include "editor/Gestes.h"
#include "editor/Historique.h"
#include "editor/Selection_Vue.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

enum { S168 = 1, BUTOIR = 2, R360 = 3, AIG = 4, CROIX = 5, TRIPLE = 6 };

Type_Test Croisement_Test() {
  Type_Test t{"Croisement", "X"};
  t.route(1, 0, 1, 100);
  t.route(2, 2, 3, 100, 0, 0, 0, 90);
  t.fixe[2] = 1, t.bx[2] = 50, t.bz[2] = 50;
  return t;
}
Type_Test Triple_Test() {
  Type_Test t = Aiguille_Test("A3", 230, 360, 30);
  return t.route(3, 0, 3, 0, -360, 30, 3);
}

struct Pose_Barre : Etat_Neuf, ::testing::Test {
  Interface_Test ui;

  void SetUp() override {
    Langue.Lignes.assign(30, "");
    Langue.Index_Principale = 1;
    Installe_Catalogue({Droite_Test("S168", 168), Heurtoir_Test("H100", 100), Courbe_Test("R360", 360, 30),
                        Aiguille_Test("A230", 230, 360, 30), Croisement_Test(), Triple_Test()});
  }

  // The first piece, placed free at the origin of the plan.
  static int16_t premiere(int16_t type) {
    Souris.Souris_Point = {0, 0, 0};
    return Ajoute_Voie(type, 0);
  }
  // Clicks on an end where it lies (the pick found the piece there).
  static void clique_bout(int16_t n, int16_t k) {
    const Vecteur e = Position_Bout(n, k);
    Souris.Souris_Point = Vers_Scene(e);
    Applique_Selection(Souris.Souris_Point, true, "Voie", n);
    Souris_Clic(1);
  }
  static const ElementVoie& voie(int i) { return Reseau.Reseau_Voies.at(static_cast<size_t>(i)); }
  static std::optional<Bout_Libre> choisi() { return Bout_Choisi(); }
};

// Five pieces clicked in the bar after the first piece's end 1 was chosen make the
// layout that adding them anywhere and linking each by two clicks makes: same slots,
// links, places and headings.
TEST_F(Pose_Barre, CinqPiecesAccrocheesCommeParDeuxClics) {
  const int16_t suite[] = {R360, R360, AIG, S168, BUTOIR};
  premiere(S168);
  clique_bout(1, 1);
  ASSERT_EQ(choisi(), (Bout_Libre{1, 1}));
  for (int16_t t : suite) {
    const int16_t n = Clic_Piece_Barre(t);
    ASSERT_NE(n, 0);
    // Its far end is chosen next (the switch's straight route), none after the buffer stop.
    if (t == BUTOIR)
      EXPECT_FALSE(choisi());
    else
      EXPECT_EQ(choisi(), (Bout_Libre{n, 1})) << t;
  }
  EXPECT_EQ(Historique.Annulations.size(), 6u) << "one step per piece";
  const auto par_la_barre = Reseau.Reseau_Voies;

  Remet_Tout_A_Zero();
  SetUp();
  premiere(S168);
  float x = 1000;
  for (int16_t t : suite) {
    Souris.Souris_Point = {x / 100, 0, 5};
    Ajoute_Voie(t, 0);
    x += 500;
  }
  for (int16_t n = 2; n <= 6; ++n) {
    clique_bout(int16_t(n - 1), 1);
    clique_bout(n, 0);
  }
  const auto par_deux_clics = Reseau.Reseau_Voies;
  ASSERT_EQ(par_la_barre.size(), par_deux_clics.size());
  for (size_t i = 1; i < par_la_barre.size(); ++i) {
    const ElementVoie &a = par_la_barre[i], &b = par_deux_clics[i];
    EXPECT_EQ(a.Modele, b.Modele) << i;
    EXPECT_EQ(a.Lien, b.Lien) << i;
    EXPECT_EQ(a.Lien_Bout, b.Lien_Bout) << i;
    EXPECT_NEAR(a.X, b.X, 1e-3) << i;
    EXPECT_NEAR(a.Z, b.Z, 1e-3) << i;
    EXPECT_NEAR(a.Rotation, b.Rotation, 1e-3) << i;
  }
}

// Undo after each attach takes that piece away and gives back the layout before it.
TEST_F(Pose_Barre, AnnulerApresChaqueAccroche) {
  premiere(S168);
  std::vector<std::string> textes{Texte_Reseau(Reseau)};
  clique_bout(1, 1);
  for (int16_t t : {R360, AIG, S168}) {
    ASSERT_NE(Clic_Piece_Barre(t), 0);
    textes.push_back(Texte_Reseau(Reseau));
  }
  // Each undo chooses again the end the piece was attached to.
  const Bout_Libre avant[] = {{1, 1}, {2, 1}, {3, 1}};
  for (size_t k = textes.size() - 1; k >= 1; --k) {
    Annule_Pose();
    EXPECT_EQ(Texte_Reseau(Reseau), textes[k - 1]) << k;
    EXPECT_EQ(choisi(), avant[k - 1]) << k;
  }
  // Another piece goes there in its place.
  const int16_t n = Clic_Piece_Barre(R360);
  EXPECT_EQ(voie(n).Lien[0], 1);
  // An undo of anything else leaves no end chosen, as Undo does.
  Choisit_Bout(Bout_Libre{n, 1});
  Depose_Voie(S168, {20, 0, 20});
  Annule_Pose();
  EXPECT_FALSE(choisi());
}

// R turns the piece just attached within its undo step: a curve the other way, a
// switch its next end against the chosen end; with no piece to turn, the next one
// takes its next end.
TEST_F(Pose_Barre, LaToucheTourneLaPieceAccrochee) {
  premiere(S168);
  clique_bout(1, 1);
  const int16_t c = Clic_Piece_Barre(R360);
  // A positive radius turns right (towards -z).
  EXPECT_LT(Position_Bout(c, 1).z, -1);
  const size_t pas = Historique.Annulations.size();
  ASSERT_TRUE(Tourne_Piece());
  EXPECT_EQ(Historique.Annulations.size(), pas);
  EXPECT_EQ(voie(c).Modele, R360);
  EXPECT_EQ(voie(c).Lien[1], 1) << "its end 1 against the straight";
  EXPECT_EQ(voie(1).Lien[1], c);
  EXPECT_GT(Position_Bout(c, 0).z, 1) << "the other way";
  EXPECT_EQ(choisi(), (Bout_Libre{c, 0}));
  // Round again: back as it was.
  ASSERT_TRUE(Tourne_Piece());
  EXPECT_LT(Position_Bout(c, 1).z, -1);
  EXPECT_EQ(choisi(), (Bout_Libre{c, 1}));
  MENU_Annuler();
  EXPECT_FALSE(Piece_Presente(Reseau.Reseau_Voies, c)) << "one undo takes the turned piece away";

  // A switch: end 1, then end 2 against the chosen end.
  clique_bout(1, 1);
  const int16_t a = Clic_Piece_Barre(AIG);
  EXPECT_EQ(voie(a).Lien[0], 1);
  Tourne_Piece();
  EXPECT_EQ(voie(a).Lien[1], 1);
  EXPECT_EQ(choisi(), (Bout_Libre{a, 0})) << "through the straight route";
  Tourne_Piece();
  EXPECT_EQ(voie(a).Lien[2], 1);
  EXPECT_EQ(voie(a).Lien[0], 0);

  // Once something else happened, R is for the next piece.
  Lache_Bout();
  clique_bout(a, 1);
  Tourne_Piece();
  const int16_t d = Clic_Piece_Barre(R360);
  EXPECT_EQ(voie(d).Lien[1], a);
  EXPECT_EQ(Pose.Bout_Suivant, 0) << "the next after it takes its end 0 again";
}

// A piece dropped on the plan lies free where it fell, unturned, its end 1 chosen; a
// click with no end chosen puts it in the middle of the plan; a decor likewise.
TEST_F(Pose_Barre, DeposeEtClicSansBout) {
  const int16_t n = Depose_Voie(AIG, {3, 0, -2});
  EXPECT_FLOAT_EQ(voie(n).X, 300);
  EXPECT_FLOAT_EQ(voie(n).Z, -200);
  EXPECT_FLOAT_EQ(std::fmod(voie(n).Rotation, 360.0f), 0) << "unturned (placement may count a full turn)";
  EXPECT_EQ(choisi(), (Bout_Libre{n, 1}));
  Lache_Bout();
  App.Plan_X = -500, App.Plan_Z = 700;
  const int16_t m = Clic_Piece_Barre(S168);
  EXPECT_FLOAT_EQ(voie(m).X, -500);
  EXPECT_FLOAT_EQ(voie(m).Z, 700);
  EXPECT_EQ(voie(m).Lien, (std::array<int16_t, 4>{}));
  // While running, nothing.
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  EXPECT_EQ(Clic_Piece_Barre(S168), 0);
  EXPECT_EQ(Depose_Voie(S168, {}), 0);
  EXPECT_FALSE(Tourne_Piece());
}

TEST_F(Pose_Barre, GroupesDeLaBarre) {
  const std::pair<int, Groupe_Piece> cas[] = {
      {S168, Groupe_Piece::Droite},    {BUTOIR, Groupe_Piece::Heurtoir},  {R360, Groupe_Piece::Courbe},
      {AIG, Groupe_Piece::Aiguillage}, {CROIX, Groupe_Piece::Croisement}, {TRIPLE, Groupe_Piece::Aiguillage},
  };
  for (const auto& [type, groupe] : cas) EXPECT_EQ(Groupe_De(Modele_Voie(type)), groupe) << type;
}

// The chosen end is a free end of the layout: a linked end, a buffer stop's end or a
// piece removed since is none.
TEST_F(Pose_Barre, LeBoutChoisiEstLibre) {
  const int16_t a = premiere(S168);
  Choisit_Bout(Bout_Libre{a, 1});
  EXPECT_EQ(choisi(), (Bout_Libre{a, 1}));
  EXPECT_EQ(Souris.Selection_Vue[1].Couleur, Couleur_Bleue);
  const int16_t b = Clic_Piece_Barre(BUTOIR);
  EXPECT_FALSE(choisi()) << "a buffer stop has no far end";
  Choisit_Bout(Bout_Libre{a, 1});
  EXPECT_FALSE(choisi()) << "linked";
  Choisit_Bout(Bout_Libre{b, 1});
  EXPECT_FALSE(choisi()) << "closed by the buffer stop";
  Choisit_Bout(Bout_Libre{a, 0});
  Souris.Selection_Vue[0] = {"Voie", a, -1, 0};
  Supprime_Element();
  EXPECT_FALSE(choisi()) << "removed";
}

// Fit shows the whole layout in the picture's proportions; a piece attached beyond the
// picture's edge brings the plan to it; the zoom at a point keeps it in place.
TEST_F(Pose_Barre, CadrageDuPlan) {
  premiere(S168);
  clique_bout(1, 1);
  for (int i = 0; i < 12; ++i) Clic_Piece_Barre(S168);
  // Without a viewport the picture is square: the field takes in the width (13 x 168
  // and 80 on each side).
  Cadre_Plan_Entier();
  EXPECT_EQ(App.Plan_Champ, std::lround((13 * 168 + 160) / 2.0));
  EXPECT_FLOAT_EQ(App.Plan_X, 13 * 168 / 2.0f);
  const Rectangle_Plan v = Plan_Visible();
  EXPECT_LE(v.X_Min, Reseau.Reseau_Xmin - 80);
  EXPECT_GE(v.X_Max, Reseau.Reseau_Xmax + 80);

  // Zoomed in at the start: a piece attached at the far end brings the plan there.
  App.Plan_X = 0, App.Plan_Z = 0, App.Plan_Champ = 300;
  const int16_t n = Clic_Piece_Barre(S168);
  const Vecteur fin = Position_Bout(n, 1);
  EXPECT_GT(fin.x, 300);
  const Rectangle_Plan w = Plan_Visible();
  EXPECT_LE(w.X_Min, Position_Bout(n, 0).x);
  EXPECT_GE(w.X_Max, fin.x);
  EXPECT_EQ(App.Plan_Champ, 300) << "it fits: no zoom";

  // The point under the mouse stays where it was in the picture.
  App.Plan_X = 100, App.Plan_Z = 50, App.Plan_Champ = 400;
  const Vecteur p{4, 0, 2};  // scene units
  const float avant_x = (400 - App.Plan_X) / App.Plan_Champ, avant_z = (200 - App.Plan_Z) / App.Plan_Champ;
  ASSERT_TRUE(Zoome_Plan(200, p));
  EXPECT_EQ(App.Plan_Champ, 200);
  EXPECT_NEAR((400 - App.Plan_X) / App.Plan_Champ, avant_x, 1e-5);
  EXPECT_NEAR((200 - App.Plan_Z) / App.Plan_Champ, avant_z, 1e-5);
  EXPECT_TRUE(Zoome_Plan(10, p));
  EXPECT_EQ(App.Plan_Champ, Champ_Plan_Minimum);
  EXPECT_FALSE(Zoome_Plan(10, p));
}

}  // namespace
