// A catalogue made from track makers' parameter files: every piece of the chosen
// scale converted or skipped with its reason, the part numbers made unique.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "track/Ecriture_Catalogue.h"

struct Piece_Importee {
  std::string Fichier, Titre, Reference;
  std::string Nom;  // the maker's name of the piece (its description)
  bool Convertie = false;
  std::string Raison;  // why it was skipped, or what became of its part number
  double Ecart_mm = 0;
};

// A piece of our own the import adds to the catalogue: the generic buffer stop when
// the makers' files bring none.
struct Piece_Ajoutee {
  std::string Reference, Nom, Raison;
};

struct Import_XTP {
  Echelle Echelle_Import = Echelle::H0;  // the scale of the pieces taken
  // Pieces of the files at other scales, left out: each scale's name as the files
  // write it, with its count, in the order first met.
  std::vector<std::pair<std::string, int>> Autres_Echelles;
  std::vector<Piece_Importee> Pieces;
  std::vector<Type_Ecrit> Types;  // the converted pieces in file order, then the added ones
  std::vector<Piece_Ajoutee> Ajoutees;
  std::vector<std::string> Problemes;  // "FILE:LINE: what" for damaged blocks
  // The makers' pieces converted.
  int Convertis() const { return static_cast<int>(Types.size() - Ajoutees.size()); }
};

// The track gauge of a scale (mm), 0 for a scale the table does not know.
double Ecartement_Echelle(const std::string& echelle);

// Our generic buffer stop for a gauge: a short straight whose end 1 a buffer stop
// closes, as the shipped catalogue's own ("HT", "Heurtoir": 77.5 mm in H0), its
// length in proportion to the gauge.
inline constexpr const char* Reference_Heurtoir = "HT";
inline constexpr const char* Libelle_Heurtoir = "Heurtoir";
Type_Ecrit Heurtoir_Generique(double ecartement_mm);

// The reason a piece is skipped for its name, or "" : flex track and sleeper strips
// are laid to measure, not sectional pieces ("Holzschwellen-Flexgleis, 890 mm",
// "Flex Track", "Gerades Schwellenband").
std::string Motif_Nom_XTP(const std::string& description);

// The report's line of one piece: "24611 (Left switch)  converted  0.02 mm" (with what
// became of a part number used twice, in parentheses) or "74861 (Turntable)  skipped
// turntable". Its words and the reasons are the loaded language's (base/Messages.h),
// English without one.
std::string Ligne_Rapport(const Piece_Importee& p);
// "HT (Buffer stop)  added  generic buffer stop ...".
std::string Ligne_Rapport(const Piece_Ajoutee& p);
// "44 of 45 pieces converted".
std::string Resume_Rapport(const Import_XTP& r);

// Reads and converts the pieces of that scale of every file, in order. Without a
// scale, the files' pieces choose it: the scale the program draws (Echelles) that has
// the most of them, H0 when none has any. When some converted and none of them has a
// buffer stop, adds the generic one of the scale's gauge.
Import_XTP Importe_XTP(const std::vector<std::string>& fichiers,
                       std::optional<Echelle> echelle = std::nullopt);
// "Scale N (1:160, gauge 9 mm)", and the line that says which pieces of other scales
// were left out (empty when none were).
std::string Ligne_Echelle(const Import_XTP& r);
std::string Ligne_Autres_Echelles(const Import_XTP& r);
