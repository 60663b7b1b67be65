/*
 * Reads track catalogue files into piece types and derives each type's route ends and end
 * geometry. Lit_Rail parses and derives into a local table. Charge_Rail installs that table into
 * Rails only after a full read, while Controle_Rail reads and discards it. Calcule_Itineraires
 * runs before Calcule_Bouts because Calcule_Bouts computes an end only while its derived position
 * is still zero.
 */
#include "track/Catalogue_Voies.h"

#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Messages.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"

Etat_Rails Rails;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Rails = {}; });

// A route number names one of the four segments.
int16_t lit_itineraire(Lecteur_Texte& l) {
  int16_t r = l.Lit_Arrondi();
  // An out-of-range route is recorded as an error on the reader and read as 0; the error then ends
  // lit_type at its next end.
  if (r < 0 || r > 4) {
    l.Signale_Nombre("route number " + std::to_string(r) + " is not between 0 and 4");
    return 0;
  }
  return r;
}

bool lit_type(Lecteur_Texte& l, ModeleVoie& m) {
  m.Libelle = l.Lit_Texte();
  m.Reference = l.Lit_Texte();
  // Each end takes 18 values: twelve for its segment and end fields, then a route and a switch
  // position for each of the three other ends. A type is therefore two texts and 72 numbers.
  for (int k = 0; k < 4 && !l.Erreur(); ++k) {
    ClassSegment& s = m.Segments[k];
    s.Longueur(l.Lit_Single());
    s.Rayon(l.Lit_Single());
    s.Angle(l.Lit_Single());
    s.Rotation(l.Lit_Single());
    m.Bout_Fixe[k] = l.Lit_Arrondi();
    m.Bout_X[k] = l.Lit_Single();
    m.Bout_Z[k] = l.Lit_Single();
    m.Heurtoir[k] = l.Lit_Entier();
    m.Bout_Interne[k] = l.Lit_Entier();
    m.Mat_Itineraire[k] = lit_itineraire(l);
    m.Mat_Distance[k] = l.Lit_Single();
    m.Mat_Rotation[k] = l.Lit_Entier();
    for (int j = 0; j < 4; ++j) {
      if (j == k) continue;
      m.Itineraire[k][j] = lit_itineraire(l);
      m.Position_Aiguille[k][j] = l.Lit_Arrondi();
    }
  }
  return !l.Erreur();
}

}  // namespace

namespace {

// The word of the line that gives a catalogue's scale after its types.
constexpr std::string_view Mot_Echelle = "Echelle";

// The scale line after the types, when there is one; the file's other rules end with
// the last type.
bool lit_echelle(Lecteur_Texte& l, Echelle& echelle) {
  echelle = Echelle::H0;
  // One word is consumed even when it is not Echelle; that word and the rest of the file are then
  // ignored, and the scale stays H0.
  if (l.Fin() || l.Lit_Texte() != Mot_Echelle) return true;
  const std::string nom = l.Lit_Texte();
  const std::optional<Echelle> e = Echelle_Nommee(nom);
  if (!e) {
    l.Signale("the scale \"" + nom + "\" is not one of " + Noms_Echelles());
    return false;
  }
  echelle = *e;
  return true;
}

}  // namespace

bool Lit_Rail(Lecteur_Texte& l, std::vector<ModeleVoie>& types, Echelle* echelle) {
  types.assign(1, ModeleVoie{});
  // Slot 0 stays the empty type, so the n types read take numbers 1 to n.
  int16_t n = l.Lit_Entier();
  if (!l.Erreur() && n < 0) l.Signale_Nombre("the count " + std::to_string(n) + " is negative");
  if (l.Erreur()) return false;
  for (int i = 1; i <= n; ++i) {
    ModeleVoie m;
    if (!lit_type(l, m)) return false;
    types.push_back(std::move(m));
  }
  Echelle e;
  if (!lit_echelle(l, e)) return false;
  if (echelle) *echelle = e;
  for (auto& m : types) Derive_Modele(m);
  return true;
}

Avis Charge_Rail(const std::string& chemin) {
  Lecteur_Texte l;
  if (Avis absent = Ouvre_Fichier(chemin, l); !absent.Vide()) return absent;
  std::vector<ModeleVoie> types;
  Echelle echelle;
  if (!Lit_Rail(l, types, &echelle))
    return {Message_Texte(Texte_Message::Catalogue_Voies_Abime, {chemin, l.Message_Erreur()})};
  // Tunnels_Voies gets one null entry per type, so both tables are indexed alike.
  Rails.Tunnels_Voies.assign(types.size(), nullptr);
  Rails.Catalogue_Voies = std::move(types);
  Rails.Echelle_Voies = echelle;
  return {};
}

Avis Controle_Rail(const std::string& chemin) {
  Lecteur_Texte l;
  std::vector<ModeleVoie> types;
  if (!l.Ouvre(Chemin_Natif(chemin)))
    return {Message_Texte(Texte_Message::Catalogue_Voies_Abime, {chemin, "the file cannot be read"})};
  if (!Lit_Rail(l, types))
    return {Message_Texte(Texte_Message::Catalogue_Voies_Abime, {chemin, l.Message_Erreur()})};
  return {};
}

