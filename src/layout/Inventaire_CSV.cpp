/*
 * Produces the parts list as CSV. Compte_Inventaire is run for the counts it leaves in the
 * catalogue types. The rows are then built from those counters, the unknown references and the
 * decor counters. Champ_CSV quotes a field only when it must.
 */
#include "layout/Inventaire_CSV.h"

#include "config/Catalogues.h"
#include "layout/Inventaire.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

std::string Champ_CSV(const std::string& champ) {
  // A field with no comma, quote, CR or LF goes as is; otherwise it is quoted with its quotes
  // doubled, so a"b becomes "a""b".
  if (champ.find_first_of(",\"\r\n") == std::string::npos) return champ;
  std::string q = "\"";
  for (char c : champ) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

std::string Inventaire_CSV() {
  // The returned lines are not used; this call must come before Compte and Nombre are read below.
  Compte_Inventaire();  // the window's counts, into the types' Compte and Nombre
  std::string csv = "reference,label,count,kind\r\n";
  auto ligne = [&csv](const std::string& ref, const std::string& nom, int n, const char* genre) {
    csv += Champ_CSV(ref) + "," + Champ_CSV(nom) + "," + std::to_string(n) + "," + genre + "\r\n";
  };
  const auto& voies = Rails.Catalogue_Voies;
  for (size_t t = 1; t < voies.size(); ++t)
    if (voies[t].Compte > 0) ligne(voies[t].Reference, voies[t].Libelle, voies[t].Compte, "track");
  // Pieces the catalogue lacks follow the track, as in the window.
  for (const auto& [reference, nombre] : References_Inconnues(Reseau))
    ligne(reference, Texte_Hors_Catalogue(), nombre, "track");
  const auto& decors = Catalogues.Catalogue_Decors;
  for (size_t t = 1; t < decors.size(); ++t)
    if (decors[t].Nombre > 0) ligne(decors[t].Code, decors[t].Nom, decors[t].Nombre, "decor");
  return csv;
}
