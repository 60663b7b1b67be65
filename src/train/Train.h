// The running train: a chain of points along the track (the head, every axle in
// train order, the tail) that keep their spacings. Each turn the leading point moves
// and every other point is put back at its spacing from its neighbour on the
// leader's side, corrected so that the straight-line distance matches on curves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vecteur.h"
#include "track/Parcours.h"

struct Vehicule : PositionVoie {
  float Ecart = 0;   // distance along the track from the point before it
  Vecteur Position;  // world position, layout units
  int16_t Canal_Son = 0;
};

struct Etat_Train {
  // 0 the head, 1..n the axles, n + 1 the tail.
  std::vector<Vehicule> Train_Vehicules;
  int16_t Catenaire_Affichee = 0;  // the catenary is shown during this run
};

extern Etat_Train Train;

// Numbers the axles of the composition (the wagons' Essieux), sizes Train_Vehicules
// and gives every point its spacing, from the wagon types.
void Cree_Train_Vehicules();

// One turn of a run: the leader (the head forwards, the tail for a negative distance)
// moves by the distance, the others follow. -1 when the leader travelled the whole
// distance, 0 when it stood at an open end.
int16_t Avance_Train(float d);
// Places point i from point i - 1 (Suivante) or from point i + 1 (Precedente), s
// along the track; a negative s goes against the point's direction.
void Positionne_Bogie_Suivante(int16_t i, float s);
void Positionne_Bogie_Precedente(int16_t i, float s);
// Pieces without a vehicle on them get back the switch position the user chose.
void Restaure_Aiguillages();
// World position of every point of the train.
void Positionne_Vehicules();

enum class Depart_Train { Pret, Composition_Vide, Sans_Moteur };

// The checks and settings of the switch to viewing mode: an empty composition or one
// without a motor vehicle is refused with its warning (texts 7 and 8 of the main
// window), and the caller goes back to editing. Otherwise the catenary choice is
// made, the switches take the user's positions, the head is put on route 1 of the
// origin piece (against its direction when the train starts reversed) and the whole
// train is placed behind it at once.
Depart_Train Prepare_Visualisation();
// The warning that goes with a refused start (empty for Pret): the main window's text
// for an empty train or for a train without a motor vehicle.
std::string Texte_Depart(Depart_Train d);
