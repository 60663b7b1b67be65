#include "base/Fichiers_Recents.h"

#include "base/Etat.h"
#include "base/Interface.h"

void MAJ_NomFichier(const std::string& nom) {
  auto& l = App.Fichiers_Recents;
  for (const auto& s : l)
    if (s == nom) return;
  for (int i = 3; i > 0; --i) l[i] = l[i - 1];
  l[0] = nom;
  MAJ_MenuNomFichier();
  App.Parametres_Modifies = VRAI;
}

void MAJ_MenuNomFichier() {
  bool un = false;
  for (int i = 0; i < 4; ++i) {
    const std::string ctl = "MENU_NomFichier(" + std::to_string(i) + ")";
    const auto& s = App.Fichiers_Recents[i];
    if (!s.empty()) {
      UI().Legende(ctl, "&" + std::to_string(i + 1) + " " + s);
      UI().Visible(ctl, true);
      un = true;
    } else {
      UI().Visible(ctl, false);
    }
  }
  UI().Visible("MENU_Fichier_Moins1", un);
}
