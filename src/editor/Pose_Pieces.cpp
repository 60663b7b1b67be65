#include "editor/Pose_Pieces.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Unites.h"
#include "config/Textes_Pieces.h"
#include "editor/Cadrage_Plan.h"
#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Selection_Vue.h"
#include "layout/Operations_Reseau.h"
#include "layout/Pieces_Posees.h"
#include "layout/Reseau.h"
#include "scene/Scene.h"
#include "track/Catalogue_Voies.h"

Etat_Pose Pose;

namespace {

[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Pose = {}; });

bool edition() { return App.Mode_Saisie == Mode_De_Saisie::Edition; }

// The ends of the type that may be linked, and the one of rank `rang` among them.
int16_t Bout_De_Rang(int16_t type, int rang) {
  const std::vector<int16_t> bouts = Bouts_Accrochables(Modele_Voie(type));
  if (bouts.empty()) return -1;
  const int n = static_cast<int>(bouts.size());
  return bouts[size_t(((rang % n) + n) % n)];
}

// After a new piece: its far end from `bout` is chosen (none for a buffer stop or an
// end placement joined), and the plan keeps the piece in sight.
void Suite_Pose(int16_t piece, int16_t bout) {
  const int16_t oppose = Bout_Oppose(Modele_Voie(Reseau.Reseau_Voies[size_t(piece)].Modele), bout);
  Choisit_Bout(oppose >= 0 ? std::optional<Bout_Libre>(Bout_Libre{piece, oppose}) : std::nullopt);
  // The end under the mouse may have been linked: its marker waits for the mouse.
  Souris.Selection_Vue[0].Couleur = Couleur_Aucune;
  Montre_Piece_Dans_Plan(piece);
}

int16_t Accroche(int16_t type, int rang, Bout_Libre contre) {
  const int16_t bout = Bout_De_Rang(type, rang);
  const int16_t n = bout < 0 ? int16_t(0) : Accroche_Piece(type, bout, contre);
  if (n == 0) return 0;
  Pose.Bout_Suivant = 0;
  Suite_Pose(n, bout);
  const std::optional<Bout_Libre> choisi = Bout_Choisi();
  Pose.Piece_Fraiche = n;
  Pose.Type_Frais = type;
  Pose.Rang_Frais = static_cast<int16_t>(rang);
  Pose.Contre_Piece = contre.Piece;
  Pose.Contre_Bout = contre.Bout;
  Pose.Choisi_Piece = choisi ? choisi->Piece : int16_t(0);
  Pose.Choisi_Bout = choisi ? choisi->Bout : int16_t(-1);
  Pose.Pas = Historique.Annulations.size();
  return n;
}

// The piece just attached is still as it was left: the last undo step is its attach,
// nothing was undone, it is linked where it was attached, and the chosen end is the
// one chosen after it.
bool Piece_Fraiche() {
  const Etat_Pose& p = Pose;
  const auto& h = Historique;
  if (p.Piece_Fraiche == 0 || h.Annulations.empty() || h.Annulations.size() != p.Pas ||
      !h.Retablissements.empty() || h.Annulations.back().Nom != Commande::Ajout)
    return false;
  if (!Piece_Presente(Reseau.Reseau_Voies, p.Piece_Fraiche)) return false;
  const ElementVoie& v = Reseau.Reseau_Voies[size_t(p.Piece_Fraiche)];
  const int16_t bout = Bout_De_Rang(p.Type_Frais, p.Rang_Frais);
  if (v.Modele != p.Type_Frais || bout < 0 || v.Lien[size_t(bout)] != p.Contre_Piece ||
      v.Lien_Bout[size_t(bout)] != p.Contre_Bout)
    return false;
  const std::optional<Bout_Libre> choisi = Bout_Choisi();
  return choisi ? *choisi == Bout_Libre{p.Choisi_Piece, p.Choisi_Bout} : p.Choisi_Piece == 0;
}

Vecteur Milieu_Plan() { return {App.Plan_X, 0, App.Plan_Z}; }

}  // namespace

