// Writing a track catalogue (*.rail): the piece types described by their routes, ends
// and masts, turned into the file's items. The shipped catalogue (tools/voies) and the
// catalogues imported from track makers' libraries are written by this one routine.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "track/Echelle.h"

// A route from end A to end B (A < B): its segment starts at end A with heading
// Rotation.
struct Route_Ecrite {
  int A = 0, B = 0;
  bool Droite = true;
  double Longueur = 0, Rayon = 0, Angle = 0;
  int Position = 0;
  double Rotation = 0;
};

struct Mat_Ecrit {
  int Route = 0;
  double Distance = 0;
  int Rotation = 0;
};

// One piece type as written: routes 1.. in order; X and Z are the given positions of
// the fixed ends (end 0 is always written at its X, Z).
struct Type_Ecrit {
  std::string Reference, Libelle;
  std::vector<Route_Ecrite> Routes;
  std::array<bool, 4> Fixe{}, Heurtoir{}, Interne{};
  std::array<double, 4> X{}, Z{};
  std::vector<Mat_Ecrit> Mats;
};

// The catalogue file's text in memory (UTF-8, one line per "\n"). A catalogue of
// another scale than H0 says it on a last line, "Echelle,N", after the types; an H0
// one is the types alone, as every catalogue was before the scales.
std::string Texte_Catalogue(const std::vector<Type_Ecrit>& types, Echelle echelle = Echelle::H0);
// Writes the catalogue in the code page with CR LF, replacing the file only once the
// whole text is written. Returns an empty text on success, else what went wrong.
std::string Ecrit_Catalogue(const std::filesystem::path& cible, const std::vector<Type_Ecrit>& types,
                            Echelle echelle = Echelle::H0);
