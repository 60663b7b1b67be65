// Lights.
#pragma once

#include <cstdint>

#include "engine/Maths.h"

enum Type_Light : int32_t {
  Light_Ambient = 0,
  Light_Point = 1,
  Light_Spot = 2,
  Light_Directional = 3,
  Light_ParallelPoint = 4
};

class Light {
 public:
  Light(int32_t type, float r, float g, float b) : type_(type), r_(r), g_(g), b_(b) {}
  int32_t GetType() const { return type_; }
  void SetColorRGB(float r, float g, float b) { r_ = r, g_ = g, b_ = b; }
  std::array<float, 3> GetColor() const { return {r_, g_, b_}; }

 private:
  int32_t type_;
  float r_, g_, b_;
};
