#include "import/Import_XTP.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "base/Messages.h"
#include "import/Conversion_XTP.h"
#include "import/Parametres_XTP.h"

namespace {

// A part number as a catalogue reference: no comma, blank or quote, never empty.
std::string Reference_Propre(const std::string& numero, const std::string& description) {
  std::string r = numero.empty() ? description : numero;
  for (char& c : r)
    if (c == ',' || c == ' ' || c == '"' || c == '\t') c = '_';
  return r.empty() ? "XTP" : r;
}

}  // namespace

Import_XTP Importe_XTP(const std::vector<std::string>& fichiers, const std::string& echelle) {
  Import_XTP r;
  std::set<std::string> pris;
  for (const auto& chemin : fichiers) {
    const std::string nom = std::filesystem::path(chemin).filename().string();
    Fichier_XTP f = Lit_Fichier_XTP(chemin);
    for (const auto& p : f.Problemes)
      r.Problemes.push_back(nom + ":" + std::to_string(p.Ligne) + ": " + p.Message);
    for (const auto& p : f.Pieces) {
      if (p.Echelle != echelle) continue;
      Piece_Importee i;
      i.Fichier = nom;
      i.Titre = p.Fabricant + " " + p.Description;
      Conversion_XTP c = Convertit_Piece_XTP(p);
      i.Reference = Reference_Propre(p.Reference, p.Description);
      i.Convertie = c.Convertie;
      i.Ecart_mm = c.Ecart_mm;
      if (c.Convertie) {
        std::string ref = i.Reference;
        for (int n = 2; pris.count(ref); ++n) ref = i.Reference + "-" + std::to_string(n);
        if (ref != i.Reference)
          i.Raison = Message_Texte(Texte_Message::Import_Doublon, {i.Reference, ref});
        else if (ref != p.Reference)
          i.Raison = Message_Texte(Texte_Message::Import_Reecrite, {ref});
        i.Reference = ref;
        pris.insert(ref);
        c.Type.Reference = ref;
        r.Types.push_back(std::move(c.Type));
      } else {
        i.Raison = c.Raison;
      }
      r.Pieces.push_back(std::move(i));
    }
  }
  return r;
}

std::string Ligne_Rapport(const Piece_Importee& p) {
  if (!p.Convertie)
    return p.Reference + "  " + Message_Texte(Texte_Message::Import_Ecartee) + "  " + p.Raison;
  char mm[32];
  std::snprintf(mm, sizeof mm, "%.2f mm", p.Ecart_mm);
  return p.Reference + "  " + Message_Texte(Texte_Message::Import_Convertie) + "  " + mm +
         (p.Raison.empty() ? "" : "  (" + p.Raison + ")");
}

std::string Resume_Rapport(const Import_XTP& r) {
  return Message_Texte(Texte_Message::Import_Resume,
                       {std::to_string(r.Convertis()), std::to_string(r.Pieces.size())});
}
