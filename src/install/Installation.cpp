/*
 * Carries out the install run. Form1_Load polls the registration through the steps handed in until
 * it is found, and Dossier_Installation cuts the registered program path down to its folder.
 * Copie_Dossiers then merges the source's folders into that folder, and the outcome is reported
 * through the Message step.
 */
#include "install/Installation.h"

#include <system_error>

namespace fs = std::filesystem;

std::string Dossier_Installation(const std::string& chemin_programme) {
  // Both separators are searched, so "C:\Vorbel\Vorbel.exe" gives "C:\Vorbel\" and a bare
  // "Vorbel.exe" gives empty text.
  size_t fin = chemin_programme.find_last_of("\\/");
  return fin == std::string::npos ? std::string() : chemin_programme.substr(0, fin + 1);
}

std::string Copie_Dossiers(const fs::path& source, const fs::path& destination) {
  std::error_code ec;
  // An iteration error sets ec and ends the loop; the final return then reports it against the
  // source folder, while a failed copy returns at once with its target.
  for (fs::directory_iterator it(source, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_directory()) continue;
    const fs::path cible = destination / it->path().filename();
    fs::copy(it->path(), cible, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return ec.message() + ": " + cible.string();
  }
  return ec ? ec.message() + ": " + source.string() : std::string();
}

int Form1_Load(const fs::path& dossier_source, const Etapes_Install& etapes) {
  std::string valeur;
  int16_t trouve = 0;
  do {
    etapes.Attend_Une_Seconde();
    etapes.Lit_Enregistrement(valeur, trouve);
  } while (trouve == 0);

  // A value without a folder (or not a text at all) would send the copy into the
  // current folder: stop instead.
  const std::string dossier = Dossier_Installation(valeur);
  if (dossier.empty()) {
    etapes.Message(Message_Sans_Dossier, true);
    return 1;
  }
  const std::string erreur = Copie_Dossiers(dossier_source, fs::path(dossier));
  if (!erreur.empty()) {
    etapes.Message(erreur, true);
    return 1;
  }
  etapes.Message(Message_Copie_Faite, false);
  return 0;
}
