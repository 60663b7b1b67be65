// The element editor "Edition": a small modal window in which the user chooses a track
// piece type or a decor type, looks at it in a 3D preview drawn by a rendering context
// of its own, and adds one element of it where the mouse last was in the view. The
// window's controls: the option buttons "Selection(0)" (pieces) and "Selection(1)"
// (decors), the lists "ChoixVoie" and "ChoixDecor" (row 0 a header, row k catalogue
// type k), the preview "VueVoie" and the button "Valide".
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ClassDirectX.h"

struct Etat_Edition {
  // The preview's own context, made at the first showing and released at unload.
  std::unique_ptr<ClassDirectX> dx;
  int16_t Genre = 0;                        // the option chosen: 0 track pieces, 1 decors
  int16_t Ligne_Voie = 0, Ligne_Decor = 0;  // the rows chosen in both lists
};

extern Etat_Edition Editeur;

// Load: the captions and both lists, refilled from the catalogues at every opening.
void Edition_Load();
// Resize (when the window is shown): the preview's context bound to its area, both
// lists on their header row and the track pieces chosen.
void Edition_Resize(Surface_Dessin* zone, int16_t largeur, int16_t hauteur);
// Unload: the preview's context goes.
void Edition_Unload();

void Edition_Selection_Click(int16_t index);
void ChoixVoie_Click(int16_t ligne);
void ChoixDecor_Click(int16_t ligne);
void VueVoie_Paint();
// Adds an element of the chosen type (rotation 0) at the point under the mouse in the
// view and closes the window. Does nothing on a header row.
void Valide_Click();

// The preview of the chosen piece (seen from above, from 1.1 times its larger extent
// and at least 2 units high) or decor (from twice its largest extent, looking down by
// 15 degrees); "Valide" is enabled while a type is chosen.
void Affiche_Voie();
void Affiche_Decor();
