/*
 * Builds the inventory's lines. compte zeroes a counter member on every catalogue type and tallies
 * the placed elements into it. The section lambda then writes a heading and one line for each type
 * whose count is not zero. Track types come first, then the pieces the catalogue lacks, then
 * decors. The size line comes last, from the bounds of the layout.
 */
#include "layout/Inventaire.h"

#include "base/Messages.h"
#include "base/Regles.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

// "  REF : N  (label)", the count in its display form with the sign position.
std::string ligne_type(const std::string& code, int16_t nombre, const std::string& nom) {
  return "  " + code + " :" + Str(nombre) + "  (" + nom + ")";
}

template <typename Type, typename Element>
void compte(std::vector<Type>& types, const std::vector<Element>& elements, int16_t Type::*compteur) {
  // Every counter is zeroed first, slot 0 included, so repeated calls do not accumulate.
  for (auto& t : types) t.*compteur = 0;
  for (size_t i = 1; i < elements.size(); ++i) {
    const int16_t m = elements[i].Modele;
    // Empty slots (type 0) and types beyond the catalogue are skipped.
    if (m > 0 && static_cast<size_t>(m) < types.size()) ++(types[static_cast<size_t>(m)].*compteur);
  }
}

}  // namespace

std::string Texte_Hors_Catalogue() { return Message_Texte(Texte_Message::Hors_Catalogue); }

Lignes_Inventaire Compte_Inventaire() {
  Lignes_Inventaire r;
  auto section = [&r](auto& types, int16_t titre, auto compteur, auto code, auto nom) {
    bool entete = false;
    for (size_t t = 1; t < types.size(); ++t) {
      if (types[t].*compteur == 0) continue;
      // The heading goes in once, before the first used type; a section with no used type adds
      // nothing and leaves Elements as it was.
      if (!entete) r.Lignes.push_back(Textes(titre) + ":");
      entete = true;
      r.Lignes.push_back(ligne_type(types[t].*code, types[t].*compteur, types[t].*nom));
    }
    r.Elements = r.Elements || entete;
  };

  auto& voies = Rails.Catalogue_Voies;
  compte(voies, Reseau.Reseau_Voies, &ModeleVoie::Compte);
  section(voies, Langue.Index_Edition, &ModeleVoie::Compte, &ModeleVoie::Reference, &ModeleVoie::Libelle);
  // Pieces the catalogue lacks follow the track, under its heading.
  const auto inconnues = References_Inconnues(Reseau);
  // Elements is still false only when no track line was written, so the unknown pieces get the
  // track heading only if it is missing.
  if (!inconnues.empty() && !r.Elements) r.Lignes.push_back(Textes(Langue.Index_Edition) + ":");
  for (const auto& [reference, nombre] : inconnues)
    r.Lignes.push_back(ligne_type(reference, static_cast<int16_t>(nombre), Texte_Hors_Catalogue()));
  r.Elements = r.Elements || !inconnues.empty();

  auto& decors = Catalogues.Catalogue_Decors;
  compte(decors, Reseau.Reseau_Decors, &ModeleDecor::Nombre);
  // The decor heading is the text that follows the track heading's.
  section(decors, static_cast<int16_t>(Langue.Index_Edition + 1), &ModeleDecor::Nombre, &ModeleDecor::Code,
          &ModeleDecor::Nom);

  // In 32 bits: the bounds are 16-bit and their span may not be.
  r.Largeur = int32_t(Reseau.Reseau_Xmax) - Reseau.Reseau_Xmin + 160;
  r.Profondeur = int32_t(Reseau.Reseau_Zmax) - Reseau.Reseau_Zmin + 160;
  r.Lignes.push_back(Textes(Langue.Index_Inventaire + 2) + ":" + std::to_string(r.Largeur) + "x" +
                     std::to_string(r.Profondeur) + " mm");
  return r;
}
