// Flex track: straights of any length and curves of any radius and angle that a layout
// makes for itself, each a two-ended piece type with one route built as the
// catalogue's own types are (one ClassSegment, Derive_Modele), so that everything that
// takes a catalogue type takes it. Besides the builder: the limits a piece must keep,
// the piece that follows the mouse from a free end, and the flex track that links two
// free ends tangentially.
//
// Positions are in the ground plane (x, z) in layout units; headings are in degrees
// as everywhere (heading 0 along +x, 90 along -z), an end's heading pointing out of its
// piece, as placement gives it: Bout_Cap of the end plus the piece's Rotation.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Vecteur.h"
#include "track/Catalogue_Voies.h"

// The lengths of one flex piece, mm: the shortest worth laying, and the longest, twice
// the usual length of flex track sold.
inline constexpr float Flexible_Longueur_Min = 10;
inline constexpr float Flexible_Longueur_Max = 2000;
// The largest radius a flex curve may have, mm (300 m). Segments compute in single
// precision, which puts a curve's far end up to radius × 3e-8 off: 0.01 mm here, ten
// times more at 3 km. Straighter than this is a straight.
inline constexpr float Flexible_Rayon_Max = 300000;
// The smallest radius when the catalogue has no curve to take it from, mm: the first
// radius of the usual H0 systems.
inline constexpr float Flexible_Rayon_Min_Sans_Courbe = 360;

// One flex piece: a straight (Rayon 0) or an arc. The radius is signed as a segment's:
// above 0 the curve turns right on the plan (headings grow), below 0 left.
struct Forme_Flexible {
  float Longueur = 0;  // a straight's length, mm
  float Rayon = 0;     // an arc's signed radius, mm; 0 for a straight
  float Angle = 0;     // an arc's turn, degrees, above 0

  static Forme_Flexible Droite(float longueur) { return {longueur, 0, 0}; }
  static Forme_Flexible Courbe(float rayon, float angle, bool gauche) {
    return {0, gauche ? -std::fabs(rayon) : std::fabs(rayon), angle};
  }
  bool Est_Droite() const { return Rayon == 0; }
  bool Vers_La_Gauche() const { return Rayon < 0; }
  // Length along the track, mm.
  double Developpee() const;
};

// Why a flex piece, or a link of two ends, is refused.
enum class Refus_Flexible : uint8_t {
  Aucun,
  Invalide,            // a value that is not a number
  Trop_Courte,         // a piece under Flexible_Longueur_Min, or ends too close to link
  Trop_Longue,         // a piece over Flexible_Longueur_Max
  Angle_Hors_Limites,  // an arc's angle not above 0 and below 360 degrees
  Rayon_Trop_Petit,    // under the layout's smallest radius: too tight
  Rayon_Trop_Grand,    // over Flexible_Rayon_Max: a straight is meant
  Bouts_Opposes,       // two ends that face away from each other
};

// The refusal of a piece against the limits (Aucun when it keeps them), in this order:
// a value not a number, the angle, the radius, the length. rayon_min is the layout's
// smallest radius. Values a hundred-thousandth off a limit count as on it, so a piece
// computed to the limit in double precision and kept in single passes.
Refus_Flexible Controle_Forme(const Forme_Flexible& f, float rayon_min);

// The default of the layout's smallest radius: the smallest radius of the catalogue's
// plain curves (two-ended types whose one route is an arc); failing those, of any
// curved route; failing any, Flexible_Rayon_Min_Sans_Courbe. Slot 0 and empty types
// count for nothing, so the whole catalogue array (its own types only) may be given.
float Rayon_Min_Catalogue(std::span<const ModeleVoie> types);

// The piece type of a shape: end 0 at the origin, where its one route (route 1) leaves
// with heading 0, end 1 derived at the route's far end; no buffer stop, no switch.
// Like a catalogue's straight or curve, a piece of 170 mm or more carries catenary
// masts: one at its middle, and one more for every 360 mm beyond (four at most),
// evenly spaced; on the right of a straight or a left curve, on the outside (turned by
// 180) of a right curve. The shape should have been checked with Controle_Forme; a
// shape of no length gives a type whose end 1 does not exist.
ModeleVoie Modele_Flexible(const Forme_Flexible& f, const std::string& reference, const std::string& libelle);

// Where a piece laid from a point with a heading ends, and the heading there (out of
// the piece), computed in double precision: the truth the built type approaches.
struct Bout_Flexible {
  double X = 0, Z = 0;  // layout units
  double Cap = 0;       // degrees
};
Bout_Flexible Fin_Forme(const Forme_Flexible& f, Vecteur depart, float cap);

// The piece that follows the mouse from a free end (its position and outward heading):
// a straight along the end's heading when the point lies within `tolerance` mm of that
// line (or the arc through it would be straighter than Flexible_Rayon_Max), its length
// the point's distance along the line, brought within the limits; else the arc tangent
// to the end that passes through the point, with the refusal when it breaks a limit.
struct Pose_Flexible {
  Forme_Flexible Forme;
  Refus_Flexible Refus = Refus_Flexible::Aucun;
};
Pose_Flexible Forme_Depuis_Bout(Vecteur bout, float cap, Vecteur point, float rayon_min, float tolerance = 2);

// The flex track that links end a to end b tangentially (each given by its position
// and outward heading), as shapes in order from a, each laid from the end of the one
// before: one straight where the ends face each other in line, one arc where one arc
// fits, else an arc and a straight, a straight and an arc, or two arcs, each arc
// turning less than a half turn. Of these, the link that turns the short way round
// (a half turn at most) is kept; the long way (up to 225 degrees) only where the short
// way gives nothing within the smallest radius. Of the links one way round, the one
// with the largest smallest radius among those without a reverse curve when it keeps
// the smallest radius, else the one with the largest smallest radius of all; within a
// ten-thousandth, the one of fewer parts. A part longer than Flexible_Longueur_Max is
// cut into equal pieces. Refused, with no shapes, when the smallest radius it needs is
// under rayon_min (Rayon then says that radius), when the ends face away from each
// other, or when they are too close for a piece of Flexible_Longueur_Min.
struct Raccord_Flexible {
  std::vector<Forme_Flexible> Formes;
  Refus_Flexible Refus = Refus_Flexible::Aucun;
  float Rayon = 0;  // the smallest radius of the link (or needed by it), 0 when straight
};
Raccord_Flexible Raccorde_Bouts(Vecteur bout_a, float cap_a, Vecteur bout_b, float cap_b, float rayon_min);
