/*
 * Places the train's frames from the track positions of its axles (viewing mode only), sets the
 * camera, then hangs this picture's temporary frames and visuals into the scene, hands the scene
 * to a callback and takes them off again. Extras records every hang so Retire can undo them in
 * reverse order after the callback returns. Vue_MAJ uses this turn to render twice through the
 * device, first with FAUX then with VRAI, showing any engine notice each call returns. The order
 * in Scene_Du_Tour matters: placement and camera come before the extras are hung, and Retire runs
 * only once the scene has been shown.
 */
#include "view/Vue_MAJ.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/Etat.h"
#include "base/Regles.h"
#include "base/Unites.h"
#include "config/Catalogues.h"
#include "editor/Dialogues.h"
#include "editor/Selection_Vue.h"
#include "engine/ClassDirectX.h"
#include "engine/Construit_MeshBuilder.h"
#include "engine/Moteur.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Messages_Moteur.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"
#include "view/Cameras.h"

namespace {

// Up is +y and forward +z; SetOrientation(parent, Devant, Haut) lines a child frame's axes up with
// its parent's, which is how the markers and wires are laid exactly over their pieces.
const Vecteur Haut{0, 1, 0}, Devant{0, 0, 1};

// The frames and visuals hung for one picture, taken off again in the reverse order
// once it is drawn; the scene built by the assembly is then as it was.
struct Extras {
  // Each child is kept with the parent it was added to, so Retire can delete it from that same
  // parent; the shared_ptr keeps a reference until then.
  std::vector<std::pair<Frame*, std::shared_ptr<Frame>>> enfants;
  std::vector<std::pair<Frame*, std::shared_ptr<Visual>>> visuels;

  void Ajoute_Enfant(Frame& parent, const std::shared_ptr<Frame>& f) {
    parent.AddChild(f);
    enfants.emplace_back(&parent, f);
  }
  void Ajoute_Visuel(Frame& f, const std::shared_ptr<Visual>& v) {
    f.AddVisual(v);
    visuels.emplace_back(&f, v);
  }
  void Retire() {
    // Undoing in the reverse of the hanging order takes frames off before the visuals that were
    // put on them. A selection frame, for example, gets its visual first and is then added as a
    // child.
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) it->first->DeleteChild(it->second);
    for (auto it = visuels.rbegin(); it != visuels.rend(); ++it) it->first->DeleteVisual(it->second);
    // Clearing both lists makes a second Retire do nothing.
    enfants.clear();
    visuels.clear();
  }
};

// Converts each axis with Vers_Scene. dy raises the point in model units before the conversion:
// Echelle(p, 10) lifts p by 10 before scaling.
Vecteur Echelle(Vecteur p, float dy = 0) { return {Vers_Scene(p.x), Vers_Scene(p.y + dy), Vers_Scene(p.z)}; }

template <class T>
bool Dans(const std::vector<T>& v, int n) {
  // Negative indices fail, so a -1 meaning "no axle" never reaches operator[]. With size 3, n = -1
  // and n = 3 are both out, and 0 to 2 are in.
  return n >= 0 && static_cast<size_t>(n) < v.size();
}

void Place_Roues(const Frame* scene) {
  auto& v = Train.Train_Vehicules;
  // Only the inner entries are placed: with 5 vehicles, i runs from 1 to 3 and skips the first and
  // the last.
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    float cap;
    // cap is an output, read only after this call. The call comes before the frame check, so every
    // axle in range is computed even when it has no frame.
    Point_Sur_Voie(v[i], v[i].Position, cap);
    if (!Dans(Scene.Frames_Vehicules, int(i)) || !Scene.Frames_Vehicules[i]) continue;
    Frame& f = *Scene.Frames_Vehicules[i];
    const Vecteur p = Echelle(v[i].Position);
    f.SetPosition(scene, p.x, p.y, p.z);
    // Resetting to forward before AddRotation keeps the heading from piling up over successive
    // turns. The heading cap is in degrees and is turned to radians by Deg_Rad.
    f.SetOrientation(scene, Devant, Haut);
    f.AddRotation(Combine_Before, Haut, cap * App.Deg_Rad);
  }
}

