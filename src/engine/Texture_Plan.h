// Plan pictures of track pieces: with dynamic textures on, the flat layers of a piece
// are rendered once, seen from straight above, into a texture, and the piece's mesh
// carries one flat rectangle (a plane) with that picture instead of the layer's
// geometry. The catalogue meshing owns the temporary rendering context that draws
// them (engine/Voies_3D.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Construit_MeshBuilder.h"
#include "engine/Image_BMP.h"
#include "engine/Moteur.h"

class ClassDirectX;

// Half-extent of the plan camera for a mesh box: the larger of its width (x) and depth
// (z), each rounded, halved, times 1.01 and rounded again; never below 150.
int16_t Champ_Texture_Plan(const Boite& box);

// Texture side for a picture side of that many pixels: the power of two from 16 to
// 1024 just at or above it (1024 for anything above 512), then at most the limit.
int16_t Taille_Texture_Plan(int32_t pixels, int16_t limite);

// The picture stretched to largeur x hauteur pixels with smooth filtering. Pixels of
// the transparent colour (black) are the empty background: they never tint their
// neighbours, and a pixel of the result stays transparent black when less than half
// of what it covers is picture.
Image_ARGB Etire_Image_Plan(const Image_ARGB& source, int32_t largeur, int32_t hauteur);
// The same for the rectangle of l x h pixels at (x0, y0) of the source; what lies
// outside the source counts as background.
Image_ARGB Etire_Image_Plan(const Image_ARGB& source, int32_t x0, int32_t y0, int32_t l, int32_t h,
                            int32_t largeur, int32_t hauteur);

// Renders M from straight above on ctx (a context drawing off screen into a back
// surface) and returns the picture as a new texture of ctx's engine root, with decal
// transparency on black. box receives M's bounding box. Sets the plan camera's centre
// (App.Plan_X, App.Plan_Z) to the box's centre and writes the texture lines of the log.
// When the picture cannot be drawn, erreur receives the failure (for the caller to
// show) and the texture is made from what the back surface holds.
std::shared_ptr<Texture> Rend_Texture_Plan(ClassDirectX& ctx, const std::shared_ptr<MeshBuilder>& M,
                                           Boite& box, int16_t maxW, int16_t maxH,
                                           std::optional<Erreur_Moteur>& erreur);

// Adds the plane of a picture to the face list: one quadrangle at height hauteur over
// the box's ground rectangle, white, carrying texture index texture, laid so that the
// picture's top-left corner lands on (x min, z max) and its bottom-right on (x max,
// z min), as the top view shows them.
void Ajoute_Plan(const Boite& box, float hauteur, int16_t texture);
