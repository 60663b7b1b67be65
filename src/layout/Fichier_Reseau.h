// The layout file (*.res) and the File menu commands that load, save and start
// layouts.
#pragma once

#include <functional>
#include <string>

#include "base/Texte_Fichier.h"
#include "layout/Reseau.h"

// The text of the layout file for the layout as it is in memory, CR LF line ends,
// in the file's code page.
std::string Texte_Reseau(const Etat_Reseau& r);

// Reads a layout file into r (its three arrays and Voie_Origine), matching piece
// references, decor codes and wagon codes against the loaded catalogues (the last
// match wins; no match gives type 0). False on the first problem, which the reader
// keeps: the file ends early, an item is not a number, a count is negative or above
// 32767, the origin or a link names a slot beyond the array, an end is outside 0..3.
bool Lit_Reseau(Lecteur_Texte& lecteur, Etat_Reseau& r);

// The steps of the window and the scene that loading and new layouts run. The window
// and the scene assembly fill them; an empty step is skipped, and without a scene
// build, placement runs on its own.
struct Etapes_Fenetre_Reseau {
  std::function<void()> Mode_Vue_Plein_Ecran;  // as a click on ModeVue(0)
  std::function<void()> Mode_Edition;          // as a click on ModeSaisie(0)
  std::function<void()> Libere_Scene;
  std::function<void()> Cree_Scene;
  std::function<void()> Efface_Selection;
};
extern Etapes_Fenetre_Reseau Etapes_Reseau;

// Loads a layout file in place of the current layout. The file is read whole first:
// when it is missing (and the user gives up), cannot be read or is damaged, a message
// says so and the open layout stays as it was; the result is then false.
bool Reseau_Charge(const std::string& chemin);

void MENU_Charger();
void MENU_Enregistrer();
void MENU_NomFichier(int index);
void MENU_Nouveau();

// Puts the plan camera over the centre of the layout's bounds.
void Cadre_Plan_Reseau();
