// Undo and redo over the changes of the layout, and whether the layout differs from
// its file: the mark in the main window's caption and the question before a changed
// layout is dropped. The history lives in memory only and is emptied when another
// layout is started or opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layout/Reseau.h"

// The commands as undo steps: their names are the texts of the language file's
// section COMMANDES, from 1 (the Edit menu shows "Undo Move").
enum class Commande : int16_t {
  Ajout = 1,
  Coupe,
  Collage,
  Suppression,
  Liaison,
  Deplacement,
  Origine,
  Rotation,
  Composition
};

// The layout's pieces, decors and train as they were before a change, with what
// placement had made of them, and the command that changed them.
struct Instantane_Reseau {
  Commande Nom = Commande::Ajout;
  std::vector<ElementVoie> Reseau_Voies;
  std::vector<ElementDecor> Reseau_Decors;
  std::vector<WagonTrain> Composition_Train;
  int16_t Voie_Origine = 0;
  int16_t Reseau_Xmin = 0, Reseau_Xmax = 0, Reseau_Zmin = 0, Reseau_Zmax = 0;
  int16_t Reseau_Ferme = 0;
};

// Steps kept for undo; the oldest go first.
constexpr size_t Historique_Maximum = 200;

struct Etat_Historique {
  std::vector<Instantane_Reseau> Annulations, Retablissements;
  // A gesture (one drag, one visit to the train composition window) is one step: only
  // its first change is remembered.
  bool Geste_Ouvert = false, Geste_Memorise = false;
  // The text of the layout's file as last loaded, saved or started empty; none noted
  // yet: the empty layout's.
  std::optional<std::string> Texte_Enregistre;
  // The main window's caption without the mark, and whether the mark is shown.
  std::string Legende = "Vorbel";
  int Marque = -1;  // -1 until the caption has been set once
};

extern Etat_Historique Historique;

// Before a change by the command: the current layout becomes the step to undo, and
// redo is emptied.
void Memorise_Reseau(Commande nom);
void Ouvre_Geste();
void Ferme_Geste();
// New and Open: no step to undo or redo.
void Vide_Historique();

// The layout as it is now, as a step of the command; and a step put back as it was
// shown, without a placement pass (placement made it, and a new pass could still turn
// the origin piece by a full turn). Undo and Redo (editor/Edition_Reseau.h) take the
// steps.
Instantane_Reseau Instantane(Commande nom);
void Remet_Instantane(Instantane_Reseau s);

// Undo and Redo are enabled while there is a step to take and the layout is edited;
// their captions name the step ("Undo Move").
void MAJ_Menus_Historique();

// The layout differs from what its file holds (or, for a layout never saved, from the
// empty layout): the file's text written now is not the one noted.
bool Reseau_Modifie();
// The current layout is what its file holds (after a load, a save or New).
void Note_Reseau_Enregistre();
// The caption of the main window, shown with "* " in front while the layout differs
// from its file; MAJ_Legende_Principale sets it again when the mark changes.
void Change_Legende_Principale(const std::string& legende);
void MAJ_Legende_Principale();
