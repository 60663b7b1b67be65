// A track piece placed in a layout: its type, the links of its ends to other placed
// pieces, the position that placement gives it and the state of its switch. Layouts
// keep them in an array whose slot 0 stays unused; a slot whose Modele is 0 is empty.
#pragma once

#include <array>
#include <cstdint>

struct ElementVoie {
  int16_t Modele = 0;                  // index into the track catalogue
  std::array<int16_t, 4> Lien{};       // per end: linked piece, 0 free
  std::array<int16_t, 4> Lien_Bout{};  // per end: end of the linked piece (0..3)
  int16_t Place = 0;                   // placed in the current placement pass
  float X = 0, Y = 0, Z = 0;           // position of end 0, layout units
  float Rotation = 0;                  // heading, degrees
  int16_t Aiguillage_Choisi = 0;       // switch position chosen by the user
  int16_t Aiguillage = 0;              // switch position in force for travel
  int16_t Occupee = 0;                 // a vehicle is on the piece this turn
  std::array<int16_t, 4> Mat_Visible{};
};
