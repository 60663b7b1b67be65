// What the scene layer reports, as the user is told it: the scene layer itself only
// returns its failures (engine/ClassDirectX.h, engine/Objet_Wall.h); the program's
// rooms that draw or load through it turn them into messages here, and the editor or
// the shell shows them (Montre_Avis, editor/Dialogues.h) when they happen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Interface.h"
#include "engine/Erreur_Moteur.h"
#include "engine/Moteur_Fwd.h"

// A drawing failure as a critical message, "Error" and its number, then its text;
// nothing when there is none.
Avis Avis_Moteur(const std::optional<Erreur_Moteur>& erreur);
// An object file's first pose (Charge_Objet); a file that cannot be loaded gives an
// empty builder, and its critical message is added to avis.
std::shared_ptr<MeshBuilder> Charge_Objet_Avis(const std::string& nom, std::vector<Avis>& avis);
