/*
 * Places the shared rendering context's camera for each picture and turns key and mouse input into
 * camera settings. Vue_Camera picks the plan camera outside viewing mode, otherwise the function
 * for App.Mode_Vue. Each mode function positions the camera and returns its near plane, far plane
 * and field, which Vue_Camera applies with a perspective projection. Element turns a chosen kind
 * and index into a frame, falling back to the centre. The input handlers only change Cameras or
 * App's plan values and report whether anything changed; the caller then asks for a picture.
 */
#include "view/Cameras.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/Etat.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Unites.h"
#include "config/Catalogues.h"
#include "editor/Cadrage_Plan.h"
#include "engine/ClassDirectX.h"
#include "layout/Reseau.h"
#include "scene/Scene.h"
#include "scene/Sol.h"

Etat_Cameras Cameras;

namespace {

// The registered reset puts Cameras back to its defaults: all angles and choices 0, and RegleRecul
// 500.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Cameras = {}; });

// Look and up directions for SetOrientation: Bas with Devant as up looks straight down, with +z at
// the top of the picture.
const Vecteur Bas{0, -1, 0}, Haut{0, 1, 0}, Devant{0, 0, 1};

// An element of the choice lists: its frame (none for the centre, or for an element
// that no longer has one, which the cameras then treat as the centre) and, for a decor
// or a wagon, its on-board point in its own axes (layout units).
struct Element_Vu {
  Frame* frame = nullptr;
  Vecteur bord;
  int16_t genre = 0;
};

template <class T>
bool Dans(const std::vector<T>& v, int16_t n) {
  // Index 0 is never a valid element. For a list of size 4, only 1 to 3 pass.
  return n >= 1 && static_cast<size_t>(n) < v.size();
}

Element_Vu Element(int16_t genre, int16_t n) {
  Element_Vu e;
  switch (genre) {
    case 1:
      if (Dans(Scene.Frames_Voies, n)) e.frame = Scene.Frames_Voies[size_t(n)][Frame_Voie_Mesh].get();
      break;
    case 2:
      if (Dans(Scene.Frames_Decors, n) && Dans(Reseau.Reseau_Decors, n)) {
        e.frame = Scene.Frames_Decors[size_t(n)].get();
        const ModeleDecor& t = Modele_Decor(Reseau.Reseau_Decors[size_t(n)].Modele);
        e.bord = {t.Vue_X, t.Vue_Y, t.Vue_Z};
      }
      break;
    case 3:
      if (Dans(Scene.Frames_Wagons, n) && Dans(Reseau.Composition_Train, n)) {
        e.frame = Scene.Frames_Wagons[size_t(n)][Frame_Wagon_Caisse].get();
        const ModeleWagon& t = Modele_Wagon(Reseau.Composition_Train[size_t(n)].Modele);
        e.bord = {t.Vue_X, t.Vue_Y, t.Vue_Z};
      }
      break;
    default:
      break;
  }
  // The kind is kept only when a frame was found, so an unknown kind or an out-of-range index
  // gives kind 0 and no frame, which callers treat as the layout's centre.
  if (e.frame) e.genre = genre;
  return e;
}

struct Reglage_Vue {
  float front, back, field;
};

void Regle_Viewport(Reglage_Vue r, int32_t projection) {
  Viewport* v = DirectX_Partage().dxViewport.get();
  // With no viewport yet, the settings are dropped rather than stored.
  if (!v) return;
  v->SetProjection(projection);
  v->SetFront(r.front);
  v->SetBack(r.back);
  v->SetField(r.field);
}

// The relief's height in whole scene units: its level count, one level being 10
// layout units.
float Hauteur_Relief() { return static_cast<float>(Arrondi16(Sol.Niveau_Sol * 10 / 100.0)); }

void Camera_Plan(Frame& cam, const Frame* scene) {
  cam.SetPosition(scene, App.Plan_X / 100, App.Plan_Y / 100, App.Plan_Z / 100);
  cam.SetOrientation(scene, Bas, Devant);
  Regle_Viewport({0.01f, 100, Vers_Scene(App.Plan_Champ)}, Projection_Orthographic);
}

// The transforms combine after each other, in the scene's axes. The camera is lifted M above the
// origin looking down, swung by the tilt about x, then by the azimuth about the vertical, then
// moved to the centre. It therefore stays M from the centre whatever the angles are.
Reglage_Vue Camera_Plein_Ecran(Frame& cam, const Frame* scene, const Cadre_Camera& c) {
  const float dr = App.Deg_Rad;
  cam.SetPosition(scene, 0, 0, 0);
  cam.SetOrientation(scene, Bas, Devant);
  cam.AddTranslation(Combine_After, 0, Vers_Scene(c.M), 0);
  cam.AddRotation(Combine_After, {-1, 0, 0}, Cameras.Camera_Inclinaison * dr);
  cam.AddRotation(Combine_After, Haut, Cameras.Camera_Azimut * dr);
  cam.AddTranslation(Combine_After, Vers_Scene(c.Cx), 0, Vers_Scene(c.Cz));
  // The far plane is twice the larger side plus 40, so the whole ground stays inside it from any
  // angle of the orbit.
  return {1, Vers_Scene(c.M + 40) * 2, 0.5f};
}

Reglage_Vue Camera_Dessus(Frame& cam, const Frame* scene, const Cadre_Camera& c) {
  const float R = Cameras.RegleRecul, H = Hauteur_Relief(), dr = App.Deg_Rad;
  const Element_Vu e = Element(Cameras.Choix_Genre[0], Cameras.Choix_Numero[0]);
  // For a wagon, the rotations and the pull-back combine before the existing transform, so they
  // act in the camera's own axes. The camera orbits the on-board point at distance R, with pitch
  // 90 minus the tilt.
  if (e.genre == 3) {
    cam.SetPosition(e.frame, Vers_Scene(e.bord.x), Vers_Scene(e.bord.y), Vers_Scene(e.bord.z));
    cam.SetOrientation(e.frame, Devant, Haut);
    cam.AddRotation(Combine_Before, Haut, Cameras.Camera_Azimut * dr);
    cam.AddRotation(Combine_Before, {1, 0, 0}, (90 - Cameras.Camera_Inclinaison) * dr);
    cam.AddTranslation(Combine_Before, 0, 0, Vers_Scene(-R));
    return {0.01f, Vers_Scene(c.M + 40) * 2, 0.005f};
  }
  if (e.frame) {
    // A track piece or decor is seen from R straight above its origin, in scene axes, so the view
    // does not turn with it.
    cam.SetPosition(e.frame, 0, Vers_Scene(R), 0);
    cam.SetOrientation(scene, Bas, Devant);
    return {1, Vers_Scene(R + 40), 0.5f};
  }
  // The centre view is raised by the relief's height so that R is measured from the top of the
  // relief.
  cam.SetPosition(scene, Vers_Scene(c.Cx), Vers_Scene(R) + H, Vers_Scene(c.Cz));
  cam.SetOrientation(scene, Bas, Devant);
  return {1, Vers_Scene(R + 40) + H, 0.5f};
}

// Where the on-board and chasing cameras stand on an element.
void Place_A_Bord(Frame& cam, const Frame* scene, const Element_Vu& e, const Cadre_Camera& c) {
  if (!e.frame) {
    // The centre is seen from 1 scene unit above the relief's top, and a track piece from 0.2
    // above its mesh's origin.
    cam.SetPosition(scene, c.Cx / 100, Hauteur_Relief() + 1, c.Cz / 100);
  } else if (e.genre == 1) {
    cam.SetPosition(e.frame, 0, 0.2f, 0);
  } else {
    cam.SetPosition(e.frame, Vers_Scene(e.bord.x), Vers_Scene(e.bord.y), Vers_Scene(e.bord.z));
  }
}

Reglage_Vue Camera_A_Bord(Frame& cam, const Frame* scene, const Cadre_Camera& c) {
  const Element_Vu e = Element(Cameras.Choix_Genre[0], Cameras.Choix_Numero[0]);
  Place_A_Bord(cam, scene, e, c);
  // The view faces forward in the element's own axes, so it turns with the element, and Cap_Bord
  // turns it about its own up.
  cam.SetOrientation(e.frame ? e.frame : scene, Devant, Haut);
  cam.AddRotation(Combine_Before, Haut, Cameras.Camera_Cap_Bord * App.Deg_Rad);
  return {0.01f, 100, 0.005f};
}

Reglage_Vue Camera_Poursuite(Frame& cam, const Frame* scene, const Cadre_Camera& c) {
  const Element_Vu pied = Element(Cameras.Choix_Genre[1], Cameras.Choix_Numero[1]);
  Place_A_Bord(cam, scene, pied, c);
  const Element_Vu cible = Element(Cameras.Choix_Genre[0], Cameras.Choix_Numero[0]);
  if (cible.frame) {
    cam.LookAt(*cible.frame, scene, 0);
  } else {
    // The layout's centre on the track plane; straight down when the camera stands
    // right above it, with +z at the top of the picture as in the plan.
    Vecteur d = Vecteur{Vers_Scene(c.Cx), 0, Vers_Scene(c.Cz)} - cam.GetPosition(scene);
    // Straight above the centre, d is parallel to Haut and gives no usable orientation, hence the
    // fixed downward view.
    if (d.x * d.x + d.z * d.z < 1e-8f)
      cam.SetOrientation(scene, Bas, Devant);
    else
      cam.SetOrientation(scene, d, Haut);
  }
  // The clipping range follows what carries the camera: widest from the centre, closest from a
  // wagon.
  switch (pied.genre) {
    case 0:
      return {1, 10000, 0.5f};
    case 3:
      return {0.01f, 100, 0.005f};
    default:
      return {0.1f, 1000, 0.05f};
  }
}

// A value turned by an angle, brought back into 0..360 by one addition or subtraction
// of 360 at most: below 0, or above the given limit.
int16_t Tourne(int16_t valeur, int pas, int limite) {
  int v = valeur + pas;
  if (v < 0) v += 360;
  if (v > limite) v -= 360;
  return static_cast<int16_t>(v);
}

void Pointeur_Affiche(Forme_Pointeur f) { UI().Pointeur(Controles::Affiche, f); }

}  // namespace

