/*
 * Sets up the bench shared by every harness. Prepare_Banc makes a temporary folder, in /dev/shm
 * when writable, and links into its Vorbel/ every shipped entry except those the harness writes
 * itself. It then enters that folder and installs the answering interface. Ecrit_Entree writes
 * each input there and returns its backslash name, Echec_Banc aborts on a failed check, and
 * Nettoie deletes the folder at exit.
 */
#include "Banc.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Texte_Fichier.h"
#include "engine/Moteur.h"

namespace fs = std::filesystem;

namespace {

// Empty until Prepare_Banc sets it; Ecrit_Entree and Nettoie build their paths from it.
fs::path g_dossier;

// Where the working folder goes: a file system in memory where there is one. Each
// input is written as a file and some readers write theirs back; on a disk file system
// replacing a file waits for its data to reach the disk, which costs more than the
// reading itself.
fs::path Dossier_Temporaire() {
  std::error_code ec;
  const fs::path memoire = "/dev/shm";
  // Both write and search rights are required, since mkdtemp creates a folder inside and the
  // harness then makes it the working directory; otherwise the system temporary folder is used.
  if (fs::is_directory(memoire, ec) && access(memoire.c_str(), W_OK | X_OK) == 0) return memoire;
  return fs::temp_directory_path();
}

void Nettoie() {
  std::error_code ec;
  // Leaves the folder before deleting it, because it is still the working directory.
  fs::current_path(fs::temp_directory_path(ec), ec);
  if (!g_dossier.empty()) fs::remove_all(g_dossier, ec);
}

}  // namespace

Interface_Banc& UI_Banc() {
  static Interface_Banc ui;
  return ui;
}

Reponse Interface_Banc::Message(const std::string& texte, Boutons boutons, Icone, const std::string&) {
  ++messages;
  dernier = texte;
  switch (boutons) {
    case Boutons::Reessayer_Annuler:
      return Reponse::Annuler;
    case Boutons::Oui_Non:
      return Reponse::Oui;
    default:
      return Reponse::OK;
  }
}

void Prepare_Banc(std::initializer_list<const char*> propres) {
  const fs::path livre = fs::path(VORBEL_RUN_DIR) / "Vorbel";
  if (!fs::is_directory(livre))
    Echec_Banc("the data folder " + livre.string() + " is missing (build vorbel_data)");
  std::string modele = (Dossier_Temporaire() / "vorbel-fuzz-XXXXXX").string();
  if (!mkdtemp(modele.data())) Echec_Banc("cannot make a temporary folder");
  g_dossier = modele;
  // Registered only once g_dossier holds the created folder, so Nettoie has a path to remove.
  std::atexit(Nettoie);
  const fs::path vorbel = g_dossier / "Vorbel";
  fs::create_directories(vorbel / "Essai");
  for (const auto& e : fs::directory_iterator(livre)) {
    const std::string nom = e.path().filename().string();
    bool propre = std::any_of(propres.begin(), propres.end(), [&](const char* p) { return nom == p; });
    if (!propre) fs::create_symlink(e.path(), vorbel / nom);
  }
  fs::current_path(g_dossier);
  Installe_Interface(&UI_Banc());
}

std::string Ecrit_Entree(const std::string& relatif, const uint8_t* donnees, size_t taille) {
  const fs::path p = g_dossier / "Vorbel" / relatif;
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  f.close();
  if (!f) Echec_Banc("cannot write " + p.string());
  std::string nom = relatif;
  // For relatif "Essai/Objet.wall" this returns ".\Vorbel\Essai\Objet.wall".
  std::replace(nom.begin(), nom.end(), '/', '\\');
  return ".\\Vorbel\\" + nom;
}

void Echec_Banc(const std::string& quoi) {
  std::fprintf(stderr, "fuzz harness: %s\n", quoi.c_str());
  std::fflush(stderr);
  std::abort();
}

void Verifie_Maillage(const Visual& v) {
  const Geometrie& g = v.Geometry();
  for (const auto& f : g.faces) {
    if (f.indices.size() < 3) Echec_Banc("a face has fewer than three vertices");
    // Each index must lie in 0 to sommets.size()-1; with four vertices, both 4 and -1 abort.
    for (int32_t i : f.indices)
      if (i < 0 || size_t(i) >= g.sommets.size())
        Echec_Banc("a face names vertex " + std::to_string(i) + " of " + std::to_string(g.sommets.size()));
  }
}
