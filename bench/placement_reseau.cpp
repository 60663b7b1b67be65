// Placement of generated layouts: a closed oval of 2,000 pieces and 250 open chains
// with 500 free ends between them. Placement runs after every edit.
#include <benchmark/benchmark.h>

#include "base/Texte_Fichier.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

// Type 1: a straight of 168; type 2: a curve of radius 360 and 30 degrees.
void catalogue() {
  Lecteur_Texte l;
  std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  l.Depuis_Texte(
      "2\r\nDroite,S168\r\n168,0,0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n" +
      zeros + zeros +
      "Courbe,R360\r\n0,360,30,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n" +
      zeros + zeros);
  Lit_Rail(l, Rails.Catalogue_Voies);
}

int16_t pose(int16_t modele, float x = 0, float z = 0) {
  ElementVoie v;
  v.Modele = modele;
  v.X = x;
  v.Z = z;
  Reseau.Reseau_Voies.push_back(v);
  return static_cast<int16_t>(Reseau.Reseau_Voies.size() - 1);
}

void lie_en_chaine(int16_t premier, int16_t dernier) {
  for (int16_t i = premier; i < dernier; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i + 1), 0);
}

void BM_Placement_Ferme_2000(benchmark::State& state) {
  catalogue();
  Reseau = Etat_Reseau{};
  for (int moitie = 0; moitie < 2; ++moitie) {
    for (int i = 0; i < 6; ++i) pose(2);
    for (int i = 0; i < 994; ++i) pose(1);
  }
  lie_en_chaine(1, 2000);
  Relie_Bouts(2000, 1, 1, 0);
  Reseau.Voie_Origine = 1;
  for (auto _ : state) Calcule_Reseau();
  if (!Reseau.Reseau_Ferme) state.SkipWithError("the oval is not closed");
}
BENCHMARK(BM_Placement_Ferme_2000)->Unit(benchmark::kMicrosecond);

void BM_Placement_Ouvert_500_Bouts(benchmark::State& state) {
  catalogue();
  Reseau = Etat_Reseau{};
  for (int c = 0; c < 250; ++c) {
    int16_t premier = pose(1, static_cast<float>(c % 10) * 1000, static_cast<float>(c / 10) * 100);
    for (int i = 0; i < 3; ++i) pose(1);
    lie_en_chaine(premier, static_cast<int16_t>(premier + 3));
  }
  for (auto _ : state) Calcule_Reseau();
  if (Reseau.Reseau_Ferme) state.SkipWithError("the chains are closed");
}
BENCHMARK(BM_Placement_Ouvert_500_Bouts)->Unit(benchmark::kMicrosecond);

}  // namespace