void Place_Wagon(const Frame* scene, size_t w) {
  const WagonTrain& wt = Reseau.Composition_Train[w];
  const ModeleWagon& t = Modele_Wagon(wt.Modele);
  const auto& v = Train.Train_Vehicules;
  const auto& e = wt.Essieux;
  auto point = [&](int16_t n) { return Dans(v, n) ? v[size_t(n)].Position : Vecteur{}; };
  // Essieux holds two axle indices per running gear, front pair e[0],e[1] and rear pair e[2],e[3],
  // where -1 in the second slot means one axle. A gear whose first axle is below 1 leaves the
  // wagon unplaced.
  if (!Dans(Scene.Frames_Wagons, int(w)) || e[0] < 1 || e[2] < 1) return;
  auto& frames = Scene.Frames_Wagons[w];
  Vecteur C[2];
  for (int k = 0; k < 2; ++k) {
    const int16_t p = e[size_t(2 * k)], q = e[size_t(2 * k + 1)];
    // A single-axle gear is centred on its axle and gets no bogie frame.
    if (q == -1) {
      C[k] = point(p);
      continue;
    }
    // Two axles give their midpoint: axles at z = 0 and z = 20 put the centre at z = 10. The bogie
    // is then lifted 10 units, aimed from q to p, and turned 90° about the up axis.
    C[k] = (point(p) + point(q)) * 0.5f;
    if (t.Fichier_Bogie.empty() || !frames[size_t(Frame_Bogie_A + k)]) continue;
    Frame& bogie = *frames[size_t(Frame_Bogie_A + k)];
    const Vecteur c = Echelle(C[k], 10);
    bogie.SetPosition(scene, c.x, c.y, c.z);
    bogie.SetOrientation(scene, point(p) - point(q), Haut);
    bogie.AddRotation(Combine_Before, Haut, 90 * App.Deg_Rad);
  }
  // The body sits 20 units above the front gear's centre and faces from the rear centre to the
  // front one.
  if (frames[Frame_Wagon_Caisse]) {
    const Vecteur c = Echelle(C[0], 20);
    frames[Frame_Wagon_Caisse]->SetPosition(scene, c.x, c.y, c.z);
    frames[Frame_Wagon_Caisse]->SetOrientation(scene, C[0] - C[1], Haut);
  }
  // The couplings stand off the outer axles by half the overhang, along the track.
  const float o = t.Longueur_Wagon - t.Entraxe - (t.Empattement_B + t.Empattement_A) / 2;
  // The couplings hang on the outer axles: the first axle of the front gear, and the rear gear's
  // second axle if it has one, else its first.
  const int16_t a = e[0], b = e[3] != -1 ? e[3] : e[2];
  // The coupling is placed in its axle's wheel frame, so it follows that axle. Sens flips both the
  // offset and the facing for an axle that runs reversed.
  auto attele = [&](int cadre, int16_t n, float avance, float sens_z) {
    if (!frames[size_t(cadre)] || !Dans(Scene.Frames_Vehicules, n) || !Dans(v, n)) return;
    const Frame* roue = Scene.Frames_Vehicules[size_t(n)].get();
    const float s = v[size_t(n)].Sens;
    frames[size_t(cadre)]->SetPosition(roue, Vers_Scene(avance * s), Vers_Scene(10.0f), 0);
    frames[size_t(cadre)]->SetOrientation(roue, {0, 0, sens_z * s}, Haut);
  };
  // Example: Longueur 200, Entraxe 140 and both Empattements 20 give o = 200 - 140 - 20 = 40. Each
  // coupling then stands 20 out, the front one forward and facing -z, the rear one backward and
  // facing +z.
  attele(Frame_Attele_A, a, o / 2, -1);
  attele(Frame_Attele_B, b, -o / 2, 1);
}

