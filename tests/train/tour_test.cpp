// A train of the shipped rolling stock on an oval of the shipped catalogue's tightest
// curve (radius 360).
#include <gtest/gtest.h>

#include <cmath>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Etat_Neuf.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"

namespace {

// Returns the index of the track catalogue entry with this reference. The search starts at 1, so
// entry 0 is never matched; if nothing matches, it records a failure and returns 0.
int16_t type(const std::string& reference) {
  for (size_t t = 1; t < Rails.Catalogue_Voies.size(); ++t)
    if (Rails.Catalogue_Voies[t].Reference == reference) return static_cast<int16_t>(t);
  ADD_FAILURE() << "no " << reference;
  return 0;
}

// Same search as type, over the wagon catalogue by Code.
int16_t wagon(const std::string& code) {
  for (size_t t = 1; t < Catalogues.Catalogue_Wagons.size(); ++t)
    if (Catalogues.Catalogue_Wagons[t].Code == code) return static_cast<int16_t>(t);
  ADD_FAILURE() << "no " << code;
  return 0;
}

// Gives the scene position of a track point; the heading is discarded.
Vecteur point(const PositionVoie& p) {
  Vecteur v;
  float cap;
  Point_Sur_Voie(p, v, cap);
  return v;
}

}  // namespace

TEST(Tour, UnTourDOvaleRevientAuDepart) {
  Etat_Neuf neuf;
  const std::string vorbel = std::string(VORBEL_RUN_DIR) + "/Vorbel/";
  Lecteur_Texte l;
  ASSERT_TRUE(l.Ouvre(vorbel + "Voie H0.rail"));
  ASSERT_TRUE(Lit_Rail(l, Rails.Catalogue_Voies)) << l.Message_Erreur();
  ASSERT_TRUE(l.Ouvre(vorbel + "Base.wag"));
  ASSERT_TRUE(Lit_Wagons(l, Catalogues.Catalogue_Wagons)) << l.Message_Erreur();

  const int16_t droite = type("D188"), courbe = type("C360-30");
  std::vector<int16_t> pieces;
  for (int moitie = 0; moitie < 2; ++moitie) {
    pieces.insert(pieces.end(), {droite, droite});
    pieces.insert(pieces.end(), 6, courbe);
  }
  for (int16_t t : pieces) {
    ElementVoie v;
    v.Modele = t;
    Reseau.Reseau_Voies.push_back(v);
  }
  const auto n = static_cast<int16_t>(pieces.size());
  // Joins end 1 of piece i to end 0 of the next piece; i % n + 1 sends the last of the 16 pieces
  // back to piece 1, which closes the oval.
  for (int16_t i = 1; i <= n; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i % n + 1), 0);
  Reseau.Voie_Origine = 1;
  Calcule_Reseau();
  ASSERT_EQ(Reseau.Reseau_Ferme, VRAI);
  for (const char* code : {"LOCOE", "V1", "V2", "VR", "COUVERT", "TOMBEREAU", "RANCHERS", "FOURGON"})
    Reseau.Composition_Train.push_back({wagon(code), {}});
  Cree_Train_Vehicules();
  ASSERT_EQ(Prepare_Visualisation(), Depart_Train::Pret);

  const auto& v = Train.Train_Vehicules;
  // The lap length is 4 straights of 188.3 plus 12 arcs of radius 360, each pi/6 long: 753.2 +
  // 2261.9, about 3015.1.
  const float tour = 4 * 188.3f + 12 * 360 * 3.14159265f / 6;
  const Vecteur depart = point(v[0]);
  float fait = 0;
  float pire = 0;
  while (fait < tour) {
    // Moves in steps of 20; the last step is shortened so the total equals tour exactly.
    float pas = std::min(20.0f, tour - fait);
    ASSERT_EQ(Avance_Train(pas), -1);
    Restaure_Aiguillages();
    fait += pas;
    for (size_t i = 1; i < v.size(); ++i) {
      Vecteur a = point(v[i - 1]), b = point(v[i]);
      // Compares the straight-line distance between neighbouring points with their spacing Ecart.
      // On the curves the chord differs from the spacing, so a tolerance of 2 is allowed.
      float ecart = std::fabs(std::hypot(a.x - b.x, a.z - b.z) - v[i].Ecart);
      pire = std::max(pire, ecart);
      ASSERT_LE(ecart, 2) << "point " << i << " after " << fait;
    }
  }
  Vecteur arrivee = point(v[0]);
  // After one full lap the head must be back within 1 of where it started.
  EXPECT_LT(std::hypot(arrivee.x - depart.x, arrivee.z - depart.z), 1);
  RecordProperty("worst_spacing_error", std::to_string(pire));
}
