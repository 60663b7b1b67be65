// Textures: a picture the faces of a mesh may show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Image_BMP.h"
#include "engine/Maths.h"

class Texture {
 public:
  explicit Texture(Image_ARGB image) : image_(std::move(image)) {}
  const Image_ARGB& Image() const { return image_; }
  void SetImage(Image_ARGB image);
  // Decal transparency: pixels of the transparent colour are not drawn.
  void SetDecalTransparency(bool actif);
  bool GetDecalTransparency() const { return decal_; }
  void SetDecalTransparentColor(uint32_t couleur);  // compared on red, green, blue
  uint32_t GetDecalTransparentColor() const { return couleur_transparente_; }
  // Changes with every change of the picture or its transparency (for caches).
  uint64_t Revision() const { return revision_; }
  uint64_t Id() const { return id_; }

 private:
  Image_ARGB image_;
  bool decal_ = false;
  uint32_t couleur_transparente_ = 0;  // black
  uint64_t revision_ = 1;
  uint64_t id_ = Nouvel_Id();
  static uint64_t Nouvel_Id();
};
