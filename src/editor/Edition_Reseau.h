// The editing commands: adding a track piece or a decor where the mouse is, removing
// the selected element, the clipboard (cut, copy, paste), the origin piece and the
// rotation of a decor; and the one road every change of the layout takes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Vecteur.h"
#include "editor/Historique.h"
#include "editor/Selection_Vue.h"
#include "layout/Operations_Reseau.h"

struct Jonction;

// The clipboard holds a kind and a rotation, never a position: pasting puts the
// element at the point under the mouse.
struct Etat_Presse_Papier {
  int16_t PressePapier_Type = 0;  // 0 empty, 1 a track piece, 2 a decor
  int16_t PressePapier_Modele = 0;
  float PressePapier_Rotation = 0;
};

extern Etat_Presse_Papier Presse_Papier;

// Every change of the layout: the state before it goes into the undo history under the
// command's name, the meshes come off the scene, the data changes, placement runs
// (then `apres`, when given), the joins it made are shown, the meshes go back on and
// the caption's mark follows.
void Modifie_Reseau(Commande nom, const std::function<void()>& change,
                    const std::function<void()>& apres = {});

// What a placement pass run for the user leaves to show: one message per join, in the
// order made, then the viewing mode button, enabled when the layout may be viewed (a
// layout without a piece keeps the button's state).
void Montre_Placement(const std::vector<Jonction>& jonctions);

// Both element-choice lists ChoixElement(0) and ChoixElement(1) made again from the
// composition and the layout (Remplit_Choix_Element, scene/Scene.h), row 0 selected.
void Montre_Choix_Element();

// Adds a piece (a decor) of the type with the rotation at the point under the mouse,
// in the highest empty slot or in a new one; the clipboard then holds it. The slot, or
// 0 when nothing was added: while running, or when every one of the 32767 indexes is
// in use (a message says so).
int16_t Ajoute_Voie(int16_t type, float rotation, Commande nom = Commande::Ajout);
int16_t Ajoute_Decor(int16_t type, float rotation, Commande nom = Commande::Ajout);
// The same at a point of the ground (layout units): a drop from the parts bar.
int16_t Ajoute_Voie_En(int16_t type, float rotation, Vecteur point, Commande nom = Commande::Ajout);
int16_t Ajoute_Decor_En(int16_t type, float rotation, Vecteur point, Commande nom = Commande::Ajout);

// Adds a piece of the type with its end `bout` against the chosen free end `contre`
// (editor/Selection_Vue.h), linked to it, as one undo step "Add"; the clipboard then
// holds it. The slot, or 0 when nothing was added: while running, when `contre` is not
// the chosen end or `bout` no end of the type that may be linked, or when every index
// is in use (a message says so).
int16_t Accroche_Piece(int16_t type, int16_t bout, Bout_Libre contre);

// Removes the selected piece or decor and puts it into the clipboard; a piece is first
// unlinked from its neighbours. Its slot stays empty until an add reuses it.
void Supprime_Element(Commande nom = Commande::Suppression);

// Undo and Redo of the Edit menu: one step back or forward, the layout put back as it
// was shown (scene, markers, element choice and caption follow); nothing while running.
void MENU_Annuler();
void MENU_Retablir();

// The Edit menu's clipboard entries and the view's context menu. None of them changes
// the layout while running.
void MENU_Couper();
void MENU_Copier();
void MENU_Coller();
void VUE_Ajoute();
void VUE_Supprime();
void VUE_Origine();
void VUE_Rotation();
