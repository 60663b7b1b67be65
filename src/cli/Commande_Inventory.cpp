// vorbel-cli inventory CATALOGUE.rail LAYOUT.res [--decors BASE.deco] [--language NAME]
// [--json | --csv] [--data DIR]: the lines of the inventory window for the layout, made
// by the window's own code: a heading over the track pieces, one line per piece
// reference used ("  REF : N  (label)", in catalogue order), the same for the decors
// when their catalogue is given, and the size line in millimetres. The headings and the
// size line come from the language file NAME.txt (English by default) of the data
// folder's Local (Donnees_Cli.h says where it is looked for); NAME may also be the path
// of a language file. The decors' object files are read from the data folder.
// --json prints {"lines": [...], "size": [W, D]} instead; --csv the parts list as CSV
// (layout/Inventaire_CSV.h).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "cli/Cli_Reseau.h"
#include "cli/Donnees_Cli.h"
#include "config/Textes.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"
#include "layout/Inventaire.h"
#include "layout/Inventaire_CSV.h"
#include "layout/Placement.h"

namespace {

namespace fs = std::filesystem;

std::string rail, reseau, decors, langue = "English";
bool json = false, csv = false;

void inventaire() {
  const fs::path donnees = Cli_Dossier_Donnees(rail, reseau);
  Cli_Charge_Langue(langue, donnees);
  Cli_Charge_Rail(rail);
  // The layout matches its decors' codes against the catalogue: it comes after it.
  if (!decors.empty()) {
    reseau = Cli_Absolu(reseau);
    decors = Cli_Absolu(decors);
    Cli_Entre_Dossier_Donnees(donnees);
    Cli_Charge_Decors(decors);
  }
  Cli_Charge_Reseau(reseau);
  Calcule_Reseau();
  if (csv) {
    std::cout << Inventaire_CSV();
    return;
  }
  const Lignes_Inventaire inv = Compte_Inventaire();
  if (json) {
    nlohmann::ordered_json j;
    j["lines"] = inv.Lignes;
    j["size"] = {inv.Largeur, inv.Profondeur};
    std::cout << j.dump() << "\n";
    return;
  }
  for (const auto& ligne : inv.Lignes) std::cout << ligne << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c =
      app.add_subcommand("inventory", "Print the inventory window's lines for a layout: its parts and size");
  c->add_option("CATALOGUE", rail, "track catalogue (*.rail)")->required();
  c->add_option("LAYOUT", reseau, "layout file (*.res)")->required();
  c->add_option(
      "--decors", decors,
      "decor catalogue (Base.deco): lists the decors and takes their boxes into the size; its object "
      "files are read from the data folder");
  c->add_option(
      "--language", langue,
      "language of the headings and the size line: a name of the data folder's Local folder (default "
      "English) or a language file");
  auto* j = c->add_flag("--json", json, "print {\"lines\": [...], \"size\": [W, D]}");
  c->add_flag(
       "--csv", csv,
       "print the parts list as CSV (UTF-8, CR LF): reference,label,count,kind, the track (kind track) "
       "then the decors (kind decor)")
      ->excludes(j);
  Cli_Option_Donnees(c);
  c->callback(inventaire);
});

}  // namespace
