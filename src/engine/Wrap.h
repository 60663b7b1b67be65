// Wraps: texture coordinates computed from positions.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Maths.h"
#include "engine/Moteur_Fwd.h"

enum Type_Wrap : int32_t {
  Wrap_Flat = 0,
  Wrap_Cylinder = 1,
  Wrap_Sphere = 2,
  Wrap_Chrome = 3,
  Wrap_Sheet = 4,
  Wrap_Box = 5
};

class Wrap {
 public:
  // direction and up give the wrap's z and y axes (x = up x direction); (ou, ov) is
  // the texture origin and (su, sv) the scale:
  //  flat, sheet: u = su x - ou, v = sv y - ov;
  //  cylinder: u = su a / 2 pi - ou, v = sv z - ov, a the angle about the z axis from y;
  //  sphere: u as cylinder, v = sv b / pi - ov, b the angle from the z axis;
  //  chrome: as the sphere, taken on the face normals instead of the positions;
  //  box: each face takes the two axes across its normal's largest wrap component
  //       (across z: x and y; across x: z and y; across y: x and z), then as flat.
  Wrap(int32_t type, Vecteur origine, Vecteur direction, Vecteur haut, float ou, float ov, float su,
       float sv);
  void Apply(MeshBuilder& b) const;
  int32_t Type() const { return type_; }

 private:
  int32_t type_;
  Vecteur o_, x_, y_, z_;
  float ou_, ov_, su_, sv_;
};
