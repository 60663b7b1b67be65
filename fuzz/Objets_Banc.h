// The objects of the shipped data folder (Vorbel/Textures/*.wall), loaded once for the
// catalogue harnesses: an entry of a catalogue under test that names one of them takes
// the loaded object, any other name is loaded as start-up would load it. So each input
// goes through the catalogue's reader without reading the same object files again.
#pragma once

#include <memory>
#include <string>

#include "engine/Moteur_Fwd.h"

// Loads every object of the data folder; call once, after Prepare_Banc.
void Charge_Objets_Banc();
// The object a catalogue names (".\Vorbel\Textures\Roue2.wall", written any way that
// leads to the same file): the one loaded once; for a name that leads to no file, the
// empty builder the loader gives for a missing file (made once); for another file,
// the object loader's result (an empty builder when it cannot be loaded). Where a name
// of the first two kinds leads is found once per run.
std::shared_ptr<MeshBuilder> Objet_Banc(const std::string& fichier);
