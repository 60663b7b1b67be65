// The main loop's turns on this machine's OpenGL, in the run folder's data:
//  - Tour/NAME: one viewing turn of each sample layout (the train's advance, the
//    picture with relief, catenary and train at 1280 x 720 presented as the view
//    presents it, the switches and the sounds), through camera 0 tilted by 30 degrees;
//  - Image/NAME/camN: the picture alone (Vue_MAJ) through camera mode N (0 the whole
//    layout tilted by 30 degrees, 1 above the layout's centre, 2 on board the first
//    wagon, 3 from the centre aimed at it),
//    presented: handed to the window as a texture and finished;
//  - Lue/NAME: the same picture of camera 0 read back to the processor (what an export
//    or vorbel-cli image pays on top);
//  - Brut/NAME/camN: the opaque triangles the camera can see drawn raw, in world axes,
//    from one buffer in one call with the same shaders and the texture most of them
//    have; Image / Brut is the scene layer's cost;
//  - the same for generated layouts of 2,000 and 10,000 pieces (Serpentin2000,
//    Serpentin10000: rows of straights joined by half circles, about as wide as deep,
//    with Ovale's train);
//  - Geste_Edition: one editing gesture on the layout of 2,000 pieces (a piece moved:
//    the scene detached, placement, the scene attached with its ground) and the plan
//    drawn.
// Counters: draws (calls), triangles (drawn) of in_scene (the triangles of the
// scene's visuals). With VORBEL_BANC_VISUELS_SEULS=1 in the environment every visual
// is drawn alone and whole (no merged buffers, no instanced meshes, no stand-ins: the
// renderer that only skips what the camera cannot see), for comparing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Etat.h"
#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "engine/gl/Surface_Dessin.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "scene/Voies_3D.h"
#include "sound/Son.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"
#include "view/Boucle.h"
#include "view/Cameras.h"
#include "view/Vue_MAJ.h"

namespace {

// A drawing area that takes the pictures as the view window does, as the renderer's
// texture (waiting until the picture is finished, as showing it would), or as
// pictures read back; it keeps the raw form of the first picture it is shown, taken
// while the picture's extras are still in the scene.
struct Zone_Banc : Surface_Dessin {
  bool capture = false;
  bool lue = false;  // take pictures read back
  std::unique_ptr<Rendu_Brut> brut;
  void Prend() {
    if (!capture) return;
    capture = false;
    brut = std::make_unique<Rendu_Brut>(DirectX_Partage());
  }
  void Affiche(const QImage&) override { Prend(); }
  bool Affiche_Texture(unsigned texture, int, int) override {
    if (lue || !texture) return false;
    if (auto* c = QOpenGLContext::currentContext()) c->functions()->glFinish();
    Prend();
    return true;
  }
};

Zone_Banc zone;

// The program's start-up, once for the whole run: OpenGL, the data folder, the fixed
// objects and the catalogues with their meshes. False without OpenGL or data.
bool Demarre() {
  static int etat = 0;
  if (etat) return etat > 0;
  etat = -1;
  static int argc = 1;
  static char nom[] = "bench_vue";
  static char* argv[] = {nom, nullptr};
  static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)app;
  if (!Installe_Rendu_GL()) return false;
  if (const char* seuls = std::getenv("VORBEL_BANC_VISUELS_SEULS"); seuls && std::string(seuls) == "1") {
    Regroupe_Fixes_GL(false);
    Detail_Reduit_GL(false);
  }
  std::error_code ec;
  std::filesystem::current_path(VORBEL_RUN_DIR, ec);
  if (ec) return false;
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  Charge_Objets_Fixes();
  if (!Charge_Rail(".\\Vorbel\\Voie H0.rail").Vide()) return false;
  Construit_Voies();
  Charge_Wagons();
  Charge_Decors();
  // What start-up made goes before the renderer, and the renderer before the
  // application, ahead of the statics made before it (as the program's shut-down).
  std::atexit([] {
    Libere_Scene_Et_Ressources();
    Libere_Rendu_GL();
    Libere_Son();
    delete app;
  });
  etat = 1;
  return true;
}

