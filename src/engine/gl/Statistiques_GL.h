// What the last picture cost: draw calls and triangles, for the benchmarks.
#pragma once

struct Statistiques_Rendu {
  int Appels_Dessin = 0;  // draw calls
  int Triangles = 0;
};
