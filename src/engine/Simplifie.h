// Stand-ins for visuals seen from afar, made by gathering their vertices on a grid.
#pragma once

#include <memory>

#include "engine/Mesh.h"

// A mesh of fewer triangles in the visual's axes: its box cut into n cells along
// each side (thin sides keep as many cells as long ones), every vertex moved to the
// mean of the vertices of its cell, the triangles left with three corners in three
// cells kept once, each with its face's colour, texture and texture coordinates.
// Null when that would not take away at least a quarter of the triangles.
std::shared_ptr<Mesh> Simplifie(const Visual& v, int n = 4);

// Such a stand-in keeps a quarter of the visual's size as its finest detail where a
// drawn stand-in such as a piece's plan keeps much more: it serves only while the
// visual covers an eighth of the pixels such stand-ins serve at.
constexpr float Echelle_Simplifie = 4;

// A train runs from near the camera to a few pixels and back all the time: before that
// stand-in, rolling stock goes through the one of a grid of 12 while it covers up to
// twice those pixels (cells of about 5 pixels). Decors stay whole there: their thin
// details (bands, glazing) would go.
constexpr int Cases_Simplifie_Fin = 12;
constexpr float Echelle_Simplifie_Fin = 2;

// Gives v the stand-in Simplifie makes of it (none when it would save little). With
// fin, the one of a grid of 12 comes first, with that of a grid of 4 as its own
// stand-in for farther still, where each saves a quarter of the triangles of the one
// before; else the one of those two that does.
void Donne_Simplifie(Visual& v, bool fin = false);
