// Placement: positions every placed piece from the origin piece by walking the links,
// joins free ends that meet, tells whether the layout is closed and computes its
// bounds from the ends of the pieces and the boxes of the decors.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Vecteur.h"

// Two free ends joined by a placement pass: end k of piece n with end t of piece m,
// which were d apart.
struct Jonction {
  int16_t n, k, m, t;
  float d;
};

// The whole pass. Every join shows its message; when `jonctions` is given, the joins
// are also appended to it.
void Calcule_Reseau(std::vector<Jonction>* jonctions = nullptr);

// Places the piece so that its entry end lies at the point facing the heading, then
// its linked neighbours, each once per pass (the first path reaching it wins).
void Calcule_Suivant(int16_t piece, int16_t bout, Vecteur point, float cap);

// Position of an end in the layout; (0, 0, 0) for an end other than 0 whose position
// in the piece type is (0, 0), an end the type does not have.
Vecteur Position_Bout(int16_t piece, int16_t bout);

// Links end e of p with end f of q, on both sides.
void Relie_Bouts(int16_t p, int16_t e, int16_t q, int16_t f);
