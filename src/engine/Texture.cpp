/*
 * Setters bump the revision (the decal ones only when the value actually changes) so caches can
 * tell when to rebuild. Ids come from one atomic counter starting at 1.
 */
#include "engine/Texture.h"

#include <atomic>

uint64_t Texture::Nouvel_Id() {
  static std::atomic<uint64_t> compteur{1};
  return compteur++;
}

void Texture::SetImage(Image_ARGB image) {
  image_ = std::move(image);
  ++revision_;
}
void Texture::SetDecalTransparency(bool actif) {
  if (decal_ != actif) ++revision_;
  decal_ = actif;
}
void Texture::SetDecalTransparentColor(uint32_t couleur) {
  if (couleur_transparente_ != couleur) ++revision_;
  couleur_transparente_ = couleur;
}
