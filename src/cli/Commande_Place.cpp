// vorbel-cli place CATALOGUE.rail LAYOUT.res: runs placement on a layout and prints
// the placed pieces, the joins made, the bounds and whether the layout is closed, as
// one JSON object.
#include <iostream>

#include "cli/Cli_Reseau.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"

namespace {

std::string rail, reseau;

void place() {
  Cli_Charge_Rail(rail);
  Cli_Charge_Reseau(reseau);
  const std::vector<Jonction> jonctions = Calcule_Reseau();
  nlohmann::ordered_json j;
  j["closed"] = Est_Vrai(Reseau.Reseau_Ferme);
  j["origin"] = Reseau.Voie_Origine;
  j["bounds"] = {Reseau.Reseau_Xmin, Reseau.Reseau_Xmax, Reseau.Reseau_Zmin, Reseau.Reseau_Zmax};
  auto pieces = nlohmann::ordered_json::array();
  for (const auto& [i, v, type] : Pieces_Posees(Reseau.Reseau_Voies)) {
    nlohmann::ordered_json p;
    p["slot"] = i;
    p["reference"] = type.Reference;
    p["x"] = Cli_Nombre(v.X);
    p["y"] = Cli_Nombre(v.Y);
    p["z"] = Cli_Nombre(v.Z);
    p["rotation"] = Cli_Nombre(v.Rotation);
    auto liens = nlohmann::ordered_json::array();
    for (int e = 0; e < 4; ++e) liens.push_back({v.Lien[e], v.Lien_Bout[e]});
    p["links"] = liens;
    pieces.push_back(p);
  }
  j["pieces"] = pieces;
  auto joins = nlohmann::ordered_json::array();
  for (const auto& c : jonctions) joins.push_back({c.n, c.k, c.m, c.t, Cli_Nombre(c.d)});
  j["joins"] = joins;
  // Pieces the catalogue lacks, by the reference the file gives, in slot order.
  if (!Reseau.Voies_Inconnues.empty()) {
    auto inconnues = nlohmann::ordered_json::array();
    for (const auto& [slot, reference] : Reseau.Voies_Inconnues) inconnues.push_back(reference);
    j["unknown"] = inconnues;
  }
  std::cout << j.dump() << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c =
      app.add_subcommand("place", "Place a layout and print its pieces, joins, bounds and closure as JSON");
  c->add_option("CATALOGUE", rail, "track catalogue (*.rail)")->required();
  c->add_option("LAYOUT", reseau, "layout file (*.res)")->required();
  c->callback(place);
});

}  // namespace
