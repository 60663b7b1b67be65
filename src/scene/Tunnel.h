// ClassTunnel: the band of flat rectangles of a chosen half-width that follows every
// route of one track piece type, straight or curved, in piece coordinates (layout
// units, y up). The catalogue meshing lays the overhead wire on a band of half-width
// 0.5; the ground keeps one band of half-width 16 per piece type in Tunnels_Voies to
// shape itself under the track.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Vecteur.h"

struct ModeleVoie;

class ClassTunnel {
 public:
  ClassTunnel();

  // Builds the band of the piece type (an index into Catalogue_Voies; an index outside
  // the catalogue gives no rectangle), replacing the previous one. Largeur is the
  // half-width. Rectangles follow the routes in the order of their end pairs, each
  // from its start end to its finish end: one per straight route, L / 50 rounded
  // (halves to even) plus one per curved route. Every corner lies at y = 30.
  void Cree_Couche(int16_t type, float Largeur);
  void Cree_Couche(ModeleVoie& modele, float Largeur);

  int16_t NbLRectangle() const { return int16_t(rectangles_.size()); }
  // Corners of rectangle n (1 to NbLRectangle): C0 and C1 on the left-hand edge of
  // the route (start, then finish of the step), C2 and C3 on the right-hand edge
  // (finish, then start). A number outside the band leaves the corners unchanged.
  void Liste_Rectangle(int16_t n, Vecteur& C0, Vecteur& C1, Vecteur& C2, Vecteur& C3) const;

 private:
  std::vector<std::array<Vecteur, 4>> rectangles_;
  std::vector<Vecteur> bords_;  // edge points, two per cross-section
  float facteur_;               // degrees to radians
};
