// The decor catalogue (Base.deco), read as start-up reads it; the objects it names come
// from the shipped ones loaded once (Objets_Banc.h), others are loaded as start-up
// would, and each type takes its object's box as start-up does.
#include "Banc.h"
#include "Objets_Banc.h"
#include "config/Catalogues.h"
#include "engine/Moteur.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc({"Base.deco"});
  Charge_Objets_Banc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Ecrit_Entree("Base.deco", donnees, taille);
  Avis avis;
  std::vector<ModeleDecor> decors = Lit_Fichier_Decors(avis);
  if (decors.empty()) Echec_Banc("the decor catalogue lost its empty entry");
  for (size_t i = 1; i < decors.size(); ++i) {
    ModeleDecor& d = decors[i];
    d.Mesh_Objet = Objet_Banc(d.Fichier_Objet);
    const Boite box = d.Mesh_Objet->GetBox();
    d.Boite_Min = box.min;
    d.Boite_Max = box.max;
  }
  return 0;
}
