// The scene of the current layout and train: a tree of frames of the shared rendering
// context, one table per kind of element, each index following the element it shows
// (index 0 of each layout array is the empty slot). The frames are made once per
// layout or composition (Cree_Scene); editing only takes the meshes off and hangs them
// back (Detache_Scene, Attache_Scene) for the current Mode_Saisie:
//  - editing: each track piece shows its editing mesh, the train is not in the scene,
//    and the ground is rebuilt at every attach;
//  - viewing: each track piece shows its viewing mesh and the train's wheels, bodies,
//    couplers and bogies are children of the scene (placed by the running train).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Moteur_Fwd.h"
#include "layout/Placement.h"
#include "scene/Etat_Scene.h"

// The ground frame "Fond" (none before the first Cree_Scene).
std::shared_ptr<Frame> Frame_Sol();

// Makes every frame table for the current layout and composition: the selection
// markers, the train's points (numbered from the composition, each with its rolling
// sound started looping and silent), the wagons, the decors, the track pieces and the
// ground frame; then places the layout, fills Liste_Elements and attaches.
// The previous tables must have been released by Libere_Scene. Gives the joins the
// placement pass made, for the editor to show.
std::vector<Jonction> Cree_Scene();
// Hangs the meshes for the current Mode_Saisie and places the pieces, decors and
// catenary masts; in editing mode it also rebuilds the ground.
void Attache_Scene();
// Takes off everything the last Attache_Scene hung (for the mode it was made in); in
// editing mode the ground mesh is dropped too. Does nothing while detached.
void Detache_Scene();
// Detaches, then drops every frame of the tables and stops the train's sounds. Only
// Cree_Scene may follow.
void Libere_Scene();
// Everything the scene was built from goes too, in order: the scene (Libere_Scene),
// the ground, every piece type's meshes, the wagon and decor meshes, the fixed
// objects and the shared rendering context. What vorbel-cli, the tests and the
// benchmarks that build the program's scene run at their end.
void Libere_Scene_Et_Ressources();
// The train's points, frames and rolling noises made again for the current
// composition, as Cree_Scene makes them (an undo that brings back another train).
// Only while detached; does nothing before the first Cree_Scene.
void Refait_Train_Scene();
// Refills Liste_Elements, the rows of both element-choice lists with their names: the
// centre, the wagons, the placed decors, the placed pieces. The editor shows them
// (Montre_Choix_Element, editor/Edition_Reseau.h).
void Remplit_Choix_Element();

// The switch between editing and viewing as the scene sees it: detaches, sets
// Mode_Saisie, builds the ground for the new mode and attaches again. Without a scene
// only the mode changes.
void Change_Mode_Scene(Mode_De_Saisie mode);

// Frames of a new track slot k (the last of Reseau_Voies), made as Cree_Scene makes
// them; Frames_Voies grows to hold it. A slot that already has its frames keeps them.
void Cree_Frames_Voie(int16_t k);
// The frame tables grow to the layout's arrays: every slot of Reseau_Voies and
// Reseau_Decors without frames gets them, made as Cree_Scene makes them (an element
// added in a new slot, an undo that brings slots back); frames that exist are kept.
// Does nothing before the first Cree_Scene.
void Etend_Scene();
