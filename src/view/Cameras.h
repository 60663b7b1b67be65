// The cameras. While editing, a top-down orthographic plan camera that the mouse pans
// and zooms; while the train runs, one of four modes chosen with the ModeVue buttons:
// 0 "Plein écran" (an orbit round the layout's centre), 1 "Vue dessus" (above an
// element), 2 "A bord" (on board an element), 3 "Poursuite" (from one element, aimed
// at another). Nothing is smoothed: every picture places the camera afresh from the
// settings below, so a change shows at once.
#pragma once

#include <array>
#include <cstdint>

#include "base/Interface.h"
#include "base/Vecteur.h"

struct Etat_Cameras {
  int16_t Camera_Inclinaison = 0;  // tilt, 0..80 degrees
  int16_t Camera_Azimut = 0;       // 0..360 degrees
  int16_t Camera_Cap_Bord = 0;     // extra heading of the on-board view, 0..360
  // The elements chosen in ChoixElement(0) (looked at, or carrying the camera) and
  // ChoixElement(1) (carrying the chasing camera): kind 0 the layout's centre, 1 a
  // placed track piece, 2 a placed decor, 3 a wagon of the train; and its index.
  std::array<int16_t, 2> Choix_Genre{};
  std::array<int16_t, 2> Choix_Numero{};
  // The distance slider RegleRecul (300..2000) as its handler last saw it.
  int16_t RegleRecul = 500;
};

extern Etat_Cameras Cameras;

// Values every camera derives from the layout's bounds (layout units): the width and
// depth of the ground (bounds plus 80 on each side), the larger of the two, and the
// middle of the bounds.
struct Cadre_Camera {
  int16_t W = 0, D = 0, M = 0;
  float Cx = 0, Cz = 0;
};
Cadre_Camera Cadre_Reseau();

// Places the camera of the shared rendering context and sets its viewport's projection
// and clipping for the next picture.
void Vue_Camera();

// The arrow keys (key codes 37 left, 38 up, 39 right, 40 down) turn the viewing cameras,
// in either mode; shift holds 1 Shift, 2 Ctrl, 4 Alt. True when a setting changed.
bool Touche_Camera(int16_t touche, int16_t shift);
// A mouse move while running with the buttons held (1 left, 2 right, 3 both; dx, dy in
// pixels since the previous move): the right button turns the camera, both buttons
// change the distance of mode 1; the pointer of the drawing area shows which. True
// when a setting changed.
bool Glisse_Camera_Visu(int16_t bouton, int dx, int dy);
// A mouse move while editing: the right or the middle button (4, or the left one
// with the space bar held) pans the plan so that the ground follows the mouse (avant
// and apres, the world points under the previous and the current position, scene
// units), both buttons zoom (dy in pixels); the plan stays by the layout and its field
// within its limits (editor/Cadrage_Plan.h). True when the plan moved.
bool Glisse_Camera_Plan(int16_t bouton, Vecteur avant, Vecteur apres, int dy);
// The mouse wheel while editing: each notch away from the user shows the plan a tenth
// closer, each notch towards the user a tenth further, the ground point under the
// mouse (scene units) staying under it. True when the plan changed.
bool Roulette_Camera_Plan(int crans, Vecteur point);
// The keys of the plan while editing: the arrows (37 to 40) pan by a fifth of the
// picture's shorter side, a whole one with Shift (shift 1); Home (36) shows the whole
// layout. True when the plan moved.
bool Touche_Camera_Plan(int16_t touche, int16_t shift);
