// The layout's units and the scene's: the layout counts in layout units (millimetres
// of the model), the scene layer in scene units of 100 layout units. Every conversion
// between the two goes through these.
#pragma once

#include "base/Vecteur.h"

inline constexpr float Unites_Reseau_Par_Scene = 100;

inline float Vers_Scene(float reseau) { return reseau / Unites_Reseau_Par_Scene; }
inline float Vers_Reseau(float scene) { return scene * Unites_Reseau_Par_Scene; }
inline Vecteur Vers_Scene(Vecteur v) { return {Vers_Scene(v.x), Vers_Scene(v.y), Vers_Scene(v.z)}; }
inline Vecteur Vers_Reseau(Vecteur v) { return {Vers_Reseau(v.x), Vers_Reseau(v.y), Vers_Reseau(v.z)}; }
