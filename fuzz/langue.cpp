// Language files (Vorbel\Local\*.txt), loaded as the start-up choice of a language
// does.
#include "Banc.h"
#include "config/Textes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string nom = Ecrit_Entree("Essai/Langue.txt", donnees, taille);
  Langue = Etat_Textes{};
  Charge_Langue(nom);
  // Whether the start-up dialog offers it, and the texts it lacks taken from another
  // file both ways: the input as the English file of a short one, and the reverse.
  static_cast<void>(Defaut_Langue(Langue));
  Etat_Textes court;
  Lit_Langue({"[MENUS]", "m", "[COMMANDES]", "c", "[FENETRES]"}, court);
  Complete_Langue(court, Langue);
  Complete_Langue(Langue, court);
  static_cast<void>(Defaut_Langue(Langue));
  return 0;
}
