// The layout files (*.xtc) of the track planner XTrackCAD, read into a plain model:
// the header lines and the track objects with their ends, as the file gives them.
// Nothing is converted here; the model keeps the file's units (inches, compass
// degrees: 0 along +y, clockwise) and the converters below give the program's.
//
// A file is a header (VERSION, TITLE1, TITLE2, MAPSCALE, ROOMSIZE, SCALE, LAYERS),
// then objects, each a line "KIND index layer width 0 0 scale flags ..." followed by
// its indented lines up to END (a NOTE's text lines are not indented; a CAR kept off
// the layout has no lines), and a last END. The track objects:
//   TURNOUT ... x y z angle "title"   a piece with its own definition: its ends
//       (placed), its segments S and C, its positions P and drawing lines, the
//       segments in the piece's own axes (origin x y, turned clockwise by angle);
//   STRAIGHT ...                       two ends;
//   CURVE ... cx cy z radius turns dx dy   two ends on the circle, end 0 the
//       counterclockwise one in every file seen; turns above 0 make a helix;
//   JOINT ... l0 l1 R L flip negate S x y z angle   an easement: a spiral that
//       leaves its origin (x, y) along the tangent angle and lies l^3 / (6 R L) to its
//       side at l along it, its ends at l0 and l1 (see Spirale_XTC);
//   TURNTABLE ... cx cy z radius position   any number of ends around the pit.
// Older files (VERSION 7) write a piece's and a curve's place without z, and a curve
// without turns and label. An end is "E x y angle" when free and "T index x y angle" when linked
// to the object `index`, either followed by "options dx dy" and, for a defined height,
// the height (inches) or for a station its name; dx dy place the height's label.
// The object's flags hold its visibility (the bit of value 2: a hidden track is in a
// tunnel; the older files write -1, every bit). STRUCTURE, DRAW, NOTE, CAR, TEXT, TABLEEDGE and
// any other object are counted by kind and skipped.
//
// A damaged object (a number that is not one or beyond 10^7, too few ends, no END) is
// reported with its line and left out; the others are read. Text in UTF-8 or a
// single-byte code page, lines ending in LF or CR LF, as for the parameter files.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "import/Bout_XTC.h"
#include "import/Piece_XTP.h"

// The file's units as the program's: millimetres, and headings (0 along +X, 90 along
// -Z) for compass angles, the file's x being the layout's X and its y the layout's Z
// (as the XTrackCAD export writes them).
inline constexpr double Millimetres_Par_Pouce = 25.4;
inline double Millimetres_XTC(double pouces) { return pouces * Millimetres_Par_Pouce; }
inline double Cap_Depuis_Compas(double compas) {
  const double c = std::fmod(compas - 90, 360.0);
  return c < 0 ? c + 360 : c;
}

enum class Sorte_XTC { Aiguillage, Droite, Courbe, Raccord, Plaque };  // TURNOUT .. TURNTABLE
inline constexpr int Sortes_XTC = 5;
// The file's word for a kind: "TURNOUT", "STRAIGHT", "CURVE", "JOINT", "TURNTABLE".
const char* Mot_Sorte_XTC(Sorte_XTC sorte);

// The flag bit of a visible object.
inline constexpr int Drapeau_Visible_XTC = 2;

struct Spirale_XTC {
  double L0 = 0, L1 = 0;   // where the ends lie along the tangent from the origin, inches
  double R = 0, L = 0;     // the spiral's constants, inches: radius R reached at L
  bool Retournee = false;  // flip: end 0 lies at L1 and end 1 at L0
  bool Gauche = false;     // negate: the spiral bends to the left of its tangent
  bool En_S = false;       // S-curve: end 1 lies at -L1, past the origin
};

struct Objet_XTC {
  Sorte_XTC Sorte = Sorte_XTC::Droite;
  int Index = 0, Couche = 0;
  int Ligne = 0;  // of the object's first line
  std::string Echelle;
  int Drapeaux = 0;
  std::vector<Bout_XTC> Bouts;  // in the file's order
  // TURNOUT: the origin and the piece's turn (clockwise); CURVE, TURNTABLE: the
  // centre; JOINT: the spiral's origin and its tangent's compass angle.
  double X = 0, Y = 0, Angle = 0;
  double Rayon = 0;  // CURVE, TURNTABLE, inches
  int Tours = 0;     // CURVE: the helix's whole turns
  // CURVE: the compass angle from the centre to end 0 and the sweep to end 1, the
  // helix's turns included (degrees, positive clockwise), from the ends (the file
  // gives no angles).
  double Angle_Debut = 0, Balayage = 0;
  int Position = 0;     // TURNTABLE: the end its bridge is turned to
  Spirale_XTC Spirale;  // JOINT
  // TURNOUT: the piece as a parameter file defines it, in its own axes (its ends
  // moved back from where the object places them), with the object's scale.
  Piece_XTP Definition;

  bool Visible() const { return (Drapeaux & Drapeau_Visible_XTC) != 0; }
};

struct Couche_XTC {
  int Numero = 0;
  bool Visible = true, Gelee = false, Sur_Carte = true;
  long Couleur = 0;  // red * 65536 + green * 256 + blue
  std::string Nom;
};

struct Entete_XTC {
  int Version = 0;                // of the format
  std::string Version_Programme;  // of the program that wrote it, when given
  std::string Titre1, Titre2;
  double Echelle_Carte = 0;            // MAPSCALE
  double Largeur = 0, Profondeur = 0;  // ROOMSIZE, inches
  std::string Echelle;                 // SCALE: HO, N, OO...
  std::vector<Couche_XTC> Couches;
  int Couche_Courante = 0;
};

struct Reseau_XTC {
  Entete_XTC Entete;
  std::vector<Objet_XTC> Objets;      // the track objects read whole, in file order
  std::map<std::string, int> Autres;  // the other objects by kind, skipped
  std::vector<Probleme_XTP> Problemes;
  bool Utf8 = false;

  int Compte(Sorte_XTC sorte) const;
};

// Reads the bytes of one layout file; never throws.
Reseau_XTC Lit_Reseau_XTC(const std::string& octets);
// The same from a file; a file that cannot be read gives one problem on line 0.
Reseau_XTC Lit_Fichier_XTC(const std::string& chemin);

// A point of a track: inches, and the compass angle of the direction of travel.
struct Point_XTC {
  double X = 0, Y = 0, Angle = 0;
};
// A JOINT's spiral at `l` along its tangent (negative past the origin), the
// direction the one of a growing l. Its ends agree with the file's within 0.013
// inches in every installed example written with six decimals.
Point_XTC Point_Spirale_XTC(const Objet_XTC& raccord, double l);
// Where end 0 or 1 of a JOINT lies along its tangent (flip and S-curve together are
// in no installed example: taken as the flip of an S-curve).
double L_Bout_Spirale_XTC(const Spirale_XTC& s, int bout);
// A CURVE's point at the fraction `t` of its sweep from end 0, travelled towards end 1.
Point_XTC Point_Courbe_XTC(const Objet_XTC& courbe, double t);
