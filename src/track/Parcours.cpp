#include "track/Parcours.h"

#include "base/Etat.h"
#include "base/Regles.h"
#include "track/Catalogue_Voies.h"

namespace {

bool piece_valide(const std::vector<ElementVoie>& v, int i) {
  return i >= 1 && static_cast<size_t>(i) < v.size();
}

const ModeleVoie& type_de(const std::vector<ElementVoie>& v, int i) {
  return Modele_Voie(piece_valide(v, i) ? v[static_cast<size_t>(i)].Modele : 0);
}

bool route_valide(const ModeleVoie& t, int r) {
  return Bout_Depart(t, r - 1) >= 0 && Bout_Arrivee(t, r - 1) >= 0;
}

const ClassSegment& segment(const ModeleVoie& t, int r) {
  static const ClassSegment vide;
  return r >= 1 && r <= 4 ? t.Segments[static_cast<size_t>(r - 1)] : vide;
}

// A piece's routes follow one another only through higher ends going forwards and
// lower ends going backwards, so a few continuations are all a catalogue can hold;
// more means routes that lead back into themselves.
constexpr int Continuations_Max = 16;

// Avance_Dans_Voie; otherwise than Aucun when the position is on no valid route or
// caught in routes that lead back into themselves, where it stops.
Arret_Parcours avance_dans_voie(const std::vector<ElementVoie>& voies, PositionVoie& p, float& q,
                                int16_t& bout) {
  for (int n = 0; n <= Continuations_Max; ++n) {
    const ModeleVoie& t = type_de(voies, p.Voie);
    if (!route_valide(t, p.Itineraire)) return Arret_Parcours::Voie_Invalide;
    const float l = segment(t, p.Itineraire).Segment_Taille();
    const float e = static_cast<float>(p.Sens) * q + p.Distance;
    if (e >= 0 && e <= l) {
      p.Distance = e;
      q = 0;
      return Arret_Parcours::Aucun;
    }
    const auto r = static_cast<size_t>(p.Itineraire - 1);
    int16_t fin;
    if (p.Sens == 1) {
      fin = t.Itineraire_Arrivee[r];
      q = q - (l - p.Distance);
    } else {
      fin = t.Itineraire_Depart[r];
      q = q - p.Distance;
    }
    int16_t suite = Continue_Dans_Voie(voies, t, fin, p);
    if (suite == 0) {
      bout = fin;
      return Arret_Parcours::Aucun;
    }
    p.Itineraire = suite;
    p.Distance = p.Sens == 1 ? 0 : segment(t, suite).Segment_Taille();
  }
  return Arret_Parcours::Boucle;
}

// Follows the link of end r (1-based) of the position's piece and enters the piece
// beyond at its end E (1-based): the position is set on the route it takes from there.
// Aucun when it could enter.
Arret_Parcours entre_dans_voisine(const std::vector<ElementVoie>& voies, PositionVoie& p, int16_t r,
                                  int16_t& E) {
  const ElementVoie& ici = voies[static_cast<size_t>(p.Voie)];
  const int16_t m = ici.Lien[static_cast<size_t>(r - 1)];
  if (m == 0) return Arret_Parcours::Bout_Ouvert;
  if (!piece_valide(voies, m)) return Arret_Parcours::Voie_Invalide;
  E = static_cast<int16_t>(ici.Lien_Bout[static_cast<size_t>(r - 1)] + 1);
  PositionVoie entree = p;
  entree.Voie = m;
  const int16_t route = Entre_Dans_Voie(voies, m, E, entree);
  if (route == 0) return Arret_Parcours::Sans_Itineraire;
  if (!route_valide(type_de(voies, m), route)) return Arret_Parcours::Voie_Invalide;
  p = entree;
  p.Itineraire = route;
  return Arret_Parcours::Aucun;
}

// The piece just entered at end E (1-based) is occupied; a train trailing through a
// switch throws it to the route it took. The position starts at the route's end.
void occupe_voie_entree(std::vector<ElementVoie>& voies, PositionVoie& p, int16_t E) {
  ElementVoie& piece = voies[static_cast<size_t>(p.Voie)];
  const ModeleVoie& t = type_de(voies, p.Voie);
  piece.Occupee = VRAI;
  if (t.Bout_Interne[static_cast<size_t>(E - 1)] == 0) {
    const int k = p.Itineraire - 1;
    int16_t s =
        t.Position_Aiguille[static_cast<size_t>(Bout_Depart(t, k))][static_cast<size_t>(Bout_Arrivee(t, k))];
    if (s != 0 && s != piece.Aiguillage) piece.Aiguillage = s;
  }
  p.Distance = p.Sens == 1 ? 0 : segment(t, p.Itineraire).Segment_Taille();
}

}  // namespace

