// Layout files (*.res), read as File > Open reads them against the shipped track, wagon
// and decor catalogues (loaded once), then placed as opening places them and written
// out again as Save would. The scene's frames and meshes, which opening builds from
// the catalogues' meshes, are left out: they hold nothing of the file but the types
// and places the placement has already gone through.
#include "Banc.h"
#include "base/Fichiers.h"
#include "config/Catalogues.h"
#include "editor/Menu_Fichier.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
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
  Lecteur_Texte l;
  Etat_Reseau nouveau;
  if (!l.Ouvre(Chemin_Natif(nom))) Echec_Banc("cannot open " + nom);
  if (!Lit_Reseau(l, nouveau)) return 0;
  nouveau.Nom_Reseau = nom;
  Reseau = std::move(nouveau);
  for (const Jonction& j : Calcule_Reseau()) Texte_Jonction(j);
  Cadre_Plan_Reseau();
  References_Inconnues(Reseau);
  Texte_Reseau(Reseau);
  return 0;
}
