// The layout in memory: placed track pieces with the links between their ends,
// placed decors and the train composition. Each array keeps slot 0 unused; a slot
// whose Modele is 0 is empty.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Regles.h"
#include "track/Element_Voie.h"
#include "track/Parcours.h"

struct ElementDecor {
  int16_t Modele = 0;  // index into the decor catalogue
  float X = 0, Y = 0, Z = 0;
  int16_t Rotation = 0;  // whole degrees
};

struct WagonTrain {
  int16_t Modele = 0;  // index into the wagon catalogue
  // Running-gear entries in the running train: front first, front second, rear
  // first, rear second; -1 where the wagon has none.
  std::array<int16_t, 4> Essieux{};
};

struct Etat_Reseau {
  std::vector<ElementVoie> Reseau_Voies = std::vector<ElementVoie>(1);
  std::vector<ElementDecor> Reseau_Decors = std::vector<ElementDecor>(1);
  std::vector<WagonTrain> Composition_Train = std::vector<WagonTrain>(1);
  int16_t Voie_Origine = 0;
  // Pieces and decors the file names but the catalogues lack, by slot: the slot stays
  // empty (Modele 0) for placement, the scene and the inventory's counts, is not
  // reused, and the file is written back with the name as it was read.
  std::map<int16_t, std::string> Voies_Inconnues;
  std::map<int16_t, std::string> Decors_Inconnus;
  std::string Nom_Reseau;  // path of the current layout file
  // Bounds from the last placement pass, layout units.
  int16_t Reseau_Xmin = 0, Reseau_Xmax = 0, Reseau_Zmin = 0, Reseau_Zmax = 0;
  int16_t Reseau_Ferme = 0;  // no connectable end is left free
};

extern Etat_Reseau Reseau;

// A layout may be viewed (its train run) once placement found it closed.
inline bool Visualisation_Permise(const Etat_Reseau& r) { return Est_Vrai(r.Reseau_Ferme); }

// The references the catalogue lacks, each once, in slot order of first use, with
// the number of slots that name it.
std::vector<std::pair<std::string, int>> References_Inconnues(const Etat_Reseau& r);

// Empties the layout: each of the three arrays keeps its slot 0 only.
void Vide_Reseau();

// Travel on the layout's own pieces.
inline int16_t Avance_Sur_Reseau(PositionVoie& p, float& distance, Arret_Parcours* arret = nullptr) {
  return Avance_Sur_Reseau(Reseau.Reseau_Voies, p, distance, arret);
}
inline void Point_Sur_Voie(const PositionVoie& p, Vecteur& point, float& cap) {
  Point_Sur_Voie(Reseau.Reseau_Voies, p, point, cap);
}
