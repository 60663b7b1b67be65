#include "scene/Scene.h"

#include <algorithm>
#include <string>

#include "base/Etat.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Unites.h"
#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Sol.h"
#include "scene/Voies_3D.h"
#include "sound/Son.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"

Etat_Scene Scene;

namespace {

[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Scene = {}; });

const Vecteur Devant{0, 0, 1}, Haut{0, 1, 0};

Frame& Racine() { return *DirectX_Partage().dxScene; }

std::shared_ptr<Frame> Nouvelle_Frame(bool dans_la_scene, int32_t app_data, const char* nom) {
  auto& dx = DirectX_Partage();
  auto f = dx.dxD3Drm->CreateFrame(dans_la_scene ? dx.dxScene : nullptr);
  f->SetAppData(app_data);
  if (nom) f->SetName(nom);
  return f;
}

// Decors stay where they are placed until an edit: the renderer may merge them.
std::shared_ptr<Frame> Nouvelle_Frame_Decor(size_t i) {
  auto f = Nouvelle_Frame(true, int32_t(i), "Decor");
  f->SetStill(true);
  return f;
}

// Takes a frame out of whatever holds it and drops it.
void Lache(std::shared_ptr<Frame>& f) {
  if (!f) return;
  if (auto p = f->GetParent()) p->DeleteChild(f);
  f.reset();
}

// A wagon's bogie k (0 front, 1 rear) is shown when its running gear has a second
// axle and the type names a bogie object.
bool Bogie_Visible(const WagonTrain& w, const ModeleWagon& type, int k) {
  return w.Essieux[size_t(2 * k + 1)] > 0 && !type.Fichier_Bogie.empty();
}

// Places a static frame in the scene's axes at p, turned by the heading (degrees)
// about its own vertical axis.
void Place(Frame& f, float x, float y, float z, float cap) {
  Frame& s = Racine();
  f.SetPosition(&s, x, y, z);
  f.SetOrientation(&s, Devant, Haut);
  f.AddRotation(Combine_Before, Haut, cap * App.Deg_Rad);
}

void Cree_Frames_Selection() {
  for (auto& f : Scene.Frames_Selection) f = Nouvelle_Frame(false, 0, nullptr);
}

// The train's points are numbered and spaced by the running train; each gets a frame.
void Cree_Frames_Train() {
  Cree_Train_Vehicules();
  const size_t n = Train.Train_Vehicules.size();
  Scene.Frames_Vehicules.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) Scene.Frames_Vehicules[i] = Nouvelle_Frame(false, int32_t(i), "Bogie");

  const size_t w = Reseau.Composition_Train.size();
  Scene.Frames_Wagons.assign(w, {});
  static const char* const noms[Frames_Par_Wagon] = {"Wagon", "Attele A", "Attele B", "Bogie A", "Bogie B"};
  for (size_t i = 1; i < w; ++i)
    for (int k = 0; k < Frames_Par_Wagon; ++k)
      Scene.Frames_Wagons[i][size_t(k)] = Nouvelle_Frame(k == Frame_Wagon_Caisse, int32_t(i), noms[k]);
}

void Cree_Frames_Decors() {
  const size_t n = Reseau.Reseau_Decors.size();
  Scene.Frames_Decors.assign(n, nullptr);
  for (size_t i = 1; i < n; ++i) Scene.Frames_Decors[i] = Nouvelle_Frame_Decor(i);
}

void Cree_Frames_Voies() {
  Scene.Frames_Voies.assign(1, {});
  // The ground frame: its z axis points down and its y axis along the scene's z.
  auto sol = Nouvelle_Frame(true, 0, "Fond");
  sol->SetOrientation(&Racine(), {0, -1, 0}, {0, 0, 1});
  Scene.Frames_Voies[0][0] = sol;
  for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i) Cree_Frames_Voie(int16_t(i));
}

// One rolling noise per point of the train, looping and silent until it runs.
void Demarre_Sons() {
  for (auto& v : Train.Train_Vehicules) {
    v.Canal_Son = DSound().Play3D(Son_Roule, 0, 0, 0, 1, 0, 0, 0);
    DSound().SetVolume(v.Canal_Son, -10000);
  }
}

// The rolling noises, head and tail included.
void Arrete_Sons() {
  if (!Son.DSound) return;
  for (auto& v : Train.Train_Vehicules) {
    Son.DSound->StopPlaying(v.Canal_Son);
    v.Canal_Son = 0;
  }
}

void Lache_Frames_Train() {
  for (auto& f : Scene.Frames_Vehicules) Lache(f);
  for (auto& f : Scene.Frames_Wagons)
    for (auto& g : f) Lache(g);
  Scene.Frames_Vehicules.clear();
  Scene.Frames_Wagons.clear();
}

// Attaching hangs each mesh on its frame (and the frame in the scene when it is a
// child of the scene); detaching takes them off again. Both walk the same frames.
enum class Sens { Attache, Detache };

