#include "shell/Exports.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Texte_Fichier.h"
#include "config/Textes_Plan.h"
#include "editor/Dialogues.h"
#include "engine/ClassDirectX.h"
#include "engine/Export_GLTF.h"
#include "layout/Export_XTrackCAD.h"
#include "layout/Inventaire_CSV.h"
#include "layout/Pieces_Posees.h"
#include "layout/Reseau.h"
#include "view/Vue_MAJ.h"

namespace {

// Writes the bytes as they are (no code page, no line-end change); the system's reason
// when it fails.
std::string ecrit_octets(const std::string& chemin, const std::string& octets) {
  errno = 0;
  std::ofstream f(Chemin_Natif(chemin), std::ios::binary | std::ios::trunc);
  if (f) f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  if (f) f.close();
  if (f) return {};
  return std::strerror(errno != 0 ? errno : EIO);
}

// The name chosen, with the file type's extension when it has none.
std::string avec_extension(const std::string& nom, const std::string& extension) {
  const std::string n = Chemin_Natif(nom).filename().string();
  return n.find('.') == std::string::npos ? nom + extension : nom;
}

// The name the save dialog offers: the layout's own, with the type's extension, in the
// layout's folder; none for a layout without a file.
std::string nom_propose(const char* extension) {
  if (Reseau.Nom_Reseau.empty()) return {};
  return Chemin_Natif(Reseau.Nom_Reseau).replace_extension(extension).string();
}

// The file named in full, as the user chose it in the dialog.
void dit_echec(const std::string& chemin, const std::string& raison) {
  std::error_code ec;
  const std::string complet = std::filesystem::absolute(Chemin_Natif(chemin), ec).lexically_normal().string();
  UI().Message(Textes_Plan(Plan_Ecriture_Impossible) + " " + complet + "\r" + raison, Boutons::OK,
               Icone::Critique, "Vorbel");
}

}  // namespace

void Exporte_Inventaire_Click() {
  std::string dossier;
  const std::string nom = Choisit_Fichier(Textes_Plan(Plan_Exporter_Liste), nom_propose(".csv"), "*.csv",
                                          Textes_Plan(Plan_Filtre_CSV), 1, dossier);
  if (nom.empty()) return;
  const std::string fichier = avec_extension(nom, ".csv");
  const std::string erreur = ecrit_octets(fichier, Inventaire_CSV());
  if (!erreur.empty()) dit_echec(fichier, erreur);
}

void MENU_Imprimer_Plan_Click() {
  bool vide = Pieces_Posees(Reseau.Reseau_Voies).empty();
  for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i)
    if (Reseau.Reseau_Decors[i].Modele != 0) vide = false;
  if (vide) {
    UI().Message(Textes_Plan(Plan_Reseau_Vide), Boutons::OK, Icone::Information, "Vorbel");
    return;
  }
  UI().Montre_Fenetre(Controles::ImpressionPlan, true);
}

namespace {

// The file chosen in the save dialog, with the type's extension; empty when cancelled.
std::string choisit(Texte_Plan titre, Texte_Plan filtre, const char* motif, const char* extension) {
  std::string dossier;
  const std::string nom =
      Choisit_Fichier(Textes_Plan(titre), nom_propose(extension), motif, Textes_Plan(filtre), 1, dossier);
  return nom.empty() ? nom : avec_extension(nom, extension);
}

}  // namespace

void Exporte_XTrackCAD_Click() {
  const std::string fichier = choisit(Plan_Titre_XTrackCAD, Plan_Filtre_XTrackCAD, "*.xtc", ".xtc");
  if (fichier.empty()) return;
  const std::string titre = std::filesystem::path(Chemin_Natif(Reseau.Nom_Reseau)).stem().string();
  const std::string erreur = ecrit_octets(fichier, Texte_XTrackCAD(titre.empty() ? "Vorbel" : titre));
  if (!erreur.empty()) dit_echec(fichier, erreur);
}

void Exporte_GLTF_Click() {
  const std::string fichier = choisit(Plan_Titre_GLTF, Plan_Filtre_GLTF, "*.glb", ".glb");
  if (fichier.empty()) return;
  std::string erreur = "no scene";
  if (DirectX_Partage().dxScene)
    Scene_Du_Tour([&](const Frame& scene) { erreur = Exporte_GLB(scene, Chemin_Natif(fichier), 0.1f); });
  if (!erreur.empty()) dit_echec(fichier, erreur);
}
