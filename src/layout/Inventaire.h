// The inventory: how many track pieces and decors of each type the layout holds, and
// its size in millimetres, as the lines of a list (the window "Inventaire",
// shell/Fenetre_Inventaire.h, and vorbel-cli inventory).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Lignes_Inventaire {
  std::vector<std::string> Lignes;  // headings, one line per type used, the size line last
  int32_t Largeur = 0, Profondeur = 0;
  bool Elements = false;  // at least one piece or decor line
};

// Counts the placed pieces into the track types' Compte and the placed decors into
// the decor types' Nombre (empty slots and types outside the catalogues are not
// counted), then makes the list's lines in catalogue order, headed by the texts of
// the element editor's two choices, and the size line from the bounds of the last
// placement pass, 80 mm of margin all round.
Lignes_Inventaire Compte_Inventaire();

// The label of a piece the catalogue lacks, in its line.
std::string Texte_Hors_Catalogue();
