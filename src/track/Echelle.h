// The scales a track catalogue may be drawn at: H0 (the program's own, and the scale
// of a catalogue that does not say), N, TT, Z and O. A scale gives its ratio and its
// gauge, the proportions its track is drawn with, and the clearances a layout of that
// scale keeps. The rolling stock and the scenery are H0 models, drawn at another scale
// reduced by Facteur_Modeles; everything the program measures in prototype terms
// (cameras, relief, catenary, the train's speed) follows the same factor.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Echelle : int16_t { H0, N, TT, Z, O };

// How a scale's track is drawn, in millimetres of the model. The track bed follows the
// sleepers' length (NEM 122); the rails are the height of the rail most sectional track
// of the scale has, their head at the gauge.
struct Voie_Echelle {
  float Longueur_Traverse;  // across the track
  float Hauteur_Rail;       // from the sleepers' top to the head's running surface
};

// The clearance above the rails' top (NEM 102, straight track, mm of the model): the
// height no fixed object may reach, without and with an overhead wire (the lowest
// wire; a bridge or a tunnel adds the catenary's own depth to it).
struct Gabarit_Echelle {
  float Hauteur;
  float Hauteur_Catenaire;
  float Demi_Largeur;  // at the height of a coach's body, from the track's centre
};

struct Donnees_Echelle {
  Echelle Code;
  const char* Nom;      // as the program writes it: "H0", "N", "TT", "Z", "O"
  const char* Nom_XTP;  // as XTrackCAD's files write it: "HO", "N"...
  int16_t Rapport;      // 87 for 1:87
  float Ecartement;     // mm between the rails' inner faces
  Voie_Echelle Voie;
  Gabarit_Echelle Gabarit;
};

inline constexpr std::array<Echelle, 5> Echelles = {Echelle::H0, Echelle::N, Echelle::TT, Echelle::Z,
                                                    Echelle::O};

const Donnees_Echelle& Donnees(Echelle e);

// The scale of a name, as the program or XTrackCAD writes it ("H0" or "HO", "N", "TT",
// "Z", "O"), whatever its letter case; none for another name.
std::optional<Echelle> Echelle_Nommee(std::string_view nom);
// "H0, N, TT, Z, O", for messages that list them.
std::string Noms_Echelles();

// The size of the scale's models beside H0's: 87 / ratio, exactly 1 for H0 (0.54375
// for N). The H0 rolling stock and scenery are drawn reduced by it, and every length
// the program sets in prototype terms (cameras, relief, catenary, speeds) is H0's
// times it.
float Facteur_Modeles(Echelle e);
// The track bed's proportion beside H0's: the sleepers' length over H0's, exactly 1
// for H0.
float Facteur_Voie(Echelle e);

// A length given for H0, at the scale: times Facteur_Modeles, unchanged in H0. The
// whole-number form rounds halves to even.
float A_L_Echelle(Echelle e, float h0);
int32_t A_L_Echelle_Entier(Echelle e, int32_t h0);
