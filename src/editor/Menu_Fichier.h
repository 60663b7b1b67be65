// The File menu's steps: loading a layout file in place of the open layout, saving it,
// starting a new one, the recent files, and the question before a changed layout is
// dropped.
#pragma once

#include <string>

// Loads a layout file in place of the current layout. The file is read whole first:
// when it is missing (and the user gives up), cannot be read or is damaged, a message
// says so and the open layout stays as it was; the result is then false. Otherwise the
// window goes back to editing in the plain camera, the scene is made for the new
// layout (the joins of its placement shown), the plan camera framed on it, the undo
// history emptied and the caption names the file.
bool Reseau_Charge(const std::string& chemin);

// The layout file last opened or saved, kept through File > New: the open dialog of a
// layout with no file of its own starts in its folder.
struct Etat_Menu_Fichier {
  std::string Dernier_Reseau;
};
extern Etat_Menu_Fichier Menu_Fichier;

// The File menu. Open, a recent file and New first offer to save a layout changed
// since it was loaded or saved (Confirme_Abandon_Reseau); New asks its own question
// only for an unchanged layout. Saving gives false when nothing was written.
void MENU_Charger();
bool MENU_Enregistrer();
void MENU_NomFichier(int index);
void MENU_Nouveau();
// Shows the recent files (App.Fichiers_Recents) in the four entries MENU_NomFichier(0..3),
// "&1 " and the name for each file, and the separator MENU_Fichier_Moins1 below them
// when there is one.
void MAJ_MenuNomFichier();

// Before a changed layout is dropped (New, Open, a recent file, Quit): asks whether to
// save it. Yes saves it through the save dialog; true when the caller may go on (saved,
// or No, or nothing changed), false for Cancel or a save that did not happen.
bool Confirme_Abandon_Reseau();

// Puts the plan camera over the centre of the layout's bounds, with a field of half
// their larger side (at most 1,500): vorbel-cli's pictures. The program fits the plan
// to its view with Cadre_Plan_Entier (editor/Cadrage_Plan.h).
void Cadre_Plan_Reseau();
