// The parts list as CSV, for a spreadsheet or a shop's order form: the counts of the
// inventory window, one row per type used, as UTF-8 text.
//
//   reference,label,count,kind
//   D188,"Droite 188,3 mm",4,track
//   GARE,Gare,1,decor
//
// The header is that line; the track pieces come first in catalogue order (kind
// "track"), then the pieces the catalogue lacks (labelled so, kind "track"), then the
// decors (kind "decor"). A field holding a comma, a double quote or a
// line end is written between double quotes, its quotes doubled; rows end in CR LF.
#pragma once

#include <string>

// The file's text for the current layout, counted as the inventory window counts.
std::string Inventaire_CSV();

// One field, quoted when it needs to be.
std::string Champ_CSV(const std::string& champ);
