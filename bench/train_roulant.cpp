// One turn of a running train of 60 axles on an oval with curves and two switches:
// the leader's move, every follower placed from its neighbour, the switch restore
// and the world position of every point.
#include <benchmark/benchmark.h>

#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"

namespace {

void prepare() {
  // 1: straight 168; 2: curve R360 30; 3: switch, straight route 1 of 200 (position 1)
  // and curved route 2 of R500 30 (position 2) from its common end 0.
  std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  Lecteur_Texte l;
  l.Depuis_Texte(
      "3\r\nDroite,S168\r\n168,0,0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n" +
      zeros + zeros +
      "Courbe,R360\r\n0,360,30,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n" +
      zeros + zeros +
      "Aiguillage,A\r\n200,0,0,0,1,0,0,0,0,0,0,0,1,1,2,2,0,0\r\n"
      "0,500,30,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,2,2,0,0,0,0\r\n" +
      zeros);
  Lit_Rail(l, Rails.Catalogue_Voies);
  Reseau = Etat_Reseau{};
  // Each side: a switch, then ten straights; the second switch is trailed through.
  std::vector<std::pair<int16_t, int16_t>> ordre;  // type, entry end
  for (int cote = 0; cote < 2; ++cote) {
    for (int i = 0; i < 6; ++i) ordre.push_back({2, 0});
    ordre.push_back({3, static_cast<int16_t>(cote == 0 ? 0 : 1)});
    for (int i = 0; i < 10; ++i) ordre.push_back({1, 0});
  }
  for (auto [t, e] : ordre) {
    ElementVoie v;
    v.Modele = t;
    v.Aiguillage_Choisi = 1;
    Reseau.Reseau_Voies.push_back(v);
  }
  const auto n = static_cast<int16_t>(ordre.size());
  for (int16_t i = 1; i <= n; ++i) {
    int16_t suivant = static_cast<int16_t>(i % n + 1);
    int16_t sortie =
        ordre[static_cast<size_t>(i - 1)].first == 3 && ordre[static_cast<size_t>(i - 1)].second == 1 ? 0 : 1;
    Relie_Bouts(i, sortie, suivant, ordre[static_cast<size_t>(suivant - 1)].second);
  }
  Reseau.Voie_Origine = 1;
  Calcule_Reseau();
  ModeleWagon w;
  w.Code = "V";
  w.Empattement_A = w.Empattement_B = 30;
  w.Entraxe = 200;
  w.Longueur_Wagon = 300;
  w.Moteur = -1;
  Catalogues.Catalogue_Wagons.assign(1, ModeleWagon{});
  Catalogues.Catalogue_Wagons.push_back(w);
  for (int i = 0; i < 15; ++i) Reseau.Composition_Train.push_back({1, {}});
  Cree_Train_Vehicules();
  Prepare_Visualisation();
}

void BM_Tour_Train_60_Essieux(benchmark::State& state) {
  prepare();
  int64_t arrets = 0;
  for (auto _ : state) {
    if (Avance_Train(20) == 0) ++arrets;
    Restaure_Aiguillages();
    Positionne_Vehicules();
    benchmark::DoNotOptimize(Train.Train_Vehicules.data());
  }
  if (arrets) state.SkipWithError("the train stopped");
  state.counters["points"] = static_cast<double>(Train.Train_Vehicules.size());
}
BENCHMARK(BM_Tour_Train_60_Essieux)->Unit(benchmark::kMicrosecond);

}  // namespace
