// The train composition window "SaisieTrain": the wagon catalogue on the left
// (Disponible), the train on the right (Selection), front first. Ajoute appends the
// type chosen on the left to the end of the train, Retire takes the chosen vehicle
// out; both change the layout's Composition_Train at once, through the editor's road
// (Modifie_Reseau) as the command Composition: a visit to the window that changes the
// train is one undo step (the shell opens a gesture around it). The type last clicked
// in either list is the one the window's preview turns.
#pragma once

#include <cstdint>

struct Etat_Saisie_Train {
  int16_t Wagon_Affiche = 0;  // wagon type of the preview, 0 none
};
extern Etat_Saisie_Train Saisie_Train;

// The window's Load: caption, every wagon type's name on the left, the train on the
// right, an empty preview.
void SaisieTrain_Load();
// Refills the right list with the names of the train's vehicles; none is selected.
void Affiche_Selection();
// A line chosen in either list (-1: none) shows its type in the preview.
void Disponible_Click(int ligne);
void Selection_Click(int ligne);
// The buttons, with the line selected in their list (-1: none, and nothing happens).
void Ajoute_Click(int ligne_disponible);
void Retire_Click(int ligne_selection);
