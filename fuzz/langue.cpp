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
  return 0;
}
