// The wagon and decor catalogues with their meshes, as start-up loads them.
#pragma once

#include <vector>

#include "config/Catalogues.h"

// Start-up: reads Base.wag into Catalogue_Wagons and loads every type's body and, when
// named, bogie object, scaled to scene units. An object file that cannot be loaded
// leaves an empty mesh. The messages, in order: the catalogue file's (missing or
// damaged), then those of the object files that could not be loaded.
std::vector<Avis> Charge_Wagons();
// The same for wagon types already read: their meshes are loaded and they become the
// wagon catalogue.
std::vector<Avis> Charge_Wagons(std::vector<ModeleWagon> wagons);
// The same for Base.deco and Catalogue_Decors; entry 0 gets an empty mesh, and every
// type's box (Boite_Min, Boite_Max) is taken from its mesh.
std::vector<Avis> Charge_Decors();
// Shut-down: drops the meshes of every wagon and decor type.
void Libere_Catalogues();
