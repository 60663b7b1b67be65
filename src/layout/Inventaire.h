// The inventory window "Inventaire": how many track pieces and decors of each type the
// layout holds, and its size in millimetres, as a list that can be printed. The list
// is made when the window opens and stays as it is while the window is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Interface.h"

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

struct Etat_Inventaire {
  std::vector<std::string> Lignes;  // the lines the window's list shows
};
extern Etat_Inventaire Inventaire_Etat;

// The window's Load: captions, the list, and Imprime enabled when the list holds an
// element line.
void Inventaire_Load();
// The printed page: the title, the layout's file, the heading and every line of the
// list, each in its size.
std::vector<Ligne_Imprimee> Page_Inventaire();
// Prints the list; a failure is shown with its number and description.
void Imprime_Click();
