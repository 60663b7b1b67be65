// Localised texts: the language file's lines in one table, with the first text
// number of each known section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Controles.h"
#include "base/Interface.h"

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
  int16_t Index_Fenetres = 0;   // window texts the sections above do not hold
  int16_t Index_Messages = 0;   // the libraries' messages and standard buttons
  int16_t Index_Pieces = 0;     // the parts bar and the plan's navigation
  // Every section of the file in file order, with its texts: Debut to Fin - 1.
  struct Section_Lue {
    std::string Nom;
    int16_t Debut = 0, Fin = 0;
  };
  std::vector<Section_Lue> Sections;
};

extern Etat_Textes Langue;

// Text n of the table; a number outside the table gives the empty text.
const std::string& Textes(int n);

// The number of texts the loaded language's section holds, 0 when the file lacks it
// (a name that occurs twice: the later section, as for the indexes above).
int Nombre_Textes_Section(const std::string& nom);

// The texts of the windows that the other sections do not hold, by their place in the
// section FENETRES.
enum Texte_De_Fenetre {
  Fenetre_Fil_De_Fer,               // the Edit menu's wireframe entry
  Fenetre_Choix_Element,            // the camera element lists of the tool bar, while empty
  Fenetre_Slogan,                   // the splash's second maker line
  Fenetre_Version,                  // the splash's and the About box's version line, before the number
  Fenetre_OK,                       // the About box's button, and the printer setup's
  Fenetre_Filtre_Reseaux,           // the file dialogs' name of layout files
  Fenetre_Filtre_Images,            // and of pictures
  Fenetre_Code_Langue,              // the language's code ("de"), for the system's own dialogs
  Fenetre_Driver_Peripherique,      // the start-up dialog's device page: what the list is for
  Fenetre_Driver_Catalogue,         // and its catalogue page
  Fenetre_Driver_Sans_Catalogue,    // the catalogue page when the data folder has none
  Fenetre_Bulle_Edition,            // tool tips of the tool bar: the editing mode button,
  Fenetre_Bulle_Visu,               // the viewing mode button,
  Fenetre_Bulle_Vitesse,            // the speed slider and its value,
  Fenetre_Bulle_Recul,              // the camera distance slider,
  Fenetre_Bulle_Element_Vue,        // the element list of the camera,
  Fenetre_Bulle_Element_Poursuite,  // and the chasing camera's element list
  Fenetre_Nombre
};
// Text k of the window texts, or `defaut` when the language has none.
std::string Texte_Fenetre(Texte_De_Fenetre k, const char* defaut);

// The same count for any table of texts.
int Nombre_Textes_Section(const Etat_Textes& t, const std::string& nom);

// Loads a language file into Langue and hands its section MESSAGES to the libraries'
// messages (base/Messages.h). Where the file lacks a text of the sections of our own
// (COMMANDES to MESSAGES: files older than them, or cut short), the English file of
// the same folder gives it. The shell applies the main window's captions
// (Legendes_Langue, shell/Dialogue_Driver.h). When the file cannot be read, the
// message that names it, and Langue stays as it was.
Avis Charge_Langue(const std::string& fichier);

// The rules of the file on its own, without applying anything (used by tests and by
// the check of the shipped language files).
void Lit_Langue(const std::vector<std::string>& lignes, Etat_Textes& t);

// Reads a language file without applying it and without asking to retry; false when
// it cannot be read.
bool Lit_Fichier_Langue(const std::string& fichier, Etat_Textes& t);

// Why a read language file cannot serve, "" when it can: the 22 menu texts come
// before the first window section, and each of the seven window sections is there
// with every text the windows take from it. The sections of our own may be missing
// (Complete_Langue fills them in).
std::string Defaut_Langue(const Etat_Textes& t);

// Gives each section of our own of t the texts it lacks from `secours`; a section
// that comes short is copied whole to the end of the table, where its index then
// points.
void Complete_Langue(Etat_Textes& t, const Etat_Textes& secours);

// The main window controls that take texts 1 to 22, in text order (none where a text
// is read but not shown).
extern const Nom_Controle* const Controles_Menus[22];

// The texts the program uses in each section: a section's texts run from its index to
// its index plus the count minus 1.
struct Section_Langue {
  const char* Nom;
  int16_t Etat_Textes::*Index;
  int Nombre;
};
extern const Section_Langue Sections_Langue[13];
