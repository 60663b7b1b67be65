// Writing and reading a layout file of 5,000 pieces.
#include "layout/Fichier_Reseau.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/Texte_Fichier.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

namespace fs = std::filesystem;

fs::path prepare() {
  Lecteur_Texte l;
  std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  l.Depuis_Texte(
      "1\r\nDroite,S168\r\n168,0,0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n" +
      zeros + zeros);
  Lit_Rail(l, Rails.Catalogue_Voies);
  Reseau = Etat_Reseau{};
  Reseau.Reseau_Voies.resize(5001);
  for (int16_t i = 1; i <= 5000; ++i) Reseau.Reseau_Voies[static_cast<size_t>(i)].Modele = 1;
  for (int16_t i = 1; i < 5000; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i + 1), 0);
  Reseau.Voie_Origine = 1;
  return fs::temp_directory_path() / "vorbel-bench-5000.res";
}

void BM_Ecrit_Reseau_5000(benchmark::State& state) {
  fs::path p = prepare();
  for (auto _ : state) {
    std::string err = Ecrit_Fichier_Sur(p, Texte_Reseau(Reseau));
    if (!err.empty()) state.SkipWithError(err.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(p)));
}
BENCHMARK(BM_Ecrit_Reseau_5000)->Unit(benchmark::kMicrosecond);

void BM_Lit_Reseau_5000(benchmark::State& state) {
  fs::path p = prepare();
  Ecrit_Fichier_Sur(p, Texte_Reseau(Reseau));
  for (auto _ : state) {
    Lecteur_Texte l;
    Etat_Reseau r;
    if (!l.Ouvre(p) || !Lit_Reseau(l, r)) state.SkipWithError("cannot read");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(p)));
}
BENCHMARK(BM_Lit_Reseau_5000)->Unit(benchmark::kMicrosecond);

}  // namespace
