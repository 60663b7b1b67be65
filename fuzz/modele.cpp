// Model files, loaded through an object file whose slot names the model, as every
// model file of the program is.
#include "Banc.h"
#include "base/Texte_Fichier.h"
#include "engine/Fichier_Wall.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  Fichier_Wall f;
  f.Faces.push_back(FaceWall{});
  f.Elements[1].Fichier = ".\\Vorbel\\Essai\\Modele.x";
  f.Elements[1].Utilise = -1;
  const std::string e = Ecrit_Fichier_Wall(Chemin_Natif(".\\Vorbel\\Essai\\Modele.wall"), f);
  if (!e.empty()) Echec_Banc(e);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Ecrit_Entree("Essai/Modele.x", donnees, taille);
  std::string erreur;
  const auto mesh = Charge_Objet(".\\Vorbel\\Essai\\Modele.wall", erreur);
  Verifie_Maillage(*mesh);
  if (!erreur.empty() && mesh->GetFaceCount() != 0) Echec_Banc("a refused object still has faces");
  return 0;
}
