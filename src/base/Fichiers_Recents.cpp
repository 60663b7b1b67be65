/*
 * Keeps the first four slots of App.Fichiers_Recents newest first, comparing names by the file
 * they resolve to rather than by spelling; each change marks the settings as changed.
 */
#include "base/Fichiers_Recents.h"

#include <filesystem>

#include "base/Etat.h"
#include "base/Texte_Fichier.h"

namespace {

// The file a name stands for, whatever way it is written: "./Vorbel/a.res",
// "Vorbel\\a.res" and the absolute path of either name one file.
std::filesystem::path Fichier_Nomme(const std::string& nom) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(Chemin_Natif(nom), ec);
  if (ec) return Chemin_Natif(nom).lexically_normal();
  // weakly_canonical resolves the existing leading part of the path; on an error the lexically
  // normalised path is used instead.
  std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : c;
}

}  // namespace

bool Meme_Fichier(const std::string& a, const std::string& b) {
  return a == b || (!a.empty() && !b.empty() && Fichier_Nomme(a) == Fichier_Nomme(b));
}

bool MAJ_NomFichier(const std::string& nom) {
  auto& l = App.Fichiers_Recents;
  for (const auto& s : l)
    if (Meme_Fichier(s, nom)) return false;
  for (int i = 3; i > 0; --i) l[i] = l[i - 1];
  l[0] = nom;
  App.Parametres_Modifies = VRAI;
  return true;
}

bool Retire_NomFichier(int index) {
  auto& l = App.Fichiers_Recents;
  if (index < 0 || index > 3 || l[size_t(index)].empty()) return false;
  for (int i = index; i < 3; ++i) l[size_t(i)] = l[size_t(i) + 1];
  l[3].clear();
  App.Parametres_Modifies = VRAI;
  return true;
}
