// The track catalogue: the piece types of a *.rail file, with up to four ends (0..3)
// and four routes (1..4), their route and switch tables, and the end geometry derived
// from the routes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Interface.h"
#include "base/Texte_Fichier.h"
#include "base/Vecteur.h"
#include "engine/Moteur_Fwd.h"
#include "track/Echelle.h"
#include "track/Segment.h"

class ClassTunnel;

struct ModeleVoie {
  // Read from the file.
  std::string Reference;
  std::string Libelle;
  std::array<ClassSegment, 4> Segments;  // per route - 1
  std::array<int16_t, 4> Heurtoir{};     // per end: a buffer stop closes it
  std::array<int16_t, 4> Bout_Interne{};
  std::array<int16_t, 4> Bout_Fixe{};
  std::array<float, 4> Bout_X{}, Bout_Z{};
  int16_t Itineraire[4][4]{};         // route joining two ends, 0 none
  int16_t Position_Aiguille[4][4]{};  // switch position needed, 0 always passable
  std::array<int16_t, 4> Mat_Itineraire{};
  std::array<float, 4> Mat_Distance{};
  std::array<int16_t, 4> Mat_Rotation{};

  // Derived.
  std::array<float, 4> Bout_Calcule_X{}, Bout_Calcule_Z{};
  // 1-based ends, 0 none; read them as ends through Bout_Depart and Bout_Arrivee.
  std::array<int16_t, 4> Itineraire_Depart{}, Itineraire_Arrivee{};
  std::array<Vecteur, 4> Bout_Direction{};
  std::array<float, 4> Bout_Cap{};
  int16_t Nb_Positions = 0;

  // Working fields.
  int16_t Compte = 0;
  std::array<std::shared_ptr<MeshBuilder>, 3> Mesh_Voie;
  std::array<std::shared_ptr<Texture>, 3> Texture_Voie;
};

struct Etat_Rails {
  std::vector<ModeleVoie> Catalogue_Voies = std::vector<ModeleVoie>(1);
  std::vector<std::shared_ptr<ClassTunnel>> Tunnels_Voies = std::vector<std::shared_ptr<ClassTunnel>>(1);
  // The scale the catalogue's track is cut for (its file's line "Echelle,N"; H0 for a
  // file without it), which the whole program's models and measures follow.
  Echelle Echelle_Voies = Echelle::H0;
};

extern Etat_Rails Rails;

// Reads the catalogue file and derives the end geometry of every type. For a missing
// file, the message naming it; for a damaged one, the message naming the file and its
// first problem; the catalogue in memory then stays as it was.
Avis Charge_Rail(const std::string& chemin);
// Reads a track catalogue file without keeping it: the message that Charge_Rail would
// give a damaged file, or none when the catalogue reads.
Avis Controle_Rail(const std::string& chemin);

// The file's rules on their own: reads every type into `types` (slot 0 empty) and
// derives them, then the scale of the line that may follow the types, "Echelle,NAME"
// (a name of Echelle_Nommee; H0 without the line, and whatever else follows the types
// is left unread). False on the first problem, which the reader keeps: an unknown
// scale among them.
bool Lit_Rail(Lecteur_Texte& lecteur, std::vector<ModeleVoie>& types, Echelle* echelle = nullptr);

// The catalogue's scale, and the size of its models beside H0's (Facteur_Modeles).
inline Echelle Echelle_Catalogue() { return Rails.Echelle_Voies; }
inline float Facteur_Catalogue() { return Facteur_Modeles(Rails.Echelle_Voies); }
// A length given for H0, at the catalogue's scale (A_L_Echelle).
inline float A_L_Echelle(float h0) { return A_L_Echelle(Rails.Echelle_Voies, h0); }

// Route tables and switch count of one type; clears its derived end positions.
void Calcule_Itineraires(ModeleVoie& m);
void Calcule_Itineraires(int16_t type);
// Position of end j from end i along the route joining them (i < j), and the outward
// directions and headings of both ends.
void Calcule_Bouts(ModeleVoie& m, int16_t i, int16_t j);
void Calcule_Bouts(int16_t type, int16_t i, int16_t j);
// The whole derivation of one type: routes, then every pair i < j that has a route.
void Derive_Modele(ModeleVoie& m);

// Position of an end in piece coordinates: the given one when Bout_Fixe is set, else
// the derived one.
Vecteur Position_Bout_Type(const ModeleVoie& m, int e);
// An end other than 0 whose position is (0, 0) does not exist.
bool Bout_Existe(const ModeleVoie& m, int e);

// The ends of route r (0 to 3) in the numbering of the ends everywhere but in travel's
// routines (the links' numbering, 0 to 3): where the route starts (distance 0) and
// where it finishes. -1 when the type has no route r.
int Bout_Depart(const ModeleVoie& m, int r);
int Bout_Arrivee(const ModeleVoie& m, int r);
// The point at distance d along route r (0 to 3), in piece coordinates: the route's
// segment starts at its start end.
Vecteur Point_Route(const ModeleVoie& m, int r, float d);

// The type of that index, or an empty type (no routes, no ends) for an index outside
// the catalogue.
const ModeleVoie& Modele_Voie(int type);
