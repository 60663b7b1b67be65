// Layout files (*.res), opened as File > Open does, against the shipped track, wagon
// and decor catalogues; a layout that loads is written out again as Save would.
#include "Banc.h"
#include "config/Catalogues.h"
#include "editor/Menu_Fichier.h"
#include "layout/Fichier_Reseau.h"
#include "scene/Catalogues_3D.h"
#include "track/Catalogue_Voies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  if (const Avis a = Charge_Rail(".\\Vorbel\\Voie H0.rail"); !a.Vide()) Echec_Banc(a.Texte);
  Charge_Wagons();
  Charge_Decors();
  if (UI_Banc().messages) Echec_Banc("the shipped catalogues do not load: " + UI_Banc().dernier);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string nom = Ecrit_Entree("Essai/Reseau.res", donnees, taille);
  if (Reseau_Charge(nom)) Texte_Reseau(Reseau);
  return 0;
}
