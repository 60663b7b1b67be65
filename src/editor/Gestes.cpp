#include "editor/Gestes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Unites.h"
#include "editor/Cadrage_Plan.h"
#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Selection_Vue.h"
#include "layout/Operations_Reseau.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

bool edition() { return App.Mode_Saisie == Mode_De_Saisie::Edition; }

ElementVoie* voie(int16_t n) {
  auto& v = Reseau.Reseau_Voies;
  return n >= 1 && static_cast<size_t>(n) < v.size() ? &v[static_cast<size_t>(n)] : nullptr;
}
ElementDecor* decor(int16_t n) {
  auto& v = Reseau.Reseau_Decors;
  return n >= 1 && static_cast<size_t>(n) < v.size() ? &v[static_cast<size_t>(n)] : nullptr;
}

// The distance on the ground from the point p to end k of placed piece n of type m,
// in scene units; -1 for an end that cannot be taken (inner ends, ends the type lacks).
float distance_bout(int16_t n, const ModeleVoie& m, int16_t k, Vecteur p) {
  if (m.Bout_Interne[static_cast<size_t>(k)] != 0 || !Bout_Existe(m, k)) return -1;
  const Vecteur e = Vers_Scene(Position_Bout(n, k));
  const float dx = p.x - e.x, dz = p.z - e.z;
  return std::sqrt(dx * dx + dz * dz);
}

// The end of piece n within reach of the point p; of two, the later one.
int16_t bout_sous_souris(int16_t n, Vecteur p, float portee) {
  if (!Piece_Presente(Reseau.Reseau_Voies, n)) return -1;
  const ModeleVoie& m = Modele_Voie(Reseau.Reseau_Voies[static_cast<size_t>(n)].Modele);
  int16_t bout = -1;
  for (int16_t k = 0; k < 4; ++k) {
    const float d = distance_bout(n, m, k, p);
    if (d >= 0 && d < portee) bout = k;
  }
  return bout;
}

// Where the pixel shows no piece, the nearest end within reach of any piece: at a
// small zoom the rails are thinner than the reach. Piece 0 when there is none.
std::pair<int16_t, int16_t> bout_proche(Vecteur p, float portee) {
  std::pair<int16_t, int16_t> proche{0, -1};
  float meilleure = portee;
  for (const auto& [n, v, m] : Pieces_Posees(Reseau.Reseau_Voies))
    for (int16_t k = 0; k < 4; ++k) {
      const float d = distance_bout(n, m, k, p);
      if (d >= 0 && d < meilleure) meilleure = d, proche = {n, k};
    }
  return proche;
}

int32_t couleur_pointee(const Element_Selection& e0, const Element_Selection& e1) {
  if (e0.Genre != "Voie" || e0.Bout < 0 || e0.Bout > 3) return Couleur_Aucune;
  const ElementVoie* v = voie(e0.Numero);
  if (!v) return Couleur_Aucune;
  const size_t b = static_cast<size_t>(e0.Bout);
  if (Modele_Voie(v->Modele).Heurtoir[b] != 0 || v->Lien[b] != 0) return Couleur_Rouge;
  if (e0.Numero == e1.Numero) return Couleur_Aucune;  // an end of the held piece
  return Couleur_Verte;
}

}  // namespace

