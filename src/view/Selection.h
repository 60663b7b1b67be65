// What the mouse points at in the view: the element under it and the track end held
// for a link (drawn by Vue_MAJ in editing mode), and where the mouse is, in pixels of
// the drawing area and as the world point under it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Vecteur.h"

struct Element_Selection {
  std::string Genre;    // "Voie", "Decor", another frame's name, or empty for nothing
  int16_t Numero = 0;   // index in Reseau_Voies or Reseau_Decors
  int16_t Bout = -1;    // for a track piece, the end near the mouse
  int32_t Couleur = 0;  // end marker: 0 none, 1 red, 2 green, 3 blue
};

struct Etat_Selection {
  // 0 the element under the mouse, 1 the end held for a link.
  std::array<Element_Selection, 2> Selection_Vue;
  // The last two mouse positions (pixels), the buttons held at the last move (1 left,
  // 2 right, 3 both) and the world points under both positions (scene units).
  int16_t Souris_X = 0, Souris_Y = 0, Souris_X_Avant = 0, Souris_Y_Avant = 0;
  int16_t Souris_Bouton = 0;
  Vecteur Souris_Point, Souris_Point_Avant;
};

extern Etat_Selection Selection;
