// The decor catalogue (Base.deco), loaded as start-up does with the objects it names.
#include "Banc.h"
#include "config/Catalogues.h"
#include "scene/Catalogues_3D.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc({"Base.deco"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Ecrit_Entree("Base.deco", donnees, taille);
  Catalogues = Etat_Catalogues{};
  Charge_Decors();
  Libere_Catalogues();
  return 0;
}
