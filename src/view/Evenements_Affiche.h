// The mouse and keys of the view's drawing area Affiche, as the window hands them
// over: buttons 1 left, 2 right, 3 both; shift 1 Shift, 2 Ctrl, 4 Alt, added; positions
// in pixels of the drawing area (4 the middle button, or the left one with the space
// bar held: it pans the plan); key codes 37 to 40 for the arrows, 36 for Home, 46 for
// Delete, and letters as their capitals (82 R).
// The handlers note the mouse's positions in Souris (editor/Selection_Vue.h), pick
// what lies under the mouse, hand the editing gestures their points and buttons and
// run the cameras, and ask for a new picture when something shown has changed.
#pragma once

#include <cstdint>

#include "base/Vecteur.h"

void Affiche_MouseMove(int16_t bouton, int16_t shift, float x, float y);
void Affiche_MouseDown(int16_t bouton, int16_t shift, float x, float y);
// The buttons are let go: a drag ends (it was one undo step).
void Affiche_MouseUp(int16_t bouton, int16_t shift, float x, float y);
void Affiche_DblClick();
void Affiche_KeyDown(int16_t touche, int16_t shift);
void Affiche_KeyPress(char caractere);
// The mouse wheel while editing zooms the plan at the mouse (x, y), within the plan's
// field limits; crans counts the notches, positive away from the user (closer).
void Affiche_Roulette(int crans, float x, float y);

// A piece ('V') or a decor ('D') of the catalogue dropped from the parts bar at the
// pixel (x, y) while editing: placed free there (editor/Pose_Pieces.h).
void Affiche_Depose(char genre, int16_t type, float x, float y);

// The pick: what lies under the pixel (x, y) in the shared context's viewport, the
// frame holding the first face hit giving the kind and index of entry 0 of the
// selection (Applique_Selection, editor/Gestes.h, with the pixel's world point and
// what Pixels_Portee pixels measure there, the reach of an end).
void Selection(int16_t x, int16_t y);
constexpr int Pixels_Portee = 8;

// The world point (scene units) under a pixel of the drawing area, on the camera's
// front plane: in the plan camera of editing mode its x and z are the point of the
// ground. (0, 0, 0) before the drawing area has a viewport.
Vecteur Point_Sous_Pixel(int16_t x, int16_t y);
