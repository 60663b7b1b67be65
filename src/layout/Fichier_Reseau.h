// The layout file (*.res): its text for a layout, and the reading of one.
#pragma once

#include <string>

#include "base/Texte_Fichier.h"
#include "layout/Reseau.h"

// The text of the layout file for the layout as it is in memory, CR LF line ends,
// in the file's code page.
std::string Texte_Reseau(const Etat_Reseau& r);

// Reads a layout file into r (its three arrays and Voie_Origine), matching piece
// references, decor codes and wagon codes against the loaded catalogues (the last
// match wins; no match gives type 0, and a piece or decor name that matches nothing
// is kept in Voies_Inconnues or Decors_Inconnus so the text writes it back). False on the first problem,
// which the reader keeps: the file ends early, an item is not a number, a count is negative or above 32767,
// the origin or a link names a slot beyond the array, an end is outside 0..3.
bool Lit_Reseau(Lecteur_Texte& lecteur, Etat_Reseau& r);
