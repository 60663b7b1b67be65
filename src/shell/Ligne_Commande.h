// What the command line asks of the start-up:
//   Vorbel [--language NAME] [--catalogue NAME] [LAYOUT.res]
// The two names answer the start-up dialog's pages (Driver_Repond); the layout is
// loaded once start-up has ended (Charge_Reseau_Demande).
#pragma once

#include <string>

struct Demande_Lancement {
  std::string Langue;     // a language file's name without ".txt"; empty when not given
  std::string Catalogue;  // a track catalogue's name without ".rail"
  std::string Reseau;     // a layout file
};
extern Demande_Lancement Lancement_Demande;
