// The scene written as a binary glTF file (.glb) through the model library's exporter:
// every visual of the frame tree in world axes, grouped by material (the face colour
// and its texture), the textures embedded as PNG pictures. glTF's axes: metres, Y up,
// right-handed, so the scene's z axis is turned round and its units scaled.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Moteur_Fwd.h"

struct Bilan_GLTF {
  int Triangles = 0;  // as the renderer counts them: a fan of n - 2 per face of n vertices
  int Materiaux = 0;
  int Textures = 0;
};

// Writes the file; empty text on success, else what went wrong. `metres` is the length
// of one scene unit in metres.
std::string Exporte_GLB(const Frame& scene, const std::filesystem::path& chemin, float metres,
                        Bilan_GLTF* bilan = nullptr);

// What the model library reads back from a file: triangles and embedded textures.
struct Lecture_GLTF {
  std::string Erreur;
  int Triangles = 0;
  int Textures = 0;
  int Maillages = 0;
  float Ymin = 0, Ymax = 0;  // the scene's vertical extent, metres
};
Lecture_GLTF Relit_GLTF(const std::filesystem::path& chemin);

// The triangles of the frame tree as the renderer counts them.
int Triangles_Scene(const Frame& racine);
