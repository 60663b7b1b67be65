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

// The steps of the window and the scene that loading, new layouts and the editing
// commands run. The window and the scene assembly fill them; an empty step is skipped,
// and without a scene build, placement runs on its own.
struct Etapes_Fenetre_Reseau {
  std::function<void()> Mode_Vue_Plein_Ecran;  // as a click on ModeVue(0)
  std::function<void()> Mode_Edition;          // as a click on ModeSaisie(0)
  std::function<void()> Libere_Scene;
  std::function<void()> Cree_Scene;
  // Runs once the selection's data has been emptied.
  std::function<void()> Efface_Selection;
  // Every change of the layout runs between these two: the meshes come off the frames
  // before the data changes and go back on (placed anew) once placement has run.
  std::function<void()> Detache_Scene;
  std::function<void()> Attache_Scene;
  // The frame tables grow to the layout's arrays: slots they lack get their frames
  // (an added element in a new slot, an undo that brings slots back). Runs detached.
  std::function<void()> Etend_Scene;
  // The main window's element choice lists, after an element was added or removed.
  std::function<void()> Remplit_Choix_Element;
};
extern Etapes_Fenetre_Reseau Etapes_Reseau;

// Runs a step when it is set.
inline void Etape(const std::function<void()>& f) {
  if (f) f();
}

// Loads a layout file in place of the current layout. The file is read whole first:
// when it is missing (and the user gives up), cannot be read or is damaged, a message
// says so and the open layout stays as it was; the result is then false.
bool Reseau_Charge(const std::string& chemin);

// The File menu. Open, a recent file and New first offer to save a layout changed
// since it was loaded or saved (Confirme_Abandon_Reseau); New asks its own question
// only for an unchanged layout. Saving gives false when nothing was written.
void MENU_Charger();
bool MENU_Enregistrer();
void MENU_NomFichier(int index);
void MENU_Nouveau();

// Before a changed layout is dropped (New, Open, a recent file, Quit): asks whether to
// save it. Yes saves it through the save dialog; true when the caller may go on (saved,
// or No, or nothing changed), false for Cancel or a save that did not happen.
bool Confirme_Abandon_Reseau();

// Puts the plan camera over the centre of the layout's bounds.
void Cadre_Plan_Reseau();
