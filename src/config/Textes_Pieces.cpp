/*
 * Gives the parts bar's texts from the loaded language's section PIECES, falling back to the
 * English list below for any text the file lacks, and fills the markers %1 and %2 with the
 * caller's arguments.
 */
#include "config/Textes_Pieces.h"

#include "config/Textes.h"

namespace {

const char* const Internes[Nombre_Textes_Pieces] = {
    "Parts",
    "Track",
    "Scenery",
    "Filter",
    "Straights",
    "Curves",
    "Switches",
    "Crossings",
    "Buffer stops",
    "Others",
    "Click a piece: it is attached to the chosen end (the last free end clicked, in blue); R turns it. "
    "Drag it onto the plan: it is placed there.",
    "Parts bar",
    "Fit the whole layout",
    "Chosen end: track %1, end %2",
    "Next piece: its end %1 against the chosen end",
    "No end chosen: a piece clicked is placed in the middle of the plan.",
    "Turn the piece"};

void Remplace(std::string& t, const std::string& marque, const std::string& par) {
  // Only the first occurrence of the marker is replaced; a text without it is left as it is.
  if (const size_t p = t.find(marque); p != std::string::npos) t.replace(p, marque.size(), par);
}

}  // namespace

std::string Texte_Pieces(Texte_De_Pieces k, const std::string& a1, const std::string& a2) {
  std::string t;
  // An Index_Pieces still 0 (its default), or a k past the section's count, or an empty line in
  // the file all give the internal text.
  if (Langue.Index_Pieces > 0 && k < Nombre_Textes_Section("PIECES")) t = Textes(Langue.Index_Pieces + k);
  if (t.empty()) t = Internes[k];
  Remplace(t, "%1", a1);
  Remplace(t, "%2", a2);
  return t;
}
