/*
 * Converts file bytes between Windows-1252 and the UTF-8 the program works in, finds files whose
 * written names differ in letter case or use backslashes, and parses comma-separated text through
 * Lecteur_Texte. The reader holds the whole converted text and a position; each read skips what
 * precedes its item, takes it and consumes the separator after it, so reads must follow the file's
 * layout in order. Ecrit_Fichier_Sur replaces a file through a temporary copy.
 */
#include "base/Texte_Fichier.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/Regles.h"

namespace fs = std::filesystem;

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the byte is unassigned.
constexpr char32_t k_haut[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void ajoute_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool est_blanc(char c) { return c == ' ' || c == '\t'; }
bool est_fin_ligne(char c) { return c == '\r' || c == '\n'; }

}  // namespace

size_t Fin_Ascii(std::string_view octets, size_t debut) {
  const size_t n = octets.size();
  size_t i = debut;
  // Eight bytes are tested at once against each one's high bit, memcpy reading them whatever their
  // alignment; the byte loop then stops at the exact first byte of 0x80 or more, or at the end.
  for (uint64_t huit; i + 8 <= n; i += 8) {
    std::memcpy(&huit, octets.data() + i, 8);
    if (huit & 0x8080808080808080u) break;
  }
  while (i < n && static_cast<unsigned char>(octets[i]) < 0x80) ++i;
  return i;
}

std::string Cp1252_Vers_Utf8(const std::string& octets) {
  std::string out;
  out.reserve(octets.size());
  const size_t n = octets.size();
  for (size_t i = 0; i < n;) {
    // A run of ASCII goes over as it is.
    const size_t debut = i;
    i = Fin_Ascii(octets, i);
    out.append(octets, debut, i - debut);
    if (i == n) break;
    const unsigned char b = static_cast<unsigned char>(octets[i++]);
    // Bytes 0x80 to 0x9F go through the table, an unassigned one keeping its own value as code
    // point; from 0xA0 up the byte is its code point.
    if (b < 0xA0)
      ajoute_utf8(out, k_haut[b - 0x80] ? k_haut[b - 0x80] : b);
    else
      ajoute_utf8(out, b);
  }
  return out;
}

