/*
 * Low-level reading shared by the parameter-file and layout readers. It loads a file's bytes,
 * decides between UTF-8 and the single-byte conversion for the whole text, cuts lines into words,
 * and parses numbers, titles and end lines. It also collects a piece's S, C, P and X lines through
 * Definition_XTP. Commence points that class at a piece, each line goes through Lit, and Verifie
 * checks segment numbers once the block is over, when all segments are known. Word spans from
 * Decoupe_XTP stay valid only until its next Mots call.
 */
#include "import/Lignes_XTP.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/Texte_Fichier.h"

namespace {

bool Utf8_Valide(const std::string& s) {
  size_t i = 0;
  // Checks each multi-byte sequence from where Fin_Ascii stops. A lead byte of 0xC2–0xDF needs one
  // continuation byte, 0xE0–0xEF needs two, and 0xF0–0xF4 needs three. Any other lead byte, a
  // stray continuation byte included, fails the whole text.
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
    // A sequence cut off by the end of the text fails instead of being read past the end.
    if (i + suite >= s.size()) return false;
    for (int k = 1; k <= suite; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += suite + 1;
  }
  return true;
}

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

bool Octets_Fichier_XTP(const std::string& chemin, std::string& octets) {
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return false;
  std::error_code ec;
  const auto taille = std::filesystem::file_size(chemin, ec);
  // The file size is used only to reserve space; when it cannot be found, the bytes are still read
  // and the string grows as needed.
  if (!ec) octets.reserve(static_cast<size_t>(taille));
  char tampon[1 << 16];
  // The loop also takes the last short block: read fails on it, but gcount still reports the bytes
  // it got.
  while (in.read(tampon, sizeof tampon) || in.gcount() > 0)
    octets.append(tampon, static_cast<size_t>(in.gcount()));
  return true;
}

std::string_view Texte_XTP(const std::string& octets, std::string& converti, bool& utf8) {
  utf8 = Utf8_Valide(octets);
  // The view points into `octets` or `converti`, so the caller must keep both alive while it reads
  // the text.
  if (utf8) return octets;
  converti = Cp1252_Vers_Utf8(octets);
  return converti;
}

Mots_XTP Decoupe_XTP::Mots(std::string_view ligne) {
  size_t compte = 0;
  size_t i = 0;
  const size_t n = ligne.size();
  while (i < n) {
    const char c = ligne[i];
    if (Blanc(c)) {
      ++i;
      continue;
    }
    // A # ends the line only where a word would start; inside an unquoted word it is an ordinary
    // character.
    if (c == '#') break;
    // The vector only grows. Entries beyond `compte` hold words of earlier lines and are cleared
    // and reused, and the span returned covers only the first `compte` entries.
    if (compte == mots_.size()) mots_.emplace_back();
    Mot_XTP& m = mots_[compte++];
    m.Texte.clear();
    m.Cite = c == '"';
    if (m.Cite) {
      ++i;
      while (i < n) {
        // Copies up to the next quote or the end of the line; a quote left open runs to the end of
        // the line.
        const size_t guillemet = std::min(ligne.find('"', i), n);
        m.Texte.append(ligne.substr(i, guillemet - i));
        i = guillemet;
        if (i == n) break;
        // A doubled quote stands for one quote and the word goes on, so "a ""b"" c" gives a "b" c.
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
  return Mots_XTP(mots_.data(), compte);
}

std::string_view Premier_Mot_XTP(std::string_view ligne) {
  size_t i = 0;
  while (i < ligne.size() && Blanc(ligne[i])) ++i;
  // A quoted first word gives an empty result, so callers treat it like a comment.
  if (i == ligne.size() || ligne[i] == '"' || ligne[i] == '#') return {};
  const size_t debut = i;
  while (i < ligne.size() && !Blanc(ligne[i])) ++i;
  return ligne.substr(debut, i - debut);
}

bool Nombre_XTP(const Mot_XTP& m, double& v) {
  if (m.Cite || m.Texte.empty()) return false;
  const char* d = m.Texte.data();
  const char* f = d + m.Texte.size();
  // std::from_chars takes no leading '+', so it is skipped here. The whole word must be consumed,
  // so "3mm" fails, and infinities and NaN are refused.
  if (*d == '+') ++d;
  auto r = std::from_chars(d, f, v);
  return r.ec == std::errc() && r.ptr == f && std::isfinite(v);
}

bool Entier_XTP(const Mot_XTP& m, int& v) {
  double d;
  // "2" and "2.0" both give 2, while "2.5" and anything beyond ±1 000 000 are refused; the range
  // check also keeps the cast to int within range.
  if (!Nombre_XTP(m, d) || d != std::floor(d) || std::fabs(d) > 1e6) return false;
  v = static_cast<int>(d);
  return true;
}

bool Nombres_XTP(Mots_XTP mots, size_t premier, size_t compte, double* v, const char* quoi,
                 std::string& erreur) {
  // At least `premier + compte` words are needed; with fewer, the error reads like "an end needs 3
  // numbers", with `quoi` as its subject.
  if (mots.size() < premier + compte) {
    erreur = std::string(quoi) + " needs " + std::to_string(compte) + " numbers";
    return false;
  }
  for (size_t k = 0; k < compte; ++k)
    if (!Nombre_XTP(mots[premier + k], v[k])) {
      erreur = "\"" + mots[premier + k].Texte + "\" is not a number";
      return false;
    }
  return true;
}

void Titre_XTP(const std::string& titre, Piece_XTP& piece) {
  // Fields are split on each tab, so "Maker<TAB>Switch<TAB>24611" gives three fields; any fields
  // beyond the third are ignored.
  std::vector<std::string> champs(1);
  for (char c : titre) {
    if (c == '\t')
      champs.emplace_back();
    else
      champs.back() += c;
  }
  // Trims trailing blanks and CRs and leading blanks; tabs never reach here, since they separate
  // the fields.
  auto nettoie = [](std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    size_t d = s.find_first_not_of(' ');
    return d == std::string::npos ? std::string() : s.substr(d);
  };
  piece.Fabricant = nettoie(champs[0]);
  if (champs.size() > 1) piece.Description = nettoie(champs[1]);
  if (champs.size() > 2) piece.Reference = nettoie(champs[2]);
  // A title without tabs: the maker's word, the description, the part number last.
  if (champs.size() == 1) {
    const std::string t = piece.Fabricant;
    // Splits at the first and the last blank: "Maker Left switch 24611" gives maker "Maker",
    // description "Left switch" and part number "24611". With a single blank, as in "Maker 24611",
    // the description comes out empty and takes the part number. A title with no blank stays whole
    // as the maker.
    const size_t premier = t.find(' '), dernier = t.rfind(' ');
    if (premier != std::string::npos) {
      piece.Fabricant = t.substr(0, premier);
      piece.Description = nettoie(t.substr(premier + 1, dernier > premier ? dernier - premier - 1 : 0));
      piece.Reference = t.substr(dernier + 1);
      if (piece.Description.empty()) piece.Description = piece.Reference;
    }
  }
}

bool Bout_XTP_Lu(Mots_XTP mots, size_t premier, bool options, Bout_XTC& bout, std::string& erreur) {
  double v[3];
  if (!Nombres_XTP(mots, premier, 3, v, "an end", erreur)) return false;
  bout.X = v[0], bout.Y = v[1], bout.Angle = v[2];
  size_t k = premier + 3;
  // Without options, or when the line stops after the angle, the end is complete.
  if (!options || k >= mots.size()) return true;
  if (!Entier_XTP(mots[k], bout.Options) || bout.Options < 0) {
    erreur = "\"" + mots[k].Texte + "\" is not an end's options";
    return false;
  }
  double etiquette[2];
  if (!Nombres_XTP(mots, k + 1, 2, etiquette, "an end's label", erreur)) return false;
  bout.Etiquette_X = etiquette[0], bout.Etiquette_Y = etiquette[1];
  // Skips the options word and the two label numbers. What follows depends on the end's height
  // mode: a required number for a defined height, or an optional station name.
  k += 3;
  if (bout.Mode_Hauteur() == Hauteur_Definie_XTC) {
    if (k >= mots.size() || !Nombre_XTP(mots[k], bout.Hauteur)) {
      erreur = "a defined height needs a number";
      return false;
    }
  } else if (bout.Mode_Hauteur() == Hauteur_Gare_XTC && k < mots.size()) {
    bout.Gare = mots[k].Texte;
  }
  return true;
}

void Definition_XTP::Commence(Piece_XTP& piece) {
  piece_ = &piece;
  lignes_p_.clear();
}

Definition_XTP::Ligne Definition_XTP::Lit(Mots_XTP mots, int numero, std::string& erreur) {
  const std::string& cle = mots[0].Texte;
  if (mots[0].Cite) return Ligne::Autre;
  if (cle == "S") {
    double v[6];
    // Words 1 and 2 must be numbers but are not kept; only the two points are stored.
    if (!Nombres_XTP(mots, 1, 6, v, "a straight", erreur)) return Ligne::Abimee;
    Segment_XTP s;
    s.X0 = v[2], s.Y0 = v[3], s.X1 = v[4], s.Y1 = v[5];
    piece_->Segments.push_back(s);
    return Ligne::Lue;
  }
  if (cle == "C") {
    double v[7];
    // The radius is stored with its sign as written.
    if (!Nombres_XTP(mots, 1, 7, v, "an arc", erreur)) return Ligne::Abimee;
    Segment_XTP s;
    s.Arc = true;
    s.Rayon = v[2], s.CX = v[3], s.CY = v[4], s.A0 = v[5], s.A1 = v[6];
    piece_->Segments.push_back(s);
    return Ligne::Lue;
  }
  if (cle == "P") {
    if (mots.size() < 2 || !mots[1].Cite) {
      erreur = "a position needs a quoted name";
      return Ligne::Abimee;
    }
    Position_XTP p;
    p.Nom = mots[1].Texte;
    // Segment numbers fill the last run, and each 0 opens a new run only after a run that has
    // numbers, so repeated zeros make no empty runs; a trailing empty run is dropped. "P "Normal"
    // 1 2 0 3" gives {1, 2} and {3}.
    p.Parcours.emplace_back();
    for (size_t k = 2; k < mots.size(); ++k) {
      int n;
      if (!Entier_XTP(mots[k], n)) {
        erreur = "\"" + mots[k].Texte + "\" is not a segment number";
        return Ligne::Abimee;
      }
      if (n == 0) {
        if (!p.Parcours.back().empty()) p.Parcours.emplace_back();
      } else {
        p.Parcours.back().push_back(n);
      }
    }
    if (p.Parcours.back().empty()) p.Parcours.pop_back();
    piece_->Positions.push_back(std::move(p));
    // lignes_p_ is indexed like Positions, so each position keeps its own line number when the
    // piece starts with no positions.
    lignes_p_.push_back(numero);
    return Ligne::Lue;
  }
  if (cle == "X" && mots.size() > 1 && mots[1].Texte == "adjustable") {
    piece_->Ajustable = true;
    return Ligne::Lue;
  }
  return Ligne::Autre;
}

bool Definition_XTP::Verifie(int& ligne, std::string& erreur) const {
  const int n = static_cast<int>(piece_->Segments.size());
  for (size_t i = 0; i < piece_->Positions.size(); ++i)
    for (const auto& run : piece_->Positions[i].Parcours)
      for (int s : run)
        if (s < -n || s > n) {
          ligne = lignes_p_[i];
          erreur = "position \"" + piece_->Positions[i].Nom + "\" names segment " + std::to_string(s) +
                   ", which the piece does not have";
          return false;
        }
  return true;
}
