/*
 * Turns the pieces read from parameter files into catalogue types and a per-piece report for one
 * scale. Importe_XTP reads each file with Lit_Fichier_XTP and picks the scale from the pieces when
 * none is given. It counts pieces of other scales by their name, skips pieces whose description
 * marks them as laid to measure, and hands the rest to Convertit_Piece_XTP. Part numbers of
 * converted pieces share one set, so a repeated number gets a "-2" or "-3" suffix, and the generic
 * buffer stop added at the end takes a reference outside that set. The Ligne_* and Resume_Rapport
 * functions only format the finished Import_XTP.
 */
#include "import/Import_XTP.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>

#include "base/Messages.h"
#include "base/Regles.h"
#include "import/Conversion_XTP.h"
#include "import/Parametres_XTP.h"

namespace {

// A part number as a catalogue reference: no comma, blank or quote, never empty.
std::string Reference_Propre(const std::string& numero, const std::string& description) {
  // An empty part number falls back to the description, so "24 611" becomes "24_611", and a piece
  // with neither a number nor a description gets "XTP".
  std::string r = numero.empty() ? description : numero;
  for (char& c : r)
    if (c == ',' || c == ' ' || c == '"' || c == '\t') c = '_';
  return r.empty() ? "XTP" : r;
}

std::string Sans_Blancs(const std::string& s) {
  const size_t d = s.find_first_not_of(" \t");
  // A string that is empty or all blanks gives "" here, before find_last_not_of could be used with
  // npos.
  if (d == std::string::npos) return {};
  return s.substr(d, s.find_last_not_of(" \t") - d + 1);
}

// The words of a name in lower case: runs of letters and digits (bytes beyond ASCII,
// a letter of the file's own code, count as letters).
std::vector<std::string> Mots(const std::string& nom) {
  // The list starts with one empty word and letters are appended to the last word. A separator
  // opens a new word only when the last one has letters, so runs of separators make no empty
  // words, and a trailing empty word is dropped below. "Flex Track" gives {"flex", "track"}.
  std::vector<std::string> mots{std::string()};
  for (char c : nom) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || u >= 0x80)
      mots.back() += static_cast<char>(std::tolower(u));
    else if (!mots.back().empty())
      mots.emplace_back();
  }
  if (mots.back().empty()) mots.pop_back();
  return mots;
}

bool Commence_Par(const std::string& mot, const std::string& debut) { return mot.rfind(debut, 0) == 0; }
bool Finit_Par(const std::string& mot, const std::string& fin) {
  return mot.size() >= fin.size() && mot.compare(mot.size() - fin.size(), fin.size(), fin) == 0;
}

// Whether a converted piece has an end that a buffer stop closes.
bool A_Un_Heurtoir(const Type_Ecrit& t) {
  return std::ranges::any_of(t.Heurtoir, [](bool h) { return h; });
}

// The scale the program draws that has the most pieces in the files (the first in
// Echelles on a tie), H0 when none has any.
Echelle Echelle_Des_Pieces(const std::vector<std::pair<std::string, Fichier_XTP>>& lus) {
  Echelle meilleure = Echelle::H0;
  int plus = 0;
  // Counts are compared with a strict >, so on a tie the earlier scale in Echelles stays, and when
  // no piece matches any scale the result stays H0.
  for (Echelle e : Echelles) {
    int n = 0;
    for (const auto& [nom, f] : lus)
      for (const auto& p : f.Pieces) n += p.Echelle == Donnees(e).Nom_XTP;
    if (n > plus) meilleure = e, plus = n;
  }
  return meilleure;
}

void Compte_Autre_Echelle(std::vector<std::pair<std::string, int>>& autres, const std::string& echelle) {
  // A linear search keeps the scales in the order they are first met, which is the order the
  // report lists them in.
  for (auto& [nom, n] : autres)
    if (nom == echelle) {
      ++n;
      return;
    }
  autres.emplace_back(echelle, 1);
}

// The H0 buffer stop's length for the H0 gauge.
constexpr double Longueur_Heurtoir_H0 = 77.5;
constexpr double Ecartement_H0 = 16.5;

}  // namespace

