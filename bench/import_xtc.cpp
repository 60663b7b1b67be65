// Reading the largest H0 example layout of XTrackCAD installed on this machine
// (package xtrkcad-common) into the import's model, from the file as the import
// reads it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "import/Reseau_XTC.h"

namespace {

// The largest example layout in scale HO, or an empty path.
std::filesystem::path Plus_Grand_Exemple_H0() {
  const std::filesystem::path dossier = "/usr/share/xtrkcad/examples";
  std::filesystem::path choisi;
  std::uintmax_t taille = 0;
  std::error_code ec;
  if (!std::filesystem::is_directory(dossier, ec)) return choisi;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    if (e.path().extension() != ".xtc" || e.file_size() <= taille) continue;
    if (Lit_Fichier_XTC(e.path().string()).Entete.Echelle != "HO") continue;
    taille = e.file_size();
    choisi = e.path();
  }
  return choisi;
}

void BM_Lit_Plus_Grand_Exemple_H0(benchmark::State& state) {
  const std::filesystem::path chemin = Plus_Grand_Exemple_H0();
  if (chemin.empty()) {
    state.SkipWithError("no H0 example in /usr/share/xtrkcad/examples: install xtrkcad-common");
    return;
  }
  state.SetLabel(chemin.filename().string());
  size_t objets = 0;
  for (auto _ : state) {
    Reseau_XTC r = Lit_Fichier_XTC(chemin.string());
    objets = r.Objets.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["track objects"] = static_cast<double>(objets);
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(chemin)) / 1e6;
}
BENCHMARK(BM_Lit_Plus_Grand_Exemple_H0)->Unit(benchmark::kMillisecond);

}  // namespace
