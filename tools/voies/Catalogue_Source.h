// The track catalogue is written from a readable source, one block per piece type:
//
//   echelle NAME                                the catalogue's scale (H0, N, TT, Z, O),
//                                               before the first piece; H0 without it
//   piece REF "Label"
//   route A B droite LENGTH [position P]        straight route from end A to end B (A < B)
//   route A B courbe RADIUS ANGLE [position P]  arc; a positive radius turns towards -Z
//   fixe E X Z HEADING                          end E at a given place; routes leave it
//                                               with that heading
//   heurtoir E                                  a buffer stop closes end E
//   interne E                                   end E joins two routes of the piece
//   mat ROUTE DISTANCE TURN                     a catenary mast beside a route
//
// End 0 is the origin of the piece and routes leave it with heading 0. A route that
// starts from an end reached by an earlier route heads back into the piece, or, at an
// inner end, goes on in the same direction. The generator derives every end as the
// program does, checks that ends reached by several routes agree, and writes the
// catalogue file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "commun/Source_Texte.h"
#include "track/Ecriture_Catalogue.h"

// A route's Rotation (its heading at end A) is derived.
using Route_Source = Route_Ecrite;
using Mat_Source = Mat_Ecrit;

// The piece as the catalogue writes it (routes 1.. in order), with what the source
// gives of its fixed ends and what the derivation finds: X and Z are the positions of
// every end once derived.
struct Piece_Source : Type_Ecrit {
  std::array<double, 4> Fixe_X{}, Fixe_Z{}, Fixe_Cap{};
  std::array<bool, 4> Existe{};
  std::array<double, 4> Cap{};
};

// Reads the source, and its scale into echelle when given; throws Erreur_Source on any
// mistake, geometric ones included.
std::vector<Piece_Source> Lit_Catalogue_Source(const Source_Texte& source, Echelle* echelle = nullptr);
// Derives the ends of one piece; throws Erreur_Source naming the piece when two
// routes disagree about an end or a route starts nowhere.
void Derive_Piece(Piece_Source& p);

// Point and heading at distance d along a route leaving (x0, z0) with heading h0.
struct Point_Route {
  double X, Z, Cap;
};
Point_Route Suit_Route(const Route_Source& r, double x0, double z0, double d);
double Longueur_Route(const Route_Source& r);
