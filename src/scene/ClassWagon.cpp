/*
 * Builds and renders the turning preview of a wagon type. Rafraichir calls Monte to hang the
 * type's body, wheel sets, couplers and bogies in the preview's own scene, then Place_Camera to
 * aim at the body's box, then renders, then Demonte takes everything down and the angle advances.
 * The constructor creates the eight frames once. Monte and Demonte must get the same n, because
 * Demonte takes off the meshes of that type.
 */
#include "scene/ClassWagon.h"

#include "base/Unites.h"
#include "config/Catalogues.h"
#include "scene/Messages_Moteur.h"
#include "scene/Objets_Fixes.h"

namespace {

// Thirty-two steps make one full turn, Tour being two pi; Rafraichir wraps the angle at Tour.
constexpr float Pas_Angle = 0.19634955f;  // a sixteenth of a half turn
constexpr float Tour = 6.2831855f;

// The type drawn for n, or none.
const ModeleWagon* Type_Montre(int16_t n) {
  if (n < 1 || static_cast<size_t>(n) >= Catalogues.Catalogue_Wagons.size()) return nullptr;
  return &Catalogues.Catalogue_Wagons[static_cast<size_t>(n)];
}

void Pose_Visuel(Frame& f, const std::shared_ptr<MeshBuilder>& m) {
  if (m) f.AddVisual(m);
}
void Ote_Visuel(Frame& f, const std::shared_ptr<MeshBuilder>& m) {
  if (m) f.DeleteVisual(m);
}

}  // namespace

ClassWagon::ClassWagon() {
  Frame* scene = dx_.dxScene.get();
  for (auto& r : Roues_Apercu) {
    r = dx_.dxD3Drm->CreateFrame(nullptr);
    // The axle across the track: the wheel's own z along the scene's x.
    r->SetOrientation(scene, {1, 0, 0}, {0, 1, 0});
    // The wheel and coupler meshes stay on these frames for the object's whole life; only the
    // bogie frames change visuals from one refresh to the next.
    Pose_Visuel(*r, Objets_Fixes.Mesh_Roue);
  }
  for (int i = 0; i < 2; ++i) {
    auto& a = Atteles_Apercu[static_cast<size_t>(i)];
    a = dx_.dxD3Drm->CreateFrame(nullptr);
    a->SetOrientation(scene, {i == 0 ? 1.0f : -1.0f, 0, 0}, {0, 1, 0});
    Pose_Visuel(*a, Objets_Fixes.Mesh_Attele);
  }
  for (auto& b : Bogies_Apercu) b = dx_.dxD3Drm->CreateFrame(nullptr);
}

ClassWagon::~ClassWagon() {
  // The shared meshes are taken off the frames before the frames are released.
  for (auto& r : Roues_Apercu) Ote_Visuel(*r, Objets_Fixes.Mesh_Roue);
  for (auto& a : Atteles_Apercu) Ote_Visuel(*a, Objets_Fixes.Mesh_Attele);
  for (auto& f : Roues_Apercu) f.reset();
  for (auto& f : Atteles_Apercu) f.reset();
  for (auto& f : Bogies_Apercu) f.reset();
}

void ClassWagon::Charge(Surface_Dessin* Zone, int16_t largeur, int16_t hauteur) {
  dx_.Create_3DRM(Zone, largeur, hauteur, 1);
  dx_.dxScene->SetSceneBackgroundRGB(0, 0, 0.5f);
  dx_.dxViewport->SetFront(0.01f);
  dx_.dxViewport->SetBack(100);
  dx_.dxViewport->SetField(0.005f);
}

