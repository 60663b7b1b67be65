// The wagon catalogue (Base.wag), read as start-up reads it; the objects it names come
// from the shipped ones loaded once (Objets_Banc.h), others are loaded as start-up
// would.
#include "Banc.h"
#include "Objets_Banc.h"
#include "config/Catalogues.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc({"Base.wag"});
  Charge_Objets_Banc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Ecrit_Entree("Base.wag", donnees, taille);
  Avis avis;
  std::vector<ModeleWagon> wagons = Lit_Fichier_Wagons(avis);
  if (wagons.empty()) Echec_Banc("the wagon catalogue lost its empty entry");
  for (size_t i = 1; i < wagons.size(); ++i) {
    wagons[i].Mesh_Caisse = Objet_Banc(wagons[i].Fichier_Caisse);
    if (!wagons[i].Fichier_Bogie.empty()) wagons[i].Mesh_Bogie = Objet_Banc(wagons[i].Fichier_Bogie);
  }
  return 0;
}
