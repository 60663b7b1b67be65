// Where the plan camera of editing mode looks: the whole layout (Fit, and a layout
// just opened), a piece brought into sight (one just attached or linked), the wheel's
// zoom at the mouse, and the limits of its field and of its pan. The camera is App's
// Plan_X, Plan_Z (the point at the middle of the picture) and Plan_Champ (half the
// shorter side of the picture), in layout units; the drawing area's proportions come
// from the shared context's viewport (a square one before it has a viewport).
#pragma once

#include <cstdint>

#include "base/Vecteur.h"

// A rectangle of the ground, layout units.
struct Rectangle_Plan {
  float X_Min = 0, X_Max = 0, Z_Min = 0, Z_Max = 0;
};

// The smallest and largest field the plan may show. The largest takes in the whole
// layout twice over, and never less than 1,500.
constexpr int16_t Champ_Plan_Minimum = 50;
int16_t Champ_Plan_Maximum();

// The part of the ground the plan camera shows now.
Rectangle_Plan Plan_Visible();

// Fit: the plan shows the whole layout, 80 beyond its bounds on each side, centred.
void Cadre_Plan_Entier();

// The plan keeps the rectangle in sight: when part of it lies outside the picture, the
// plan moves by as little as brings it in, and shows more of the ground when the
// rectangle is larger than the picture. True when the plan moved.
bool Montre_Dans_Plan(Rectangle_Plan r);
// The same for a placed track piece: the rectangle of its ends, with a margin.
bool Montre_Piece_Dans_Plan(int16_t piece);

// The field set to `champ` (held within the limits) with the ground point `point`
// (scene units, x and z) staying where it is in the picture. True when the plan
// changed.
bool Zoome_Plan(int32_t champ, Vecteur point);

// The plan's centre held where at least a corner of the layout's bounds (80 beyond
// them) stays in sight: the plan cannot be panned away from the layout.
void Borne_Plan();

// Edit > Fit (and its key): the whole layout, in editing mode.
void MENU_Cadrer();
