// The frame tables of the scene of the layout and train (scene/Scene.h builds them):
// which frame of an element holds what, and the rows of the element-choice lists.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Etat.h"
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
  std::string Nom;    // as the list shows it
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
  // The markers of editing mode, hung by the view: the ends under the mouse and held,
  // the highlight of what the mouse points at, and the origin piece's.
  std::array<std::shared_ptr<Frame>, 4> Frames_Selection;
  // The rows of both element-choice lists, row 0 the scene's centre.
  std::vector<Choix_Element> Liste_Elements;
  // The mode the meshes were attached for; none while detached.
  std::optional<Mode_De_Saisie> Mode_Attache;
};

extern Etat_Scene Scene;
