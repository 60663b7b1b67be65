// vorbel-cli import-xtp FILE.xtp... --out NAME.rail [--scale HO|N|TT|Z|O] [--json]:
// turns the pieces of a scale in track makers' parameter files (XTrackCAD's *.xtp,
// read where they are installed) into a track catalogue of that scale (HO without
// --scale). When the files hold no piece of the scale, the pieces of other scales
// are said on stderr. Prints one line per piece,
// "REFERENCE (NAME)  converted  0.02 mm" (the largest distance between an end the
// catalogue derives and the file's end) or "REFERENCE (NAME)  skipped  REASON", a line
// "HT (Buffer stop)  added  REASON" when the files bring no buffer stop and the
// catalogue gets our generic one, then "N of M pieces converted". --json prints
// {"pieces": [{"file", "title", "reference", "converted", "reason", "error_mm"}],
// "added": [{"reference", "title", "reason"}], "converted": N, "total": M} instead. Damaged
// blocks of a file are said on stderr with their line. The catalogue is written only
// when a piece converted. Exit status: 0 when at least one piece converted, 1 when
// none did or a file cannot be written, 2 on a bad command line (an unknown scale
// among them).
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/Cli.h"
#include "import/Import_XTP.h"

namespace {

std::vector<std::string> fichiers;
std::string sortie, echelle = "HO";
bool json = false;
CLI::App* commande = nullptr;

[[noreturn]] void mauvaise_ligne(const std::string& message) {
  std::cerr << "vorbel-cli import-xtp: " << message << "\n";
  std::exit(2);
}

void importe() {
  if (!commande->remaining().empty()) mauvaise_ligne("unknown argument " + commande->remaining().front());
  if (fichiers.empty()) mauvaise_ligne("no parameter file (*.xtp) given");
  if (sortie.empty()) mauvaise_ligne("--out NAME.rail is required");
  const std::optional<Echelle> e = Echelle_Nommee(echelle);
  if (!e) mauvaise_ligne("scale " + echelle + " is not offered: HO (or H0), N, TT, Z or O");
  Import_XTP r = Importe_XTP(fichiers, e);
  for (const auto& p : r.Problemes) std::cerr << "vorbel-cli import-xtp: " << p << "\n";
  if (r.Pieces.empty() && !r.Autres_Echelles.empty())
    std::cerr << "vorbel-cli import-xtp: " << Ligne_Autres_Echelles(r) << "\n";
  const int total = static_cast<int>(r.Pieces.size());
  if (json) {
    nlohmann::ordered_json j;
    auto pieces = nlohmann::ordered_json::array();
    for (const auto& p : r.Pieces) {
      nlohmann::ordered_json o;
      o["file"] = p.Fichier;
      o["title"] = p.Titre;
      o["reference"] = p.Reference;
      o["converted"] = p.Convertie;
      o["reason"] = p.Raison;
      o["error_mm"] = std::round(p.Ecart_mm * 1e4) / 1e4;
      pieces.push_back(o);
    }
    j["pieces"] = pieces;
    auto ajoutees = nlohmann::ordered_json::array();
    for (const auto& p : r.Ajoutees)
      ajoutees.push_back({{"reference", p.Reference}, {"title", p.Nom}, {"reason", p.Raison}});
    j["added"] = ajoutees;
    j["converted"] = r.Convertis();
    j["total"] = total;
    std::cout << j.dump() << "\n";
  } else {
    for (const auto& p : r.Pieces) std::cout << Ligne_Rapport(p) << "\n";
    for (const auto& p : r.Ajoutees) std::cout << Ligne_Rapport(p) << "\n";
    std::cout << Resume_Rapport(r) << "\n";
  }
  if (r.Convertis() == 0) throw Erreur_Cli{"no piece converted: " + sortie + " is not written"};
  std::error_code ec;
  const std::filesystem::path cible(sortie);
  if (cible.has_parent_path()) std::filesystem::create_directories(cible.parent_path(), ec);
  std::string erreur = Ecrit_Catalogue(cible, r.Types, r.Echelle_Import);
  if (!erreur.empty()) throw Erreur_Cli{sortie + ": " + erreur};
}

Enregistre_Commande enregistre([](CLI::App& app) {
  commande = app.add_subcommand(
      "import-xtp", "Turn track makers' parameter files (XTrackCAD *.xtp) into a track catalogue");
  commande->add_option("FILES", fichiers, "parameter files (*.xtp)");
  commande->add_option("--out", sortie, "catalogue to write (NAME.rail)");
  commande->add_option("--scale", echelle,
                       "scale of the pieces to take: HO (the default, or H0), N, TT, Z, O");
  commande->add_flag("--json", json, "print the report as JSON");
  commande->allow_extras();
  commande->callback(importe);
});

}  // namespace
