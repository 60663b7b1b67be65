// Flex track that links two free ends, laid as pieces and placed: the link's far end
// comes onto the second end, and placement closes the layout there.
#include "track/Voie_Flexible.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"

namespace {

using R = Refus_Flexible;
constexpr double Pi = 3.14159265358979323846;

// Two buffer stops whose free ends are to be linked: the first one's end at (200, -100)
// facing heading 20; the second's end placed from the first's, along its heading and
// across it to the right on the plan, facing `cap` away from the first end's heading.
struct Raccord : Etat_Neuf, ::testing::Test {
  static constexpr float Cap_A = 20;
  const Vecteur Bout_A{200, 0, -100};

  void SetUp() override { Installe_Catalogue({Heurtoir_Test("H100", 100)}); }

  // A buffer stop with its free end 0 at p facing cap: end 0 faces 180 + Rotation.
  static int16_t pose_heurtoir(Vecteur p, float cap) {
    ElementVoie v;
    v.Modele = 1;
    v.X = p.x, v.Z = p.z, v.Rotation = cap - 180;
    Reseau.Reseau_Voies.push_back(v);
    return int16_t(Reseau.Reseau_Voies.size() - 1);
  }
  Vecteur depuis_a(double le_long, double travers) const {
    const double h = Cap_A * Pi / 180;
    return {float(Bout_A.x + le_long * std::cos(h) - travers * std::sin(h)), 0,
            float(Bout_A.z - le_long * std::sin(h) - travers * std::cos(h))};
  }
  static float cap_bout(int16_t piece, int16_t bout) {
    const ElementVoie& v = Reseau.Reseau_Voies[size_t(piece)];
    return Modele_Voie(v.Modele).Bout_Cap[size_t(bout)] + v.Rotation;
  }
  // The shapes as a word: '-' a straight, 'G' a left curve, 'D' a right one.
  static std::string genres(const std::vector<Forme_Flexible>& f) {
    std::string s;
    for (const auto& x : f) s += x.Est_Droite() ? '-' : x.Vers_La_Gauche() ? 'G' : 'D';
    return s;
  }
};

}  // namespace

TEST_F(Raccord, RelieEtFermeOuRefuse) {
  // The far end of a right curve of 500 and 60 degrees, and of a left one of 800 and 45.
  const double c60 = 60 * Pi / 180, c45 = 45 * Pi / 180;
  struct {
    const char* nom;
    double le_long, travers;
    float cap, rayon_min;
    std::string genres;  // empty when refused
    R refus;
    float rayon;
  } cas[] = {
      {"en ligne", 1000, 0, 180, 360, "-", R::Aucun, 0},
      {"en ligne, plus long qu'une piece", 4500, 0, 180, 360, "---", R::Aucun, 0},
      {"un arc a droite", 500 * std::sin(c60), 500 * (1 - std::cos(c60)), 240, 360, "D", R::Aucun, 500},
      {"un arc a gauche", 800 * std::sin(c45), -800 * (1 - std::cos(c45)), 135, 360, "G", R::Aucun, 800},
      {"decales paralleles: deux arcs", 1000, 150, 180, 360, "DG", R::Aucun, 1704.1667f},
      {"demi-tour decale: droite et arc", 300, -900, 0, 360, "-G", R::Aucun, 450},
      {"demi-tour decale: arc et droite", -300, -900, 0, 360, "G-", R::Aucun, 450},
      // A half turn and a degree to the left, where the short way round turns right.
      {"demi-tour tourne d'un degre de trop", 300, -900, -1, 360, "GG", R::Aucun, 0},
      {"en equerre: droite et arc", 1000, 300, 270, 250, "-D", R::Aucun, 300},
      // The straight and arc would need 300: two arcs of a larger radius.
      {"en equerre, rayon min 360", 1000, 300, 270, 360, "GD", R::Aucun, 467.0f},
      // Nearly in line: arcs this straight lie beyond single precision; a straight
      // goes first.
      {"presque en ligne", 1500, 0.1, 180, 360, "-DG", R::Aucun, 0},
      {"trop serres", 100, 100, 180, 360, "", R::Rayon_Trop_Petit, 50},
      {"le premier tourne le dos", -1000, 0, 0, 360, "", R::Bouts_Opposes, 0},
      {"le second tourne le dos", 1000, 0, 0, 360, "", R::Bouts_Opposes, 0},
      {"trop proches", 6, 0, 180, 360, "", R::Trop_Courte, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Reseau = Etat_Reseau{};
    Rails.Catalogue_Voies.resize(2);  // the flex types of the case before go
    const int16_t a = pose_heurtoir(Bout_A, Cap_A);
    const int16_t b = pose_heurtoir(depuis_a(c.le_long, c.travers), Cap_A + c.cap);
    Reseau.Voie_Origine = a;
    Calcule_Reseau();
    ASSERT_EQ(Reseau.Reseau_Ferme, FAUX);

    const Raccord_Flexible r =
        Raccorde_Bouts(Position_Bout(a, 0), cap_bout(a, 0), Position_Bout(b, 0), cap_bout(b, 0), c.rayon_min);
    EXPECT_EQ(r.Refus, c.refus);
    EXPECT_EQ(genres(r.Formes), c.genres);
    if (c.rayon != 0) {
      EXPECT_NEAR(r.Rayon, c.rayon, 0.01);
    }
    if (r.Formes.empty()) continue;

    // The link as flex types after the catalogue's, laid from a's end, one after the
    // other; its far end is left free for placement to find b's.
    int16_t avant = a, bout_avant = 0;
    for (const Forme_Flexible& f : r.Formes) {
      ASSERT_EQ(Controle_Forme(f, c.rayon_min), R::Aucun);
      Rails.Catalogue_Voies.push_back(Modele_Flexible(f, "FLEX", "Flex"));
      Rails.Tunnels_Voies.resize(Rails.Catalogue_Voies.size());
      ElementVoie v;
      v.Modele = int16_t(Rails.Catalogue_Voies.size() - 1);
      Reseau.Reseau_Voies.push_back(v);
      const auto piece = int16_t(Reseau.Reseau_Voies.size() - 1);
      Relie_Bouts(avant, bout_avant, piece, 0);
      avant = piece, bout_avant = 1;
    }
    const std::vector<Jonction> j = Calcule_Reseau();
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0].n, b);
    EXPECT_EQ(j[0].m, avant);
    EXPECT_LE(j[0].d, 0.05f);
    EXPECT_EQ(Reseau.Reseau_Ferme, VRAI);
    const double ecart_cap = std::remainder(double(cap_bout(avant, 1)) - cap_bout(b, 0) - 180, 360.0);
    EXPECT_LE(std::fabs(ecart_cap), 0.01);
  }
}
