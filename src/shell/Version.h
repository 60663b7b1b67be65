// The program's name and version (the numbers come from base/Version.h), and the maker's lines of the splash
// and About box.
#pragma once

#include <string>

#include "base/Version.h"

inline constexpr const char* Titre_Programme = "Vorbel";

// "0.2.2"
std::string Version_Texte();
// "Version 0.2.2": the line of the splash and of the About box.
std::string Texte_Version_Produit();

// The maker: two name lines (splash), the address lines and the telephone number
// (About box), a number of the range kept for fiction.
inline constexpr const char* Editeur_Lignes[2] = {"Atelier Vorbel", "Trains miniatures en 3D"};
inline constexpr const char* Editeur_Adresse[3] = {"Atelier Vorbel", "14, rue des Aiguillages",
                                                   "67000 Strasbourg"};
inline constexpr const char* Editeur_Telephone = "03 53 01 42 42";
