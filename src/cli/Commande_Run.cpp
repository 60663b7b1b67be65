// vorbel-cli run CATALOGUE.rail LAYOUT.res --wagons BASE.wag --distance D [--step S]
// [--reverse]: places the layout, sets its train on the origin piece as the switch to
// viewing mode does, runs it by D layout units in turns of S (the last turn takes what
// is left; --reverse runs it backwards, the tail leading) and prints where its head
// and tail stand, how many turns the leader stood at an open end and the switch
// positions, as one JSON object.
#include <cmath>
#include <iostream>

#include "cli/Cli_Reseau.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "train/Train.h"

namespace {

std::string rail, reseau, wagons;
double distance = 0, pas = 20;
bool recul = false;

nlohmann::ordered_json point(const Vehicule& v) {
  Vecteur p;
  float cap;
  Point_Sur_Voie(v, p, cap);
  nlohmann::ordered_json j;
  j["piece"] = v.Voie;
  j["route"] = v.Itineraire;
  j["distance"] = Cli_Nombre(v.Distance);
  j["direction"] = v.Sens;
  j["x"] = Cli_Nombre(p.x);
  j["z"] = Cli_Nombre(p.z);
  j["heading"] = Cli_Nombre(cap);
  return j;
}

void run() {
  if (!std::isfinite(distance) || distance < 0) throw Erreur_Cli{"--distance must be a number of 0 or more"};
  if (!std::isfinite(pas) || pas <= 0) throw Erreur_Cli{"--step must be a number above 0"};
  const double tours = std::ceil(distance / pas);
  if (tours > 1e7) throw Erreur_Cli{"--distance / --step makes more than 10,000,000 turns"};
  Cli_Charge_Rail(rail);
  Cli_Charge_Wagons(wagons);
  Cli_Charge_Reseau(reseau);
  Calcule_Reseau();
  Cree_Train_Vehicules();
  switch (Prepare_Visualisation()) {
    case Depart_Train::Composition_Vide: throw Erreur_Cli{reseau + ": the train composition is empty"};
    case Depart_Train::Sans_Moteur:
      throw Erreur_Cli{reseau + ": no vehicle of the composition has a motor (codes are looked up in " + wagons + ")"};
    case Depart_Train::Pret: break;
  }
  long arrets = 0;
  const long n = static_cast<long>(tours);
  for (long k = 0; k < n; ++k) {
    double d = k + 1 < n ? pas : distance - pas * static_cast<double>(n - 1);
    float tour = static_cast<float>(recul ? -d : d);
    if (Avance_Train(tour) == 0) ++arrets;
    Restaure_Aiguillages();
  }
  nlohmann::ordered_json j;
  j["head"] = point(Train.Train_Vehicules.front());
  j["tail"] = point(Train.Train_Vehicules.back());
  j["stopped_steps"] = arrets;
  auto aiguillages = nlohmann::ordered_json::array();
  for (const auto& [i, v, type] : Pieces_Posees(Reseau.Reseau_Voies))
    if (type.Nb_Positions > 0) aiguillages.push_back({i, v.Aiguillage});
  j["switches"] = aiguillages;
  std::cout << j.dump() << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c = app.add_subcommand("run", "Run the layout's train over it and print where it stands, as JSON");
  c->add_option("CATALOGUE", rail, "track catalogue (*.rail)")->required();
  c->add_option("LAYOUT", reseau, "layout file (*.res)")->required();
  c->add_option("--wagons", wagons, "wagon catalogue (Base.wag); its object files are not read")->required();
  c->add_option("--distance", distance, "layout units to travel")->required();
  c->add_option("--step", pas, "layout units per turn (default 20)");
  c->add_flag("--reverse", recul, "run backwards, the tail leading");
  c->callback(run);
});

}  // namespace