Cadre_Camera Cadre_Reseau() {
  Cadre_Camera c;
  // Bounds 0..1000 in x and 0..600 in z give W 1160, D 760, M 1160, Cx 500 and Cz 300.
  c.W = Arrondi16(int32_t(Reseau.Reseau_Xmax) - Reseau.Reseau_Xmin + 160);
  c.D = Arrondi16(int32_t(Reseau.Reseau_Zmax) - Reseau.Reseau_Zmin + 160);
  c.M = c.D >= c.W ? c.D : c.W;
  c.Cx = static_cast<float>(c.W * 0.5 + Reseau.Reseau_Xmin - 80);
  c.Cz = static_cast<float>(c.D * 0.5 + Reseau.Reseau_Zmin - 80);
  return c;
}

void Vue_Camera() {
  ClassDirectX& dx = DirectX_Partage();
  Frame& cam = *dx.dxCamera;
  const Frame* scene = dx.dxScene.get();
  // Every mode except Visualisation uses the plan camera, which sets its own orthographic
  // viewport, hence the early return.
  if (App.Mode_Saisie != Mode_De_Saisie::Visualisation) {
    Camera_Plan(cam, scene);
    return;
  }
  const Cadre_Camera c = Cadre_Reseau();
  Reglage_Vue r;
  switch (App.Mode_Vue) {
    case 1:
      r = Camera_Dessus(cam, scene, c);
      break;
    case 2:
      r = Camera_A_Bord(cam, scene, c);
      break;
    case 3:
      r = Camera_Poursuite(cam, scene, c);
      break;
    // Mode 0 and any unknown Mode_Vue both get the orbit.
    default:
      r = Camera_Plein_Ecran(cam, scene, c);
      break;
  }
  Regle_Viewport(r, Projection_Perspective);
}

