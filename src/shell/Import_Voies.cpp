/*
 * Runs the track-library import. It asks for one or more parameter files and has Importe_XTP
 * convert them. When no piece came out it shows a warning; otherwise it fills Import_Rapport and
 * shows the report window. If the report window's answer in Import_Rapport.Ecrire asks for it, a
 * catalogue is written under a name that is asked for until it is valid and, for an existing file,
 * agreed to be replaced. Both globals go back to empty whenever the reset list runs.
 */
#include "shell/Import_Voies.h"

#include <filesystem>

#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "import/Import_XTP.h"

Etat_Import Import_Rapport;
bool (*Relance_Avec_Catalogue)(const std::string& catalogue) = nullptr;

namespace {
// Registered during static initialisation: a reset clears the report and unhooks the restart, so
// no restart is offered until the hook is set again.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] {
  Import_Rapport = {};
  Relance_Avec_Catalogue = nullptr;
});

// Splits the dialog's answer into one name per line and drops empty lines, so an empty answer
// gives an empty list and "a\n\nb" gives "a", "b". Looping while d <= size keeps a last line that
// has no newline.
std::vector<std::string> Lignes_De(const std::string& texte) {
  std::vector<std::string> v;
  size_t d = 0;
  while (d <= texte.size()) {
    size_t f = texte.find('\n', d);
    if (f == std::string::npos) f = texte.size();
    if (f > d) v.push_back(texte.substr(d, f - d));
    d = f + 1;
  }
  return v;
}

// Strips only spaces, not tabs, from both ends; a name made only of spaces becomes empty.
std::string Sans_Blancs(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t d = s.find_first_not_of(' ');
  return d == std::string::npos ? std::string() : s.substr(d);
}

}  // namespace

bool Nom_Catalogue_Valide(const std::string& nom) {
  // "." and ".." are refused as well, since they would name the folder itself or its parent.
  if (nom.empty() || nom == "." || nom == "..") return false;
  return nom.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

void MENU_Importer_Click() {
  const int I = Langue.Index_Import;
  std::error_code ec;
  Demande_Fichier d;
  d.Titre = Textes(I + 1);
  d.Filtre = Textes(I + 2) + " (*.xtp)|*.xtp";
  d.Mode = 2;
  if (std::filesystem::is_directory(Dossier_Parametres_XTP, ec)) d.Dossier = Dossier_Parametres_XTP;
  const std::vector<std::string> fichiers = Lignes_De(UI().Dialogue_Fichier(d));
  if (fichiers.empty()) return;

  Import_XTP r = Importe_XTP(fichiers);
  // No piece converted: the warning lists the other scales and each problem, and neither the
  // report window nor a catalogue follows.
  if (r.Pieces.empty()) {
    std::string texte = Textes(I + 3);
    if (!r.Autres_Echelles.empty()) texte += "\r" + Ligne_Autres_Echelles(r);
    for (const auto& p : r.Problemes) texte += "\r" + p;
    UI().Message(texte, Boutons::OK, Icone::Avertissement, Textes(I + 1));
    return;
  }
  // Cleared first so that a previous import's lines and Ecrire flag do not carry over into this
  // report.
  Import_Rapport = {};
  // The scale the pieces chose, and those of other scales that were left out.
  Import_Rapport.Lignes.push_back(Ligne_Echelle(r));
  if (!r.Autres_Echelles.empty()) Import_Rapport.Lignes.push_back(Ligne_Autres_Echelles(r));
  Import_Rapport.Lignes.insert(Import_Rapport.Lignes.end(), r.Problemes.begin(), r.Problemes.end());
  for (const auto& p : r.Pieces) Import_Rapport.Lignes.push_back(Ligne_Rapport(p));
  for (const auto& p : r.Ajoutees) Import_Rapport.Lignes.push_back(Ligne_Rapport(p));
  Import_Rapport.Lignes.push_back(Resume_Rapport(r));
  Import_Rapport.Convertis = r.Convertis();
  UI().Montre_Fenetre(Controles::Import, true);
  // Nothing is written when Ecrire was left false or when no piece was converted.
  if (!Import_Rapport.Ecrire || r.Convertis() == 0) return;

  // The name: the first file's, unless the user gives another.
  std::string nom = std::filesystem::path(fichiers.front()).stem().string();
  std::filesystem::path cible;
  for (;;) {
    // Cancelling the input box ends the import with nothing written; nom is both the proposal
    // shown and the answer returned.
    if (!UI().Boite_Saisie(Textes(I + 4), Textes(I + 1), nom, nom)) return;
    nom = Sans_Blancs(nom);
    if (!Nom_Catalogue_Valide(nom)) {
      UI().Message(Textes(I + 5), Boutons::OK, Icone::Avertissement, Textes(I + 1));
      continue;
    }
    // The path is given in Windows form and made native by Chemin_Natif; for example, the name
    // "Peco" gives .\Vorbel\Peco.rail.
    cible = Chemin_Natif(".\\Vorbel\\" + nom + ".rail");
    // An existing catalogue is replaced only on Oui; any other answer loops back and asks for a
    // name again.
    if (std::filesystem::exists(cible, ec) && UI().Message(nom + "\r" + Textes(I + 6), Boutons::Oui_Non,
                                                           Icone::Question, Textes(I + 1)) != Reponse::Oui)
      continue;
    break;
  }
  // A non-empty result is the text of the write error, shown with the critical icon.
  const std::string erreur = Ecrit_Catalogue(cible, r.Types, r.Echelle_Import);
  if (!erreur.empty()) {
    UI().Message(Textes(I + 7) + "\r" + erreur, Boutons::OK, Icone::Critique, Textes(I + 1));
    return;
  }
  // Without a restart hook, the import ends quietly once the catalogue is written.
  if (!Relance_Avec_Catalogue) return;
  if (UI().Message(nom + "\r" + Textes(I + 8), Boutons::Oui_Non, Icone::Question, Textes(I + 1)) ==
      Reponse::Oui)
    Relance_Avec_Catalogue(nom);
}
