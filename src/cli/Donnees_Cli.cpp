#include "cli/Donnees_Cli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/Texte_Fichier.h"
#include "cli/Cli.h"
#include "cli/Cli_Reseau.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

namespace fs = std::filesystem;

namespace {

std::string option_donnees;

std::string minuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The folder Local of a folder, the letter case aside.
fs::path dossier_local(const fs::path& d) {
  std::error_code ec;
  if (fs::is_directory(d / "Local", ec)) return d / "Local";
  if (!fs::is_directory(d, ec)) return {};
  for (const auto& e : fs::directory_iterator(d, ec))
    if (e.is_directory(ec) && minuscules(e.path().filename().string()) == "local") return e.path();
  return {};
}

bool est_donnees(const fs::path& d) { return !dossier_local(d).empty(); }

// NAME.txt in the folder, the letter case of the name aside.
fs::path cherche_langue(const fs::path& dossier, const std::string& nom) {
  std::error_code ec;
  const fs::path exact = dossier / (nom + ".txt");
  if (fs::is_regular_file(exact, ec)) return exact;
  if (!fs::is_directory(dossier, ec)) return {};
  const std::string voulu = minuscules(nom + ".txt");
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.is_regular_file(ec) && minuscules(e.path().filename().string()) == voulu) return e.path();
  return {};
}

fs::path absolu(const fs::path& p) {
  std::error_code ec;
  fs::path a = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return a.empty() ? p : a;
}

fs::path dossier_programme() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// The temporary folder of Cli_Entre_Dossier_Donnees, removed at the end.
struct Dossier_Temporaire {
  fs::path chemin;
  ~Dossier_Temporaire() {
    std::error_code ec;
    if (!chemin.empty()) fs::remove_all(chemin, ec);
  }
};
Dossier_Temporaire temporaire;

}  // namespace

void Cli_Option_Donnees(CLI::App* commande) {
  commande->add_option("--data", option_donnees,
                       "the data folder (the folder Vorbel, holding Local and Textures) to use instead of "
                       "looking for one beside the files given, in the working directory and beside the "
                       "program");
}

std::vector<fs::path> Cli_Places_Donnees(const std::string& rail, const std::string& reseau) {
  std::vector<fs::path> places;
  auto ajoute = [&places](const fs::path& p) {
    const fs::path a = absolu(p);
    if (std::find(places.begin(), places.end(), a) == places.end()) places.push_back(a);
  };
  if (!option_donnees.empty()) {
    ajoute(Chemin_Natif(option_donnees));
    return places;
  }
  for (const std::string* f : {&rail, &reseau}) {
    if (f->empty()) continue;
    const fs::path d = absolu(Chemin_Natif(*f)).parent_path();
    ajoute(d);
    ajoute(d / "Vorbel");
    if (f == &reseau) ajoute(d.parent_path());
  }
  ajoute(fs::path("Vorbel"));
  const fs::path programme = dossier_programme();
  if (!programme.empty()) {
    ajoute(programme.parent_path() / "Vorbel");
    ajoute(programme.parent_path() / "run" / "Vorbel");
  }
  return places;
}

fs::path Cli_Dossier_Donnees(const std::string& rail, const std::string& reseau) {
  const std::vector<fs::path> places = Cli_Places_Donnees(rail, reseau);
  for (const fs::path& p : places)
    if (est_donnees(p)) return p;
  if (!option_donnees.empty())
    throw Erreur_Cli{"--data " + option_donnees + ": no data folder there (it holds no folder Local)"};
  std::string liste;
  for (const fs::path& p : places) liste += (liste.empty() ? "" : ", ") + p.string();
  throw Erreur_Cli{"no data folder (a folder holding Local) found; looked in " + liste +
                   "; name one with --data DIR"};
}

void Cli_Charge_Langue(const std::string& nom, const fs::path& donnees) {
  std::error_code ec;
  fs::path f;
  if (fs::is_regular_file(Chemin_Natif(nom), ec)) f = Chemin_Natif(nom);
  if (f.empty()) {
    const fs::path local = dossier_local(donnees);
    f = cherche_langue(local, nom);
    if (f.empty()) throw Erreur_Cli{"no language file " + nom + ".txt in " + local.string()};
  }
  Lecteur_Texte l;
  if (!l.Ouvre(f)) throw Erreur_Cli{f.string() + ": the file cannot be read"};
  std::vector<std::string> lignes;
  while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
  Lit_Langue(lignes, Langue);
}

std::string Cli_Absolu(const std::string& chemin) {
  if (chemin.empty()) return chemin;
  return fs::absolute(Chemin_Natif(chemin)).string();
}

void Cli_Entre_Dossier_Donnees(const fs::path& donnees) {
  std::error_code ec;
  fs::path travail;
  if (minuscules(donnees.filename().string()) == "vorbel") {
    travail = donnees.parent_path();
  } else {
    if (temporaire.chemin.empty()) {
      std::string modele = (fs::temp_directory_path(ec) / "vorbel-cli-XXXXXX").string();
      if (!mkdtemp(modele.data()))
        throw Erreur_Cli{"no temporary folder can be made to reach " + donnees.string()};
      temporaire.chemin = modele;
      fs::create_directory_symlink(donnees, temporaire.chemin / "Vorbel", ec);
      if (ec) throw Erreur_Cli{"no link can be made to " + donnees.string() + ": " + ec.message()};
    }
    travail = temporaire.chemin;
  }
  fs::current_path(travail, ec);
  if (ec) throw Erreur_Cli{travail.string() + ": " + ec.message()};
}

void Cli_Charge_Decors(const std::string& chemin) {
  Lecteur_Texte l = Cli_Ouvre(chemin);
  std::vector<ModeleDecor> types;
  if (!Lit_Decors(l, types)) throw Erreur_Cli{chemin + ": " + l.Message_Erreur()};
  for (size_t i = 1; i < types.size(); ++i) {
    std::string erreur;
    auto b = Charge_Objet(types[i].Fichier_Objet, erreur);
    if (!erreur.empty()) throw Erreur_Cli{chemin + ": " + erreur};
    const Boite box = b->GetBox();
    types[i].Boite_Min = box.min;
    types[i].Boite_Max = box.max;
  }
  Catalogues.Catalogue_Decors = std::move(types);
}

std::vector<ModeleWagon> Cli_Prepare_Fichiers_Scene(std::string& rail, std::string& reseau,
                                                    std::string& sortie, std::string& wagons) {
  const std::filesystem::path donnees = Cli_Dossier_Donnees(rail, reseau);
  rail = Cli_Absolu(rail);
  reseau = Cli_Absolu(reseau);
  sortie = Cli_Absolu(sortie);
  if (wagons != Fichier_Wagons) wagons = Cli_Absolu(wagons);
  Cli_Entre_Dossier_Donnees(donnees);
  Cli_Ouvre(rail);
  Cli_Ouvre(reseau);
  Lecteur_Texte lw = Cli_Ouvre(wagons);
  std::vector<ModeleWagon> types_wagons;
  if (!Lit_Wagons(lw, types_wagons)) throw Erreur_Cli{wagons + ": " + lw.Message_Erreur()};
  return types_wagons;
}
