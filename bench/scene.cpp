// The scene of a layout: the ground with relief as the switch to viewing mode builds it
// (for every sample layout, and for a 4 m x 2.5 m layout), and the
// frames of a 2,000-piece layout (Cree_Scene, which attaches), and one edit's
// detach and attach. The shipped catalogues come from the assembled data folder.
// Argument 1 draws flat neighbouring cells as one face, 0 one face per cell.
#include "scene/Scene.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Sol.h"
#include "sound/Son.h"
#include "track/Catalogue_Voies.h"

namespace {

bool g_pret = false;

void Prepare_Donnees() {
  if (g_pret) return;
  g_pret = true;
  if (chdir(VORBEL_RUN_DIR) != 0) std::perror(VORBEL_RUN_DIR);
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  DSound().Add(Fichier_Roule);
  Charge_Rail(".\\Vorbel\\Voie H0.rail");
  for (auto& t : Rails.Catalogue_Voies)
    for (auto& m : t.Mesh_Voie) m = std::make_shared<MeshBuilder>();
  Avis avis;
  Catalogues.Catalogue_Wagons = Lit_Fichier_Wagons(avis);
  Charge_Decors();
  for (auto* m : {&Objets_Fixes.Mesh_Roue, &Objets_Fixes.Mesh_Attele, &Objets_Fixes.Mesh_Aiguille,
                  &Objets_Fixes.Mesh_Catenaire})
    *m = std::make_shared<MeshBuilder>();
}

int16_t Type(const char* reference) {
  for (size_t t = 1; t < Rails.Catalogue_Voies.size(); ++t)
    if (Rails.Catalogue_Voies[t].Reference == reference) return int16_t(t);
  return 0;
}

// A line of straights linked end to end from (x, z) at a heading (degrees).
void Ligne(float x, float z, float cap, float longueur) {
  const int16_t d = Type("D188");
  const int n = int(longueur / 188.3f);
  for (int k = 0; k < n; ++k) {
    ElementVoie v;
    v.Modele = d;
    v.Aiguillage_Choisi = v.Aiguillage = 1;
    v.X = x, v.Z = z, v.Rotation = cap;
    Reseau.Reseau_Voies.push_back(v);
    const auto p = int16_t(Reseau.Reseau_Voies.size() - 1);
    if (k > 0) Relie_Bouts(int16_t(p - 1), 1, p, 0);
  }
}

void Nouveau_Reseau() {
  Libere_Scene();
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  Vide_Reseau();
}

// Rows of straights, `ecart` apart, each row `longueur` long.
void Rangees(int rangees, float longueur, float ecart) {
  Nouveau_Reseau();
  for (int r = 0; r < rangees; ++r) Ligne(0, float(r) * ecart, 0, longueur);
  Reseau.Voie_Origine = 1;
}

void Relief(benchmark::State& etat) {
  Sol.Fusion_Cases = etat.range(0) != 0;
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  App.Elevation_Active = VRAI;
  for (auto _ : etat) {
    Cree_Sol();
    benchmark::DoNotOptimize(Sol.Mesh_Sol.get());
  }
  etat.counters["cases"] = double(Sol.NX + 1) * (Sol.NZ + 1);
  etat.counters["faces"] = Sol.Faces_Sol;
  etat.counters["niveaux"] = Sol.Niveau_Sol;
  etat.counters["pieces"] = double(Reseau.Reseau_Voies.size() - 1);
  etat.SetLabel(std::to_string(Reseau.Reseau_Xmax - Reseau.Reseau_Xmin) + " x " +
                std::to_string(Reseau.Reseau_Zmax - Reseau.Reseau_Zmin));
  Libere_Scene();
  App.Mode_Saisie = Mode_De_Saisie::Edition;
}

void BM_Relief_Exemple(benchmark::State& etat, const char* nom) {
  Prepare_Donnees();
  Libere_Scene();
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  if (!Reseau_Charge(std::string(".\\Vorbel\\Reseaux\\") + nom + ".res")) {
    etat.SkipWithError("layout not loaded");
    return;
  }
  Relief(etat);
}

// 4 m x 2.5 m: straights along the four sides, a station of five tracks 77.5 apart
// across the middle, and a dozen decors in the fields.
void BM_Relief_4m_2m5(benchmark::State& etat) {
  Prepare_Donnees();
  Nouveau_Reseau();
  Ligne(0, 0, 0, 3954);
  Ligne(0, 2480, 0, 3954);
  Ligne(0, 2480, 90, 2480);
  Ligne(3954, 2480, 90, 2480);
  for (int k = 0; k < 5; ++k) Ligne(600, 1100 + 77.5f * float(k), 0, 2800);
  Reseau.Voie_Origine = 1;
  for (int k = 0; k < 12; ++k) {
    ElementDecor d;
    d.Modele = int16_t(1 + k % (Catalogues.Catalogue_Decors.size() - 1));
    d.X = 300 + 290 * float(k);
    d.Z = k % 2 ? 500 : 1900;
    d.Rotation = int16_t(30 * k);
    Reseau.Reseau_Decors.push_back(d);
  }
  Cree_Scene();
  Relief(etat);
}

// 2,000 pieces: 40 rows of 50 straights.
void Grand_Reseau() {
  Prepare_Donnees();
  Rangees(40, 50 * 188.4f, 100);
}

void BM_Cree_Scene_2000(benchmark::State& etat) {
  Grand_Reseau();
  for (auto _ : etat) {
    Cree_Scene();
    etat.PauseTiming();
    Libere_Scene();
    etat.ResumeTiming();
  }
  etat.counters["pieces"] = double(Reseau.Reseau_Voies.size() - 1);
}

void BM_Retouche_2000(benchmark::State& etat) {
  Grand_Reseau();
  Cree_Scene();
  for (auto _ : etat) {
    Detache_Scene();
    Attache_Scene();
  }
  Libere_Scene();
}

}  // namespace

BENCHMARK_CAPTURE(BM_Relief_Exemple, Ovale, "Ovale")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Relief_Exemple, Gare, "Gare")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Relief_Exemple, Triage, "Triage")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Relief_Exemple, Huit, "Huit")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Relief_Exemple, Grand, "Grand")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Relief_Exemple, Region, "Region")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Relief_4m_2m5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cree_Scene_2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retouche_2000)->Unit(benchmark::kMillisecond);
