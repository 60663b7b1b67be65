// The placed layout as an XTrackCAD layout file (.xtc), for a CAD planner: every placed
// piece is one TURNOUT object that carries its own definition, so that XTrackCAD needs
// no parameter file of ours. An object gives its ends (T and the neighbour's number
// where linked, E where free), its routes as straight (S) and curved (C) segments in
// its own axes, and one path (P) per route. Lengths are inches, angles compass degrees
// (0 north, clockwise); the plan lies as the program shows it, x to the right and y
// (the layout's z) upwards, moved so that the layout sits in the room with a margin.
#pragma once

#include <string>

// How the layout's millimetres become the file's inches: x = (X + Decalage_X) / 25.4,
// y = (Z + Decalage_Z) / 25.4; headings become compass angles by adding 90.
struct Repere_XTrackCAD {
  double Decalage_X = 0, Decalage_Z = 0;
  double Largeur = 0, Hauteur = 0;  // the room, inches
};
Repere_XTrackCAD Repere_XTC();

// The file's text for the current layout, after placement; `titre` goes into TITLE1.
// Lines end in LF.
std::string Texte_XTrackCAD(const std::string& titre);
