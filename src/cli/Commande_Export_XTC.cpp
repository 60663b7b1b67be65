// vorbel-cli export-xtc CATALOGUE.rail LAYOUT.res --out LAYOUT.xtc: the placed layout as
// an XTrackCAD layout file, every piece one TURNOUT object with its own definition
// (layout/Export_XTrackCAD.h). Prints {"out", "pieces", "linked_ends", "free_ends"}.
#include <fstream>
#include <iostream>

#include "cli/Cli_Reseau.h"
#include "layout/Export_XTrackCAD.h"
#include "layout/Placement.h"

namespace {

std::string rail, reseau, sortie;

void exporte() {
  Cli_Charge_Rail(rail);
  Cli_Charge_Reseau(reseau);
  Calcule_Reseau();
  const std::string texte = Texte_XTrackCAD(std::filesystem::path(reseau).stem().string());
  std::ofstream f(Chemin_Natif(sortie), std::ios::binary | std::ios::trunc);
  if (f) f << texte;
  if (f) f.close();
  if (!f) throw Erreur_Cli{sortie + ": the file cannot be written"};
  int pieces = 0, lies = 0, libres = 0;
  size_t p = 0;
  while ((p = texte.find('\n', p)) != std::string::npos) {
    ++p;
    if (texte.compare(p, 8, "TURNOUT ") == 0) ++pieces;
    if (texte.compare(p, 3, "\tT ") == 0) ++lies;
    if (texte.compare(p, 3, "\tE ") == 0) ++libres;
  }
  nlohmann::ordered_json j;
  j["out"] = sortie;
  j["pieces"] = pieces;
  j["linked_ends"] = lies;
  j["free_ends"] = libres;
  std::cout << j.dump() << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c = app.add_subcommand("export-xtc", "Write the placed layout as an XTrackCAD layout file (.xtc)");
  c->add_option("CATALOGUE", rail, "track catalogue (*.rail)")->required();
  c->add_option("LAYOUT", reseau, "layout file (*.res)")->required();
  c->add_option("--out", sortie, "XTrackCAD file to write (.xtc)")->required();
  c->callback(exporte);
});

}  // namespace
