// A piece of sectional track as XTrackCAD's files define it, the parameter files
// (Parametres_XTP.h) and the pieces of a layout file (Reseau_XTC.h) alike: its ends,
// its straight and curved segments and its switch positions (see Parametres_XTP.h for
// the lines that give them), and a problem of a file with its line.
#pragma once

#include <string>
#include <vector>

struct Bout_XTP {
  double X = 0, Y = 0, Angle = 0;  // inches, compass degrees
};

struct Segment_XTP {
  bool Arc = false;
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;             // a straight's ends
  double Rayon = 0, CX = 0, CY = 0, A0 = 0, A1 = 0;  // an arc
};

struct Position_XTP {
  std::string Nom;
  std::vector<std::vector<int>> Parcours;  // runs of signed segment numbers from 1
};

struct Piece_XTP {
  std::string Echelle, Fabricant, Description, Reference;
  int Ligne = 0;  // of the block's first line
  std::vector<Bout_XTP> Bouts;
  std::vector<Segment_XTP> Segments;
  std::vector<Position_XTP> Positions;
  bool Ajustable = false;
};

struct Probleme_XTP {
  int Ligne = 0;
  std::string Message;
};
