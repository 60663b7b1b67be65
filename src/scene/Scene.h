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

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Moteur_Fwd.h"

// Frames of a placed track piece.
enum Frame_Voie : int {
  Frame_Voie_Mesh = 0,      // child of the scene, "Voie": the piece's mesh
  Frame_Voie_Aiguille = 1,  // the switch marker; hung in the scene by the view
  Frame_Voie_Fil = 2,       // the overhead wire, on top of frame 0
  Frame_Voie_Mat = 3,       // 3 to 6: catenary mast k = frame - 3
  Frames_Par_Voie = 7
};

// Frames of a wagon of the composition.
enum Frame_Wagon : int {
  Frame_Wagon_Caisse = 0,  // child of the scene, "Wagon"
  Frame_Attele_A = 1,
  Frame_Attele_B = 2,
  Frame_Bogie_A = 3,
  Frame_Bogie_B = 4,
  Frames_Par_Wagon = 5
};

// A row of the element-choice lists of the main window.
enum Genre_Element : int16_t { Element_Centre = 0, Element_Voie = 1, Element_Decor = 2, Element_Wagon = 3 };
struct Choix_Element {
  int16_t Genre = Element_Centre;
  int16_t Index = 0;  // in Reseau_Voies, Reseau_Decors or Composition_Train
};

struct Etat_Scene {
  // Per slot of Reseau_Voies, empty slots included. Slot 0 holds only the ground
  // frame "Fond" (frame 0), which carries Mesh_Sol: its own axes are (scene x,
  // scene z, downwards).
  std::vector<std::array<std::shared_ptr<Frame>, Frames_Par_Voie>> Frames_Voies;
  // Per slot of Reseau_Decors from 1 (entry 0 stays empty).
  std::vector<std::shared_ptr<Frame>> Frames_Decors;
  // Per point of Train_Vehicules: the head, the axles, the tail.
  std::vector<std::shared_ptr<Frame>> Frames_Vehicules;
  // Per entry of Composition_Train from 1 (entry 0 stays empty).
  std::vector<std::array<std::shared_ptr<Frame>, Frames_Par_Wagon>> Frames_Wagons;
  // The three selection markers of editing mode, hung by the view.
  std::array<std::shared_ptr<Frame>, 3> Frames_Selection;
  // The rows of both element-choice lists, row 0 the scene's centre.
  std::vector<Choix_Element> Liste_Elements;
  // The mode the meshes were attached for; -1 while detached.
  int16_t Mode_Attache = -1;
};

extern Etat_Scene Scene;

// The ground frame "Fond" (none before the first Cree_Scene).
std::shared_ptr<Frame> Frame_Sol();

// Makes every frame table for the current layout and composition: the selection
// markers, the train's points (numbered from the composition, each with its rolling
// sound started looping and silent), the wagons, the decors, the track pieces and the
// ground frame; then places the layout, fills the element-choice lists and attaches.
// The previous tables must have been released by Libere_Scene.
void Cree_Scene();
// Hangs the meshes for the current Mode_Saisie and places the pieces, decors and
// catenary masts; in editing mode it also rebuilds the ground.
void Attache_Scene();
// Takes off everything the last Attache_Scene hung (for the mode it was made in); in
// editing mode the ground mesh is dropped too. Does nothing while detached.
void Detache_Scene();
// Detaches, then drops every frame of the tables and stops the train's sounds. Only
// Cree_Scene may follow.
void Libere_Scene();
// Refills both element-choice lists "ChoixElement(0)" and "ChoixElement(1)" and
// Liste_Elements: the centre, the wagons, the placed decors, the placed pieces; row 0
// is selected.
void Remplit_Choix_Element();

// The switch between editing (0) and viewing (1) as the scene sees it: detaches, sets
// Mode_Saisie, builds the ground for the new mode and attaches again. Without a scene
// only the mode changes.
void Change_Mode_Scene(int16_t mode);

// Frames of a new track slot k (the last of Reseau_Voies), made as Cree_Scene makes
// them; Frames_Voies grows to hold it. A slot that already has its frames keeps them.
void Cree_Frames_Voie(int16_t k);
// The frame tables grow to the layout's arrays: every slot of Reseau_Voies and
// Reseau_Decors without frames gets them, made as Cree_Scene makes them (an element
// added in a new slot, an undo that brings slots back); frames that exist are kept.
// Does nothing before the first Cree_Scene.
void Etend_Scene();
