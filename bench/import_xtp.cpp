// Reading and converting every installed H0 parameter file (package xtrkcad-common)
// as vorbel-cli import-xtp and the program's import do.
#include "import/Import_XTP.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "import/Parametres_XTP.h"

namespace {

void BM_Importe_Fichiers_H0(benchmark::State& state) {
  const std::filesystem::path dossier = "/usr/share/xtrkcad/params";
  std::error_code ec;
  if (!std::filesystem::is_directory(dossier, ec)) {
    state.SkipWithError("no /usr/share/xtrkcad/params: install xtrkcad-common");
    return;
  }
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    if (e.path().extension() != ".xtp") continue;
    Fichier_XTP f = Lit_Fichier_XTP(e.path().string());
    if (std::any_of(f.Pieces.begin(), f.Pieces.end(), [](const Piece_XTP& p) { return p.Echelle == "HO"; }))
      fichiers.push_back(e.path().string());
  }
  int convertis = 0, total = 0;
  for (auto _ : state) {
    Import_XTP r = Importe_XTP(fichiers);
    convertis = r.Convertis();
    total = static_cast<int>(r.Pieces.size());
    benchmark::DoNotOptimize(r);
  }
  state.counters["files"] = static_cast<double>(fichiers.size());
  state.counters["pieces"] = total;
  state.counters["converted"] = convertis;
}
BENCHMARK(BM_Importe_Fichiers_H0)->Unit(benchmark::kMillisecond);

}  // namespace
