// Bitmaps, loaded as start-up loads the grass texture (and the object loader the
// textures of an object).
#include "Banc.h"
#include "engine/ClassDirectX.h"
#include "engine/Moteur.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string nom = Ecrit_Entree("Essai/Verdure.bmp", donnees, taille);
  try {
    auto t = DirectX_Partage().Load_Texture(nom);
    const Image_ARGB& im = t->Image();
    if (im.Vide() || im.Pixels.size() != size_t(im.Largeur) * size_t(im.Hauteur))
      Echec_Banc("a bitmap loaded without its pixels");
  } catch (const Erreur_Moteur&) {
  }
  return 0;
}
