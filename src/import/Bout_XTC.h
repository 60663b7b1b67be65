// An end of a track object in an XTrackCAD layout file (*.xtc), as the file gives it
// (see Reseau_XTC.h): "E x y angle" when free, "T index x y angle" when linked, either
// followed by "options dx dy" and the height of a defined one or a station's name.
#pragma once

#include <string>

// An end's height mode, the three low bits of its options.
inline constexpr int Hauteur_Aucune_XTC = 0;
inline constexpr int Hauteur_Definie_XTC = 1;  // the height follows, inches
inline constexpr int Hauteur_Calculee_XTC = 2;
inline constexpr int Hauteur_Pente_XTC = 3;
inline constexpr int Hauteur_Ignoree_XTC = 4;
inline constexpr int Hauteur_Gare_XTC = 5;  // a station's name follows
// The option bit of a height's label drawn on the plan (a defined height without it
// is the planner's hidden one).
inline constexpr int Option_Etiquette_XTC = 8;

struct Bout_XTC {
  bool Relie = false;  // T: linked to the object numbered Voisin; E: free
  int Voisin = 0;
  double X = 0, Y = 0, Angle = 0;           // inches; compass degrees, pointing out of the object
  int Options = 0;                          // as written, 0 when the line has none
  double Etiquette_X = 0, Etiquette_Y = 0;  // the label's offset, inches
  double Hauteur = 0;                       // inches, for a defined height only
  std::string Gare;                         // for a station only
  int Mode_Hauteur() const { return Options & 7; }
};
