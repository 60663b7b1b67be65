// Loading object files (*.wall, see engine/Fichier_Wall.h for the layout) into mesh
// builders: every used slot of the object becomes a frame under a root, carrying the
// slot's faces or model file, placed by the slot's transform of the pose relative to
// its parent slot; the root hierarchy is then merged into one builder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Construit_MeshBuilder.h"
#include "engine/Fichier_Wall.h"

class ClassDirectX;
class MeshBuilder;

// The object's first pose as one mesh builder, in layout units (callers scale it by
// 0.01), made with the shared context. When the object cannot be loaded (a missing or
// damaged file, a slot outside 1..256 or a parent cycle, a missing texture or model
// file) the result is an empty builder and the problem, naming the file, goes into
// erreur (emptied when the object loads).
std::shared_ptr<MeshBuilder> Charge_Objet(const std::string& nom, std::string& erreur);

// One builder per pose 0..P. Throws Erreur_Moteur on any problem.
std::vector<std::shared_ptr<MeshBuilder>> Charge_Wall(ClassDirectX& dx, const std::string& nom);

// One slot's face mesh (a new builder, empty when no face belongs to the slot); sets
// the slot's Utilise to -1 when it has faces, else to 0.
std::shared_ptr<MeshBuilder> Construit_Element(ClassDirectX& dx, const Fichier_Wall& f, int s, ElementWall& e,
                                               const Table_Textures& textures);
// One texture entry: empty without a file name; otherwise the bitmap with its decal
// transparency and transparent colour.
std::shared_ptr<Texture> Charge_Texture_Wall(ClassDirectX& dx, const TextureWall& t);