// The catenary and the switch markers while the train runs.
void Hange_Extras_Visu(Frame& scene, Extras& x) {
  const bool catenaire = Est_Vrai(Train.Catenaire_Affichee);
  for (const auto& [g, piece, T] : Pieces_Posees(Reseau.Reseau_Voies)) {
    if (size_t(g) >= Scene.Frames_Voies.size()) break;
    auto& f = Scene.Frames_Voies[size_t(g)];
    if (!f[Frame_Voie_Mesh]) continue;
    if (catenaire) {
      if (f[Frame_Voie_Fil]) {
        // The wire hangs from its piece: it lies exactly over it, whatever pose the
        // frame was given before it had a parent.
        x.Ajoute_Enfant(*f[Frame_Voie_Mesh], f[Frame_Voie_Fil]);
        f[Frame_Voie_Fil]->SetPosition(f[Frame_Voie_Mesh].get(), 0, 0, 0);
        f[Frame_Voie_Fil]->SetOrientation(f[Frame_Voie_Mesh].get(), Devant, Haut);
      }
      // A mast is hung at the scene root only when the model gives it a nonzero route and the laid
      // piece marks it VRAI in Mat_Visible.
      for (size_t m = 0; m < 4; ++m)
        if (T.Mat_Itineraire[m] != 0 && piece.Mat_Visible[m] == VRAI && f[Frame_Voie_Mat + m])
          x.Ajoute_Enfant(scene, f[Frame_Voie_Mat + m]);
    }
    if (!f[Frame_Voie_Aiguille]) continue;
    // The marker goes to the arrival end of the first route whose switch position equals the
    // piece's Aiguillage. The break keeps it to one hang per piece. Its position is in scene
    // coordinates at y = 0, while its direction is taken in the piece mesh's frame.
    for (size_t r = 0; r < 4; ++r) {
      const int dep = Bout_Depart(T, int(r)), arr = Bout_Arrivee(T, int(r));
      if (dep < 0 || arr < 0 || T.Position_Aiguille[size_t(dep)][size_t(arr)] != piece.Aiguillage) continue;
      const auto e = static_cast<int16_t>(arr);
      x.Ajoute_Enfant(scene, f[Frame_Voie_Aiguille]);
      const Vecteur p = Echelle(Position_Bout(g, e));
      f[Frame_Voie_Aiguille]->SetPosition(&scene, p.x, 0, p.z);
      f[Frame_Voie_Aiguille]->SetOrientation(f[Frame_Voie_Mesh].get(), T.Bout_Direction[size_t(e)], Haut);
      break;
    }
  }
}

// The highlight of an element: a half-transparent face over its mesh's box, made for
// this picture only.
std::shared_ptr<MeshBuilder> Surbrillance(const Boite& B, float y, uint32_t couleur) {
  // Builds one face across the box's x and z extents at height y. Initialise_MeshBuilder runs
  // first, then the quadrangle is added, then Construit_MeshBuilder fills m.
  auto m = DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  Initialise_MeshBuilder();
  Ajoute_Quadrangle({B.min.x, y, B.max.z}, {B.max.x, y, B.max.z}, {B.max.x, y, B.min.z},
                    {B.min.x, y, B.min.z}, -1, couleur);
  Construit_MeshBuilder(*m, {});
  return m;
}

// The origin piece, where placement starts and the train stands, shown in orange
// while editing.
void Marque_Origine(Extras& x) {
  const int16_t o = Reseau.Voie_Origine;
  const auto& marque = Scene.Frames_Selection[3];
  // Frames_Selection[3] is the origin's own frame. A piece whose model is 0 has no mesh and gets
  // no mark.
  if (!marque || !Dans(Scene.Frames_Voies, o) || !Dans(Reseau.Reseau_Voies, o)) return;
  const ElementVoie& v = Reseau.Reseau_Voies[size_t(o)];
  const auto& piece = Scene.Frames_Voies[size_t(o)][Frame_Voie_Mesh];
  const auto& mesh = v.Modele != 0 ? Modele_Voie(v.Modele).Mesh_Voie[0] : nullptr;
  if (!piece || !mesh) return;
  // At 0.015 this face lies just under the selection highlight's 0.02, so both show when the
  // origin piece is the one selected.
  x.Ajoute_Visuel(*marque, Surbrillance(mesh->GetBox(), 0.015f, 0x80FF8C00));
  x.Ajoute_Enfant(*piece, marque);
  marque->SetPosition(piece.get(), 0, 0, 0);
  marque->SetOrientation(piece.get(), Devant, Haut);
}

