#include "scene/Catalogues_3D.h"

#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "engine/Simplifie.h"
#include "scene/Messages_Moteur.h"

namespace {

// An object in scene units; when it cannot be loaded its message is added to avis and
// the mesh stays empty.
std::shared_ptr<MeshBuilder> Charge_Reduit(const std::string& fichier, bool roulant, std::vector<Avis>& avis,
                                           Boite* box = nullptr) {
  auto b = Charge_Objet_Avis(fichier, avis);
  if (box) *box = b->GetBox();
  b->ScaleMesh(0.01f, 0.01f, 0.01f);
  // Far away, a wagon or a decor is drawn through a stand-in of fewer faces.
  Donne_Simplifie(*b, roulant);
  return b;
}

// The catalogue file's message first, when there is one.
std::vector<Avis> Avis_Catalogue(const Avis& fichier) {
  if (fichier.Vide()) return {};
  return {fichier};
}

}  // namespace

std::vector<Avis> Charge_Wagons() {
  Avis fichier;
  std::vector<ModeleWagon> wagons = Lit_Fichier_Wagons(fichier);
  std::vector<Avis> avis = Avis_Catalogue(fichier);
  for (Avis& a : Charge_Wagons(std::move(wagons))) avis.push_back(std::move(a));
  return avis;
}

std::vector<Avis> Charge_Wagons(std::vector<ModeleWagon> wagons) {
  std::vector<Avis> avis;
  for (size_t i = 1; i < wagons.size(); ++i) {
    ModeleWagon& w = wagons[i];
    w.Mesh_Caisse = Charge_Reduit(w.Fichier_Caisse, true, avis);
    if (!w.Fichier_Bogie.empty()) w.Mesh_Bogie = Charge_Reduit(w.Fichier_Bogie, true, avis);
  }
  Catalogues.Catalogue_Wagons = std::move(wagons);
  return avis;
}

std::vector<Avis> Charge_Decors() {
  Avis fichier;
  std::vector<ModeleDecor> decors = Lit_Fichier_Decors(fichier);
  std::vector<Avis> avis = Avis_Catalogue(fichier);
  decors[0].Mesh_Objet = DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  for (size_t i = 1; i < decors.size(); ++i) {
    ModeleDecor& d = decors[i];
    Boite box;
    d.Mesh_Objet = Charge_Reduit(d.Fichier_Objet, false, avis, &box);
    d.Boite_Min = box.min;
    d.Boite_Max = box.max;
  }
  Catalogues.Catalogue_Decors = std::move(decors);
  return avis;
}

void Libere_Catalogues() {
  for (auto& w : Catalogues.Catalogue_Wagons) w.Mesh_Caisse = w.Mesh_Bogie = nullptr;
  for (auto& d : Catalogues.Catalogue_Decors) d.Mesh_Objet = nullptr;
}