bool Touche_Camera(int16_t touche, int16_t shift) {
  const bool bord = App.Mode_Vue == 2;
  // Any of Shift, Ctrl or Alt gives 30-degree steps for the on-board heading.
  const int pas_bord = shift & 7 ? 30 : 5;
  switch (touche) {
    case 37:
      if (bord)
        Cameras.Camera_Cap_Bord = Tourne(Cameras.Camera_Cap_Bord, -pas_bord, 359);
      else
        Cameras.Camera_Azimut = Tourne(Cameras.Camera_Azimut, -10, 360);
      return true;
    case 39:
      if (bord)
        Cameras.Camera_Cap_Bord = Tourne(Cameras.Camera_Cap_Bord, pas_bord, 359);
      else
        Cameras.Camera_Azimut = Tourne(Cameras.Camera_Azimut, 10, 360);
      return true;
    case 38:
      // At the 80 or 0 limit, the false result keeps the caller from asking for a picture.
      if (Cameras.Camera_Inclinaison >= 80) return false;
      Cameras.Camera_Inclinaison = static_cast<int16_t>(Cameras.Camera_Inclinaison + 5);
      return true;
    case 40:
      if (Cameras.Camera_Inclinaison <= 0) return false;
      Cameras.Camera_Inclinaison = static_cast<int16_t>(Cameras.Camera_Inclinaison - 5);
      return true;
    default:
      return false;
  }
}

