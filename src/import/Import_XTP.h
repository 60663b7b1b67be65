// A catalogue made from track makers' parameter files: every piece of the chosen
// scale converted or skipped with its reason, the part numbers made unique.
#pragma once

#include <string>
#include <vector>

#include "track/Ecriture_Catalogue.h"

struct Piece_Importee {
  std::string Fichier, Titre, Reference;
  bool Convertie = false;
  std::string Raison;  // why it was skipped, or what became of its part number
  double Ecart_mm = 0;
};

struct Import_XTP {
  std::vector<Piece_Importee> Pieces;
  std::vector<Type_Ecrit> Types;       // the converted pieces, in file order
  std::vector<std::string> Problemes;  // "FILE:LINE: what" for damaged blocks
  int Convertis() const { return static_cast<int>(Types.size()); }
};

// The scale the program's track and rolling stock are built for.
inline constexpr const char* Echelle_Vorbel = "HO";

// The report's line of one piece: "24611  converted  0.02 mm" (with what became of a
// part number used twice, in parentheses) or "74861  skipped  turntable". Its words
// and the reasons are the loaded language's (base/Messages.h), English without one.
std::string Ligne_Rapport(const Piece_Importee& p);
// "44 of 45 pieces converted".
std::string Resume_Rapport(const Import_XTP& r);

// Reads and converts the pieces of that scale of every file, in order.
Import_XTP Importe_XTP(const std::vector<std::string>& fichiers, const std::string& echelle = Echelle_Vorbel);
