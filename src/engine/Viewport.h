// Viewports: a view of the scene through a camera frame, with projection and
// picking.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Maths.h"
#include "engine/Moteur_Fwd.h"

enum Projection : int32_t { Projection_Perspective = 0, Projection_Orthographic = 1 };

struct Resultat_Pick {
  std::shared_ptr<Visual> visuel;
  // The frames from the scene root down to the frame that holds the visual (last).
  std::vector<std::shared_ptr<Frame>> frames;
  int32_t face = -1;
  Vecteur position;      // world point hit
  float profondeur = 0;  // distance along the camera's z axis
};

// A view of the scene through a camera frame on a device area of w x h pixels.
//
// The field F is the half-extent of the view at the front plane. With uniform
// scaling (the default) F applies to the smaller side of the area and the larger
// side shows proportionally more, so a square picture fits whatever the window's
// shape (a plan camera of field F shows at least -F..F both ways); without it F
// applies to both sides and the picture is stretched. Screen x runs right and y down
// in pixels from the area's top-left corner; Transform gives (x, y, z, w) to divide
// by w, z being the depth, 0 at the front plane and 1 at the back plane.
class Viewport {
 public:
  Viewport(std::shared_ptr<Device> device, std::shared_ptr<Frame> camera, int32_t x, int32_t y,
           int32_t largeur, int32_t hauteur);
  void SetFront(float v) { front_ = v; }
  void SetBack(float v) { back_ = v; }
  void SetField(float v) { field_ = v; }
  void SetProjection(int32_t p) { projection_ = p; }
  void SetUniformScaling(bool u) { uniforme_ = u; }
  float GetFront() const { return front_; }
  float GetBack() const { return back_; }
  float GetField() const { return field_; }
  int32_t GetProjection() const { return projection_; }
  int32_t GetX() const { return x_; }
  int32_t GetY() const { return y_; }
  int32_t GetWidth() const { return largeur_; }
  int32_t GetHeight() const { return hauteur_; }
  const std::shared_ptr<Frame>& GetCamera() const { return camera_; }
  const std::shared_ptr<Device>& GetDevice() const { return device_; }

  // Half-extents of the view at the front plane, horizontally and vertically.
  void Demi_Champ(float& demi_largeur, float& demi_hauteur) const;
  // World to camera axes.
  Matrice Vue() const;

  void Clear(int32_t drapeaux = 7);
  void Render(const Frame& scene);
  std::array<float, 4> Transform(Vecteur monde) const;
  Vecteur InverseTransform(std::array<float, 4> ecran) const;
  // Faces under pixel (x, y), nearest first; faces are hit only from their visible
  // side and between the front and back planes.
  std::vector<Resultat_Pick> Pick(float x, float y) const;

 private:
  std::shared_ptr<Device> device_;
  std::shared_ptr<Frame> camera_;
  int32_t x_, y_, largeur_, hauteur_;
  float front_ = 1, back_ = 100, field_ = 0.5f;
  int32_t projection_ = Projection_Perspective;
  bool uniforme_ = true;
};
