// vorbel-cli inventory CATALOGUE.rail LAYOUT.res [--decors BASE.deco] [--language NAME]
// [--json]: the lines of the inventory window for the layout, made by the window's own
// code: a heading over the track pieces, one line per piece reference used
// ("  REF : N  (label)", in catalogue order), the same for the decors when their
// catalogue is given, and the size line in millimetres. The headings and the size
// line come from the language file NAME.txt (English by default) of the folder
// Local beside the catalogue, or else of Vorbel/Local in the working directory; NAME
// may also be the path of a language file.
// --json prints {"lines": [...], "size": [W, D]} instead.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "cli/Cli_Reseau.h"
#include "config/Textes.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"
#include "layout/Inventaire.h"
#include "layout/Placement.h"

namespace {

namespace fs = std::filesystem;

std::string rail, reseau, decors, langue = "English";
bool json = false;

std::string minuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// NAME.txt in the folder, the letter case of the name aside.
fs::path cherche_langue(const fs::path& dossier) {
  std::error_code ec;
  const fs::path exact = dossier / (langue + ".txt");
  if (fs::is_regular_file(exact, ec)) return exact;
  if (!fs::is_directory(dossier, ec)) return {};
  const std::string voulu = minuscules(langue + ".txt");
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.is_regular_file(ec) && minuscules(e.path().filename().string()) == voulu) return e.path();
  return {};
}

void lit_langue(const std::string& chemin) {
  Lecteur_Texte l = Cli_Ouvre(chemin);
  std::vector<std::string> lignes;
  while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
  Lit_Langue(lignes, Langue);
}

void charge_langue() {
  std::error_code ec;
  if (fs::is_regular_file(Chemin_Natif(langue), ec)) {
    lit_langue(langue);
    return;
  }
  const fs::path pres_du_catalogue = Chemin_Natif(rail).parent_path() / "Local";
  const fs::path du_dossier = fs::path("Vorbel") / "Local";
  fs::path f = cherche_langue(pres_du_catalogue);
  if (f.empty()) f = cherche_langue(du_dossier);
  if (f.empty()) {
    std::string ou = pres_du_catalogue.string();
    if (fs::weakly_canonical(pres_du_catalogue, ec) != fs::weakly_canonical(du_dossier, ec))
      ou += " or in " + du_dossier.string();
    throw Erreur_Cli{"no language file " + langue + ".txt in " + ou};
  }
  lit_langue(f.string());
}

// The decor catalogue with the box of every type, which the layout's size takes in as
// the program does; the object files are named from the working directory.
void charge_decors() {
  Lecteur_Texte l = Cli_Ouvre(decors);
  std::vector<ModeleDecor> types;
  if (!Lit_Decors(l, types)) throw Erreur_Cli{decors + ": " + l.Message_Erreur()};
  for (size_t i = 1; i < types.size(); ++i) {
    std::string erreur;
    auto b = Charge_Objet(types[i].Fichier_Objet, erreur);
    if (!erreur.empty()) throw Erreur_Cli{decors + ": " + erreur};
    const Boite box = b->GetBox();
    types[i].Boite_Min = box.min;
    types[i].Boite_Max = box.max;
  }
  Catalogues.Catalogue_Decors = std::move(types);
}

void inventaire() {
  Cli_Charge_Rail(rail);
  if (!decors.empty()) charge_decors();
  Cli_Charge_Reseau(reseau);
  charge_langue();
  Calcule_Reseau();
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
      "files are read from the working directory");
  c->add_option(
      "--language", langue,
      "language of the headings and the size line: a name of the data folder's Local folder (default "
      "English) or a language file");
  c->add_flag("--json", json, "print {\"lines\": [...], \"size\": [W, D]}");
  c->callback(inventaire);
});

}  // namespace
