#include "sound/Son.h"

#include "base/Fichiers.h"

Etat_Son Son;

ClassDirectSound& DSound() {
  if (!Son.DSound) Son.DSound = std::make_unique<ClassDirectSound>();
  return *Son.DSound;
}

void Cree_Son(std::intptr_t fenetre_principale) {
  Ecrit_Journal(0, "Creation DSound");
  DSound().MainForm(fenetre_principale, 2, 16);
  DSound().Add(Fichier_Roule);
}

void Libere_Son() { Son.DSound.reset(); }
