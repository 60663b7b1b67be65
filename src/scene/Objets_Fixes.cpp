#include "scene/Objets_Fixes.h"

#include <string>

#include "base/Etat.h"
#include "base/Messages.h"
#include "base/Remise_A_Zero.h"
#include "engine/ClassDirectX.h"
#include "engine/Erreur_Moteur.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"
#include "engine/Simplifie.h"
#include "scene/Messages_Moteur.h"

Etat_Objets_Fixes Objets_Fixes;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Objets_Fixes = {}; });

// The fixed objects in their loading order, and whether each is scaled to scene units.
struct Objet_Fixe {
  std::shared_ptr<MeshBuilder>* Mesh;
  const char* Fichier;
  bool Reduit;
};

// Masts stand by the hundred along a layout and pass from a few pixels to the whole
// view: up to 128 pixels a mast goes through a model of its outline in few faces, its
// arms kept (Catenaire loin.wall), and under 32 through the stand-in Simplifie made.
// Without that file the stand-in alone serves.
void Donne_Mat_Loin(const std::string& dossier) {
  auto& mat = Objets_Fixes.Mesh_Catenaire;
  if (!mat || !mat->GetSimple()) return;
  std::string erreur;
  auto loin = Charge_Objet(dossier + "Catenaire loin.wall", erreur);
  if (!loin) return;
  loin->ScaleMesh(0.01f, 0.01f, 0.01f);
  loin->SetSimple(mat->GetSimple(), Echelle_Simplifie);
  mat->SetSimple(loin, 1);
}

}  // namespace

std::vector<Avis> Charge_Objets_Fixes() {
  std::vector<Avis> avis;
  auto& o = Objets_Fixes;
  const Objet_Fixe table[] = {
      {&o.Traverses[0], "Traverse.wall", false},
      {&o.Traverses[1], "Traverse light.wall", false},
      {&o.Traverses[2], "Traverse couche 0.wall", false},
      {&o.Traverses[3], "Traverse couche 1.wall", false},
      {&o.Traverses[4], "Traverse couche 2.wall", false},
      {&o.Mesh_Heurtoir, "Heurtoir.wall", false},
      {&o.Mesh_Catenaire, "Catenaire.wall", true},
      {&o.Mesh_Roue, "Roue2.wall", true},
      {&o.Mesh_Selection[0], "Selection rouge.wall", true},
      {&o.Mesh_Selection[1], "Selection vert.wall", true},
      {&o.Mesh_Selection[2], "Selection bleu.wall", true},
      {&o.Mesh_Aiguille, "Aiguille.wall", true},
      {&o.Mesh_Attele, "Attele.wall", true},
  };
  const std::string dossier = std::string(Dossier_Donnees) + "Textures\\";
  for (const auto& t : table) {
    *t.Mesh = Charge_Objet_Avis(dossier + t.Fichier, avis);
    if (t.Reduit) (*t.Mesh)->ScaleMesh(0.01f, 0.01f, 0.01f);
    // Far away, masts, axles and couplers are drawn through stand-ins of fewer faces.
    const bool roulant = t.Mesh == &o.Mesh_Roue || t.Mesh == &o.Mesh_Attele;
    if (roulant || t.Mesh == &o.Mesh_Catenaire) Donne_Simplifie(**t.Mesh, roulant);
  }
  Donne_Mat_Loin(dossier);
  // The rails' stand-in is optional: without it the track goes from full detail to
  // its plan.
  std::string erreur;
  o.Rails_Loin = Charge_Objet(dossier + Fichier_Rails_Loin, erreur);
  // Without its grass texture the ground is drawn plain.
  try {
    o.Texture_Verdure = DirectX_Partage().Load_Texture(dossier + "Verdure.bmp");
  } catch (const Erreur_Moteur& e) {
    avis.push_back({Message_Texte(Texte_Message::Texture_Herbe_Absente, {e.what()}), Icone::Avertissement});
  }
  return avis;
}
