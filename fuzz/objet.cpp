// Object files (*.wall), loaded as start-up loads the fixed objects: the bitmaps and
// model files they name are looked for in the shipped data folder.
#include "Banc.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string nom = Ecrit_Entree("Essai/Objet.wall", donnees, taille);
  std::string erreur;
  const auto mesh = Charge_Objet(nom, erreur);
  Verifie_Maillage(*mesh);
  if (!erreur.empty() && mesh->GetFaceCount() != 0) Echec_Banc("a refused object still has faces");
  return 0;
}