double Ecartement_Echelle(const std::string& echelle) {
  const std::optional<Echelle> e = Echelle_Nommee(echelle);
  return e ? Donnees(*e).Ecartement : 0;
}

Type_Ecrit Heurtoir_Generique(double ecartement_mm) {
  Type_Ecrit t;
  t.Reference = Reference_Heurtoir;
  t.Libelle = Libelle_Heurtoir;
  Route_Ecrite r;
  r.A = 0;
  r.B = 1;
  r.Droite = true;
  // The length is scaled by the ratio of gauges. For a 9 mm gauge this gives 77.5 × 9 / 16.5 ≈
  // 42.27 mm.
  r.Longueur = Longueur_Heurtoir_H0 * ecartement_mm / Ecartement_H0;
  t.Routes.push_back(r);
  // Only end 1 carries the buffer stop; end 0 stays open to join the track.
  t.Heurtoir[1] = true;
  return t;
}

std::string Motif_Nom_XTP(const std::string& description) {
  const std::vector<std::string> mots = Mots(description);
  // Sleeper strips are tested first, over all the words: a word ending in "schwellenband", or
  // "sleeper", "sleepers" or "tie" followed by "strip". "Gerades Schwellenband" takes this reason.
  for (size_t i = 0; i < mots.size(); ++i) {
    const std::string& m = mots[i];
    const bool suivi_de_bande = i + 1 < mots.size() && mots[i + 1] == "strip";
    if (Finit_Par(m, "schwellenband") ||
        ((m == "sleeper" || m == "sleepers" || m == "tie") && suivi_de_bande))
      return Message_Texte(Texte_Message::Motif_Traverses);
  }
  // Flex track is tested next. "Holzschwellen-Flexgleis, 890 mm" splits into "holzschwellen",
  // "flexgleis", "890" and "mm", and the second word starts with "flexgleis". A name that matches
  // both tests gets the sleeper reason.
  for (const std::string& m : mots)
    if (m == "flex" || m == "flexible" || Commence_Par(m, "flexgleis") || Commence_Par(m, "flextrack"))
      return Message_Texte(Texte_Message::Motif_Flexible);
  return {};
}