// The end markers and the highlight while editing.
void Hange_Extras_Edition(Extras& x) {
  const auto& marques = Scene.Frames_Selection;
  // Frames_Selection[0] and [1] mark the ends of the two selections. Couleur 1 to 3 picks
  // Mesh_Selection[Couleur - 1], and Bout must be one of the four ends (0 to 3); anything else is
  // skipped.
  for (size_t s = 0; s < 2; ++s) {
    const Element_Selection& e = Souris.Selection_Vue[s];
    if (e.Genre != "Voie" || e.Couleur < 1 || e.Couleur > 3 || !marques[s]) continue;
    if (!Dans(Scene.Frames_Voies, e.Numero) || !Dans(Reseau.Reseau_Voies, e.Numero)) continue;
    if (e.Bout < 0 || e.Bout > 3) continue;
    const auto& piece = Scene.Frames_Voies[size_t(e.Numero)][Frame_Voie_Mesh];
    if (!piece) continue;
    const ModeleVoie& T = Modele_Voie(Reseau.Reseau_Voies[size_t(e.Numero)].Modele);
    x.Ajoute_Visuel(*marques[s], Objets_Fixes.Mesh_Selection[size_t(e.Couleur - 1)]);
    x.Ajoute_Enfant(*piece, marques[s]);
    const Vecteur b = Echelle(Position_Bout_Type(T, e.Bout));
    marques[s]->SetPosition(piece.get(), b.x, 0, b.z);
    marques[s]->SetOrientation(piece.get(), T.Bout_Direction[size_t(e.Bout)], Haut);
  }
  // Only the first selection is highlighted, with Frames_Selection[2]. A track piece gets a white
  // face at 0.02; a decor gets a green face on top of its box (B.max.y).
  const Element_Selection& e = Souris.Selection_Vue[0];
  Frame* parent = nullptr;
  std::shared_ptr<MeshBuilder> lueur;
  if (e.Genre == "Voie" && Dans(Scene.Frames_Voies, e.Numero) && Dans(Reseau.Reseau_Voies, e.Numero)) {
    const auto& mesh = Modele_Voie(Reseau.Reseau_Voies[size_t(e.Numero)].Modele).Mesh_Voie[0];
    parent = Scene.Frames_Voies[size_t(e.Numero)][Frame_Voie_Mesh].get();
    if (mesh) lueur = Surbrillance(mesh->GetBox(), 0.02f, 0x80FFFFFF);
  } else if (e.Genre == "Decor" && Dans(Scene.Frames_Decors, e.Numero) &&
             Dans(Reseau.Reseau_Decors, e.Numero)) {
    const auto& mesh = Modele_Decor(Reseau.Reseau_Decors[size_t(e.Numero)].Modele).Mesh_Objet;
    parent = Scene.Frames_Decors[size_t(e.Numero)].get();
    if (mesh) {
      const Boite B = mesh->GetBox();
      lueur = Surbrillance(B, B.max.y, 0x8000FF00);
    }
  }
  // A parent frame, a face and the highlight frame are all needed; a mesh-less element shows no
  // highlight.
  if (parent && lueur && marques[2]) {
    x.Ajoute_Visuel(*marques[2], lueur);
    x.Ajoute_Enfant(*parent, marques[2]);
    marques[2]->SetPosition(parent, 0, 0, 0);
    marques[2]->SetOrientation(parent, Devant, Haut);
  }
  // The origin mark is hung after the selection marks.
  Marque_Origine(x);
}

}  // namespace

// The wheels go first because the wagons' couplings are set relative to the wheel frames.
// Composition_Train entry 0 is skipped.
void Place_Train() {
  const Frame* scene = DirectX_Partage().dxScene.get();
  Place_Roues(scene);
  for (size_t w = 1; w < Reseau.Composition_Train.size(); ++w) Place_Wagon(scene, w);
}

void Vue_MAJ() {
  ClassDirectX& dx = DirectX_Partage();
  // The scene handed to the callback is not used here; drawing goes through the device.
  Scene_Du_Tour([&dx](const Frame&) {
    // Without a drawing area there is nothing to draw into yet.
    if (dx.dxDevice) {
      Montre_Avis(Avis_Moteur(dx.Render(FAUX)));
      Montre_Avis(Avis_Moteur(dx.Render(VRAI)));
    }
  });
}

void Scene_Du_Tour(const std::function<void(const Frame&)>& montre) {
  ClassDirectX& dx = DirectX_Partage();
  Frame& scene = *dx.dxScene;
  // In viewing mode the train is moved and the running extras are hung; otherwise the editing
  // marks are hung.
  const bool visu = App.Mode_Saisie == Mode_De_Saisie::Visualisation;
  if (visu) Place_Train();
  Vue_Camera();
  Extras x;
  if (visu)
    Hange_Extras_Visu(scene, x);
  else
    Hange_Extras_Edition(x);
  montre(scene);
  // Retire runs after montre returns, so the callback always sees this picture's extras, and the
  // next turn starts from the bare scene.
  x.Retire();
}