bool Glisse_Camera_Visu(int16_t bouton, int dx, int dy) {
  switch (bouton) {
    case 2:
      if (App.Mode_Vue == 2) {
        // Each pixel of horizontal drag turns the heading one degree.
        Cameras.Camera_Cap_Bord = Tourne(Cameras.Camera_Cap_Bord, dx, 360);
        return dx != 0;
      }
      Pointeur_Affiche(Forme_Pointeur::Quatre_Fleches);
      // Dragging up (negative dy) raises the tilt.
      Cameras.Camera_Inclinaison = static_cast<int16_t>(std::clamp(Cameras.Camera_Inclinaison - dy, 0, 80));
      Cameras.Camera_Azimut = Tourne(Cameras.Camera_Azimut, dx, 360);
      return dx != 0 || dy != 0;
    case 3:
      if (App.Mode_Vue != 1) return false;
      Pointeur_Affiche(Forme_Pointeur::Nord_Sud);
      // Each pixel down adds 2 to the distance. The slider is set to match so that its handler and
      // the camera agree.
      Cameras.RegleRecul = static_cast<int16_t>(std::clamp(Cameras.RegleRecul + 2 * dy, 300, 2000));
      UI().Valeur(Controles::RegleRecul, Cameras.RegleRecul);
      return dy != 0;
    case 0:
      Pointeur_Affiche(Forme_Pointeur::Defaut);
      return false;
    default:
      return false;
  }
}

bool Roulette_Camera_Plan(int crans, Vecteur point) {
  double champ = App.Plan_Champ;
  // Field 1000 becomes 810 after two notches closer, or 1111 after one notch further. The factors
  // compound in double and are rounded only once.
  for (int i = 0; i < std::abs(crans); ++i) champ = crans > 0 ? champ * 0.9 : champ / 0.9;
  return Zoome_Plan(Arrondi32(champ), point);
}

bool Touche_Camera_Plan(int16_t touche, int16_t shift) {
  // A tenth of the picture's shorter side, a half with Shift.
  const float pas = App.Plan_Champ * (shift & 1 ? 1.0f : 0.2f);
  const float x = App.Plan_X, z = App.Plan_Z;
  switch (touche) {
    case 37:
      App.Plan_X -= pas;
      break;
    case 39:
      App.Plan_X += pas;
      break;
    case 38:
      App.Plan_Z += pas;
      break;
    case 40:
      App.Plan_Z -= pas;
      break;
    case 36:
      Cadre_Plan_Entier();
      return true;
    default:
      return false;
  }
  // Borne_Plan may pull the plan back, so the result compares the position before and after.
  Borne_Plan();
  return x != App.Plan_X || z != App.Plan_Z;
}

bool Glisse_Camera_Plan(int16_t bouton, Vecteur avant, Vecteur apres, int dy) {
  switch (bouton) {
    case 2:
    case 4: {
      // The ground under the mouse follows it.
      if (bouton == 4) Pointeur_Affiche(Forme_Pointeur::Quatre_Fleches);
      const float x = App.Plan_X, z = App.Plan_Z;
      // The camera moves by how far the world point under the mouse shifted. If avant.x is 2.0 and
      // apres.x is 1.5, Plan_X grows by half a scene unit in layout units, and the ground follows
      // the mouse.
      App.Plan_X += Vers_Reseau(avant.x - apres.x);
      App.Plan_Z += Vers_Reseau(avant.z - apres.z);
      Borne_Plan();
      return x != App.Plan_X || z != App.Plan_Z;
    }
    case 3: {
      Pointeur_Affiche(Forme_Pointeur::Nord_Sud);
      // Dragging down widens the field (shows more), one field unit per pixel.
      const int champ = std::clamp(App.Plan_Champ + dy, int(Champ_Plan_Minimum), int(Champ_Plan_Maximum()));
      const bool change = champ != App.Plan_Champ;
      App.Plan_Champ = static_cast<int16_t>(champ);
      return change;
    }
    case 0:
      Pointeur_Affiche(Forme_Pointeur::Defaut);
      return false;
    default:
      return false;
  }
}
