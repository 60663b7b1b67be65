// Loading the shipped objects as start-up does: every fixed object, and every wagon
// body, bogie and decor named by the catalogues, through the program's object loader.
// Run from anywhere: the benchmark works in the build's run directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>

#include "base/Texte_Fichier.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

namespace {

std::set<std::string> Objets_Livres() {
  std::set<std::string> noms;
  for (const char* o : {"Traverse", "Traverse light", "Traverse couche 0", "Traverse couche 1",
                        "Traverse couche 2", "Heurtoir", "Catenaire", "Roue2", "Selection rouge",
                        "Selection vert", "Selection bleu", "Aiguille", "Attele"})
    noms.insert(std::string(".\\Vorbel\\Textures\\") + o + ".wall");
  for (auto [fichier, n] : {std::pair{".\\Vorbel\\Base.wag", 13}, std::pair{".\\Vorbel\\Base.deco", 6}}) {
    Lecteur_Texte l;
    if (!l.Ouvre(Chemin_Natif(fichier))) continue;
    int nb = l.Lit_Entier();
    for (int i = 0; i < nb; ++i)
      for (int k = 0; k < n; ++k) {
        std::string t = l.Lit_Texte();
        if ((k == 2 || (n == 13 && k == 3)) && !t.empty()) noms.insert(t);
      }
  }
  return noms;
}

void BM_Charge_Objets_Livres(benchmark::State& state) {
  auto avant = std::filesystem::current_path();
  std::filesystem::current_path(VORBEL_RUN_DIR);
  auto noms = Objets_Livres();
  int64_t faces = 0;
  for (auto _ : state) {
    faces = 0;
    for (const auto& n : noms) {
      std::string erreur;
      auto m = Charge_Objet(n, erreur);
      faces += m->GetFaceCount();
    }
    benchmark::DoNotOptimize(faces);
  }
  state.counters["objects"] = static_cast<double>(noms.size());
  state.counters["faces"] = static_cast<double>(faces);
  std::filesystem::current_path(avant);
}
BENCHMARK(BM_Charge_Objets_Livres)->Unit(benchmark::kMillisecond);

}  // namespace
