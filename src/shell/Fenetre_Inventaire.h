// The inventory window "Inventaire": the inventory's lines (layout/Inventaire.h) as a
// list that can be printed. The list is made when the window opens and stays as it is
// while the window is open.
#pragma once

#include <string>
#include <vector>

#include "base/Interface.h"

struct Etat_Inventaire {
  std::vector<std::string> Lignes;  // the lines the window's list shows
};
extern Etat_Inventaire Inventaire_Etat;

// The window's Load: captions, the list, and Imprime and Exporte enabled when the list
// holds an element line.
void Inventaire_Load();
// The printed page: the title, the layout's file, the heading and every line of the
// list, each in its size.
std::vector<Ligne_Imprimee> Page_Inventaire();
// Prints the list; a failure is shown with its number and description.
void Imprime_Click();
