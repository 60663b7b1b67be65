// The wagon and decor catalogues (Base.wag, Base.deco): the rolling-stock types a
// train is composed of and the scenery types that can be placed. Layout files name
// entries by their Code. Entry 0 of each catalogue stands for no type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Interface.h"
#include "base/Texte_Fichier.h"
#include "base/Vecteur.h"
#include "engine/Moteur_Fwd.h"

struct ModeleWagon {
  std::string Nom;
  std::string Code;
  std::string Fichier_Caisse;
  std::string Fichier_Bogie;  // empty: no bogie mesh
  float Empattement_A = 0;    // front bogie axle distance; 0: a single front axle
  float Empattement_B = 0;    // the same for the rear
  float Entraxe = 0;          // front running gear to rear running gear
  float Longueur_Wagon = 0;   // coupler end to coupler end
  int16_t Moteur = 0;
  int16_t Electrique = 0;
  float Vue_X = 0, Vue_Y = 0, Vue_Z = 0;  // on-board camera, in the body's axes
  std::shared_ptr<MeshBuilder> Mesh_Caisse;
  std::shared_ptr<MeshBuilder> Mesh_Bogie;
};

struct ModeleDecor {
  std::string Nom;
  std::string Code;
  std::string Fichier_Objet;
  float Vue_X = 0, Vue_Y = 0, Vue_Z = 0;
  std::shared_ptr<MeshBuilder> Mesh_Objet;
  // Bounding box of the mesh in layout units (the mesh's own box times 100), kept
  // beside it so that placement reads it without the scene layer.
  Vecteur Boite_Min, Boite_Max;
  int16_t Nombre = 0;  // placed decors of this type, counted by the inventory
};

struct Etat_Catalogues {
  std::vector<ModeleWagon> Catalogue_Wagons = std::vector<ModeleWagon>(1);
  std::vector<ModeleDecor> Catalogue_Decors = std::vector<ModeleDecor>(1);
};

extern Etat_Catalogues Catalogues;

inline constexpr const char* Fichier_Wagons = ".\\Vorbel\\Base.wag";
inline constexpr const char* Fichier_Decors = ".\\Vorbel\\Base.deco";

// The texts and numbers of the files, without loading any mesh. Each fills entries 0
// to the count read (entry 0 empty) and returns false on the first problem, which
// the reader keeps: a file that ends early, an item that is not a number, a count
// that is negative or above 32767.
bool Lit_Wagons(Lecteur_Texte& lecteur, std::vector<ModeleWagon>& wagons);
bool Lit_Decors(Lecteur_Texte& lecteur, std::vector<ModeleDecor>& decors);

// Base.wag and Base.deco read without meshes. For a missing file, `avis` gets the
// message naming it and the list holds entry 0 alone; for a damaged file, the message
// naming the file and its first problem, and the types read whole before it are kept.
std::vector<ModeleWagon> Lit_Fichier_Wagons(Avis& avis);
std::vector<ModeleDecor> Lit_Fichier_Decors(Avis& avis);

// The wagon type of an index, or the empty entry for an index outside the catalogue.
const ModeleWagon& Modele_Wagon(int type);
const ModeleDecor& Modele_Decor(int type);
