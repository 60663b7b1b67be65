// Meshing the shipped track catalogue ("Voie H0.rail") as start-up does, with and
// without dynamic textures (the plan pictures are drawn through this machine's
// OpenGL), and the whole loading of the catalogues: the sample objects, the track
// catalogue and its meshes, the wagon and decor catalogues with their objects.
// Runs in the assembled data folder of the build (build/<type>/run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "scene/Messages_Moteur.h"
#include "engine/gl/Rendu_GL.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Voies_3D.h"
#include "track/Catalogue_Voies.h"

namespace {

const char* Catalogue = ".\\Vorbel\\Voie H0.rail";

bool Prepare(benchmark::State& state) {
  if (chdir(VORBEL_RUN_DIR) != 0) {
    state.SkipWithError("no run folder");
    return false;
  }
  if (!Installe_Rendu_GL()) {
    state.SkipWithError("no OpenGL 3.3 context");
    return false;
  }
  return true;
}

void BM_Construit_Voies(benchmark::State& state) {
  if (!Prepare(state)) return;
  Objets_Voie o = Lit_Objets_Voie();
  Objets_Fixes.Traverses = o.Traverses;
  Objets_Fixes.Mesh_Heurtoir = o.Heurtoir;
  if (!Charge_Rail(Catalogue).Vide()) {
    state.SkipWithError("the catalogue cannot be read");
    return;
  }
  App.Pas_Texture_Dynamique = state.range(0) ? FAUX : VRAI;
  for (auto _ : state) Construit_Voies();
  state.counters["types"] = double(Rails.Catalogue_Voies.size() - 1);
  long faces = 0;
  for (const auto& m : Rails.Catalogue_Voies) faces += m.Mesh_Voie[0]->GetFaceCount();
  state.counters["faces_vue"] = double(faces);
  Libere_Voies();
  Objets_Fixes = {};
}
BENCHMARK(BM_Construit_Voies)
    ->ArgName("dynamique")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What start-up loads before the windows: the fixed objects, the track catalogue with its meshes and
// plan pictures, the wagon and decor catalogues.
void BM_Chargement_Catalogues(benchmark::State& state) {
  if (!Prepare(state)) return;
  App.Pas_Texture_Dynamique = FAUX;
  const std::string dossier = std::string(Dossier_Donnees) + "Textures\\";
  for (auto _ : state) {
    std::vector<Avis> avis;
    for (const char* f : {"Catenaire.wall", "Roue2.wall", "Selection rouge.wall", "Selection vert.wall",
                          "Selection bleu.wall", "Aiguille.wall", "Attele.wall"})
      Charge_Objet_Avis(dossier + f, avis)->ScaleMesh(0.01f, 0.01f, 0.01f);
    DirectX_Partage().Load_Texture(dossier + "Verdure.bmp");
    Objets_Voie o = Lit_Objets_Voie();
    Objets_Fixes.Traverses = o.Traverses;
    Objets_Fixes.Mesh_Heurtoir = o.Heurtoir;
    Charge_Rail(Catalogue);
    Construit_Voies();
    Charge_Wagons();
    Charge_Decors();
  }
  Libere_Voies();
  Libere_Catalogues();
  Objets_Fixes = {};
}
BENCHMARK(BM_Chargement_Catalogues)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The OpenGL context needs a QGuiApplication, and goes before it.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Libere_DirectX_Partage();
  Libere_Rendu_GL();
  return 0;
}
