#include "config/Textes.h"

#include <algorithm>
#include <iterator>

#include "base/Fichiers.h"
#include "base/Messages.h"
#include "base/Remise_A_Zero.h"

Etat_Textes Langue;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Langue = {}; });
}  // namespace

const Nom_Controle* const Controles_Menus[22] = {&Controles::MENU_Fichier,
                                                 &Controles::MENU_Nouveau,
                                                 &Controles::MENU_Charger,
                                                 &Controles::MENU_Enregistrer,
                                                 &Controles::MENU_Visualisation,
                                                 &Controles::MENU_Imprimantes,
                                                 &Controles::MENU_Quitter,
                                                 &Controles::MENU_Edition,
                                                 &Controles::MENU_Train,
                                                 &Controles::MENU_Couper,
                                                 &Controles::MENU_Copier,
                                                 &Controles::MENU_Coller,
                                                 &Controles::MENU_Inventaire,
                                                 nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 &Controles::VUE_Ajoute,
                                                 &Controles::VUE_Supprime,
                                                 &Controles::VUE_Origine,
                                                 &Controles::VUE_Rotation,
                                                 &Controles::MENU_A_Propos,
                                                 &Controles::MENU_Parametre};

const std::string& Textes(int n) {
  static const std::string vide;
  if (n < 0 || static_cast<size_t>(n) >= Langue.Lignes.size()) return vide;
  return Langue.Lignes[static_cast<size_t>(n)];
}

int Nombre_Textes_Section(const Etat_Textes& t, const std::string& nom) {
  for (auto it = t.Sections.rbegin(); it != t.Sections.rend(); ++it)
    if (it->Nom == nom) return it->Fin - it->Debut;
  return 0;
}

int Nombre_Textes_Section(const std::string& nom) { return Nombre_Textes_Section(Langue, nom); }

std::string Texte_Fenetre(Texte_De_Fenetre k, const char* defaut) {
  if (Langue.Index_Fenetres == 0 || k >= Nombre_Textes_Section("FENETRES")) return defaut;
  const std::string& t = Textes(Langue.Index_Fenetres + k);
  return t.empty() ? std::string(defaut) : t;
}

void Lit_Langue(const std::vector<std::string>& lignes, Etat_Textes& t) {
  t.Lignes.assign(1, std::string());
  t.Sections.clear();
  int a = 1;
  for (const auto& l : lignes) {
    if (l.empty() || l[0] != '[') {
      t.Lignes.push_back(l);
      ++a;
      if (!t.Sections.empty()) t.Sections.back().Fin = static_cast<int16_t>(a);
      continue;
    }
    // A header of a single "[" names the empty section.
    std::string nom = l.size() >= 2 ? l.substr(1, l.size() - 2) : std::string();
    int16_t idx = static_cast<int16_t>(a);
    t.Sections.push_back({nom, idx, idx});
    if (nom == "PRINCIPALE") t.Index_Principale = idx;
    if (nom == "VUE") t.Index_Vue = idx;
    if (nom == "EDITION") t.Index_Edition = idx;
    if (nom == "SAISIE TRAIN") t.Index_Saisie_Train = idx;
    if (nom == "INVENTAIRE") t.Index_Inventaire = idx;
    if (nom == "A PROPOS") t.Index_A_Propos = idx;
    if (nom == "DRIVER") t.Index_Driver = idx;
    if (nom == "COMMANDES") t.Index_Commandes = idx;
    if (nom == "IMPORT") t.Index_Import = idx;
    if (nom == "PLAN") t.Index_Plan = idx;
    if (nom == "FENETRES") t.Index_Fenetres = idx;
    if (nom == "MESSAGES") t.Index_Messages = idx;
    if (nom == "PIECES") t.Index_Pieces = idx;
  }
}

namespace {

// The English file beside a language file.
std::string Fichier_Anglais(const std::string& fichier) {
  const size_t fin = fichier.find_last_of("\\/");
  return (fin == std::string::npos ? std::string() : fichier.substr(0, fin + 1)) + "English.txt";
}

// The seven window sections come first in the table of sections; ours follow.
constexpr int Sections_Fenetres = 7;

}  // namespace

