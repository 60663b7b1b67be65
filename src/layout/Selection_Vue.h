// What the mouse points at in the view, the track end held for a link, and the mouse's
// last positions; with the rules that follow once the view has picked: the end under
// the mouse, the colours of the end markers, the editing menu entries, linking two
// ends with two clicks, dragging an element, throwing a switch while running.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Vecteur.h"

struct Element_Selection {
  std::string Genre;    // "Voie", "Decor", another frame's name, empty for nothing
  int16_t Numero = 0;   // index in Reseau_Voies or Reseau_Decors, 0 for nothing
  int16_t Bout = 0;     // for a track piece, the end near the mouse; -1 for none
  int32_t Couleur = 0;  // end marker: one of the Couleur_ values
};

constexpr int32_t Couleur_Aucune = 0;
constexpr int32_t Couleur_Rouge = 1;  // the end is closed or already linked
constexpr int32_t Couleur_Verte = 2;  // a free end that can be linked
constexpr int32_t Couleur_Bleue = 3;  // the held end

struct Etat_Selection {
  // 0: the element under the mouse; 1: the track end held for a link.
  std::array<Element_Selection, 2> Selection_Vue;
  // Pixels of the drawing area, at the last move and the move before it.
  int16_t Souris_X = 0, Souris_Y = 0, Souris_X_Avant = 0, Souris_Y_Avant = 0;
  int16_t Souris_Bouton = 0;  // buttons held at the last move: 1 left, 2 right, 3 both
  // The world points (scene units) under those two positions; x and z lie on the
  // ground plane of the editing camera. New elements are put at Souris_Point.
  Vecteur Souris_Point, Souris_Point_Avant;
};

extern Etat_Selection Souris;

// New and Open: the kind and index of both entries are emptied (nothing pointed at,
// nothing held), and the entries that act on the selection are disabled.
void Efface_Selection();
// Drops the held end: entry 1 becomes (empty, 0, -1, no marker).
void Lache_Bout();

// The selection once the view has picked at (Souris_X, Souris_Y): `touche` false when
// the pick hit nothing, else the name and number of the frame hit. For a track piece,
// the end within reach of Souris_Point (the later one of two); in editing mode, the
// colours of the markers; and Cut and Copy enabled exactly when a piece or a decor is
// pointed at while editing.
void Applique_Selection(bool touche, const std::string& genre = {}, int16_t numero = 0);

// A press of the left button (1) after the selection: while running, a click on a
// track piece with no vehicle on it moves its switch to the next position; while
// editing, a first click on a green end holds it, a second click on another green end
// links the two (and placement brings the pieces together), a click anywhere else
// drops the hold. Other buttons do nothing here.
void Souris_Clic(int16_t bouton);

// A move with the left button held while editing: the element under the mouse follows
// the mouse from Souris_Point_Avant to Souris_Point. A decor moves alone; a track piece
// takes its linked group along, or with `shift` exactly 2 (Ctrl alone) is first
// unlinked from its neighbours. One drag, until Fin_Glissement, is one undo step.
void Glisse_Selection(int16_t shift);
void Fin_Glissement();

// Before the view's context menu opens (double click): Origin for a track piece,
// Delete for a piece or a decor, Rotation for a decor. False while running: the menu
// is not shown then.
bool Prepare_Menu_Vue();
