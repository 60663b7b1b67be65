// Exporting the largest sample layout, Region, as binary glTF: its viewing-mode scene
// (track with sleepers as geometry, decors, ground with relief, catenary, train) built
// once from the assembled data folder, then written through the model library's
// exporter.
#include "engine/Export_GLTF.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/Etat.h"
#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "engine/Frame.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Voies_3D.h"
#include "sound/Son.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"
#include "view/Vue_MAJ.h"

namespace {

void Prepare_Region() {
  static bool pret = false;
  if (pret) return;
  pret = true;
  if (chdir(VORBEL_RUN_DIR) != 0) std::perror(VORBEL_RUN_DIR);
  App.Pas_Texture_Dynamique = VRAI;
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  Charge_Objets_Fixes();
  Charge_Rail(".\\Vorbel\\Voie H0.rail");
  Construit_Voies();
  Charge_Wagons();
  Charge_Decors();
  Lecteur_Texte l;
  if (!l.Ouvre(Chemin_Natif(".\\Vorbel\\Reseaux\\Region.res")) || !Lit_Reseau(l, Reseau))
    std::perror("Region.res");
  DirectX_Partage().Create_3DRM(nullptr, 640, 480, 1);
  Calcule_Reseau();
  Cree_Scene();
  App.Elevation_Active = VRAI;
  App.Catenaire_Visible = VRAI;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  Prepare_Visualisation();
}

void BM_Export_Region(benchmark::State& state) {
  Prepare_Region();
  const auto fichier = std::filesystem::temp_directory_path() / "vorbel-bench-region.glb";
  Bilan_GLTF bilan;
  for (auto _ : state)
    Scene_Du_Tour([&](const Frame& scene) {
      const std::string erreur = Exporte_GLB(scene, fichier, 0.1f, &bilan);
      if (!erreur.empty()) state.SkipWithError(erreur.c_str());
    });
  state.counters["triangles"] = bilan.Triangles;
  std::error_code ec;
  state.counters["octets"] = double(std::filesystem::file_size(fichier, ec));
  std::filesystem::remove(fichier, ec);
}
BENCHMARK(BM_Export_Region)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