void Applique_Selection(Vecteur point, bool touche, const std::string& genre, int16_t numero, float portee) {
  Element_Selection& e0 = Souris.Selection_Vue[0];
  Element_Selection& e1 = Souris.Selection_Vue[1];
  portee = std::max(portee, Portee_Bout);
  const auto [proche, bout] = edition() && (!touche || (genre != "Voie" && genre != "Decor"))
                                  ? bout_proche(point, portee)
                                  : std::pair<int16_t, int16_t>{0, -1};
  if (proche != 0) {
    e0 = {"Voie", proche, bout, Couleur_Aucune};
  } else if (!touche) {
    e0 = {std::string(), 0, -1, Couleur_Aucune};
  } else {
    e0.Numero = numero;
    e0.Genre = genre;
    e0.Couleur = Couleur_Aucune;
    // Other kinds keep the end they had; it shows no marker.
    if (genre == "Voie") e0.Bout = bout_sous_souris(numero, point, portee);
  }
  if (edition()) {
    e1.Couleur = e1.Genre == "Voie" && e1.Bout != -1 ? Couleur_Bleue : Couleur_Aucune;
    e0.Couleur = couleur_pointee(e0, e1);
  }
  const bool element = (e0.Genre == "Voie" || e0.Genre == "Decor") && edition();
  UI().Active(Controles::MENU_Copier, element);
  UI().Active(Controles::MENU_Couper, element);
}

void Souris_Clic(int16_t bouton) {
  if (bouton != 1) return;
  Element_Selection& e0 = Souris.Selection_Vue[0];
  Element_Selection& e1 = Souris.Selection_Vue[1];
  if (!edition()) {
    // The switch under the mouse, unless a vehicle stands on it.
    ElementVoie* v = e0.Genre == "Voie" ? voie(e0.Numero) : nullptr;
    if (v && v->Occupee == 0) {
      const int16_t n = Modele_Voie(v->Modele).Nb_Positions;
      v->Aiguillage_Choisi =
          static_cast<int16_t>(v->Aiguillage_Choisi + 1 <= n ? v->Aiguillage_Choisi + 1 : 1);
    }
    return;
  }
  if (e1.Genre == "Voie") {
    if (e0.Genre != "Voie" || e0.Couleur != Couleur_Verte) {
      Lache_Bout();
      return;
    }
    const int16_t p = e1.Numero, e = e1.Bout, q = e0.Numero, f = e0.Bout;
    Lache_Bout();
    // Placement reaches the newly linked piece through the link and puts it against
    // its partner.
    Modifie_Reseau(Commande::Liaison, [&] { Relie_Bouts(p, e, q, f); });
    // The piece that came against the other stays in sight.
    Montre_Piece_Dans_Plan(q);
  } else if (e0.Couleur == Couleur_Verte) {
    e1 = e0;
  }
}

void Glisse_Selection(int16_t shift, Vecteur depuis, Vecteur vers) {
  if (!edition()) return;
  const Element_Selection& e0 = Souris.Selection_Vue[0];
  const float dx = Vers_Reseau(vers.x - depuis.x);
  const float dz = Vers_Reseau(vers.z - depuis.z);
  if (e0.Genre == "Decor") {
    ElementDecor* d = decor(e0.Numero);
    if (!d || d->Modele == 0) return;
    if (!Historique.Geste_Ouvert) Ouvre_Geste();
    Modifie_Reseau(Commande::Deplacement, [&] { Deplace_Decor(e0.Numero, dx, dz); });
  } else if (e0.Genre == "Voie") {
    const int16_t n = e0.Numero;
    ElementVoie* v = voie(n);
    if (!v || v->Modele == 0) return;
    if (!Historique.Geste_Ouvert) Ouvre_Geste();
    // Placement starts from the dragged piece, so its linked group follows it.
    const int16_t origine = Reseau.Voie_Origine;
    Modifie_Reseau(
        Commande::Deplacement,
        [&] {
          Reseau.Voie_Origine = n;
          Deplace_Voie(n, dx, dz);
          if (shift == 2) Delie_Voie(n);
        },
        [&] { Reseau.Voie_Origine = origine; });
  }
}

void Fin_Glissement() { Ferme_Geste(); }

bool Prepare_Menu_Vue() {
  if (!edition()) return false;
  const std::string& g = Souris.Selection_Vue[0].Genre;
  UI().Active(Controles::VUE_Origine, g == "Voie");
  UI().Active(Controles::VUE_Supprime, g == "Voie" || g == "Decor");
  UI().Active(Controles::VUE_Rotation, g == "Decor");
  return true;
}
