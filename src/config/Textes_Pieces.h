// The texts of the parts bar and of the plan's navigation: the language file's section
// PIECES, in this order.
#pragma once

#include <string>

enum Texte_De_Pieces : int {
  Pieces_Barre,         // the bar's caption
  Pieces_Voies,         // its tabs: the track pieces,
  Pieces_Decors,        // and the decors
  Pieces_Filtre,        // what the filter box shows while empty
  Pieces_Droites,       // the groups of track pieces: straights,
  Pieces_Courbes,       // curves,
  Pieces_Aiguillages,   // switches,
  Pieces_Croisements,   // crossings,
  Pieces_Heurtoirs,     // buffer stops,
  Pieces_Autres,        // and the others
  Pieces_Aide,          // the lists' tool tip: what a click, R and a drag do
  Pieces_Menu_Barre,    // the Edit menu's entry that shows or hides the bar
  Pieces_Menu_Cadrer,   // the Edit menu's Fit, and its tool bar button
  Pieces_Bout_Choisi,   // the bar's line naming the chosen end: %1 the piece, %2 the end
  Pieces_Bout_Suivant,  // the end of the next piece that goes against it, %1
  Pieces_Aucun_Bout,    // the line when no end is chosen
  Pieces_Menu_Tourner,  // the Edit menu's entry of the key R
};

// As many as the section's line of Sections_Langue (config/Textes.h) counts.
constexpr int Nombre_Textes_Pieces = Pieces_Menu_Tourner + 1;

// Text k of the section, %1 and %2 replaced by the arguments given; the program's own
// English text where the language file has none.
std::string Texte_Pieces(Texte_De_Pieces k, const std::string& a1 = {}, const std::string& a2 = {});
