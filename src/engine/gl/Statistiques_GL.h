// What the last picture cost: draw calls and triangles, for the benchmarks.
#pragma once

struct Statistiques_Rendu {
  int Appels_Dessin = 0;  // draw calls
  int Triangles = 0;      // triangles drawn
  // Triangles of the visuals of the scene, drawn or not (those wholly outside the
  // camera's view are skipped), and the visuals skipped.
  int Triangles_Scene = 0;
  int Visuels_Caches = 0;
};
