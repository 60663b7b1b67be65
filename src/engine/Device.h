// Devices: the drawing area with its quality, and the renderer behind it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Image_BMP.h"
#include "engine/Maths.h"
#include "engine/Moteur_Fwd.h"

enum Qualite_Device : int32_t { Qualite_Solide = 137, Qualite_Fil_De_Fer = 73 };

class Device {
 public:
  Device(int32_t largeur, int32_t hauteur, std::unique_ptr<Rendu_Device> rendu = nullptr);
  ~Device();
  int32_t GetWidth() const { return largeur_; }
  int32_t GetHeight() const { return hauteur_; }
  // The renderer reads the quality (137 solid, 73 wireframe: fill bits 0xC0 of the
  // quality: 0x80 solid, 0x40 wireframe) and the render mode (1 blended transparency,
  // 2 sorted transparency).
  void SetQuality(int32_t q) { qualite_ = q; }
  int32_t GetQuality() const { return qualite_; }
  bool Fil_De_Fer() const { return (qualite_ & 0xC0) == 0x40; }
  void SetRenderMode(int32_t m) { mode_rendu_ = m; }
  int32_t GetRenderMode() const { return mode_rendu_; }
  // Settings the context makes for palette displays, which OpenGL has no use for: the
  // shades of a colour ramp, dithering and the texture filtering quality (textures are
  // always drawn nearest-pixel, in true colour). Accepted and ignored.
  void SetShades(int32_t) {}
  void SetDither(bool) {}
  void SetTextureQuality(int32_t) {}
  // Finishes the picture drawn since the last clear.
  void Update();
  Rendu_Device* Rendu() const { return rendu_.get(); }

 private:
  int32_t largeur_, hauteur_;
  int32_t qualite_ = Qualite_Solide, mode_rendu_ = 0;
  std::unique_ptr<Rendu_Device> rendu_;
};

// The drawing side of a device, provided by a renderer (engine/gl).
class Rendu_Device {
 public:
  virtual ~Rendu_Device() = default;
  virtual void Clear(const Viewport& v, const Frame& scene, int32_t drapeaux) = 0;
  virtual void Render(const Viewport& v, const Frame& scene) = 0;
  virtual void Update(const Device& d) = 0;
  // Shows the finished picture in the drawing surface (the off-screen mode's present).
  virtual void Present() = 0;
  // The pixels of the last finished picture, row 0 at the top.
  virtual Image_ARGB Lit_Pixels() = 0;
};
