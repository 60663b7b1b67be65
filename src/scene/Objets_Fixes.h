// The fixed 3D objects that start-up loads from the object files and every scene
// shares: the sleepers, the buffer stop, the catenary mast, the wheel, the selection
// markers, the switch marker, the coupling and the grass texture. They are held here
// with forward declarations only, so that any subsystem may read them.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Interface.h"
#include "engine/Moteur_Fwd.h"

// The object file of the rails seen from afar, in the data folder's Textures.
inline constexpr const char* Fichier_Rails_Loin = "Traverse couche 1 loin.wall";

struct Etat_Objets_Fixes {
  // Traverse, Traverse light, Traverse couche 0, 1 and 2.
  std::array<std::shared_ptr<MeshBuilder>, 5> Traverses;
  // The rails seen from afar (Fichier_Rails_Loin), or none.
  std::shared_ptr<MeshBuilder> Rails_Loin;
  std::shared_ptr<MeshBuilder> Mesh_Heurtoir;
  std::shared_ptr<MeshBuilder> Mesh_Catenaire;
  std::shared_ptr<MeshBuilder> Mesh_Roue;
  // Red, green and blue.
  std::array<std::shared_ptr<MeshBuilder>, 3> Mesh_Selection;
  std::shared_ptr<MeshBuilder> Mesh_Aiguille;
  std::shared_ptr<MeshBuilder> Mesh_Attele;
  std::shared_ptr<Texture> Texture_Verdure;
};

extern Etat_Objets_Fixes Objets_Fixes;

// Start-up: loads every fixed object from its object file in the data folder (the
// sleepers and the buffer stop in layout units, the others scaled to scene units) and
// the grass texture; without its grass texture the ground is drawn plain. The
// messages for the files that could not be loaded, in loading order.
std::vector<Avis> Charge_Objets_Fixes();