void Calcule_Itineraires(ModeleVoie& m) {
  m.Nb_Positions = 0;
  m.Bout_Calcule_X.fill(0);
  m.Bout_Calcule_Z.fill(0);
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      if (b == a) continue;
      int16_t r = m.Itineraire[a][b];
      if (r >= 1 && r <= 4) {
        // Itineraire[a][b] = r makes route r start at end b and finish at end a, both stored
        // 1-based. When both [a][b] and [b][a] name r, the later one in row order wins.
        m.Itineraire_Depart[r - 1] = static_cast<int16_t>(b + 1);
        m.Itineraire_Arrivee[r - 1] = static_cast<int16_t>(a + 1);
      }
      if (m.Position_Aiguille[a][b] > m.Nb_Positions) m.Nb_Positions = m.Position_Aiguille[a][b];
    }
  }
}

void Calcule_Bouts(ModeleVoie& m, int16_t i, int16_t j) {
  if (i < 0 || i > 3 || j < 0 || j > 3) return;
  int16_t r = m.Itineraire[i][j];
  if (r < 1 || r > 4) return;
  ClassSegment& s = m.Segments[r - 1];
  float l = s.Segment_Taille();
  // An end already derived from an earlier pair is kept; a derived end lying exactly at (0, 0)
  // counts as not yet derived.
  if (m.Bout_Calcule_X[j] != 0 || m.Bout_Calcule_Z[j] != 0) return;
  Vecteur p = s.Point(l);
  // End 0 and fixed ends start from their given coordinates. Other ends chain from their derived
  // position, which Derive_Modele's pair order fills first: (0, 1) comes before (1, 2).
  if (Est_Vrai(m.Bout_Fixe[i]) || i == 0) {
    m.Bout_Calcule_X[j] = p.x + m.Bout_X[i];
    m.Bout_Calcule_Z[j] = p.z + m.Bout_Z[i];
    // The start end looks back along the segment.
    float rotation = s.Rotation();
    // The segment is turned by 180 only for the tangent and heading, then restored, so the segment
    // read from the file is unchanged.
    s.Rotation(rotation + 180);
    m.Bout_Direction[i] = s.Tangente(0);
    m.Bout_Cap[i] = s.Theta(0);
    s.Rotation(rotation);
  } else {
    m.Bout_Calcule_X[j] = p.x + m.Bout_Calcule_X[i];
    m.Bout_Calcule_Z[j] = p.z + m.Bout_Calcule_Z[i];
  }
  m.Bout_Direction[j] = s.Tangente(l);
  m.Bout_Cap[j] = s.Theta(l);
}

void Derive_Modele(ModeleVoie& m) {
  Calcule_Itineraires(m);
  // Pairs run (0,1), (0,2), (0,3), (1,2), (1,3), (2,3), and only where Itineraire[i][j] is set; a
  // route recorded only as [j][i] places no end.
  for (int16_t i = 0; i <= 2; ++i)
    for (int16_t j = static_cast<int16_t>(i + 1); j <= 3; ++j)
      if (m.Itineraire[i][j] != 0) Calcule_Bouts(m, i, j);
}

namespace {
// Made once with the program, not on first use: a look-up then needs no check of its
// making, which every walk over the placed pieces would pay once per piece.
const ModeleVoie type_vide;

ModeleVoie* type_index(int type) {
  if (type < 0 || static_cast<size_t>(type) >= Rails.Catalogue_Voies.size()) return nullptr;
  return &Rails.Catalogue_Voies[static_cast<size_t>(type)];
}
}  // namespace

void Calcule_Itineraires(int16_t type) {
  if (auto* m = type_index(type)) Calcule_Itineraires(*m);
}

void Calcule_Bouts(int16_t type, int16_t i, int16_t j) {
  if (auto* m = type_index(type)) Calcule_Bouts(*m, i, j);
}

Vecteur Position_Bout_Type(const ModeleVoie& m, int e) {
  if (e < 0 || e > 3) return {};
  if (Est_Vrai(m.Bout_Fixe[e])) return {m.Bout_X[e], 0, m.Bout_Z[e]};
  return {m.Bout_Calcule_X[e], 0, m.Bout_Calcule_Z[e]};
}

namespace {
int bout_de_route(const std::array<int16_t, 4>& bouts, int r) {
  if (r < 0 || r > 3) return -1;
  // The tables hold 1-based ends with 0 for none: 3 becomes end 2, and 0 or anything outside 1..4
  // becomes -1.
  const int b = bouts[static_cast<size_t>(r)];
  return b >= 1 && b <= 4 ? b - 1 : -1;
}
}  // namespace

int Bout_Depart(const ModeleVoie& m, int r) { return bout_de_route(m.Itineraire_Depart, r); }
int Bout_Arrivee(const ModeleVoie& m, int r) { return bout_de_route(m.Itineraire_Arrivee, r); }

Vecteur Point_Route(const ModeleVoie& m, int r, float d) {
  const int depart = Bout_Depart(m, r);
  if (depart < 0) return {};
  return Position_Bout_Type(m, depart) + m.Segments[static_cast<size_t>(r)].Point(d);
}

bool Bout_Existe(const ModeleVoie& m, int e) {
  if (e == 0) return true;
  Vecteur p = Position_Bout_Type(m, e);
  return p.x != 0 || p.z != 0;
}

const ModeleVoie& Modele_Voie(int type) {
  const ModeleVoie* m = type_index(type);
  return m ? *m : type_vide;
}
