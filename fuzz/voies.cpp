// Track catalogues (*.rail), read as start-up reads the chosen one, followed by the
// meshes and plan pictures of every piece type.
#include "Banc.h"
#include "engine/Moteur.h"
#include "scene/Objets_Fixes.h"
#include "scene/Voies_3D.h"
#include "track/Catalogue_Voies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  // The sleepers and the buffer stop, loaded by start-up before the catalogue.
  Objets_Voie objets = Lit_Objets_Voie();
  Objets_Fixes.Traverses = objets.Traverses;
  Objets_Fixes.Mesh_Heurtoir = objets.Heurtoir;
  if (UI_Banc().messages) Echec_Banc("the shipped sleepers do not load: " + UI_Banc().dernier);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string nom = Ecrit_Entree("Essai/Voies.rail", donnees, taille);
  Rails = Etat_Rails{};
  if (Charge_Rail(nom).Vide()) {
    Construit_Voies();
    for (const auto& m : Rails.Catalogue_Voies)
      for (const auto& mesh : m.Mesh_Voie)
        if (mesh) Verifie_Maillage(*mesh);
  }
  Libere_Voies();
  return 0;
}