void Serpentin(int n);

// A sample layout, or a generated one ("Serpentin" and its count of pieces) with
// Ovale's train.
bool Charge(const std::string& nom) {
  if (nom.rfind("Serpentin", 0) == 0) {
    if (!Charge("Ovale")) return false;
    auto composition = Reseau.Composition_Train;
    Libere_Scene();
    Serpentin(std::stoi(nom.substr(9)));
    Reseau.Composition_Train = std::move(composition);
    Cree_Scene();
    Cadre_Plan_Reseau();
    return true;
  }
  Lecteur_Texte l;
  Etat_Reseau r;
  if (!l.Ouvre(Chemin_Natif(".\\Vorbel\\Reseaux\\" + nom + ".res")) || !Lit_Reseau(l, r)) return false;
  Libere_Scene();
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  Reseau = std::move(r);
  Cree_Scene();
  Cadre_Plan_Reseau();
  return true;
}

// The layout in viewing mode as the mode switch leaves it, its train running at
// speed 20 through camera mode `camera` (tilted by 30 degrees; mode 2 on board the
// first wagon, mode 3 from the layout's centre aimed at it), at 1280 x 720.
bool Prepare_Visu(benchmark::State& state, const std::string& nom, int16_t camera = 0) {
  if (!Demarre()) {
    state.SkipWithError("no OpenGL 3.3 context or no data folder");
    return false;
  }
  if (!Charge(nom)) {
    state.SkipWithError("the sample layout cannot be read");
    return false;
  }
  DirectX_Partage().Create_3DRM(&zone, 1280, 720, 1);
  App.Elevation_Active = VRAI;
  App.Catenaire_Visible = VRAI;
  App.Mode_Vue = camera;
  Cameras = Etat_Cameras{};
  Cameras.Camera_Inclinaison = 30;
  if (camera >= 2) {
    Cameras.Choix_Genre = {3, 0};
    Cameras.Choix_Numero = {1, 0};
  }
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  if (Prepare_Visualisation() != Depart_Train::Pret) {
    state.SkipWithError("the layout's train cannot run");
    return false;
  }
  DirectX_Partage().dxScene->SetSceneBackgroundRGB(0, 0, 0.5f);
  Boucle = Etat_Boucle{};
  Boucle_Principale(nullptr);
  Boucle.RegleVitesse = 20;
  Boucle.Duree_Image = 16;
  Tour_Boucle();  // uploads every mesh and texture
  return true;
}

void Compteurs(benchmark::State& state) {
  const auto s = Statistiques_Dernier_Rendu();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["triangles"] = s.Triangles;
  state.counters["in_scene"] = s.Triangles_Scene;
  state.counters["draws"] = s.Appels_Dessin;
}

void BM_Tour(benchmark::State& state, const std::string& nom) {
  if (!Prepare_Visu(state, nom)) return;
  for (auto _ : state) {
    Boucle.Duree_Image = 16;
    Tour_Boucle();
  }
  Compteurs(state);
  state.counters["pieces"] = double(Reseau.Reseau_Voies.size() - 1);
}

void BM_Image(benchmark::State& state, const std::string& nom, int16_t camera) {
  if (!Prepare_Visu(state, nom, camera)) return;
  for (auto _ : state) Vue_MAJ();
  Compteurs(state);
}

void BM_Lue(benchmark::State& state, const std::string& nom) {
  if (!Prepare_Visu(state, nom)) return;
  zone.lue = true;
  for (auto _ : state) Vue_MAJ();
  zone.lue = false;
  Compteurs(state);
}

void BM_Brut(benchmark::State& state, const std::string& nom, int16_t camera) {
  if (!Prepare_Visu(state, nom, camera)) return;
  zone.capture = true;
  Vue_MAJ();
  if (!zone.brut) {
    state.SkipWithError("no picture");
    return;
  }
  zone.brut->Dessine();
  for (auto _ : state) zone.brut->Dessine();
  Compteurs(state);
  zone.brut.reset();
}

