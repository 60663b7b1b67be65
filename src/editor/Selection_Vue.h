// What the mouse points at in the view, the track end held for a link, and the mouse's
// last positions as the view noted them. The gestures that change them are in
// editor/Gestes.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Vecteur.h"

struct Element_Selection {
  std::string Genre;    // "Voie", "Decor", another frame's name, empty for nothing
  int16_t Numero = 0;   // index in Reseau_Voies or Reseau_Decors, 0 for nothing
  int16_t Bout = 0;     // for a track piece, the end near the mouse; -1 for none
  int32_t Couleur = 0;  // end marker: one of the Couleur_ values
};

constexpr int32_t Couleur_Aucune = 0;
constexpr int32_t Couleur_Rouge = 1;  // the end is closed or already linked
constexpr int32_t Couleur_Verte = 2;  // a free end that can be linked
constexpr int32_t Couleur_Bleue = 3;  // the held end

struct Etat_Selection {
  // 0: the element under the mouse; 1: the track end held for a link.
  std::array<Element_Selection, 2> Selection_Vue;
  // Pixels of the drawing area, at the last move and the move before it.
  int16_t Souris_X = 0, Souris_Y = 0, Souris_X_Avant = 0, Souris_Y_Avant = 0;
  int16_t Souris_Bouton = 0;  // buttons held at the last move: 1 left, 2 right, 3 both
  // The world points (scene units) under those two positions; x and z lie on the
  // ground plane of the editing camera. New elements are put at Souris_Point (an add
  // from a menu or the element editor has no event of its own).
  Vecteur Souris_Point, Souris_Point_Avant;
};

extern Etat_Selection Souris;

// New and Open: the kind and index of both entries are emptied (nothing pointed at,
// nothing held), and the entries that act on the selection are disabled.
void Efface_Selection();
// Drops the held end: entry 1 becomes (empty, 0, -1, no marker).
void Lache_Bout();

// The chosen free end: the end held for a link (entry 1, marked blue on the plan). A
// click on a green end chooses it; a second click links it to another end or drops it;
// the parts bar attaches its next piece there and chooses the new piece's far end; the
// tools that lay track from an end start there. Read and set it through these.
struct Bout_Libre {
  int16_t Piece = 0;
  int16_t Bout = -1;
  bool operator==(const Bout_Libre&) const = default;
};
// The chosen end while it is one: a piece of the layout, an end its type has, neither
// linked nor closed by a buffer stop. None otherwise.
std::optional<Bout_Libre> Bout_Choisi();
// Chooses that end (marked blue at the next picture); none when it is not a free end,
// which drops the hold.
void Choisit_Bout(std::optional<Bout_Libre> bout);