bool Lit_Fichier_Langue(const std::string& fichier, Etat_Textes& t) {
  Lecteur_Texte f;
  if (!f.Ouvre(Chemin_Natif(fichier))) return false;
  std::vector<std::string> lignes;
  while (!f.Fin_Fichier()) lignes.push_back(f.Lit_Ligne());
  Lit_Langue(lignes, t);
  return true;
}

std::string Defaut_Langue(const Etat_Textes& t) {
  int premiere = static_cast<int>(t.Lignes.size());
  for (int s = 0; s < Sections_Fenetres; ++s) {
    const Section_Langue& section = Sections_Langue[s];
    const std::string nom = "[" + std::string(section.Nom) + "]";
    if (t.*section.Index <= 0) return "the section " + nom + " is missing";
    const int n = Nombre_Textes_Section(t, section.Nom);
    if (n < section.Nombre)
      return "the section " + nom + " has " + std::to_string(n) + " texts where " +
             std::to_string(section.Nombre) + " are needed";
    premiere = std::min(premiere, static_cast<int>(t.*section.Index));
  }
  if (premiere - 1 < 22)
    return "it has " + std::to_string(premiere - 1) +
           " menu texts before its first section where 22 are needed";
  return {};
}

void Complete_Langue(Etat_Textes& t, const Etat_Textes& secours) {
  for (int s = Sections_Fenetres; s < static_cast<int>(std::size(Sections_Langue)); ++s) {
    const Section_Langue& section = Sections_Langue[s];
    const int n = t.*section.Index > 0 ? Nombre_Textes_Section(t, section.Nom) : 0;
    if (n >= section.Nombre) continue;
    const int n_secours = secours.*section.Index > 0 ? Nombre_Textes_Section(secours, section.Nom) : 0;
    if (n == 0 && n_secours == 0) continue;  // neither has it: the program's own texts stand in
    const auto debut = static_cast<int16_t>(t.Lignes.size());
    for (int k = 0; k < section.Nombre; ++k) {
      const int16_t depuis = k < n ? t.*section.Index : secours.*section.Index;
      const bool present = k < n || k < n_secours;
      t.Lignes.push_back(present ? (k < n ? t.Lignes : secours.Lignes)[static_cast<size_t>(depuis + k)]
                                 : std::string());
    }
    t.*section.Index = debut;
    t.Sections.push_back({section.Nom, debut, static_cast<int16_t>(debut + section.Nombre)});
  }
}

Avis Charge_Langue(const std::string& fichier) {
  Lecteur_Texte f;
  if (Avis absent = Ouvre_Fichier(fichier, f); !absent.Vide()) return absent;
  std::vector<std::string> lignes;
  while (!f.Fin_Fichier()) {
    lignes.push_back(f.Lit_Ligne());
  }
  Lit_Langue(lignes, Langue);
  Etat_Textes anglais;
  const std::string secours = Fichier_Anglais(fichier);
  if (secours != fichier && Lit_Fichier_Langue(secours, anglais)) Complete_Langue(Langue, anglais);
  std::vector<std::string> messages;
  const int M = Langue.Index_Messages;
  if (M > 0)
    for (int k = 0; k < Nombre_Textes_Section("MESSAGES"); ++k) messages.push_back(Textes(M + k));
  Fixe_Messages(messages);
  return {};
}

const Section_Langue Sections_Langue[13] = {
    {"PRINCIPALE", &Etat_Textes::Index_Principale, 23},
    {"VUE", &Etat_Textes::Index_Vue, 4},
    {"EDITION", &Etat_Textes::Index_Edition, 5},
    {"SAISIE TRAIN", &Etat_Textes::Index_Saisie_Train, 4},
    {"INVENTAIRE", &Etat_Textes::Index_Inventaire, 7},
    {"A PROPOS", &Etat_Textes::Index_A_Propos, 4},
    {"DRIVER", &Etat_Textes::Index_Driver, 4},
    {"COMMANDES", &Etat_Textes::Index_Commandes, 9},
    {"IMPORT", &Etat_Textes::Index_Import, 14},
    {"PLAN", &Etat_Textes::Index_Plan, 32},
    {"FENETRES", &Etat_Textes::Index_Fenetres, Fenetre_Nombre},
    {"MESSAGES", &Etat_Textes::Index_Messages, static_cast<int>(Texte_Message::Nombre)},
    {"PIECES", &Etat_Textes::Index_Pieces, 17},
};
