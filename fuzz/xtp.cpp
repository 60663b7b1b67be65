// Track makers' parameter files (*.xtp): read, every piece converted through the
// catalogue's own reading and derivation, and the converted pieces written as a
// catalogue's text and read back. The reader works on the bytes in memory, as the
// import hands them over. The harness needs nothing of the program's start-up: it
// links the import's library only.
//
// A piece's conversion depends on nothing but what the file says of it (its line
// aside), and a catalogue's text is its types' texts one after the other: a piece
// this run has already converted, written and read back is not done again. An input
// mostly differs from the one it was made from in one piece, so each input costs its
// reading and the conversion of its new pieces.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Table_Fixe.h"
#include "base/Texte_Fichier.h"
#include "import/Conversion_XTP.h"
#include "import/Parametres_XTP.h"
#include "track/Catalogue_Voies.h"

namespace {

[[noreturn]] void Echec(const std::string& quoi) {
  std::fprintf(stderr, "fuzz_xtp: %s\n", quoi.c_str());
  std::abort();
}

Table_Fixe<char> pieces_vues(18);

template <class T>
void Ajoute(std::string& cle, const T& valeur) {
  cle.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

void Ajoute(std::string& cle, const std::string& texte) {
  Ajoute(cle, texte.size());
  cle += texte;
}

// Everything the file says of a piece but its line, as bytes.
std::string Cle_Piece(const Piece_XTP& p) {
  std::string cle;
  for (const std::string* t : {&p.Echelle, &p.Fabricant, &p.Description, &p.Reference}) Ajoute(cle, *t);
  Ajoute(cle, p.Ajustable);
  Ajoute(cle, p.Bouts.size());
  for (const Bout_XTP& b : p.Bouts) {
    Ajoute(cle, b.X);
    Ajoute(cle, b.Y);
    Ajoute(cle, b.Angle);
  }
  Ajoute(cle, p.Segments.size());
  for (const Segment_XTP& s : p.Segments)
    for (double v : {s.X0, s.Y0, s.X1, s.Y1, s.Rayon, s.CX, s.CY, s.A0, s.A1, s.Arc ? 1.0 : 0.0})
      Ajoute(cle, v);
  Ajoute(cle, p.Positions.size());
  for (const Position_XTP& pos : p.Positions) {
    Ajoute(cle, pos.Nom);
    Ajoute(cle, pos.Parcours.size());
    for (const auto& parcours : pos.Parcours) {
      Ajoute(cle, parcours.size());
      for (int n : parcours) Ajoute(cle, n);
    }
  }
  return cle;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string octets(reinterpret_cast<const char*>(donnees), taille);
  Fichier_XTP f = Lit_Parametres_XTP(octets);
  std::vector<Type_Ecrit> types;
  for (const auto& p : f.Pieces) {
    if (!pieces_vues.Ajoute(Empreinte(Cle_Piece(p)), 0)) continue;
    Conversion_XTP c = Convertit_Piece_XTP(p);
    if (!c.Convertie) continue;
    if (!(c.Ecart_mm <= Ecart_Max_Bout_mm)) Echec("a converted piece lies off its ends");
    types.push_back(c.Type);
  }
  if (types.empty()) return 0;
  Lecteur_Texte l;
  l.Depuis_Texte(Texte_Catalogue(types));
  std::vector<ModeleVoie> lus;
  if (!Lit_Rail(l, lus) || lus.size() != types.size() + 1)
    Echec("the converted catalogue does not read back: " + l.Message_Erreur());
  return 0;
}
