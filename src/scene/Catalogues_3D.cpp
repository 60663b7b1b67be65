#include "scene/Catalogues_3D.h"

#include "base/Interface.h"
#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "engine/Simplifie.h"
#include "scene/Messages_Moteur.h"

namespace {

// An object in scene units; when it cannot be loaded the loader says so and the
// mesh stays empty.
std::shared_ptr<MeshBuilder> Charge_Reduit(const std::string& fichier, bool roulant, Boite* box = nullptr) {
  auto b = Charge_Objet_Montre(fichier);
  if (box) *box = b->GetBox();
  b->ScaleMesh(0.01f, 0.01f, 0.01f);
  // Far away, a wagon or a decor is drawn through a stand-in of fewer faces.
  Donne_Simplifie(*b, roulant);
  return b;
}

}  // namespace

void Charge_Wagons() {
  Avis avis;
  std::vector<ModeleWagon> wagons = Lit_Fichier_Wagons(avis);
  Montre_Avis(avis);
  Charge_Wagons(std::move(wagons));
}

void Charge_Wagons(std::vector<ModeleWagon> wagons) {
  for (size_t i = 1; i < wagons.size(); ++i) {
    ModeleWagon& w = wagons[i];
    w.Mesh_Caisse = Charge_Reduit(w.Fichier_Caisse, true);
    if (!w.Fichier_Bogie.empty()) w.Mesh_Bogie = Charge_Reduit(w.Fichier_Bogie, true);
  }
  Catalogues.Catalogue_Wagons = std::move(wagons);
}

void Charge_Decors() {
  Avis avis;
  std::vector<ModeleDecor> decors = Lit_Fichier_Decors(avis);
  Montre_Avis(avis);
  decors[0].Mesh_Objet = DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  for (size_t i = 1; i < decors.size(); ++i) {
    ModeleDecor& d = decors[i];
    Boite box;
    d.Mesh_Objet = Charge_Reduit(d.Fichier_Objet, false, &box);
    d.Boite_Min = box.min;
    d.Boite_Max = box.max;
  }
  Catalogues.Catalogue_Decors = std::move(decors);
}

void Libere_Catalogues() {
  for (auto& w : Catalogues.Catalogue_Wagons) w.Mesh_Caisse = w.Mesh_Bogie = nullptr;
  for (auto& d : Catalogues.Catalogue_Decors) d.Mesh_Objet = nullptr;
}
