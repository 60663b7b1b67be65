// Placement: positions every placed piece from the origin piece by walking the links,
// joins free ends that meet, tells whether the layout is closed and computes its
// bounds from the ends of the pieces and the boxes of the decors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vecteur.h"

// Two free ends joined by a placement pass: end k of piece n with end t of piece m,
// which were d apart.
struct Jonction {
  int16_t n, k, m, t;
  float d;
};

// The whole pass; gives the joins it made, in the order made. Whoever runs it for the
// user shows each join's message (Texte_Jonction).
std::vector<Jonction> Calcule_Reseau();

// The message of a join: "Join 1 with 2", then the gap "Gap=0.400".
std::string Texte_Jonction(const Jonction& j);

// Places the piece so that its entry end lies at the point facing the heading, then
// its linked neighbours, each once per pass (the first path reaching it wins).
void Calcule_Suivant(int16_t piece, int16_t bout, Vecteur point, float cap);

// Position of an end in the layout; (0, 0, 0) for an end other than 0 whose position
// in the piece type is (0, 0), an end the type does not have.
Vecteur Position_Bout(int16_t piece, int16_t bout);

// Links end e of p with end f of q, on both sides.
void Relie_Bouts(int16_t p, int16_t e, int16_t q, int16_t f);
