// ClassWagon: the turning preview of one wagon type in the train composition window.
// It owns a rendering context of its own (its own scene, camera, device and viewport)
// and assembles the type as the running train does, in small: the body's origin is
// the centre of the front running gear, the rear running gear lies Entraxe behind it
// along -z, the wheel sets and the bogies stand on their axles, and the couplers half
// the overhang beyond the outermost axles. Each refresh draws one picture and turns
// the camera a sixteenth of a half turn about the body.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Interface.h"
#include "engine/ClassDirectX.h"

class Surface_Dessin;

class ClassWagon {
 public:
  // The eight frames, without parent: four wheel sets (front first, front second, rear
  // first, rear second) across the track, carrying the wheel; two couplers (front,
  // rear), carrying the coupling; two bogies (front, rear), empty between refreshes.
  ClassWagon();
  ~ClassWagon();
  ClassWagon(const ClassWagon&) = delete;
  ClassWagon& operator=(const ClassWagon&) = delete;

  // Binds the context to the drawing area, at its size in pixels: dark blue
  // background, a very narrow field that sees from 0.01 to 100 scene units.
  void Charge(Surface_Dessin* Zone, int16_t largeur, int16_t hauteur);
  // Draws wagon type n (below 1 or outside the catalogue: the background only), then
  // turns the camera by one step. The messages of the drawing's failures.
  std::vector<Avis> Rafraichir(int16_t n);

  // The steps of a refresh. Monte puts type n together in the scene and gives the
  // box of its body (all zero when nothing is shown); Place_Camera looks at the box's
  // centre from 1.25 times its largest side, turned by the current angle; Demonte takes
  // everything off again.
  Boite Monte(int16_t n);
  void Place_Camera(const Boite& box);
  void Demonte(int16_t n);

  ClassDirectX& DirectX() { return dx_; }

  std::array<std::shared_ptr<Frame>, 4> Roues_Apercu;
  std::array<std::shared_ptr<Frame>, 2> Atteles_Apercu;
  std::array<std::shared_ptr<Frame>, 2> Bogies_Apercu;
  float Angle_Apercu = 0;

 private:
  ClassDirectX dx_;
};
