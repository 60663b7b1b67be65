// The gestures of the view's drawing area, once the view has picked: the end under the
// mouse, the colours of the end markers, the editing menu entries, linking two ends
// with two clicks, dragging an element, throwing a switch while running. The view
// hands over the points and buttons of each event as arguments; what they point at and
// hold is kept in Souris (editor/Selection_Vue.h).
#pragma once

#include <cstdint>
#include <string>

#include "base/Vecteur.h"

// The selection once the view has picked at a pixel whose world point (scene units) is
// `point`: `touche` false when the pick hit nothing, else the name and number of the
// frame hit. For a track piece, the end within reach of the point (the later one of
// two); while editing, where the pick hit no piece nor decor, the nearest end of any
// piece within reach; in editing mode, the colours of the markers; and Cut and Copy
// enabled exactly when a piece or a decor is pointed at while editing. The reach is
// `portee` scene units (the view gives what 8 pixels measure), at least Portee_Bout.
void Applique_Selection(Vecteur point, bool touche, const std::string& genre = {}, int16_t numero = 0,
                        float portee = 0);
constexpr float Portee_Bout = 0.1f;

// A press of the left button (1) after the selection: while running, a click on a
// track piece with no vehicle on it moves its switch to the next position; while
// editing, a first click on a green end holds it, a second click on another green end
// links the two (and placement brings the pieces together), a click anywhere else
// drops the hold. Other buttons do nothing here.
void Souris_Clic(int16_t bouton);

// A move with the left button held while editing: the element under the mouse follows
// the mouse from the world point `depuis` to `vers` (scene units). A decor moves
// alone; a track piece takes its linked group along, or with `shift` exactly 2 (Ctrl
// alone) is first unlinked from its neighbours. One drag, until Fin_Glissement, is one
// undo step.
void Glisse_Selection(int16_t shift, Vecteur depuis, Vecteur vers);
void Fin_Glissement();

// Before the view's context menu opens (double click): Origin for a track piece,
// Delete for a piece or a decor, Rotation for a decor. False while running: the menu
// is not shown then.
bool Prepare_Menu_Vue();
