// Localised texts: the language file's lines in one table, with the first text
// number of each known section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Etat_Textes {
  std::vector<std::string> Lignes{std::string()};  // entry 0 is always the empty text
  int16_t Index_Principale = 0;
  int16_t Index_Vue = 0;
  int16_t Index_Edition = 0;
  int16_t Index_Saisie_Train = 0;
  int16_t Index_Inventaire = 0;
  int16_t Index_A_Propos = 0;
  int16_t Index_Driver = 0;
  int16_t Index_Commandes = 0;  // the editing commands' names as undo steps
  int16_t Index_Import = 0;     // the import of track makers' libraries
  int16_t Index_Plan = 0;       // the plan's printing and the exports
};

extern Etat_Textes Langue;

// Text n of the table; a number outside the table gives the empty text.
const std::string& Textes(int n);

// Loads a language file into Langue. The shell applies the main window's captions
// (Legendes_Langue, shell/Dialogue_Driver.h).
void Charge_Langue(const std::string& fichier);

// The rules of the file on its own, without applying anything (used by tests and by
// the check of the shipped language files).
void Lit_Langue(const std::vector<std::string>& lignes, Etat_Textes& t);

// The main window controls that take texts 1 to 22, in text order ("" where a text
// is read but not shown).
extern const char* const Controles_Menus[22];

// The texts the program uses in each section: a section's texts run from its index to
// its index plus the count minus 1.
struct Section_Langue {
  const char* Nom;
  int16_t Etat_Textes::*Index;
  int Nombre;
};
extern const Section_Langue Sections_Langue[10];
