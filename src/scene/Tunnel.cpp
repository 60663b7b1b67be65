/*
 * Turns a piece type's routes into ClassTunnel's band. Each route between two ends is cut into
 * equal steps along its segment. Every cross-section gives one edge point on each side, at the
 * half-width across the route's heading, and each two consecutive cross-sections close one
 * rectangle, which Liste_Rectangle reads back afterwards.
 */
#include "scene/Tunnel.h"

#include <cmath>

#include "base/Regles.h"
#include "track/Catalogue_Voies.h"

ClassTunnel::ClassTunnel() : facteur_(float(std::atan(1.0) / 45.0)) {}

void ClassTunnel::Cree_Couche(int16_t type, float Largeur) {
  if (type < 0 || size_t(type) >= Rails.Catalogue_Voies.size()) {
    rectangles_.clear();
    return;
  }
  Cree_Couche(Rails.Catalogue_Voies[size_t(type)], Largeur);
}

void ClassTunnel::Cree_Couche(ModeleVoie& m, float w) {
  Calcule_Itineraires(m);
  rectangles_.clear();
  for (int16_t i = 0; i <= 2; ++i) {
    for (int16_t j = int16_t(i + 1); j <= 3; ++j) {
      int16_t r = m.Itineraire[i][j];
      if (r < 1 || r > 4) continue;
      Calcule_Bouts(m, i, j);
      const ClassSegment& s = m.Segments[size_t(r - 1)];
      float L = s.Segment_Taille();
      Vecteur origine = Position_Bout_Type(m, i);
      // Straight routes take one step. A curved route of L = 120 takes 120 / 50 = 2.4, rounded to
      // 2, plus one: 3 steps of 40.
      int32_t n = Est_Vrai(s.Segment_Droit()) ? 1 : Arrondi32(L / 50) + 1;
      float pas = L / float(n);
      // Emptied for each route so that cross-section k's two points sit at 2k and 2k + 1.
      bords_.clear();
      for (int32_t k = 0; k <= n; ++k) {
        float d = float(k) * pas;
        Vecteur p = s.Point(d) + origine;
        float angle = s.Theta(d) * facteur_;
        Vecteur gauche{0, 0, w}, droite{0, 0, -w};
        if (angle != 0) {
          gauche = Tourne_Vertical(gauche, angle);
          droite = Tourne_Vertical(droite, angle);
        }
        bords_.push_back(p + gauche);
        bords_.push_back(p + droite);
        if (k == 0) continue;
        std::array<Vecteur, 4> c{bords_[size_t(2 * k - 2)], bords_[size_t(2 * k)], bords_[size_t(2 * k + 1)],
                                 bords_[size_t(2 * k - 1)]};
        for (auto& v : c) v.y = 30;
        rectangles_.push_back(c);
      }
    }
  }
}

void ClassTunnel::Liste_Rectangle(int16_t n, Vecteur& C0, Vecteur& C1, Vecteur& C2, Vecteur& C3) const {
  if (n < 1 || size_t(n) > rectangles_.size()) return;
  const auto& c = rectangles_[size_t(n - 1)];
  C0 = c[0], C1 = c[1], C2 = c[2], C3 = c[3];
}