void Accroche(Sens sens, const std::shared_ptr<Frame>& f, const std::shared_ptr<Visual>& mesh, bool enfant) {
  Frame& scene = Racine();
  if (sens == Sens::Attache) {
    f->AddVisual(mesh);
    if (enfant) scene.AddChild(f);
  } else {
    if (enfant) scene.DeleteChild(f);
    f->DeleteVisual(mesh);
  }
}

// The train of viewing mode: the axles, then per wagon its body, its couplers and its
// visible bogies.
void Parcourt_Train(Sens sens) {
  const auto& fv = Scene.Frames_Vehicules;
  for (size_t i = 1; i + 1 < fv.size(); ++i) Accroche(sens, fv[i], Objets_Fixes.Mesh_Roue, true);
  const auto& comp = Reseau.Composition_Train;
  for (size_t i = 1; i < comp.size() && i < Scene.Frames_Wagons.size(); ++i) {
    const ModeleWagon& type = Modele_Wagon(comp[i].Modele);
    auto& f = Scene.Frames_Wagons[i];
    Accroche(sens, f[Frame_Wagon_Caisse], type.Mesh_Caisse, true);
    for (int k = 0; k < 2; ++k) {
      Accroche(sens, f[size_t(Frame_Attele_A + k)], Objets_Fixes.Mesh_Attele, true);
      if (Bogie_Visible(comp[i], type, k))
        Accroche(sens, f[size_t(Frame_Bogie_A + k)], type.Mesh_Bogie, true);
    }
  }
}

// The placed decors.
void Parcourt_Decors(Sens sens) {
  const auto& decors = Reseau.Reseau_Decors;
  for (size_t i = 1; i < decors.size() && i < Scene.Frames_Decors.size(); ++i)
    if (decors[i].Modele != 0)
      Accroche(sens, Scene.Frames_Decors[i], Modele_Decor(decors[i].Modele).Mesh_Objet, false);
}

// The placed pieces: the mesh of the mode, the switch marker, the wire and the masts
// of the routes that have one.
void Parcourt_Voies(Sens sens, bool visu) {
  for (const auto& [i, v, type] : Pieces_Posees(Reseau.Reseau_Voies)) {
    if (size_t(i) >= Scene.Frames_Voies.size()) break;
    auto& f = Scene.Frames_Voies[size_t(i)];
    Accroche(sens, f[Frame_Voie_Mesh], type.Mesh_Voie[visu ? 0 : 1], false);
    Accroche(sens, f[Frame_Voie_Aiguille], Objets_Fixes.Mesh_Aiguille, false);
    Accroche(sens, f[Frame_Voie_Fil], type.Mesh_Voie[2], false);
    for (size_t k = 0; k < 4; ++k)
      if (type.Mat_Itineraire[k] != 0)
        Accroche(sens, f[Frame_Voie_Mat + k], Objets_Fixes.Mesh_Catenaire, false);
  }
}

// Decors stand on whole layout units, halves going to the even neighbour.
void Place_Decors() {
  const auto& decors = Reseau.Reseau_Decors;
  for (size_t i = 1; i < decors.size() && i < Scene.Frames_Decors.size(); ++i) {
    const ElementDecor& d = decors[i];
    if (d.Modele == 0) continue;
    Place(*Scene.Frames_Decors[i], Vers_Scene(float(Arrondi32(d.X))), Vers_Scene(float(Arrondi32(d.Y))),
          Vers_Scene(float(Arrondi32(d.Z))), float(d.Rotation));
  }
}

void Place_Voies() {
  for (const auto& [i, v, type] : Pieces_Posees(Reseau.Reseau_Voies)) {
    if (size_t(i) >= Scene.Frames_Voies.size()) break;
    auto& f = Scene.Frames_Voies[size_t(i)];
    Place(*f[Frame_Voie_Mesh], Vers_Scene(v.X), Vers_Scene(v.Y), Vers_Scene(v.Z), v.Rotation);
    // The wire lies exactly over the piece.
    f[Frame_Voie_Fil]->SetPosition(f[Frame_Voie_Mesh].get(), 0, 0, 0);
    f[Frame_Voie_Fil]->SetOrientation(f[Frame_Voie_Mesh].get(), Devant, Haut);
    // Masts stand on the ground whatever the piece's height.
    for (size_t k = 0; k < 4; ++k) {
      if (type.Mat_Itineraire[k] == 0) continue;
      PositionVoie p;
      p.Voie = i;
      p.Itineraire = type.Mat_Itineraire[k];
      p.Distance = type.Mat_Distance[k];
      Vecteur point;
      float cap = 0;
      Point_Sur_Voie(p, point, cap);
      Place(*f[Frame_Voie_Mat + k], Vers_Scene(point.x), 0, Vers_Scene(point.z),
            float(type.Mat_Rotation[k]) + cap);
    }
  }
}

}  // namespace

std::shared_ptr<Frame> Frame_Sol() {
  return Scene.Frames_Voies.empty() ? nullptr : Scene.Frames_Voies[0][Frame_Voie_Mesh];
}

