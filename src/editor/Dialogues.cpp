/*
 * Shows the libraries' messages, the prompt for a missing file and the file dialog to the user
 * through UI(), each box captioned "Vorbel".
 */
#include "editor/Dialogues.h"

#include <filesystem>

#include "base/Fichiers.h"
#include "base/Messages.h"
#include "base/Regles.h"
#include "base/Texte_Fichier.h"

namespace fs = std::filesystem;

void Montre_Avis(const Avis& a) {
  if (!a.Vide()) UI().Message(a.Texte, Boutons::OK, a.Genre, "Vorbel");
}

void Montre_Avis(const std::vector<Avis>& avis) {
  for (const Avis& a : avis) Montre_Avis(a);
}

bool Attend_Fichier(const std::string& chemin) {
  // The file is checked again after each Retry, so the loop ends only when the file exists or the
  // answer is anything but Retry.
  while (!Est_Vrai(Fichier_Existe(chemin))) {
    const Reponse r = UI().Message(Message_Texte(Texte_Message::Fichier_Absent, {chemin}),
                                   Boutons::Reessayer_Annuler, Icone::Question, "Vorbel");
    if (r != Reponse::Reessayer) return false;
  }
  return true;
}

void Exige_Fichier(const std::string& chemin) {
  if (!Attend_Fichier(chemin)) UI().Termine();
}

std::string Choisit_Fichier(const std::string& titre, const std::string& nom_initial,
                            const std::string& motif, const std::string& description, int mode,
                            std::string& dossier_sortie) {
  std::error_code ec;
  fs::path courant = fs::current_path(ec);
  Demande_Fichier d;
  d.Titre = titre;
  d.Nom_Initial = nom_initial;
  // The filter has the form "description (motif)|motif": description "Layouts" with motif "*.x"
  // gives "Layouts (*.x)|*.x". An empty description takes the generic all-files text.
  d.Filtre = (description.empty() ? Message_Texte(Texte_Message::Tous_Fichiers) : description) + " (" +
             motif + ")|" + motif;
  d.Mode = mode;
  d.Dossier = courant.string();
  // A name with a folder part opens the dialog in that folder, on the file's own name.
  if (!nom_initial.empty()) {
    fs::path initial = Chemin_Natif(nom_initial);
    fs::path dossier = initial.parent_path();
    // A bare file name keeps the current folder. A folder part that is not an existing directory
    // leaves both the folder and the name as given.
    if (!dossier.empty()) {
      if (dossier.is_relative()) dossier = courant / dossier;
      if (fs::is_directory(dossier, ec)) {
        d.Dossier = dossier.lexically_normal().string();
        d.Nom_Initial = initial.filename().string();
      }
    }
  }
  std::string choisi = UI().Dialogue_Fichier(d);
  // On cancel the folder reported is the current one.
  dossier_sortie = choisi.empty() ? courant.string() : fs::path(choisi).parent_path().string();
  // Puts the working directory back to what it was before the dialog, so that Chemin_Relatif and
  // later relative paths use the same base.
  fs::current_path(courant, ec);
  return Chemin_Relatif(choisi, courant.string());
}
