// Positions on the placed track and travel along it: a position moves through the
// routes of a piece, from piece to piece across the links, takes the route that the
// switches allow, throws a switch it trails through and stops at an open end.
//
// Each routine works on the pieces it is given.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Vecteur.h"
#include "track/Element_Voie.h"

struct ModeleVoie;

struct PositionVoie {
  int16_t Voie = 0;        // placed piece
  int16_t Itineraire = 0;  // route of that piece, 1..4
  float Distance = 0;      // from the route's start end, 0 .. its length
  int16_t Sens = 1;        // 1 towards the route's finish end, -1 towards its start
};

// Why travel stopped before the whole distance was used up.
enum class Arret_Parcours : int16_t {
  Aucun,            // it did not: the whole distance was travelled
  Bout_Ouvert,      // an end linked to no piece
  Sans_Itineraire,  // the piece beyond allows no route from the end entered
  Boucle,           // caught in routes or pieces that lead back into themselves
                    // without using up any distance
  Voie_Invalide,    // the position or a link names no placed piece, or a route the
                    // piece's type does not have
};

// Moves the position by the distance in its direction, across pieces. -1 when the
// whole distance was travelled; 0 when the position stopped (at an open end, it keeps
// the place it had before that end and `distance` holds what was left), and `arret`,
// when given, says why. A negative distance moves the position backwards, against its
// direction, which it keeps.
int16_t Avance_Sur_Reseau(std::vector<ElementVoie>& voies, PositionVoie& p, float& distance,
                          Arret_Parcours* arret = nullptr);

// Moves the position inside its piece; `distance` becomes what is left. When the
// position reaches an end that no route of the piece continues, `bout` is set to that
// end (1-based) and the position stays where it was; otherwise `bout` is unchanged.
void Avance_Dans_Voie(const std::vector<ElementVoie>& voies, PositionVoie& p, float& distance, int16_t& bout);

// The route of the same piece that goes on through end E (1-based), or 0; sets the
// position's direction when one is found.
int16_t Continue_Dans_Voie(const std::vector<ElementVoie>& voies, const ModeleVoie& type, int16_t E,
                           PositionVoie& p);

// The route taken by a position entering piece m at end E (1-based), or 0; sets the
// position's direction.
int16_t Entre_Dans_Voie(const std::vector<ElementVoie>& voies, int16_t m, int16_t E, PositionVoie& p);

// Point (layout units) and heading (degrees, not normalised) of a position.
void Point_Sur_Voie(const std::vector<ElementVoie>& voies, const PositionVoie& p, Vecteur& point, float& cap);