void Cree_Frames_Voie(int16_t k) {
  if (k < 1) return;
  if (Scene.Frames_Voies.size() <= size_t(k)) Scene.Frames_Voies.resize(size_t(k) + 1);
  auto& f = Scene.Frames_Voies[size_t(k)];
  if (f[Frame_Voie_Mesh]) return;
  f[Frame_Voie_Mesh] = Nouvelle_Frame(true, k, "Voie");
  for (size_t n = 1; n < Frames_Par_Voie; ++n) f[n] = Nouvelle_Frame(false, 0, nullptr);
  // The piece, its wire and its masts stay where placement put them until an edit:
  // the renderer may merge them. The switch marker moves with the switch.
  for (size_t n = 0; n < Frames_Par_Voie; ++n) f[n]->SetStill(n != Frame_Voie_Aiguille);
}

void Etend_Scene() {
  if (Scene.Frames_Voies.empty()) return;
  for (size_t k = Scene.Frames_Voies.size(); k < Reseau.Reseau_Voies.size(); ++k)
    Cree_Frames_Voie(int16_t(k));
  auto& decors = Scene.Frames_Decors;
  const size_t avant = decors.size();
  if (decors.size() < Reseau.Reseau_Decors.size()) decors.resize(Reseau.Reseau_Decors.size());
  for (size_t i = std::max<size_t>(avant, 1); i < decors.size(); ++i) decors[i] = Nouvelle_Frame_Decor(i);
}

std::vector<Jonction> Cree_Scene() {
  Cree_Frames_Selection();
  Cree_Frames_Train();
  Cree_Frames_Decors();
  Cree_Frames_Voies();
  Demarre_Sons();
  std::vector<Jonction> jonctions = Calcule_Reseau();
  Remplit_Choix_Element();
  Attache_Scene();
  return jonctions;
}

void Attache_Scene() {
  auto sol = Frame_Sol();
  if (!sol) return;  // no scene yet
  const bool visu = App.Mode_Saisie == Mode_De_Saisie::Visualisation;
  if (visu) Parcourt_Train(Sens::Attache);
  Parcourt_Decors(Sens::Attache);
  Place_Decors();
  Parcourt_Voies(Sens::Attache, visu);
  Place_Voies();
  if (!visu) Cree_Sol();
  sol->AddVisual(Sol.Mesh_Sol);
  Scene.Mode_Attache = App.Mode_Saisie;
}

void Detache_Scene() {
  auto sol = Frame_Sol();
  if (!sol || !Scene.Mode_Attache) return;
  const bool visu = *Scene.Mode_Attache == Mode_De_Saisie::Visualisation;
  sol->DeleteVisual(Sol.Mesh_Sol);
  // The viewing ground, relief included, lasts until the mode changes.
  if (!visu) Sol.Mesh_Sol.reset();
  Parcourt_Voies(Sens::Detache, visu);
  Parcourt_Decors(Sens::Detache);
  if (visu) Parcourt_Train(Sens::Detache);
  Scene.Mode_Attache.reset();
}

void Libere_Scene() {
  Detache_Scene();
  for (auto& f : Scene.Frames_Voies)
    for (auto& g : f) Lache(g);
  for (auto& f : Scene.Frames_Decors) Lache(f);
  Lache_Frames_Train();
  for (auto& f : Scene.Frames_Selection) Lache(f);
  Scene.Frames_Voies.clear();
  Scene.Frames_Decors.clear();
  Arrete_Sons();
}

void Libere_Scene_Et_Ressources() {
  Libere_Scene();
  Sol = Etat_Sol{};
  Libere_Voies();
  Libere_Catalogues();
  Objets_Fixes = Etat_Objets_Fixes{};
  Libere_DirectX_Partage();
}

void Refait_Train_Scene() {
  if (!Frame_Sol() || Scene.Mode_Attache) return;
  Arrete_Sons();
  Lache_Frames_Train();
  Cree_Frames_Train();
  Demarre_Sons();
}

void Remplit_Choix_Element() {
  auto& l = Scene.Liste_Elements;
  l.assign(1, Choix_Element{Element_Centre, 0, "Centre"});
  const auto& comp = Reseau.Composition_Train;
  for (size_t i = 1; i < comp.size(); ++i)
    l.push_back({Element_Wagon, int16_t(i), Modele_Wagon(comp[i].Modele).Nom});
  const auto& decors = Reseau.Reseau_Decors;
  for (size_t j = 1; j < decors.size(); ++j) {
    if (decors[j].Modele == 0) continue;
    l.push_back({Element_Decor, int16_t(j), Modele_Decor(decors[j].Modele).Nom});
  }
  for (const auto& [j, v, type] : Pieces_Posees(Reseau.Reseau_Voies))
    l.push_back({Element_Voie, j, type.Libelle});
}

void Change_Mode_Scene(Mode_De_Saisie mode) {
  if (!Frame_Sol()) {
    App.Mode_Saisie = mode;
    return;
  }
  Detache_Scene();
  App.Mode_Saisie = mode;
  Sol.Mesh_Sol.reset();
  Cree_Sol();
  Attache_Scene();
}
