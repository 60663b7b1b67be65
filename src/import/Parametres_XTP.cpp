#include "import/Parametres_XTP.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>

#include "base/Texte_Fichier.h"

namespace {

bool Utf8_Valide(const std::string& s) {
  size_t i = 0;
  while ((i = Fin_Ascii(s, i)) < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int suite;
    if (c >= 0xC2 && c <= 0xDF)
      suite = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      suite = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      suite = 3;
    else
      return false;
    if (i + suite >= s.size()) return false;
    for (int k = 1; k <= suite; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += suite + 1;
  }
  return true;
}

// The words of a line: blanks and tabs separate them; a quoted word may hold blanks,
// tabs and "" for a quote; a word starting with # ends the line.
struct Mot {
  std::string Texte;
  bool Cite = false;
};

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Puts the words of a line in the first places of `mots` and returns how many there
// are; the places beyond keep their storage for the next line, so that a file's lines
// are cut without allocating once the longest words have been met.
size_t Decoupe(std::string_view ligne, std::vector<Mot>& mots) {
  size_t compte = 0;
  size_t i = 0;
  const size_t n = ligne.size();
  while (i < n) {
    const char c = ligne[i];
    if (Blanc(c)) {
      ++i;
      continue;
    }
    if (c == '#') break;
    if (compte == mots.size()) mots.emplace_back();
    Mot& m = mots[compte++];
    m.Texte.clear();
    m.Cite = c == '"';
    if (m.Cite) {
      ++i;
      while (i < n) {
        const size_t guillemet = std::min(ligne.find('"', i), n);
        m.Texte.append(ligne.substr(i, guillemet - i));
        i = guillemet;
        if (i == n) break;
        if (i + 1 < n && ligne[i + 1] == '"') {
          m.Texte += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
    } else {
      const size_t debut = i;
      while (i < n && !Blanc(ligne[i])) ++i;
      m.Texte.assign(ligne.substr(debut, i - debut));
    }
  }
  return compte;
}

using Mots = std::span<const Mot>;

bool Nombre(const Mot& m, double& v) {
  if (m.Cite || m.Texte.empty()) return false;
  const char* d = m.Texte.data();
  const char* f = d + m.Texte.size();
  if (*d == '+') ++d;
  auto r = std::from_chars(d, f, v);
  return r.ec == std::errc() && r.ptr == f && std::isfinite(v);
}

bool Entier(const Mot& m, int& v) {
  double d;
  if (!Nombre(m, d) || d != std::floor(d) || std::fabs(d) > 1e6) return false;
  v = static_cast<int>(d);
  return true;
}

bool Debut_Bloc(const std::string& m) { return m == "TURNOUT" || m == "STRUCTURE" || m == "CARPROTO"; }

bool Hors_Bloc(const std::string& m) {
  return Debut_Bloc(m) || m == "CARPART" || m == "CONTENTS" || m == "SUBCONTENTS";
}

class Lecture {
 public:
  explicit Lecture(Fichier_XTP& f) : f_(f) {}

  void Ligne(std::string_view texte, int numero) {
    const size_t compte = Decoupe(texte, mots_);
    const Mots mots(mots_.data(), compte);
    if (mots.empty()) return;
    const std::string& cle = mots[0].Texte;
    if (bloc_ && Hors_Bloc(cle) && !mots[0].Cite) {
      Sans_Fin();
      bloc_ = false;
    }
    if (!bloc_) {
      if (mots[0].Cite || !Debut_Bloc(cle)) return;
      bloc_ = true;
      piece_bloc_ = cle == "TURNOUT";
      abime_ = false;
      debut_ = numero;
      piece_ = Piece_XTP{};
      piece_.Ligne = numero;
      lignes_p_.clear();
      if (piece_bloc_) Titre(mots, numero);
      return;
    }
    if (cle == "END" && !mots[0].Cite) {
      bloc_ = false;
      if (piece_bloc_ && !abime_) Fin_Piece();
      return;
    }
    if (!piece_bloc_ || abime_ || mots[0].Cite) return;
    if (cle == "E")
      Bout(mots, numero);
    else if (cle == "S")
      Droite(mots, numero);
    else if (cle == "C")
      Arc(mots, numero);
    else if (cle == "P")
      Position(mots, numero);
    else if (cle == "X" && mots.size() > 1 && mots[1].Texte == "adjustable")
      piece_.Ajustable = true;
  }

  void Fin() {
    if (bloc_) Sans_Fin();
  }

 private:
  void Probleme(int ligne, const std::string& message) {
    f_.Problemes.push_back({ligne, message});
    abime_ = true;
  }

  void Sans_Fin() {
    if (piece_bloc_ && !abime_)
      Probleme(debut_, "the piece that starts here has no END");
    else if (!piece_bloc_)
      f_.Problemes.push_back({debut_, "the block that starts here has no END"});
  }

  void Titre(Mots mots, int ligne) {
    if (mots.size() < 3 || !mots[2].Cite) {
      Probleme(ligne, "a piece needs a scale and a quoted title");
      return;
    }
    piece_.Echelle = mots[1].Texte;
    std::vector<std::string> champs(1);
    for (char c : mots[2].Texte) {
      if (c == '\t')
        champs.emplace_back();
      else
        champs.back() += c;
    }
    auto nettoie = [](std::string s) {
      while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
      size_t d = s.find_first_not_of(' ');
      return d == std::string::npos ? std::string() : s.substr(d);
    };
    piece_.Fabricant = nettoie(champs[0]);
    if (champs.size() > 1) piece_.Description = nettoie(champs[1]);
    if (champs.size() > 2) piece_.Reference = nettoie(champs[2]);
    // A title without tabs: the maker's word, the description, the part number last.
    if (champs.size() == 1) {
      const std::string t = piece_.Fabricant;
      const size_t premier = t.find(' '), dernier = t.rfind(' ');
      if (premier != std::string::npos) {
        piece_.Fabricant = t.substr(0, premier);
        piece_.Description = nettoie(t.substr(premier + 1, dernier > premier ? dernier - premier - 1 : 0));
        piece_.Reference = t.substr(dernier + 1);
        if (piece_.Description.empty()) piece_.Description = piece_.Reference;
      }
    }
  }

  bool Nombres(Mots mots, size_t premier, size_t compte, double* v, int ligne, const char* quoi) {
    if (mots.size() < premier + compte) {
      Probleme(ligne, std::string(quoi) + " needs " + std::to_string(compte) + " numbers");
      return false;
    }
    for (size_t k = 0; k < compte; ++k)
      if (!Nombre(mots[premier + k], v[k])) {
        Probleme(ligne, "\"" + mots[premier + k].Texte + "\" is not a number");
        return false;
      }
    return true;
  }

  void Bout(Mots mots, int ligne) {
    double v[3];
    if (!Nombres(mots, 1, 3, v, ligne, "an end")) return;
    piece_.Bouts.push_back({v[0], v[1], v[2]});
  }

  void Droite(Mots mots, int ligne) {
    double v[6];
    if (!Nombres(mots, 1, 6, v, ligne, "a straight")) return;
    Segment_XTP s;
    s.X0 = v[2], s.Y0 = v[3], s.X1 = v[4], s.Y1 = v[5];
    piece_.Segments.push_back(s);
  }

  void Arc(Mots mots, int ligne) {
    double v[7];
    if (!Nombres(mots, 1, 7, v, ligne, "an arc")) return;
    Segment_XTP s;
    s.Arc = true;
    s.Rayon = v[2], s.CX = v[3], s.CY = v[4], s.A0 = v[5], s.A1 = v[6];
    piece_.Segments.push_back(s);
  }

  void Position(Mots mots, int ligne) {
    if (mots.size() < 2 || !mots[1].Cite) {
      Probleme(ligne, "a position needs a quoted name");
      return;
    }
    Position_XTP p;
    p.Nom = mots[1].Texte;
    p.Parcours.emplace_back();
    for (size_t k = 2; k < mots.size(); ++k) {
      int n;
      if (!Entier(mots[k], n)) {
        Probleme(ligne, "\"" + mots[k].Texte + "\" is not a segment number");
        return;
      }
      if (n == 0) {
        if (!p.Parcours.back().empty()) p.Parcours.emplace_back();
      } else {
        p.Parcours.back().push_back(n);
      }
    }
    if (p.Parcours.back().empty()) p.Parcours.pop_back();
    piece_.Positions.push_back(std::move(p));
    lignes_p_.push_back(ligne);
  }

  void Fin_Piece() {
    const int n = static_cast<int>(piece_.Segments.size());
    for (size_t i = 0; i < piece_.Positions.size(); ++i)
      for (const auto& run : piece_.Positions[i].Parcours)
        for (int s : run)
          if (s < -n || s > n) {
            Probleme(lignes_p_[i], "position \"" + piece_.Positions[i].Nom + "\" names segment " +
                                       std::to_string(s) + ", which the piece does not have");
            return;
          }
    f_.Pieces.push_back(std::move(piece_));
  }

  Fichier_XTP& f_;
  bool bloc_ = false, piece_bloc_ = false, abime_ = false;
  int debut_ = 0;
  Piece_XTP piece_;
  std::vector<int> lignes_p_;
  std::vector<Mot> mots_;  // the words of the line being read, and room for more
};

}  // namespace

Fichier_XTP Lit_Parametres_XTP(const std::string& octets) {
  Fichier_XTP f;
  f.Utf8 = Utf8_Valide(octets);
  std::string converti;
  if (!f.Utf8) converti = Cp1252_Vers_Utf8(octets);
  const std::string_view texte = f.Utf8 ? octets : converti;
  Lecture l(f);
  size_t debut = 0;
  int numero = 1;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    l.Ligne(texte.substr(debut, fin - debut), numero);
    debut = fin + 1;
    ++numero;
  }
  l.Fin();
  return f;
}

Fichier_XTP Lit_Fichier_XTP(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  if (!in) {
    Fichier_XTP f;
    f.Problemes.push_back({0, "cannot be read"});
    return f;
  }
  std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Lit_Parametres_XTP(octets);
}
