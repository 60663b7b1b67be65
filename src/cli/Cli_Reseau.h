// Loading of catalogues and layouts for the subcommands of vorbel-cli: any problem is
// an Erreur_Cli naming the file and what is wrong.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "base/Regles.h"
#include "base/Texte_Fichier.h"
#include "cli/Cli.h"
#include "config/Catalogues.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

inline Lecteur_Texte Cli_Ouvre(const std::string& chemin) {
  Lecteur_Texte l;
  std::error_code ec;
  auto p = Chemin_Natif(chemin);
  if (!std::filesystem::exists(p, ec)) throw Erreur_Cli{chemin + ": the file does not exist"};
  if (std::filesystem::is_directory(p, ec)) throw Erreur_Cli{chemin + ": this is a folder, not a file"};
  if (!l.Ouvre(p)) throw Erreur_Cli{chemin + ": the file cannot be read"};
  return l;
}

inline void Cli_Charge_Rail(const std::string& chemin) {
  Lecteur_Texte l = Cli_Ouvre(chemin);
  std::vector<ModeleVoie> types;
  Echelle echelle;
  if (!Lit_Rail(l, types, &echelle)) throw Erreur_Cli{chemin + ": " + l.Message_Erreur()};
  Rails.Catalogue_Voies = std::move(types);
  Rails.Echelle_Voies = echelle;
  Rails.Tunnels_Voies.assign(Rails.Catalogue_Voies.size(), nullptr);
}

inline void Cli_Charge_Wagons(const std::string& chemin) {
  Lecteur_Texte l = Cli_Ouvre(chemin);
  std::vector<ModeleWagon> wagons;
  if (!Lit_Wagons(l, wagons)) throw Erreur_Cli{chemin + ": " + l.Message_Erreur()};
  Catalogues.Catalogue_Wagons = std::move(wagons);
}

inline void Cli_Charge_Reseau(const std::string& chemin) {
  Lecteur_Texte l = Cli_Ouvre(chemin);
  Etat_Reseau r;
  if (!Lit_Reseau(l, r)) throw Erreur_Cli{chemin + ": " + l.Message_Erreur()};
  r.Nom_Reseau = chemin;
  Reseau = std::move(r);
}

// A single as JSON: the decimal form the program writes, not the binary expansion.
inline double Cli_Nombre(float v) { return std::strtod(CStr_Single(v).c_str(), nullptr); }

// The train may run: the layout may be viewed and a vehicle of the composition has a
// motor.
inline bool Cli_Train_Accepte() {
  if (!Visualisation_Permise(Reseau)) return false;
  for (size_t i = 1; i < Reseau.Composition_Train.size(); ++i)
    if (Modele_Wagon(Reseau.Composition_Train[i].Modele).Moteur != 0) return true;
  return false;
}
