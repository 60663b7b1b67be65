// vorbel-cli objet FILE.wall: loads an object file as the program does and prints
// one JSON object for the mesh, before any scaling:
//   {"faces": N, "box": [[xmin, ymin, zmin], [xmax, ymax, zmax]], "colours": ["#AARRGGBB", ...]}
// N counts the faces as the file gives them (a quadrangle is one face); the colours
// are the faces' distinct colours, sorted.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "cli/Cli.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

namespace {
std::string fichier;

void Execute() {
  std::string erreur;
  auto b = Charge_Objet(fichier, erreur);
  if (!erreur.empty()) throw Erreur_Cli{erreur};
  Boite box = b->GetBox();
  std::set<uint32_t> couleurs;
  for (const auto& f : b->Geometry().faces) couleurs.insert(f.couleur);
  nlohmann::json j;
  j["faces"] = b->GetFaceCount();
  j["box"] = {{box.min.x, box.min.y, box.min.z}, {box.max.x, box.max.y, box.max.z}};
  j["colours"] = nlohmann::json::array();
  for (uint32_t c : couleurs) {
    char t[16];
    std::snprintf(t, sizeof t, "#%08X", unsigned(c));
    j["colours"].push_back(t);
  }
  std::cout << j.dump() << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c = app.add_subcommand("objet", "Load an object file (.wall) and describe its mesh as JSON");
  c->add_option("FILE", fichier, "the object file")->required();
  c->callback(Execute);
});
}  // namespace
