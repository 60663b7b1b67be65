// One route through a track piece: a straight line or a circular arc starting at the
// route's start end with the heading Rotation. Answers its length and, for a distance
// travelled from its start, the point reached, the direction and the heading there.
// Every value is a single; coordinates are in the piece's own ground plane (y = 0).
#pragma once

#include <cstdint>

#include "base/Vecteur.h"

class ClassSegment {
 public:
  ClassSegment();

  // Setting Rayon, Longueur or Angle recomputes the segment; Rotation is only stored.
  float Rayon() const { return rayon_; }
  void Rayon(float v) {
    rayon_ = v;
    met_a_jour();
  }
  float Longueur() const { return longueur_; }
  void Longueur(float v) {
    longueur_ = v;
    met_a_jour();
  }
  float Angle() const { return angle_; }
  void Angle(float v) {
    angle_ = v;
    met_a_jour();
  }
  float Rotation() const { return rotation_; }
  void Rotation(float v) { rotation_ = v; }

  // Length of the route: distances along it run from 0 to Segment_Taille.
  float Segment_Taille() const;
  // -1 for a straight segment, 0 for an arc.
  int16_t Segment_Droit() const { return droit_; }
  // Point at a distance from the start, relative to the start, turned by Rotation.
  Vecteur Point(float position) const;
  // Unit direction at a distance, turned by Rotation; backwards when Angle < 0.
  Vecteur Tangente(float position) const;
  // Heading in degrees at a distance (Rotation added, less 360 once when above 360).
  float Theta(float position) const;

 private:
  void met_a_jour();
  float arc_radians(float position) const;

  float longueur_ = 0, rayon_ = 0, angle_ = 0, rotation_ = 0;
  int16_t droit_ = 0;
  float taille_signee_ = 0;
  float facteur_;  // degrees to radians
};