Boite ClassWagon::Monte(int16_t n) {
  const ModeleWagon* w = Type_Montre(n);
  if (!w) return {};
  const auto& scene = dx_.dxScene;
  const float A = w->Empattement_A, B = w->Empattement_B, E = w->Entraxe;
  // a is the whole overhang beyond the outermost axles, so the couplers end up Longueur_Wagon
  // apart: with Longueur_Wagon 200, E 120 and A = B = 20 (layout units), a is 60, and the front
  // coupler sits at z 40 and the rear one at -160.
  const float a = w->Longueur_Wagon - E - (B + A) / 2;

  Boite box{};
  if (w->Mesh_Caisse) {
    scene->AddVisual(w->Mesh_Caisse);
    box = w->Mesh_Caisse->GetBox();
  }
  auto pose_roue = [&](int i, float z) {
    scene->AddChild(Roues_Apercu[static_cast<size_t>(i)]);
    Roues_Apercu[static_cast<size_t>(i)]->SetPosition(scene.get(), 0, -0.20f, z);
  };
  pose_roue(0, Vers_Scene(A / 2));
  // A zero wheelbase means a single axle, so the second wheel frame stays out of the scene; this
  // is why Demonte checks each wheel frame's parent.
  if (A != 0) pose_roue(1, Vers_Scene(-A / 2));
  pose_roue(2, Vers_Scene(-E - B / 2));
  if (B != 0) pose_roue(3, Vers_Scene(B / 2 - E));

  // Along the wheel sets' own x, which points backwards along the train.
  scene->AddChild(Atteles_Apercu[0]);
  Atteles_Apercu[0]->SetPosition(Roues_Apercu[0].get(), Vers_Scene(-a / 2), 0.10f, 0);
  scene->AddChild(Atteles_Apercu[1]);
  Atteles_Apercu[1]->SetPosition(Roues_Apercu[2].get(), Vers_Scene(a / 2), 0.10f, 0);

  if (!w->Fichier_Bogie.empty()) {
    // Each bogie midway between its two axles. A type without a rear pair of axles
    // has no rear bogie to show.
    auto pose_bogie = [&](int i, int roue, float empattement) {
      Frame& b = *Bogies_Apercu[static_cast<size_t>(i)];
      const Frame* r = Roues_Apercu[static_cast<size_t>(roue)].get();
      Pose_Visuel(b, w->Mesh_Bogie);
      scene->AddChild(Bogies_Apercu[static_cast<size_t>(i)]);
      // Offset half the wheelbase backwards from wheel set 0 (at A/2) or from wheel set 3 (at B/2
      // - E), the bogie lands at z 0 or at -E.
      b.SetPosition(r, Vers_Scene(empattement / 2), 0.10f, 0);
      b.SetOrientation(r, {0, 0, 1}, {0, 1, 0});
    };
    pose_bogie(0, 0, A);
    if (B != 0) pose_bogie(1, 3, B);
  }
  return box;
}

void ClassWagon::Place_Camera(const Boite& box) {
  const float W = box.max.x - box.min.x, H = box.max.y - box.min.y, L = box.max.z - box.min.z;
  float D = W;
  if (D < H) D = H;
  if (D < L) D = L;
  // For example, a box of 2 by 3 by 10 gives D = 12.5.
  D *= 1.25f;
  // Nothing shown: the camera stands one unit back from the origin.
  if (D == 0) D = 1;
  Frame& c = *dx_.dxCamera;
  const Frame* scene = dx_.dxScene.get();
  c.SetPosition(scene, W / 2 + box.min.x, H / 2 + box.min.y, L / 2 + box.min.z);
  c.SetOrientation(scene, {0, 0, 1}, {0, 1, 0});
  // Both steps combine before the current transform, in the camera's own axes: it turns about its
  // vertical axis at the box centre, then backs off by D, so it circles that centre.
  c.AddRotation(Combine_Before, {0, 1, 0}, Angle_Apercu);
  c.AddTranslation(Combine_Before, 0, 0, -D);
}

void ClassWagon::Demonte(int16_t n) {
  const ModeleWagon* w = Type_Montre(n);
  if (!w) return;
  const auto& scene = dx_.dxScene;
  for (auto& r : Roues_Apercu)
    if (r->GetParent() == scene) scene->DeleteChild(r);
  if (w->Mesh_Caisse) scene->DeleteVisual(w->Mesh_Caisse);
  // Couplers are always mounted, so they are removed without checking their parent.
  for (auto& a : Atteles_Apercu) scene->DeleteChild(a);
  for (auto& b : Bogies_Apercu) {
    if (b->GetParent() == scene) scene->DeleteChild(b);
    // The bogie mesh comes off each bogie frame, so the next type mounted starts from empty
    // frames.
    Ote_Visuel(*b, w->Mesh_Bogie);
  }
}

std::vector<Avis> ClassWagon::Rafraichir(int16_t n) {
  Place_Camera(Monte(n));
  std::vector<Avis> avis;
  // The scene is rendered twice, with presente false and then true; each failure becomes one
  // message.
  for (const int16_t presente : {FAUX, VRAI})
    if (auto erreur = dx_.Render(presente)) avis.push_back(Avis_Moteur(erreur));
  Demonte(n);
  Angle_Apercu += Pas_Angle;
  if (Angle_Apercu > Tour) Angle_Apercu -= Tour;
  return avis;
}
