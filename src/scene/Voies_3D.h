// Meshes of the track catalogue. A piece type has no geometry of its own beyond its
// routes: its track is made of copies of short sample objects (the five sleeper
// objects Traverses, loaded at start-up) laid end to end along every route, with the
// buffer stop object at the ends that have one. Every piece type gets three meshes
// (Mesh_Voie): 0 shown in viewing mode, 1 in editing mode, 2 the overhead wire. With
// dynamic textures, the flat layers are replaced by planes carrying plan pictures
// rendered once here (engine/Texture_Plan.h).
//
// The variants of Construit_Voie, each named by the sample object it copies:
//  0 Traverse.wall, no buffer stop: viewing mesh without dynamic textures;
//  1 Traverse light.wall, buffer stops: editing mesh, or the picture of its plane;
//  2 Traverse couche 0.wall, none: picture of the viewing mesh's lower plane;
//  3 Traverse couche 1.wall, buffer stops on straight routes only, where the sample
//    is stretched along the whole route: solid part of the viewing mesh;
//  4 Traverse couche 2.wall, none: picture of the viewing mesh's upper plane;
//  5 Traverse couche 1 loin.wall (Rails_Loin), as 3: the solid part of the viewing
//    mesh's stand-in from afar.
// A sample object lies along its own z axis, y up, 7 units long (14 for variant 5),
// centred on z = 0.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Interface.h"
#include "engine/Moteur_Fwd.h"

struct ModeleVoie;

// The sample objects, in layout units: Traverses 0..4 and the buffer stop.
struct Objets_Voie {
  std::array<std::shared_ptr<MeshBuilder>, 5> Traverses;
  std::shared_ptr<MeshBuilder> Rails_Loin;  // optional
  std::shared_ptr<MeshBuilder> Heurtoir;
};
// A piece's viewing mesh goes through the stand-in of variant 5 and the planes while
// it covers fewer than Pixels_Detail / Echelle_Voie_Loin pixels (then through the
// planes alone under Pixels_Detail).
constexpr float Echelle_Voie_Loin = 1.0f / 3;
// The ones loaded at start-up (Objets_Fixes).
Objets_Voie Objets_Voie_Charges();
// The same objects read from the data folder's object files, unscaled, for the tools
// and benchmarks that build track meshes without running the start-up; a file that
// cannot be loaded gives an empty object.
Objets_Voie Lit_Objets_Voie();

// A new, unscaled builder holding the variant's copies along every route of the piece
// type (layout units). Derives the type's routes and ends first. A missing sample
// object counts as an empty one.
std::shared_ptr<MeshBuilder> Construit_Voie(ModeleVoie& modele, int16_t variante, const Objets_Voie& objets);
std::shared_ptr<MeshBuilder> Construit_Voie(int16_t type, int16_t variante);

// The three meshes of every piece type of Catalogue_Voies (and, with dynamic textures,
// its three plan textures), scaled to scene units. Resets the plan camera's field and
// height first and writes its lines to the log: "Pas de texture dynamique", or the
// lines of the temporary rendering context and of every plan texture; one "Creation
// voie" line per type. The messages for the plan pictures that could not be drawn.
std::vector<Avis> Construit_Voies();

// Shut-down: drops every piece type's meshes, plan textures and ground band.
void Libere_Voies();
