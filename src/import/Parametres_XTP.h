// The parameter files (*.xtp) in which the track planner XTrackCAD describes the
// makers' sectional track, read where the user has them installed. Only the pieces
// (blocks "TURNOUT SCALE "Maker<TAB>Description<TAB>PartNo"" ... "END") are kept, with
// what their geometry needs: the ends ("E x y a", inches, a the outward direction in
// compass degrees: 0 along +y, clockwise), the straights ("S colour width x0 y0 x1 y1")
// and arcs ("C colour width R cx cy a0 a1": radius |R| about (cx, cy) from compass
// angle a0 clockwise through a1), the switch positions ("P "name" i j 0 k ...":
// segment numbers from 1 in running order, 0 between runs used at the same time, a
// negative number a segment run backwards) and the mark of an adjustable piece
// ("X adjustable ..."). Structures, cars and drawing lines are skipped.
//
// The text is UTF-8 when the whole file is valid UTF-8, else the single-byte code
// page; CR LF or LF. A damaged block is reported with its line and left out; the
// other pieces stay.
#pragma once

#include <string>
#include <vector>

#include "import/Piece_XTP.h"

struct Fichier_XTP {
  std::vector<Piece_XTP> Pieces;
  std::vector<Probleme_XTP> Problemes;
  bool Utf8 = false;
};

// Reads the bytes of one parameter file; never throws.
Fichier_XTP Lit_Parametres_XTP(const std::string& octets);
// The same from a file; a file that cannot be read gives one problem on line 0.
Fichier_XTP Lit_Fichier_XTP(const std::string& chemin);
