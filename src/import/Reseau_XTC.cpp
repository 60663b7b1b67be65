/*
 * Reads a layout file into a Reseau_XTC: the header lines, the track objects (turnouts, straights,
 * curves, easements and turntables) with their ends, and a count of every other top-level object.
 * Lecture is a line-driven state machine with four states: Dehors between objects, Piste inside a
 * track object, Autre inside another object, and Note inside a note, which is skipped up to a bare
 * END. Debut_Objet parses an object's first line, Ligne_Objet its end and definition lines.
 * Fin_Objet checks the object and derives a turnout's ends in its own axes, or a curve's start
 * angle and sweep.
 */
#include "import/Reseau_XTC.h"

#include <initializer_list>
#include <string_view>

#include "import/Lignes_XTP.h"

namespace {

constexpr double Degre = 3.14159265358979323846 / 180;

// This array is indexed by the value of Sorte_XTC, so its order must match the enumeration's.
const char* const Mots_Sortes[Sortes_XTC] = {"TURNOUT", "STRAIGHT", "CURVE", "JOINT", "TURNTABLE"};

bool Sorte_De(std::string_view mot, Sorte_XTC& sorte) {
  for (int k = 0; k < Sortes_XTC; ++k)
    if (mot == Mots_Sortes[k]) {
      sorte = static_cast<Sorte_XTC>(k);
      return true;
    }
  return false;
}

// A word that starts a header line or an object at the start of a line: capitals and
// digits, three or more (the lines inside an object start with one or two).
bool Mot_Haut(std::string_view m) {
  // "TURNOUT" and "LAYERS" pass, while "E", "T" and "P" are too short; lower case or a leading
  // digit also fails.
  if (m.size() < 3 || m[0] < 'A' || m[0] > 'Z') return false;
  for (char c : m)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

double Compas(double a) {
  // fmod keeps the sign, so −90 stays −90 and is then brought to 270; results lie in [0, 360).
  const double c = std::fmod(a, 360.0);
  return c < 0 ? c + 360 : c;
}

// The text of a line after its first word, without the blanks around it.
std::string Reste_Ligne(std::string_view ligne, std::string_view mot) {
  // `mot` must be a view into `ligne`; the offset of its end is where the rest of the line begins.
  size_t d = static_cast<size_t>(mot.data() + mot.size() - ligne.data());
  size_t f = ligne.size();
  auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (d < f && blanc(ligne[d])) ++d;
  while (f > d && blanc(ligne[f - 1])) --f;
  return std::string(ligne.substr(d, f - d));
}

// Lengths and angles beyond this (inches, degrees: 250 km) are no layout's: refused,
// so that whatever is worked out from them stays a number.
constexpr double Limite = 1e7;
bool Dans_Limite(std::initializer_list<double> v) {
  for (double x : v)
    if (!(std::fabs(x) <= Limite)) return false;
  return true;
}

// How many words from `premier` on are numbers, one after the other.
size_t Nombres_Suivis(Mots_XTP mots, size_t premier) {
  size_t n = 0;
  double v;
  while (premier + n < mots.size() && Nombre_XTP(mots[premier + n], v)) ++n;
  return n;
}

class Lecture {
 public:
  explicit Lecture(Reseau_XTC& r) : r_(r) {}

  void Ligne(std::string_view texte, int numero) {
    const std::string_view mot = Premier_Mot_XTP(texte);
    // Inside a note, only a line that is "END" alone ends it; every other line is text, header and
    // object words included.
    if (etat_ == Etat::Note) {
      if (mot == "END" && Reste_Ligne(texte, mot).empty()) etat_ = Etat::Dehors;
      return;
    }
    if (mot.empty()) return;
    const bool indentee = Indentee_XTP(texte);
    if (etat_ == Etat::Piste) {
      if (mot == "END") {
        Fin_Objet();
        etat_ = Etat::Dehors;
        return;
      }
      // Indented lines, and unindented ones not starting with a capital word, belong to the open
      // object. An unindented capital word means the object has no END, so the object is reported
      // and the line is then read as a new top-level line below.
      if (indentee || !Mot_Haut(mot)) return Ligne_Objet(texte, numero);
      Sans_Fin();
      etat_ = Etat::Dehors;
    } else if (etat_ == Etat::Autre) {
      // Indented lines are the other object's body. An END closes the object either way: directly
      // once it has body lines, and otherwise through the reset to Dehors and the END check below.
      // Any other unindented line closes it and is read anew.
      if (indentee || (mot == "END" && corps_)) {
        corps_ = true;
        if (mot == "END") etat_ = Etat::Dehors;
        return;
      }
      etat_ = Etat::Dehors;
    }
    if (indentee || mot == "END") return;
    Sorte_XTC sorte;
    if (Sorte_De(mot, sorte)) return Debut_Objet(sorte, texte, numero);
    if (Entete(mot, texte, numero)) return;
    if (!Mot_Haut(mot)) return;
    // Every other unindented capital word is counted as an object of its own kind. A note then
    // skips to its END; any other object runs until its next unindented line.
    ++r_.Autres[std::string(mot)];
    etat_ = mot == "NOTE" ? Etat::Note : Etat::Autre;
    corps_ = false;
  }

  void Fin() {
    if (etat_ == Etat::Piste) Sans_Fin();
  }

 private:
  enum class Etat { Dehors, Piste, Autre, Note };

  void Probleme(int ligne, const std::string& message) {
    // Messages start with the object's kind and, once it has been read, its number, as in "CURVE
    // 12: a curve needs its centre and radius".
    std::string nom = Mots_Sortes[static_cast<int>(objet_.Sorte)];
    if (index_lu_) nom += " " + std::to_string(objet_.Index);
    r_.Problemes.push_back({ligne, nom + ": " + message});
    abime_ = true;
  }

  void Sans_Fin() {
    if (!abime_) Probleme(objet_.Ligne, "the object that starts here has no END");
  }

  // The header's lines; false for another word.
  bool Entete(std::string_view mot, std::string_view texte, int numero) {
    Entete_XTC& e = r_.Entete;
    if (mot == "TITLE1" || mot == "TITLE2") {
      (mot == "TITLE1" ? e.Titre1 : e.Titre2) = Reste_Ligne(texte, mot);
      return true;
    }
    if (mot != "VERSION" && mot != "MAPSCALE" && mot != "ROOMSIZE" && mot != "SCALE" && mot != "LAYERS")
      return false;
    // Only these header lines are cut into words; TITLE1 and TITLE2 keep the raw rest of the line.
    const Mots_XTP mots = decoupe_.Mots(texte);
    bool bon = true;
    if (mot == "VERSION") {
      bon = mots.size() >= 2 && Entier_XTP(mots[1], e.Version);
      if (mots.size() >= 3) e.Version_Programme = mots[2].Texte;
    } else if (mot == "MAPSCALE") {
      bon = mots.size() >= 2 && Nombre_XTP(mots[1], e.Echelle_Carte);
    } else if (mot == "ROOMSIZE") {
      bon = mots.size() >= 4 && mots[2].Texte == "x" && Nombre_XTP(mots[1], e.Largeur) &&
            Nombre_XTP(mots[3], e.Profondeur);
    } else if (mot == "SCALE") {
      bon = mots.size() >= 2;
      if (bon) e.Echelle = mots[1].Texte;
    } else if (mots.size() >= 2 && mots[1].Texte == "CURRENT") {
      bon = mots.size() >= 3 && Entier_XTP(mots[2], e.Couche_Courante);
    } else if (mots.size() >= 2 && (mots[1].Texte == "LINK" || mots[1].Texte == "SET")) {
      // Layers shown together and the settings files of layers: nothing for the track.
    } else {
      Couche_XTC c;
      int v[4];
      double couleur = 0;
      bon = mots.size() >= 6;
      for (size_t k = 0; bon && k < 4; ++k) bon = Entier_XTP(mots[k + 1], v[k]);
      bon = bon && Nombre_XTP(mots[5], couleur) && couleur >= 0 && couleur <= 0xFFFFFF;
      if (bon) {
        c.Numero = v[0], c.Visible = v[1] != 0, c.Gelee = v[2] != 0, c.Sur_Carte = v[3] != 0;
        c.Couleur = static_cast<long>(couleur);
        for (size_t k = 6; k < mots.size(); ++k)
          if (mots[k].Cite) {
            c.Nom = mots[k].Texte;
            break;
          }
        e.Couches.push_back(std::move(c));
      }
    }
    // A known header word returns true even when it cannot be read, so it is never counted among
    // the other objects.
    if (!bon) r_.Problemes.push_back({numero, "the " + std::string(mot) + " line cannot be read"});
    return true;
  }

  // "KIND index layer width 0 0 scale flags", then what the kind places.
  void Debut_Objet(Sorte_XTC sorte, std::string_view texte, int numero) {
    etat_ = Etat::Piste;
    abime_ = false;
    objet_ = Objet_XTC{};
    objet_.Sorte = sorte;
    objet_.Ligne = numero;
    objet_.Bouts.reserve(3);
    // The definition is written into the member objet_, which each new object overwrites in place,
    // so the pointer never follows a finished object into r_.Objets.
    definition_.Commence(objet_.Definition);
    const Mots_XTP mots = decoupe_.Mots(texte);
    index_lu_ = false;
    // index_lu_ is set only once the number has been read, so a problem never names an object by a
    // number it does not have.
    if (mots.size() < 2 || !Entier_XTP(mots[1], objet_.Index))
      return Probleme(numero, "the object's number cannot be read");
    index_lu_ = true;
    // Words 3 to 5 are not checked. Word 6 is the scale, word 7 the flags, and the numbers start
    // at word 8.
    if (mots.size() < 8 || !Entier_XTP(mots[2], objet_.Couche) || mots[6].Cite ||
        !Entier_XTP(mots[7], objet_.Drapeaux))
      return Probleme(numero, "the object needs its number, layer, scale and flags");
    objet_.Echelle = mots[6].Texte;
    const size_t n = Nombres_Suivis(mots, 8);
    double v[11] = {};
    // At most 11 numbers are kept, and any one beyond Limite damages the object.
    for (size_t k = 0; k < n && k < 11; ++k) {
      Nombre_XTP(mots[8 + k], v[k]);
      if (!Dans_Limite({v[k]})) return Probleme(numero, "\"" + mots[8 + k].Texte + "\" is out of range");
    }
    switch (sorte) {
      case Sorte_XTC::Aiguillage: {
        // x y angle, or x y z angle, then the quoted title.
        if ((n != 3 && n != 4) || mots.size() <= 8 + n || !mots[8 + n].Cite)
          return Probleme(numero, "a piece needs its place, its turn and a quoted title");
        // The angle is the last number, so an optional z is skipped: with x y z a the angle is
        // v[3]. The title follows at word 8 + n.
        objet_.X = v[0], objet_.Y = v[1], objet_.Angle = v[n - 1];
        Piece_XTP& d = objet_.Definition;
        d.Echelle = objet_.Echelle;
        d.Ligne = numero;
        Titre_XTP(mots[8 + n].Texte, d);
        break;
      }
      case Sorte_XTC::Droite:
        break;
      case Sorte_XTC::Courbe: {
        // cx cy radius, or cx cy z radius [turns dx dy].
        if (n < 3) return Probleme(numero, "a curve needs its centre and radius");
        // With n = 3 there is no z and the radius is v[2]; from n = 4 on, z is v[2] and the radius
        // v[3]. A fifth number, word 12, is the count of extra turns.
        objet_.X = v[0], objet_.Y = v[1], objet_.Rayon = n == 3 ? v[2] : v[3];
        if (n >= 5 && (!Entier_XTP(mots[12], objet_.Tours) || objet_.Tours < 0))
          return Probleme(numero, "\"" + mots[12].Texte + "\" is not a number of turns");
        if (!(objet_.Rayon > 0)) return Probleme(numero, "a curve needs a radius above 0");
        break;
      }
      case Sorte_XTC::Raccord: {
        // l0 l1 R L flip negate S-curve x y [z] angle
        if (n < 10) return Probleme(numero, "an easement needs 11 numbers");
        Spirale_XTC& s = objet_.Spirale;
        s.L0 = v[0], s.L1 = v[1], s.R = v[2], s.L = v[3];
        // Any non-zero value sets each of these three flags.
        s.Retournee = v[4] != 0, s.Gauche = v[5] != 0, s.En_S = v[6] != 0;
        objet_.X = v[7], objet_.Y = v[8], objet_.Angle = n == 10 ? v[9] : v[10];
        if (!(s.R >= 1e-3 && s.L >= 1e-3))
          return Probleme(numero, "an easement needs R and L of a thousandth of an inch or more");
        break;
      }
      case Sorte_XTC::Plaque: {
        // cx cy radius, or cx cy z radius [position].
        if (n < 3) return Probleme(numero, "a turntable needs its centre and radius");
        objet_.X = v[0], objet_.Y = v[1], objet_.Rayon = n == 3 ? v[2] : v[3];
        // As for a curve, except that word 12 is the turntable's position.
        if (n >= 5 && !Entier_XTP(mots[12], objet_.Position))
          return Probleme(numero, "\"" + mots[12].Texte + "\" is not an end's number");
        if (!(objet_.Rayon > 0)) return Probleme(numero, "a turntable needs a radius above 0");
        break;
      }
    }
  }

  void Ligne_Objet(std::string_view texte, int numero) {
    if (abime_) return;
    const Mots_XTP mots = decoupe_.Mots(texte);
    if (mots.empty() || mots[0].Cite) return;
    const std::string& cle = mots[0].Texte;
    std::string erreur;
    if (cle == "E" || cle == "T") {
      Bout_XTC b;
      b.Relie = cle == "T";
      // A T end gives the neighbouring object's number as word 1, so its x y a start at word 2.
      if (b.Relie && (mots.size() < 2 || !Entier_XTP(mots[1], b.Voisin)))
        return Probleme(numero, "a linked end needs the number of the object it is linked to");
      if (!Bout_XTP_Lu(mots, b.Relie ? 2 : 1, true, b, erreur)) return Probleme(numero, erreur);
      if (!Dans_Limite({b.X, b.Y, b.Angle, b.Etiquette_X, b.Etiquette_Y, b.Hauteur}))
        return Probleme(numero, "an end's number is out of range");
      objet_.Bouts.push_back(std::move(b));
      return;
    }
    // Objects other than turnouts take only their end lines; their other lines are ignored.
    if (objet_.Sorte != Sorte_XTC::Aiguillage) return;
    if (cle == "J" || cle == "W")
      return Probleme(numero, "a piece's segment of kind " + cle + " is not read");
    if (definition_.Lit(mots, numero, erreur) == Definition_XTP::Ligne::Abimee) Probleme(numero, erreur);
  }

  void Fin_Objet() {
    if (abime_) return;
    const size_t n = objet_.Bouts.size();
    switch (objet_.Sorte) {
      case Sorte_XTC::Aiguillage: {
        if (n == 0) return Probleme(objet_.Ligne, "a piece needs an end");
        int ligne;
        std::string erreur;
        if (!definition_.Verifie(ligne, erreur)) return Probleme(ligne, erreur);
        Ramene_Bouts();
        break;
      }
      case Sorte_XTC::Droite:
      case Sorte_XTC::Courbe:
      case Sorte_XTC::Raccord:
        // Straights, curves and easements must have exactly two ends; a turntable may have any
        // number.
        if (n != 2) return Probleme(objet_.Ligne, "the object needs two ends, it has " + std::to_string(n));
        if (objet_.Sorte == Sorte_XTC::Courbe) Angles_Courbe();
        break;
      case Sorte_XTC::Plaque:
        break;
    }
    r_.Objets.push_back(std::move(objet_));
  }

  // The piece's ends in its own axes, as a parameter file gives them.
  void Ramene_Bouts() {
    // Compass angles turn clockwise, so undoing the object's turn a rotates each offset
    // counterclockwise by a. For a piece turned 90°, an end 1 inch east of its origin facing 90°
    // comes back as (0, 1) facing 0°.
    const double a = objet_.Angle * Degre, c = std::cos(a), s = std::sin(a);
    for (const Bout_XTC& b : objet_.Bouts) {
      const double dx = b.X - objet_.X, dy = b.Y - objet_.Y;
      objet_.Definition.Bouts.push_back({dx * c - dy * s, dx * s + dy * c, Compas(b.Angle - objet_.Angle)});
    }
  }

  // End 0's angle about the centre and the sweep to end 1: clockwise when end 0 faces
  // counterclockwise (its outward direction a quarter turn back from its angle).
  void Angles_Courbe() {
    const Bout_XTC &b0 = objet_.Bouts[0], &b1 = objet_.Bouts[1];
    // atan2(dx, dy) gives each end's compass bearing from the centre: 0 due north, 90 due east.
    const double a0 = Compas(std::atan2(b0.X - objet_.X, b0.Y - objet_.Y) / Degre);
    const double a1 = Compas(std::atan2(b1.X - objet_.X, b1.Y - objet_.Y) / Degre);
    // Take end 0 due north of the centre (a0 = 0) facing west (270): 270 − 0 > 180, so the track
    // leaves it eastward and runs clockwise. With end 1 due east, the sweep is +90.
    const bool horaire = Compas(b0.Angle - a0) > 180;
    double arc = Compas(horaire ? a1 - a0 : a0 - a1);
    if (arc > 360 - 1e-4) arc = 0;  // the two ends at one angle, as a helix's are
    // Each extra turn adds a full circle in the direction of the sweep.
    arc += 360.0 * objet_.Tours;
    objet_.Angle_Debut = a0;
    objet_.Balayage = horaire ? arc : -arc;
  }

  Reseau_XTC& r_;
  Etat etat_ = Etat::Dehors;
  bool corps_ = false;  // whether the other object open has lines of its own
  bool abime_ = false;
  Objet_XTC objet_;
  bool index_lu_ = false;  // whether the problems of the object open can give its number
  Definition_XTP definition_;
  Decoupe_XTP decoupe_;
};

}  // namespace

const char* Mot_Sorte_XTC(Sorte_XTC sorte) { return Mots_Sortes[static_cast<int>(sorte)]; }

int Reseau_XTC::Compte(Sorte_XTC sorte) const {
  int n = 0;
  for (const Objet_XTC& o : Objets) n += o.Sorte == sorte;
  return n;
}

Reseau_XTC Lit_Reseau_XTC(const std::string& octets) {
  Reseau_XTC r;
  std::string converti;
  const std::string_view texte = Texte_XTP(octets, converti, r.Utf8);
  Lecture l(r);
  Pour_Chaque_Ligne_XTP(texte, [&](std::string_view ligne, int numero) { l.Ligne(ligne, numero); });
  l.Fin();
  return r;
}

Reseau_XTC Lit_Fichier_XTC(const std::string& chemin) {
  std::string octets;
  if (!Octets_Fichier_XTP(chemin, octets)) {
    Reseau_XTC r;
    r.Problemes.push_back({0, "cannot be read"});
    return r;
  }
  return Lit_Reseau_XTC(octets);
}

Point_XTC Point_Spirale_XTC(const Objet_XTC& raccord, double l) {
  const Spirale_XTC& s = raccord.Spirale;
  const double cote = s.Gauche ? -1 : 1;
  // Uses the cubic approximation of a spiral of R and L: a lateral offset of l³/(6RL) and a turn
  // of atan(l²/(2RL)). With R = 10, L = 20 and l = 10, the offset is ≈ 0.833 and the turn ≈
  // 14.04°. A left-hand easement mirrors both.
  const double x = cote * l * l * l / (6 * s.R * s.L);  // to the right of the tangent
  const double a = raccord.Angle * Degre;
  Point_XTC p;
  // Moves l along the heading (sin, cos in compass axes) and x at right angles to the heading.
  p.X = raccord.X + l * std::sin(a) + x * std::cos(a);
  p.Y = raccord.Y + l * std::cos(a) - x * std::sin(a);
  p.Angle = Compas(raccord.Angle + cote * std::atan(l * l / (2 * s.R * s.L)) / Degre);
  return p;
}

double L_Bout_Spirale_XTC(const Spirale_XTC& s, int bout) {
  // An S-curve's second length is taken negative, on the other side of the spiral's origin;
  // Retournee swaps which length belongs to end 0.
  const double l1 = s.En_S ? -s.L1 : s.L1;
  return (bout == 0) != s.Retournee ? s.L0 : l1;
}

Point_XTC Point_Courbe_XTC(const Objet_XTC& courbe, double t) {
  // t runs from 0 at end 0 to 1 at end 1 along the sweep.
  const double a = courbe.Angle_Debut + t * courbe.Balayage;
  Point_XTC p;
  p.X = courbe.X + courbe.Rayon * std::sin(a * Degre);
  p.Y = courbe.Y + courbe.Rayon * std::cos(a * Degre);
  // For a clockwise sweep the heading is a quarter turn ahead of the bearing, so bearing 0 gives
  // heading 90.
  p.Angle = Compas(courbe.Balayage >= 0 ? a + 90 : a - 90);
  return p;
}
