// One piece of a track maker's parameter file turned into a piece type of the track
// catalogue. The file's ends (positions and outward directions) are the truth; its
// segments and switch positions only say which ends a position joins. Each route
// between two ends is fitted as a straight, one arc, or an arc and a straight joined
// at an inner end; a crossing's second track starts at a given end; a route that runs
// from the only end to a point without one ends at a buffer stop. The piece is placed
// with end 0 at the origin, its routes leaving it with heading 0, and checked through
// the catalogue's own derivation of its ends.
#pragma once

#include <string>

#include "import/Parametres_XTP.h"
#include "track/Ecriture_Catalogue.h"

// The largest distance (mm) and turn (degrees) between an end the catalogue derives
// and the file's end that a converted piece may have.
inline constexpr double Ecart_Max_Bout_mm = 0.1;
inline constexpr double Ecart_Max_Cap_Degres = 0.01;

struct Conversion_XTP {
  bool Convertie = false;
  std::string Raison;       // why the piece was left out
  double Ecart_mm = 0;      // largest end distance of a converted piece
  double Ecart_Degres = 0;  // largest end turn of a converted piece
  Type_Ecrit Type;          // Reference: the part number; Libelle: the description
  // The file's ends in the catalogue's frame (mm, outward heading), in the order of
  // the piece type's ends; inner and buffer-stop ends are where the fit put them.
  std::vector<std::array<double, 3>> Bouts;
};

// Plain straights and curves as long as H0's 170 mm at the scale, or longer, carry a
// catenary mast.
Conversion_XTP Convertit_Piece_XTP(const Piece_XTP& piece, Echelle echelle = Echelle::H0);
