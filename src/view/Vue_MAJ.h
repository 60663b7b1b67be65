// The picture of one turn: the train's frames from the track positions of its points
// (viewing mode), the camera, then the things shown for this picture only, which are
// hung in the scene before it is drawn and taken off after it: the catenary wires,
// the visible masts and the switch markers while the train runs; the end markers and
// the highlight of the element under the mouse while editing.
#pragma once

#include <functional>

#include "engine/Moteur_Fwd.h"

void Vue_MAJ();

// The same turn without the drawing: `montre` gets the scene while this picture's
// things hang in it (the exports of the scene).
void Scene_Du_Tour(const std::function<void(const Frame&)>& montre);

// The train's frames placed from its points: the wheels on the axles, the bogies
// between their axles, the bodies on their running gears and the couplings at their
// ends. Each axle keeps its world position (Position) for the sounds.
void Place_Train();
