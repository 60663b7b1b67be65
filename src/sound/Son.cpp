/*
 * Holds the one shared sound wrapper, created on first use and emptied by the program's reset.
 */
#include "sound/Son.h"

#include "base/Fichiers.h"
#include "base/Remise_A_Zero.h"

Etat_Son Son;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Son = {}; });
}  // namespace

ClassDirectSound& DSound() {
  if (!Son.DSound) Son.DSound = std::make_unique<ClassDirectSound>();
  return *Son.DSound;
}

Avis Cree_Son(std::intptr_t fenetre_principale) {
  Ecrit_Journal(0, "Creation DSound");
  DSound().MainForm(fenetre_principale, 2, 16);
  Avis avis;
  // The sound gets number 1 only if no sound was added before.
  DSound().Add(Fichier_Roule, &avis);
  return avis;
}

void Libere_Son() { Son.DSound.reset(); }