void Avance_Dans_Voie(const std::vector<ElementVoie>& voies, PositionVoie& p, float& distance,
                      int16_t& bout) {
  avance_dans_voie(voies, p, distance, bout);
}

int16_t Continue_Dans_Voie(const std::vector<ElementVoie>& voies, const ModeleVoie& t, int16_t E,
                           PositionVoie& p) {
  if (E < 1 || E > 4) return 0;
  const int16_t aiguillage = piece_valide(voies, p.Voie) ? voies[static_cast<size_t>(p.Voie)].Aiguillage : 0;
  const int a = E - 1;
  if (p.Sens != -1) {
    for (int j = E; j <= 3; ++j) {
      int16_t r = t.Itineraire[a][j], s = t.Position_Aiguille[a][j];
      if (r != 0 && (s == 0 || s == aiguillage)) {
        p.Sens = 1;
        return r;
      }
    }
    return 0;
  }
  for (int i = 0; i <= E - 2; ++i) {
    int16_t r = t.Itineraire[i][a], s = t.Position_Aiguille[i][a];
    if (r != 0 && (s == 0 || s == aiguillage)) {
      p.Sens = -1;
      return r;
    }
  }
  return 0;
}

int16_t Entre_Dans_Voie(const std::vector<ElementVoie>& voies, int16_t m, int16_t E, PositionVoie& p) {
  if (!piece_valide(voies, m) || E < 1 || E > 4) return 0;
  const ModeleVoie& t = type_de(voies, m);
  const int16_t aiguillage = voies[static_cast<size_t>(m)].Aiguillage;
  const int a = E - 1;
  for (int i = 0; i <= 3; ++i) {
    if (i == a) continue;
    int16_t r = t.Itineraire[a][i], s = t.Position_Aiguille[a][i];
    if (r != 0 && (s == 0 || s == aiguillage)) {
      p.Sens = i < a ? -1 : 1;
      return r;
    }
  }
  // Trailing through a switch set against it, towards a lower end, always passes.
  for (int i = 0; i <= a - 1; ++i) {
    int16_t r = t.Itineraire[a][i];
    if (r != 0) {
      p.Sens = -1;
      return r;
    }
  }
  return 0;
}

int16_t Avance_Sur_Reseau(std::vector<ElementVoie>& voies, PositionVoie& p, float& d, Arret_Parcours* arret) {
  Arret_Parcours pourquoi = Arret_Parcours::Aucun;
  if (!arret) arret = &pourquoi;
  *arret = Arret_Parcours::Aucun;
  if (d < 0) {
    float reste = -d;
    p.Sens = static_cast<int16_t>(-p.Sens);
    int16_t r = Avance_Sur_Reseau(voies, p, reste, arret);
    p.Sens = static_cast<int16_t>(-p.Sens);
    d = -reste;
    return r;
  }
  // Pieces crossed without any distance used up (routes of length 0, or a distance
  // too large for single precision to shrink): past this many, the position stops.
  const size_t sans_progres_max = 2 * voies.size() + 16;
  size_t sans_progres = 0;
  for (;;) {
    // Leave the piece: along its routes up to an end no route continues.
    const float avant = d;
    int16_t bout = 0;
    *arret = avance_dans_voie(voies, p, d, bout);
    if (*arret != Arret_Parcours::Aucun) return FAUX;
    if (bout == 0) break;  // the whole distance is used up inside the piece
    // Follow the end's link, check the piece beyond and enter it.
    int16_t entree = 0;
    *arret = entre_dans_voisine(voies, p, bout, entree);
    if (*arret != Arret_Parcours::Aucun) return FAUX;
    occupe_voie_entree(voies, p, entree);
    // Check that the walk moves on.
    if (d < avant)
      sans_progres = 0;
    else if (++sans_progres > sans_progres_max) {
      *arret = Arret_Parcours::Boucle;
      return FAUX;
    }
  }
  if (piece_valide(voies, p.Voie)) voies[static_cast<size_t>(p.Voie)].Occupee = VRAI;
  return VRAI;
}

void Point_Sur_Voie(const std::vector<ElementVoie>& voies, const PositionVoie& p, Vecteur& point,
                    float& cap) {
  point = {};
  cap = 0;
  if (!piece_valide(voies, p.Voie)) return;
  const ElementVoie& v = voies[static_cast<size_t>(p.Voie)];
  const ModeleVoie& t = Modele_Voie(v.Modele);
  const ClassSegment& s = segment(t, p.Itineraire);
  // Off every route, the point of the piece's end 0.
  Vecteur b = route_valide(t, p.Itineraire) ? Point_Route(t, p.Itineraire - 1, p.Distance)
                                            : Position_Bout_Type(t, 0) + s.Point(p.Distance);
  point = Tourne_Vertical(b, v.Rotation * App.Deg_Rad) + Vecteur{v.X, v.Y, v.Z};
  cap = v.Rotation + s.Theta(p.Distance);
}
