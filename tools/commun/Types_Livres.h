// The wagon and decor types of the shipped catalogues, read by the program's own
// readers without loading any mesh, for the picture tools.
#pragma once

#include <vector>

#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"

struct Types_Livres {
  std::vector<ModeleWagon> Wagons;  // entry 0 is no type
  std::vector<ModeleDecor> Decors;  // entry 0 is no type
};

// Reads .\Vorbel\Base.wag and Base.deco of the working directory; a file that is
// missing or damaged gives the types read before the problem.
inline Types_Livres Lit_Types_Livres() {
  Types_Livres t;
  Lecteur_Texte lw, ld;
  if (lw.Ouvre(Chemin_Natif(Fichier_Wagons))) Lit_Wagons(lw, t.Wagons);
  if (ld.Ouvre(Chemin_Natif(Fichier_Decors))) Lit_Decors(ld, t.Decors);
  return t;
}