// A serpentine of n pieces: rows of straights joined by half circles turning left and
// right in turn, about as many rows as straights in a row so that it is about as
// wide as deep. The train starts in the middle of the first row.
void Serpentin(int n) {
  const int par_rang = std::max(4, int(std::lround(std::sqrt(2.0 * n))));
  auto type = [](const char* ref) {
    for (size_t t = 1; t < Rails.Catalogue_Voies.size(); ++t)
      if (Rails.Catalogue_Voies[t].Reference == ref) return int16_t(t);
    return int16_t(0);
  };
  const int16_t droite = type("D360"), courbe = type("C360-30");
  Reseau = Etat_Reseau{};
  int16_t precedent = 0, bout = 1;
  auto pose = [&](int16_t t, int16_t entree, int16_t sortie) {
    ElementVoie v;
    v.Modele = t;
    v.Aiguillage = v.Aiguillage_Choisi = 1;
    Reseau.Reseau_Voies.push_back(v);
    const auto k = int16_t(Reseau.Reseau_Voies.size() - 1);
    if (precedent) Relie_Bouts(precedent, bout, k, entree);
    precedent = k;
    bout = sortie;
  };
  for (int rang = 0; int(Reseau.Reseau_Voies.size()) - 1 < n; ++rang) {
    for (int i = 0; i < par_rang && int(Reseau.Reseau_Voies.size()) - 1 < n; ++i) pose(droite, 0, 1);
    for (int i = 0; i < 6 && int(Reseau.Reseau_Voies.size()) - 1 < n; ++i)
      rang % 2 ? pose(courbe, 0, 1) : pose(courbe, 1, 0);
  }
  Reseau.Voie_Origine = int16_t(std::min(n, par_rang / 2));
}

void BM_Geste_Edition(benchmark::State& state) {
  if (!Demarre()) {
    state.SkipWithError("no OpenGL 3.3 context or no data folder");
    return;
  }
  Libere_Scene();
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  Serpentin(2000);
  Cree_Scene();
  Cadre_Plan_Reseau();
  DirectX_Partage().Create_3DRM(&zone, 1280, 720, 1);
  DirectX_Partage().dxScene->SetSceneBackgroundRGB(0, 0, 0);
  Vue_MAJ();
  const int16_t piece = 1000;
  float dx = 10;
  for (auto _ : state) {
    Detache_Scene();
    const int16_t origine = Reseau.Voie_Origine;
    Reseau.Voie_Origine = piece;
    Reseau.Reseau_Voies[piece].X += dx;
    dx = -dx;
    Calcule_Reseau();
    Reseau.Voie_Origine = origine;
    Attache_Scene();
    Vue_MAJ();
  }
  Compteurs(state);
  state.counters["pieces"] = double(Reseau.Reseau_Voies.size() - 1);
}

const char* const Reseaux[] = {"Ovale", "Huit",   "Gare",          "Triage",
                               "Grand", "Region", "Serpentin2000", "Serpentin10000"};

int Enregistre() {
  for (const char* r : Reseaux) {
    const std::string nom = r;
    benchmark::RegisterBenchmark(("Tour/" + nom).c_str(), BM_Tour, nom)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (int16_t camera = 0; camera < 4; ++camera) {
      const std::string c = "/cam" + std::to_string(camera);
      benchmark::RegisterBenchmark(("Image/" + nom + c).c_str(), BM_Image, nom, camera)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark(("Brut/" + nom + c).c_str(), BM_Brut, nom, camera)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
    benchmark::RegisterBenchmark(("Lue/" + nom).c_str(), BM_Lue, nom)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("Geste_Edition", BM_Geste_Edition)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  return 0;
}
const int enregistre = Enregistre();

}  // namespace
