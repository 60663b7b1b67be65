// Flex track: one piece type built from its shape, the piece that follows the mouse
// from a free end, and the link of two free ends, for the kinds of link there are.
// Each runs once per user action (a click, a mouse move, a Join).
#include "track/Voie_Flexible.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Modele_Flexible(benchmark::State& state) {
  const Forme_Flexible f = Forme_Flexible::Courbe(650, 75, true);
  for (auto _ : state) benchmark::DoNotOptimize(Modele_Flexible(f, "FLEX-1", "Flex"));
}
BENCHMARK(BM_Modele_Flexible)->Unit(benchmark::kMicrosecond);

void BM_Forme_Depuis_Bout(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Forme_Depuis_Bout({100, 0, 50}, 30, {700, 0, -600}, 360));
}
BENCHMARK(BM_Forme_Depuis_Bout)->Unit(benchmark::kMicrosecond);

// Ends from the first one at the origin facing heading 0: the second's position and
// outward heading.
struct Cas {
  const char* nom;
  Vecteur b;
  float cap;
};
const Cas Cas_Raccord[] = {
    {"en ligne", {1000, 0, 0}, 180},
    {"un arc", {433.0127f, 0, -250}, 240},
    {"deux arcs", {1000, 0, -150}, 180},
    {"demi-tour decale", {300, 0, 900}, 0},
    // Nearly in line: straights first, then two arcs over what is left.
    {"presque en ligne", {1500, 0, 0.1f}, 180},
    {"trop serre", {100, 0, -100}, 180},
    {"dos a dos", {-1000, 0, 0}, 0},
};

void BM_Raccorde_Bouts(benchmark::State& state) {
  const Cas& c = Cas_Raccord[state.range(0)];
  state.SetLabel(c.nom);
  for (auto _ : state) benchmark::DoNotOptimize(Raccorde_Bouts({0, 0, 0}, 0, c.b, c.cap, 360));
}
BENCHMARK(BM_Raccorde_Bouts)->DenseRange(0, std::size(Cas_Raccord) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