Groupe_Piece Groupe_De(const ModeleVoie& m) {
  for (int k = 0; k < 4; ++k)
    if (Bout_Existe(m, k) && m.Heurtoir[size_t(k)] != 0) return Groupe_Piece::Heurtoir;
  const std::vector<int16_t> bouts = Bouts_Accrochables(m);
  // How many other ends each end reaches by a route.
  int plus_relie = 0;
  for (int16_t a : bouts) {
    int n = 0;
    for (int16_t b : bouts) n += a != b && m.Itineraire[a][b] != 0;
    plus_relie = std::max(plus_relie, n);
  }
  if (bouts.size() == 4 && plus_relie <= 2) return Groupe_Piece::Croisement;
  if (m.Nb_Positions >= 2) return Groupe_Piece::Aiguillage;
  if (bouts.size() == 2 && plus_relie == 1) {
    for (int r = 0; r < 4; ++r)
      if (Bout_Depart(m, r) >= 0 && m.Segments[size_t(r)].Segment_Droit() == 0) return Groupe_Piece::Courbe;
    return Groupe_Piece::Droite;
  }
  return Groupe_Piece::Autre;
}

int16_t Clic_Piece_Barre(int16_t type) {
  if (!edition()) return 0;
  if (const std::optional<Bout_Libre> choisi = Bout_Choisi()) {
    // The end R asked for, when the piece has it.
    const std::vector<int16_t> bouts = Bouts_Accrochables(Modele_Voie(type));
    const auto b = std::find(bouts.begin(), bouts.end(), Pose.Bout_Suivant);
    return Accroche(type, b == bouts.end() ? 0 : int(b - bouts.begin()), *choisi);
  }
  return Depose_Voie(type, Vers_Scene(Milieu_Plan()));
}

int16_t Clic_Decor_Barre(int16_t type) { return Depose_Decor(type, Vers_Scene(Milieu_Plan())); }

int16_t Depose_Voie(int16_t type, Vecteur point) {
  const int16_t n = Ajoute_Voie_En(type, 0, Vers_Reseau(point));
  if (n == 0) return 0;
  Pose.Piece_Fraiche = 0;
  Suite_Pose(n, 0);
  return n;
}

int16_t Depose_Decor(int16_t type, Vecteur point) { return Ajoute_Decor_En(type, 0, Vers_Reseau(point)); }

bool Tourne_Piece() {
  if (!edition()) return false;
  if (!Piece_Fraiche()) {
    Pose.Piece_Fraiche = 0;
    Pose.Bout_Suivant = static_cast<int16_t>((Pose.Bout_Suivant + 1) % 4);
    return true;
  }
  const Etat_Pose p = Pose;
  // Back to the layout before the attach, as Undo would put it but leaving nothing to
  // redo; the attach again then makes the one step.
  Detache_Scene();
  Instantane_Reseau avant = std::move(Historique.Annulations.back());
  Historique.Annulations.pop_back();
  Remet_Instantane(std::move(avant));
  Choisit_Bout(Bout_Libre{p.Contre_Piece, p.Contre_Bout});
  if (Accroche(p.Type_Frais, p.Rang_Frais + 1, {p.Contre_Piece, p.Contre_Bout}) == 0) {
    // Refused (it was accepted just before): the layout stays as before the attach.
    Attache_Scene();
    MAJ_Legende_Principale();
  }
  MAJ_Menus_Historique();
  return true;
}

void Annule_Pose() {
  const auto& h = Historique;
  const bool ajout = edition() && !h.Annulations.empty() && h.Annulations.back().Nom == Commande::Ajout;
  const std::vector<ElementVoie> avant = ajout ? Reseau.Reseau_Voies : std::vector<ElementVoie>{};
  MENU_Annuler();
  Pose.Piece_Fraiche = 0;
  // The piece the step took away: the first end it was linked to, free again.
  for (size_t n = 1; n < avant.size(); ++n) {
    if (avant[n].Modele == 0 || Piece_Presente(Reseau.Reseau_Voies, int16_t(n))) continue;
    for (size_t k = 0; k < 4; ++k) {
      if (avant[n].Lien[k] == 0) continue;
      Choisit_Bout(Bout_Libre{avant[n].Lien[k], avant[n].Lien_Bout[k]});
      if (Bout_Choisi()) return;
    }
  }
}

void MAJ_Ligne_Barre() {
  std::string ligne;
  if (const std::optional<Bout_Libre> b = Bout_Choisi())
    ligne = Texte_Pieces(Pieces_Bout_Choisi, CStr(b->Piece), CStr(b->Bout));
  else
    ligne = Texte_Pieces(Pieces_Aucun_Bout);
  if (Pose.Bout_Suivant != 0 && !Piece_Fraiche())
    ligne += "\n" + Texte_Pieces(Pieces_Bout_Suivant, CStr(Pose.Bout_Suivant));
  if (ligne == Pose.Ligne) return;
  Pose.Ligne = ligne;
  UI().Legende(Controles::LigneBarre, ligne);
}