Import_XTP Importe_XTP(const std::vector<std::string>& fichiers, std::optional<Echelle> echelle) {
  Import_XTP r;
  std::vector<std::pair<std::string, Fichier_XTP>> lus;
  for (const auto& chemin : fichiers)
    lus.emplace_back(std::filesystem::path(chemin).filename().string(), Lit_Fichier_XTP(chemin));
  // The scale is fixed across all files before any piece is converted, since each piece is kept or
  // counted as another scale against it.
  if (!echelle) echelle = Echelle_Des_Pieces(lus);
  r.Echelle_Import = *echelle;
  const std::string echelle_xtp = Donnees(*echelle).Nom_XTP;
  std::set<std::string> pris;
  for (const auto& [nom, f] : lus) {
    for (const auto& p : f.Problemes)
      r.Problemes.push_back(nom + ":" + std::to_string(p.Ligne) + ": " + p.Message);
    for (const auto& p : f.Pieces) {
      if (p.Echelle != echelle_xtp) {
        Compte_Autre_Echelle(r.Autres_Echelles, p.Echelle);
        continue;
      }
      Piece_Importee i;
      i.Fichier = nom;
      i.Titre = p.Fabricant + " " + p.Description;
      i.Nom = Sans_Blancs(p.Description);
      i.Reference = Reference_Propre(p.Reference, p.Description);
      const std::string motif = Motif_Nom_XTP(p.Description);
      // A piece skipped for its name is reported but not converted, and its part number does not
      // enter `pris`.
      if (!motif.empty()) {
        i.Raison = motif;
        r.Pieces.push_back(std::move(i));
        continue;
      }
      Conversion_XTP c = Convertit_Piece_XTP(p, *echelle);
      i.Convertie = c.Convertie;
      i.Ecart_mm = c.Ecart_mm;
      if (c.Convertie) {
        std::string ref = i.Reference;
        // This takes the first free reference among ref, ref-2, ref-3 and so on, so a third
        // "24611" becomes "24611-3". The duplicate note takes priority over the rewriting note, so
        // a number that was both cleaned and repeated reports only the duplicate.
        for (int n = 2; pris.count(ref); ++n) ref = i.Reference + "-" + std::to_string(n);
        if (ref != i.Reference)
          i.Raison = Message_Texte(Texte_Message::Import_Doublon, {i.Reference, ref});
        else if (ref != p.Reference)
          i.Raison = Message_Texte(Texte_Message::Import_Reecrite, {ref});
        i.Reference = ref;
        pris.insert(ref);
        // The type written to the catalogue carries the same unique reference that the report
        // shows.
        c.Type.Reference = ref;
        r.Types.push_back(std::move(c.Type));
      } else {
        i.Raison = c.Raison;
      }
      r.Pieces.push_back(std::move(i));
    }
  }
  const double ecartement = Donnees(*echelle).Ecartement;
  // The buffer stop is added only when something converted, the scale's gauge is above 0, and no
  // converted piece already closes one of its ends.
  if (!r.Types.empty() && ecartement > 0 && std::ranges::none_of(r.Types, A_Un_Heurtoir)) {
    Type_Ecrit h = Heurtoir_Generique(ecartement);
    // Its reference avoids every converted piece's reference: HT, then HT-2, HT-3 and so on.
    for (int n = 2; pris.count(h.Reference); ++n)
      h.Reference = std::string(Reference_Heurtoir) + "-" + std::to_string(n);
    char mm[32];
    // The gauge is printed with one decimal, for example "16.5".
    std::snprintf(mm, sizeof mm, "%.1f", ecartement);
    r.Ajoutees.push_back({h.Reference, Message_Texte(Texte_Message::Import_Nom_Heurtoir),
                          Message_Texte(Texte_Message::Motif_Heurtoir_Generique, {mm})});
    r.Types.push_back(std::move(h));
  }
  return r;
}

std::string Ligne_Rapport(const Piece_Importee& p) {
  const std::string piece = p.Reference + (p.Nom.empty() ? "" : " (" + p.Nom + ")");
  // A skipped piece shows its reason. A converted piece shows Ecart_mm with two decimals, then any
  // part-number note in parentheses.
  if (!p.Convertie) return piece + "  " + Message_Texte(Texte_Message::Import_Ecartee) + "  " + p.Raison;
  char mm[32];
  std::snprintf(mm, sizeof mm, "%.2f mm", p.Ecart_mm);
  return piece + "  " + Message_Texte(Texte_Message::Import_Convertie) + "  " + mm +
         (p.Raison.empty() ? "" : "  (" + p.Raison + ")");
}

std::string Ligne_Rapport(const Piece_Ajoutee& p) {
  return p.Reference + " (" + p.Nom + ")  " + Message_Texte(Texte_Message::Import_Ajoutee) + "  " + p.Raison;
}

std::string Resume_Rapport(const Import_XTP& r) {
  return Message_Texte(Texte_Message::Import_Resume,
                       {std::to_string(r.Convertis()), std::to_string(r.Pieces.size())});
}

std::string Ligne_Echelle(const Import_XTP& r) {
  const Donnees_Echelle& d = Donnees(r.Echelle_Import);
  return Message_Texte(Texte_Message::Import_Echelle,
                       {d.Nom, std::to_string(d.Rapport), CStr_Single(d.Ecartement)});
}

std::string Ligne_Autres_Echelles(const Import_XTP& r) {
  // The result is empty when no piece was left out, so a caller can drop the line.
  if (r.Autres_Echelles.empty()) return {};
  std::string liste;
  for (const auto& [nom, n] : r.Autres_Echelles)
    liste += (liste.empty() ? "" : ", ") + std::to_string(n) + " " + (nom.empty() ? "?" : nom);
  return Message_Texte(Texte_Message::Import_Autres_Echelles, {liste});
}
