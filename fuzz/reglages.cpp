// The settings file (Zazov.ini), read as start-up does and written back as shut-down
// does after a change.
#include "config/Reglages.h"

#include "Banc.h"
#include "base/Etat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc({"Zazov.ini"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Ecrit_Entree("Zazov.ini", donnees, taille);
  App = Etat_Application{};
  Charge_Ini();
  Sauve_Ini();
  return 0;
}
