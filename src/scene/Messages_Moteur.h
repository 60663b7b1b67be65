// What the scene layer reports, shown to the user: the scene layer itself only returns
// its failures (engine/ClassDirectX.h, engine/Objet_Wall.h), and the program's rooms
// that draw or load through it show them here, at the moment they happen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Erreur_Moteur.h"
#include "engine/Moteur_Fwd.h"

// A drawing failure as a critical message box, "Error" and its number, then its
// text; nothing when there is none.
void Montre_Erreur_Moteur(const std::optional<Erreur_Moteur>& erreur);
// An object file's first pose (Charge_Objet); a file that cannot be loaded is named in
// a critical message box and gives an empty builder.
std::shared_ptr<MeshBuilder> Charge_Objet_Montre(const std::string& nom);
