// vorbel-cli export-gltf CATALOGUE.rail LAYOUT.res --out SCENE.glb [--wagons BASE.wag]
// [--no-relief] [--data DIR]: the scene the view draws in viewing mode (track meshes,
// decors, ground with its relief, catenary, and the train where the layout can be
// viewed: closed, a composition with a motor vehicle) written as binary glTF with its
// textures, in metres, Y up (engine/Export_GLTF.h). Built as the program builds it,
// without drawing: no display is needed. Prints {"out", "triangles", "materials",
// "textures", "train", "ms"}, triangles as the renderer counts them.
#include <chrono>
#include <cmath>
#include <iostream>

#include "base/Etat.h"
#include "cli/Cli_Reseau.h"
#include "cli/Donnees_Cli.h"
#include "cli/Interface_Cli.h"
#include "cli/Scene_Cli.h"
#include "editor/Dialogues.h"
#include "engine/ClassDirectX.h"
#include "engine/Export_GLTF.h"
#include "engine/Frame.h"
#include "layout/Placement.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Voies_3D.h"
#include "sound/Son.h"
#include "train/Train.h"
#include "view/Vue_MAJ.h"

namespace {

std::string rail, reseau, sortie, wagons = Fichier_Wagons;
bool sans_relief = false;

void exporte() {
  std::vector<ModeleWagon> types_wagons = Cli_Prepare_Fichiers_Scene(rail, reseau, sortie, wagons);

  Interface_Cli ui;
  Installe_Interface(&ui);
  Fin_Scene_Cli fin;
  // The program's start-up without the plan's pictures, which viewing mode never shows.
  App = Etat_Application{};
  App.Pas_Texture_Dynamique = VRAI;
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  Montre_Avis(Charge_Objets_Fixes());
  Cli_Charge_Rail(rail);
  Montre_Avis(Construit_Voies());
  Montre_Avis(Charge_Wagons(std::move(types_wagons)));
  Exige_Fichier(Fichier_Decors);
  Montre_Avis(Charge_Decors());
  ui.Verifie();
  Cli_Charge_Reseau(reseau);
  ClassDirectX& dx = DirectX_Partage();
  dx.Create_3DRM(nullptr, 640, 480, 1);

  Calcule_Reseau();
  const bool train = Cli_Train_Accepte();
  if (!train) Reseau.Composition_Train.resize(1);
  Cree_Scene();
  App.Elevation_Active = Drapeau(!sans_relief);
  App.Catenaire_Visible = VRAI;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  if (train && Prepare_Visualisation() != Depart_Train::Pret)
    throw Erreur_Cli{reseau + ": the train cannot start"};
  ui.Verifie();

  const auto debut = std::chrono::steady_clock::now();
  std::string erreur;
  Bilan_GLTF bilan;
  Scene_Du_Tour([&](const Frame& scene) { erreur = Exporte_GLB(scene, sortie, 0.1f, &bilan); });
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  if (!erreur.empty()) throw Erreur_Cli{sortie + ": " + erreur};

  nlohmann::ordered_json j;
  j["out"] = sortie;
  j["triangles"] = bilan.Triangles;
  j["materials"] = bilan.Materiaux;
  j["textures"] = bilan.Textures;
  j["train"] = train;
  j["ms"] = std::round(ms * 10) / 10;
  std::cout << j.dump() << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c = app.add_subcommand("export-gltf", "Write the viewing mode's 3D scene as binary glTF (.glb)");
  c->add_option("CATALOGUE", rail, "track catalogue (*.rail)")->required();
  c->add_option("LAYOUT", reseau, "layout file (*.res)")->required();
  c->add_option("--out", sortie, "glTF file to write (.glb)")->required();
  c->add_option("--wagons", wagons, "wagon catalogue (default the data folder's Base.wag)");
  c->add_flag("--no-relief", sans_relief, "flat ground");
  Cli_Option_Donnees(c);
  c->callback(exporte);
});

}  // namespace
