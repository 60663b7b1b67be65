// The face-list helpers: every piece of generated geometry (object files, track
// planes, tunnels, ground, markers) is collected here as flat quadrangles and
// triangles, each with a colour and an optional texture, and then turned into one
// mesh builder in a single AddFaces call: reset, add faces, build.
//
// No vertex is shared between faces. A textured face shows its whole picture once:
// a quadrangle's second vertex takes the picture's top-left corner, the third the
// top-right, the fourth the bottom-right and the first the bottom-left; a
// triangle's first three corners follow the same layout.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Vecteur.h"

class MeshBuilder;
class Texture;
class Face;

struct FaceConstruite {
  int16_t Texture = -1;  // index into the caller's texture table, -1 = none
  int32_t Placage = 0;   // texture-coordinate layout: 0 triangle, 2 quadrangle
  uint32_t Couleur = 0;
};

// The module-wide buffers, shared by all callers (one build at a time).
struct Etat_Construit_MeshBuilder {
  std::vector<Vecteur> Liste_Sommets;
  int32_t Nb_Sommets = 0;
  std::vector<int32_t> Donnees_Faces{0};  // per face: count, indices; ends with 0
  int32_t Nb_Donnees = 0;                 // index of the ending 0
  std::vector<FaceConstruite> Liste_Faces;
  int16_t Derniere_Face = -1;  // at most 32768 faces between two resets
  std::vector<Face> Faces_Creees;
  // Faces refused since the last reset because the list was full.
  int32_t Faces_Refusees = 0;
};
extern Etat_Construit_MeshBuilder Construit_MB;

using Table_Textures = std::vector<std::shared_ptr<Texture>>;

void Initialise_MeshBuilder();
int32_t Ajoute_Sommet(Vecteur p);
// A face beyond the 32768th since the last reset is not added (counted in
// Faces_Refusees), so the list never wraps round.
void Ajoute_Quadrangle(Vecteur p1, Vecteur p2, Vecteur p3, Vecteur p4, int16_t texture, uint32_t couleur);
void Ajoute_Triangle(Vecteur p1, Vecteur p2, Vecteur p3, int16_t texture, uint32_t couleur);
// Builds every face added since the last reset into builder (an empty one made by
// the caller); textures[n] is the texture of index n (an index outside the table or
// an empty entry gives an untextured face).
void Construit_MeshBuilder(MeshBuilder& builder, const Table_Textures& textures);
void Colore_Face(int32_t n, uint32_t couleur);
void Texture_Face(int32_t n, int32_t placage, const std::shared_ptr<Texture>& texture);
