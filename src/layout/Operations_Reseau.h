// The editing operations on the layout's data: each changes the layout and says what
// happened (the slot used, or why nothing was done). None runs placement: whoever
// edits runs it once the change is made (Calcule_Reseau gives the joins it made).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vecteur.h"

struct ModeleVoie;

// The highest index an element array may reach: indexes are 16-bit.
constexpr int Index_Maximum = 32767;

// Where an add goes: the highest empty slot from 1 up, else a new slot at the end of
// the array; refused when every one of the 32767 indexes is in use.
struct Case_Ajout {
  int16_t Case = 0;       // 0 when refused
  bool Nouvelle = false;  // a slot past the end of the array, made by the add
  enum class Refus { Aucun, Index_Epuises } Refus = Refus::Aucun;
};
Case_Ajout Case_Pour_Voie();
Case_Ajout Case_Pour_Decor();

// Puts a piece (a decor) of the type with the rotation at the point (layout units) in
// the slot an add was given. A slot left by a piece of an unknown type may still carry
// links: they are undone first.
void Pose_Voie(const Case_Ajout& c, int16_t type, float rotation, Vecteur point);
void Pose_Decor(const Case_Ajout& c, int16_t type, float rotation, Vecteur point);

// Puts a piece of the type in the slot an add was given, its end `bout` against the
// free end `contre_bout` of piece `contre`, and links the two: the new piece takes at
// once the place that placement gives it through the link (so its group does not
// move, whichever piece the group is placed from). Refused, with nothing done, when
// that end of `contre` is not free or `bout` is no end of the type that may be linked.
bool Accroche_Voie(const Case_Ajout& c, int16_t type, int16_t bout, int16_t contre, int16_t contre_bout);

// The ends of a piece type that may be linked to another piece's end, in order: those
// the type has, neither inner nor closed by a buffer stop.
std::vector<int16_t> Bouts_Accrochables(const ModeleVoie& m);
// The end a track leaves a piece by when it enters at end `bout`: the one the route of
// the first switch position (or a route always passable) reaches, else one another
// route reaches; only ends that may be linked. -1 when there is none (a buffer stop).
int16_t Bout_Oppose(const ModeleVoie& m, int16_t bout);

// Empties the slot of a piece, unlinked from its neighbours first, or of a decor. The
// slot stays empty until an add reuses it.
void Retire_Voie(int16_t n);
void Retire_Decor(int16_t n);

// Unlinks end e of p and end f of q, on both sides.
void Delie_Bouts(int16_t p, int16_t e, int16_t q, int16_t f);
// Unlinks every end of piece n from its neighbours.
void Delie_Voie(int16_t n);

// Moves a piece or a decor by (dx, dz) layout units.
void Deplace_Voie(int16_t n, float dx, float dz);
void Deplace_Decor(int16_t n, float dx, float dz);

// A decor's new rotation from the text the user typed: whole degrees, the remainder of
// a division by 360 keeping the sign (450 gives 90, -30 stays -30).
int16_t Rotation_Saisie(const std::string& texte);
