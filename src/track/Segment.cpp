/*
 * Recomputes straightness and the signed length each time the radius, length or angle is set;
 * Point, Tangente and Theta read that cached state, so setting Rotation needs no recompute.
 */
#include "track/Segment.h"

#include <cmath>

#include "base/Regles.h"

ClassSegment::ClassSegment() : facteur_(static_cast<float>(std::atan(1.0) / 45.0)) {}

void ClassSegment::met_a_jour() {
  // A zero radius or a zero angle makes a straight whose length is longueur_.
  if (rayon_ == 0 || angle_ == 0) {
    droit_ = VRAI;
    taille_signee_ = longueur_;
  } else {
    // Signed arc length, for example angle 30 and radius 360: 30 × 360 × π/180 ≈ 188.5 mm.
    taille_signee_ = angle_ * rayon_ * facteur_;
    droit_ = FAUX;
  }
}

float ClassSegment::Segment_Taille() const { return std::fabs(taille_signee_); }

float ClassSegment::arc_radians(float d) const {
  // Guards the division for a segment of no length.
  if (taille_signee_ == 0) return 0;
  return facteur_ * angle_ * d / taille_signee_;
}

Vecteur ClassSegment::Point(float d) const {
  Vecteur v;
  if (Est_Vrai(droit_)) {
    v = {d, 0, 0};
  } else {
    float c = arc_radians(d);
    v = {rayon_ * std::sin(c), 0, rayon_ * (std::cos(c) - 1)};
  }
  return Tourne_Vertical(v, facteur_ * rotation_);
}

Vecteur ClassSegment::Tangente(float d) const {
  Vecteur v;
  if (Est_Vrai(droit_)) {
    v = {1, 0, 0};
  } else {
    float c = arc_radians(d);
    if (angle_ >= 0)
      v = {std::cos(c), 0, -std::sin(c)};
    else
      v = {-std::cos(c), 0, std::sin(c)};
  }
  return Tourne_Vertical(v, facteur_ * rotation_);
}

float ClassSegment::Theta(float d) const {
  float a = 0;
  if (!Est_Vrai(droit_) && taille_signee_ != 0) a = angle_ * d / taille_signee_;
  float t = a + rotation_;
  if (t > 360) t -= 360;
  return t;
}