std::string Utf8_Vers_Cp1252(const std::string& texte) {
  std::string out;
  out.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    unsigned char b = static_cast<unsigned char>(texte[i]);
    char32_t c;
    size_t n;
    // The lead byte gives the length and its payload bits; a stray continuation byte or a byte
    // from 0xF8 up becomes one "?".
    if (b < 0x80) {
      c = b;
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      n = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    // A sequence cut short by the end of the text gives one "?" and ends the conversion.
    if (i + n > texte.size()) {
      out += '?';
      break;
    }
    bool ok = true;
    for (size_t k = 1; k < n; ++k) {
      unsigned char s = static_cast<unsigned char>(texte[i + k]);
      if ((s & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (s & 0x3F);
    }
    if (!ok) {
      out += '?';
      // Only the lead byte is passed over, so the bytes after it are read again as leads.
      ++i;
      continue;
    }
    i += n;
    // ASCII and 0xA0 to 0xFF keep their value; other code points are searched in the table, "?"
    // standing for one it lacks.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char r = '?';
    for (int k = 0; k < 32; ++k)
      if (k_haut[k] == c) r = static_cast<char>(0x80 + k);
    out += r;
  }
  return out;
}

fs::path Chemin_Natif(const std::string& chemin) {
  std::string s = chemin;
  std::replace(s.begin(), s.end(), '\\', '/');
  fs::path p(s);
  std::error_code ec;
  // A path that exists once its backslashes are turned is kept; only a missing one is searched
  // part by part.
  if (s.empty() || fs::exists(p, ec)) return p;
  // Look for each part in turn, ignoring letter case where the exact name is missing.
  fs::path acc = p.is_absolute() ? p.root_path() : fs::path();
  auto minus = [](std::string t) {
    for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  // Example: "Vorbel\\A.RES" beside a folder vorbel holding a.res: the scan of "." finds "vorbel",
  // then "A.RES" matches "a.res", giving "vorbel/a.res".
  for (const auto& part : p.relative_path()) {
    fs::path essai = acc / part;
    if (part == "." || part == ".." || fs::exists(essai, ec)) {
      acc = essai;
      continue;
    }
    fs::path trouve;
    fs::path dossier = acc.empty() ? fs::path(".") : acc;
    if (fs::is_directory(dossier, ec)) {
      for (const auto& e : fs::directory_iterator(dossier, ec)) {
        // Names are folded byte by byte with std::tolower; the first match in directory order is
        // taken.
        if (minus(e.path().filename().string()) == minus(part.string())) {
          trouve = acc / e.path().filename();
          break;
        }
      }
    }
    // A part with no match at all gives back the whole slash-converted path.
    if (trouve.empty()) return p;
    acc = trouve;
  }
  return acc;
}

bool Lecteur_Texte::Ouvre(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  if (f.bad()) return false;
  Depuis_Texte(Cp1252_Vers_Utf8(ss.str()));
  return true;
}

void Lecteur_Texte::Depuis_Texte(const std::string& contenu) {
  texte_ = contenu;
  pos_ = 0;
  erreur_.clear();
}

int Lecteur_Texte::Ligne_Courante() const {
  // Only '\n' is counted, so a CR LF end counts once and a lone CR starts no line.
  return 1 + static_cast<int>(std::count(
                 texte_.begin(), texte_.begin() + static_cast<long>(std::min(pos_, texte_.size())), '\n'));
}

void Lecteur_Texte::Signale(const std::string& probleme) {
  // Later problems are dropped, so the report names the first one.
  if (erreur_.empty()) erreur_ = "line " + std::to_string(Ligne_Courante()) + ": " + probleme;
}

void Lecteur_Texte::Signale_Nombre(const std::string& probleme) {
  // The item and its separator are read already: the line is the one it starts on.
  const size_t fin = pos_;
  // A number followed by a line end would otherwise be reported on the next line.
  pos_ = debut_nombre_;
  Signale(probleme);
  pos_ = fin;
}

bool Lecteur_Texte::Fin() const {
  for (size_t i = pos_; i < texte_.size(); ++i)
    if (!est_blanc(texte_[i]) && !est_fin_ligne(texte_[i]) && texte_[i] != '\x1A') return false;
  return true;
}

void Lecteur_Texte::saute_blancs() {
  while (pos_ < texte_.size() && est_blanc(texte_[pos_])) ++pos_;
}

void Lecteur_Texte::consomme_separateur() {
  saute_blancs();
  // At most one separator is taken: a comma, or one line end written CR LF, CR or LF.
  if (pos_ >= texte_.size()) return;
  if (texte_[pos_] == ',') {
    ++pos_;
  } else if (texte_[pos_] == '\r') {
    ++pos_;
    if (pos_ < texte_.size() && texte_[pos_] == '\n') ++pos_;
  } else if (texte_[pos_] == '\n') {
    ++pos_;
  }
}

std::string Lecteur_Texte::Lit_Texte() {
  saute_blancs();
  if (pos_ >= texte_.size()) {
    Signale("the file ends early");
    return {};
  }
  std::string r;
  if (texte_[pos_] == '"') {
    ++pos_;
    while (pos_ < texte_.size() && texte_[pos_] != '"' && !est_fin_ligne(texte_[pos_])) r += texte_[pos_++];
    if (pos_ < texte_.size() && texte_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < texte_.size() && texte_[pos_] != ',' && !est_fin_ligne(texte_[pos_])) ++pos_;
    consomme_separateur();
    return r;
  }
  while (pos_ < texte_.size() && texte_[pos_] != ',' && !est_fin_ligne(texte_[pos_])) r += texte_[pos_++];
  while (!r.empty() && est_blanc(r.back())) r.pop_back();
  consomme_separateur();
  return r;
}

double Lecteur_Texte::Lit_Nombre() {
  saute_blancs();
  // Line ends before a number are skipped, as blanks are.
  while (pos_ < texte_.size() && (est_fin_ligne(texte_[pos_]) || est_blanc(texte_[pos_]))) ++pos_;
  if (pos_ >= texte_.size()) {
    Signale("the file ends early");
    return 0;
  }
  size_t debut = pos_;
  debut_nombre_ = debut;
  if (texte_[pos_] == '"') {
    std::string t = Lit_Texte();
    nombre_ = t;
    double v = Val(t);
    if (t.empty() || Val(t + "x") != v) Signale_Nombre("\"" + t + "\" is not a number");
    return v;
  }
  // An item ends at a comma, blank or line end; "3 4" gives 3 and leaves 4 for the next read, a
  // blank not being a separator.
  while (pos_ < texte_.size() && texte_[pos_] != ',' && !est_blanc(texte_[pos_]) &&
         !est_fin_ligne(texte_[pos_]))
    ++pos_;
  std::string item = texte_.substr(debut, pos_ - debut);
  nombre_ = item;
  consomme_separateur();
  // The whole item must be a number.
  char* fin = nullptr;
  double v = std::strtod(item.c_str(), &fin);
  // Any x, X, n or N rejects the item, shutting out forms strtod would take, such as 0x10, inf and
  // nan.
  bool ok = !item.empty() && fin && *fin == '\0' && item.find_first_of("xXnN") == std::string::npos;
  if (!ok) {
    Signale_Nombre("\"" + item + "\" is not a number");
    return 0;
  }
  return v;
}

float Lecteur_Texte::Lit_Single() {
  double v = Lit_Nombre();
  if (Hors_Single(v)) {
    Signale_Nombre(nombre_ + " is out of range");
    return 0;
  }
  return static_cast<float>(v);
}

int16_t Lecteur_Texte::Lit_Entier() {
  double v = Lit_Nombre();
  // The bounds let the halves through: 32767.5 rounds to even 32768, which Arrondi16 clamps to
  // 32767, while 32767.6 is reported.
  if (v < -32768.5 || v > 32767.5) {
    Signale_Nombre(nombre_ + " is out of range");
    return 0;
  }
  return Arrondi16(v);
}

bool Lecteur_Texte::Lit_Compte(int16_t& n) {
  n = Lit_Entier();
  // A negative count is reported only when the number itself was read cleanly.
  if (!Erreur() && n < 0) Signale_Nombre("the count " + std::to_string(n) + " is negative");
  return !Erreur();
}

std::string Lecteur_Texte::Lit_Ligne() {
  if (pos_ >= texte_.size()) {
    Signale("the file ends early");
    return {};
  }
  std::string r;
  while (pos_ < texte_.size() && !est_fin_ligne(texte_[pos_])) r += texte_[pos_++];
  if (pos_ < texte_.size() && texte_[pos_] == '\r') ++pos_;
  if (pos_ < texte_.size() && texte_[pos_] == '\n') ++pos_;
  return r;
}

float Lecteur_Texte::Lit_Ligne_Single() {
  const size_t debut = pos_;
  const std::string ligne = Lit_Ligne();
  // A line without a leading number gives 0 with no report; only a value a single cannot hold is
  // reported.
  const double v = Val(ligne);
  if (!Hors_Single(v)) return static_cast<float>(v);
  size_t a = ligne.find_first_not_of(" \t"), b = ligne.find_last_not_of(" \t");
  debut_nombre_ = debut;
  Signale_Nombre(ligne.substr(a, b - a + 1) + " is out of range");
  return 0;
}

std::string Ecrit_Fichier_Sur(const fs::path& cible, const std::string& octets) {
  fs::path tmp = cible;
  // The target keeps its old content until the full write to a copy named target plus ".tmp~" has
  // succeeded.
  tmp += ".tmp~";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return std::string("cannot create ") + tmp.string() + ": " + std::strerror(errno);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    f.flush();
    if (!f) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return "cannot write " + tmp.string();
    }
  }
  std::error_code ec;
  fs::rename(tmp, cible, ec);
  if (ec) {
    // The temporary copy is removed; the returned text names the failure, an empty one meaning
    // success.
    fs::remove(tmp, ec);
    return "cannot replace " + cible.string() + ": " + ec.message();
  }
  return {};
}
