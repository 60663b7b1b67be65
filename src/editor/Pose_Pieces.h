// The parts bar's commands: a click on a track piece attaches it to the chosen free
// end (editor/Selection_Vue.h) and chooses its far end, so that clicks lay a track
// piece after piece; R turns the piece just attached (its next end against the chosen
// end: the other hand of a switch, a curve the other way); a piece dropped on the plan
// is placed free where it fell. Each of them is one undo step "Add", and the plan keeps
// the new piece in sight. The bar itself (shell/qt/Barre_Pieces.h) shows the catalogue
// in the groups below.
#pragma once

#include <cstdint>
#include <string>

#include "base/Vecteur.h"

struct ModeleVoie;

// The bar's groups of track pieces, in the bar's order.
enum class Groupe_Piece { Droite, Courbe, Aiguillage, Croisement, Heurtoir, Autre };
// A piece with a buffer stop is one; then a piece with switch positions a switch;
// two ends joined by one straight or curved route a straight or a curve; four ends
// with two routes that no switch chooses a crossing; anything else another.
Groupe_Piece Groupe_De(const ModeleVoie& m);

struct Etat_Pose {
  // R with no piece to turn: the next attach puts this end against the chosen end
  // (end 0 when the piece has no such end that may be linked); back to 0 after each
  // attach.
  int16_t Bout_Suivant = 0;
  // The piece just attached, while nothing else has changed: R turns it. Its type, the
  // end it was attached by (counted as above), the end it was attached to, the end
  // chosen after it and the number of undo steps then.
  int16_t Piece_Fraiche = 0;
  int16_t Type_Frais = 0;
  int16_t Rang_Frais = 0;
  int16_t Contre_Piece = 0, Contre_Bout = -1;
  int16_t Choisi_Piece = 0, Choisi_Bout = -1;
  size_t Pas = 0;
  // The bar's line as last shown.
  std::string Ligne;
};

extern Etat_Pose Pose;

// A click on a track piece of the bar: attached to the chosen end when there is one,
// else placed free, unturned, in the middle of the plan shown; its far end (from the
// end that went against the chosen end, end 0 for a free piece) is chosen next. The
// new slot, 0 when nothing was added (while running, or every index in use).
int16_t Clic_Piece_Barre(int16_t type);
// A click on a decor of the bar: placed in the middle of the plan shown.
int16_t Clic_Decor_Barre(int16_t type);
// A piece or a decor dropped on the plan at the ground point `point` (scene units):
// placed free there, unturned; a track piece's far end from its end 0 is chosen.
int16_t Depose_Voie(int16_t type, Vecteur point);
int16_t Depose_Decor(int16_t type, Vecteur point);

// R: the piece just attached goes back and comes again with its next end against the
// chosen end, within the same undo step; with none, the next attach will put its next
// end there. False while running.
bool Tourne_Piece();

// Undo of the Edit menu: when the step taken back added a piece linked to another (an
// attach from the bar), the end it was linked to is chosen again (Undo itself drops
// the chosen end), so that the next click puts another piece there.
void Annule_Pose();

// The bar's line: the chosen end, or that none is chosen, and the end the next piece
// will take when R changed it; shown through UI() when it changed (the main loop asks
// after each picture while editing).
void MAJ_Ligne_Barre();
