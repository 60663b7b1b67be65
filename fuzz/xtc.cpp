// XTrackCAD's layout files (*.xtc): read into the model the import converts, the
// bytes in memory as the import hands them over. The harness needs nothing of the
// program's start-up: it links the import's library only.
//
// Beside the sanitizers it checks what the model promises: each kind's ends, a piece's
// definition beside its ends, positions within the segments, numbers that stay numbers
// (the easements' and curves' points at their ends too), and the same reading with
// every line ending in CR LF.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "import/Reseau_XTC.h"

namespace {

[[noreturn]] void Echec(const std::string& quoi) {
  std::fprintf(stderr, "fuzz_xtc: %s\n", quoi.c_str());
  std::abort();
}

void Nombre(double v, const char* quoi) {
  if (!std::isfinite(v)) Echec(std::string(quoi) + " is not a number");
}

void Point(const Point_XTC& p, const char* quoi) {
  Nombre(p.X, quoi);
  Nombre(p.Y, quoi);
  Nombre(p.Angle, quoi);
}

void Verifie(const Objet_XTC& o) {
  const size_t n = o.Bouts.size();
  for (const Bout_XTC& b : o.Bouts) {
    for (double v : {b.X, b.Y, b.Angle, b.Etiquette_X, b.Etiquette_Y, b.Hauteur}) Nombre(v, "an end");
    if (b.Hauteur != 0 && b.Mode_Hauteur() != Hauteur_Definie_XTC) Echec("a height without its mode");
  }
  for (double v : {o.X, o.Y, o.Angle, o.Rayon, o.Angle_Debut, o.Balayage}) Nombre(v, "an object's place");
  switch (o.Sorte) {
    case Sorte_XTC::Aiguillage: {
      const Piece_XTP& d = o.Definition;
      if (n == 0 || d.Bouts.size() != n) Echec("a piece's definition has not its ends");
      for (const Bout_XTP& b : d.Bouts) {
        Nombre(b.X, "a piece's end");
        Nombre(b.Y, "a piece's end");
        if (!(b.Angle >= 0 && b.Angle < 360)) Echec("a piece's end angle out of 0 to 360");
      }
      const int s = static_cast<int>(d.Segments.size());
      for (const Position_XTP& p : d.Positions)
        for (const auto& parcours : p.Parcours)
          for (int k : parcours)
            if (k == 0 || k < -s || k > s) Echec("a position names a segment the piece has not");
      break;
    }
    case Sorte_XTC::Droite:
    case Sorte_XTC::Courbe:
    case Sorte_XTC::Raccord:
      if (n != 2) Echec("a track without two ends");
      if (o.Sorte == Sorte_XTC::Courbe) {
        if (!(o.Rayon > 0) || o.Tours < 0) Echec("a curve's radius or turns");
        Point(Point_Courbe_XTC(o, 0), "a curve's start");
        Point(Point_Courbe_XTC(o, 1), "a curve's end");
      }
      if (o.Sorte == Sorte_XTC::Raccord) {
        if (!(o.Spirale.R > 0 && o.Spirale.L > 0)) Echec("an easement's constants");
        Point(Point_Spirale_XTC(o, L_Bout_Spirale_XTC(o.Spirale, 0)), "an easement's end 0");
        Point(Point_Spirale_XTC(o, L_Bout_Spirale_XTC(o.Spirale, 1)), "an easement's end 1");
      }
      break;
    case Sorte_XTC::Plaque:
      if (!(o.Rayon > 0)) Echec("a turntable's radius");
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string octets(reinterpret_cast<const char*>(donnees), taille);
  const Reseau_XTC r = Lit_Reseau_XTC(octets);
  for (const Objet_XTC& o : r.Objets) Verifie(o);
  for (const auto& p : r.Problemes)
    if (p.Ligne < 1) Echec("a problem without its line");
  // The same file with CR LF line ends: the same objects and problems on the same lines.
  std::string crlf;
  crlf.reserve(octets.size() * 2);
  for (char c : octets) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const Reseau_XTC d = Lit_Reseau_XTC(crlf);
  if (d.Objets.size() != r.Objets.size() || d.Problemes.size() != r.Problemes.size() || d.Autres != r.Autres)
    Echec("CR LF line ends read otherwise");
  for (size_t i = 0; i < r.Objets.size(); ++i)
    if (d.Objets[i].Ligne != r.Objets[i].Ligne || d.Objets[i].Bouts.size() != r.Objets[i].Bouts.size())
      Echec("CR LF line ends read an object otherwise");
  for (size_t i = 0; i < r.Problemes.size(); ++i)
    if (d.Problemes[i].Ligne != r.Problemes[i].Ligne) Echec("CR LF line ends give a problem elsewhere");
  return 0;
}
