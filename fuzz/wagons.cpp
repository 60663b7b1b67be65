// The wagon catalogue (Base.wag), loaded as start-up does with the objects it names.
#include "Banc.h"
#include "config/Catalogues.h"
#include "scene/Catalogues_3D.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc({"Base.wag"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Ecrit_Entree("Base.wag", donnees, taille);
  Catalogues = Etat_Catalogues{};
  Charge_Wagons();
  Libere_Catalogues();
  return 0;
}
