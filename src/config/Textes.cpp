#include "config/Textes.h"

#include "base/Fichiers.h"
#include "base/Messages.h"
#include "base/Remise_A_Zero.h"

Etat_Textes Langue;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Langue = {}; });
}  // namespace

const char* const Controles_Menus[22] = {"MENU_Fichier",
                                         "MENU_Nouveau",
                                         "MENU_Charger",
                                         "MENU_Enregistrer",
                                         "MENU_Visualisation",
                                         "MENU_Imprimantes",
                                         "MENU_Quitter",
                                         "MENU_Edition",
                                         "MENU_Train",
                                         "MENU_Couper",
                                         "MENU_Copier",
                                         "MENU_Coller",
                                         "MENU_Inventaire",
                                         "",
                                         "",
                                         "",
                                         "VUE_Ajoute",
                                         "VUE_Supprime",
                                         "VUE_Origine",
                                         "VUE_Rotation",
                                         "MENU_A_Propos",
                                         "MENU_Parametre"};

const std::string& Textes(int n) {
  static const std::string vide;
  if (n < 0 || static_cast<size_t>(n) >= Langue.Lignes.size()) return vide;
  return Langue.Lignes[static_cast<size_t>(n)];
}

int Nombre_Textes_Section(const std::string& nom) {
  for (auto it = Langue.Sections.rbegin(); it != Langue.Sections.rend(); ++it)
    if (it->Nom == nom) return it->Fin - it->Debut;
  return 0;
}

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
  }
}

void Charge_Langue(const std::string& fichier) {
  Lecteur_Texte f;
  Ouvre_Fichier(fichier, f);
  std::vector<std::string> lignes;
  while (!f.Fin_Fichier()) {
    lignes.push_back(f.Lit_Ligne());
  }
  Lit_Langue(lignes, Langue);
  std::vector<std::string> messages;
  const int M = Langue.Index_Messages;
  if (M > 0)
    for (int k = 0; k < Nombre_Textes_Section("MESSAGES"); ++k) messages.push_back(Textes(M + k));
  Fixe_Messages(messages);
}

const Section_Langue Sections_Langue[12] = {
    {"PRINCIPALE", &Etat_Textes::Index_Principale, 23},
    {"VUE", &Etat_Textes::Index_Vue, 4},
    {"EDITION", &Etat_Textes::Index_Edition, 5},
    {"SAISIE TRAIN", &Etat_Textes::Index_Saisie_Train, 4},
    {"INVENTAIRE", &Etat_Textes::Index_Inventaire, 7},
    {"A PROPOS", &Etat_Textes::Index_A_Propos, 4},
    {"DRIVER", &Etat_Textes::Index_Driver, 4},
    {"COMMANDES", &Etat_Textes::Index_Commandes, 8},
    {"IMPORT", &Etat_Textes::Index_Import, 14},
    {"PLAN", &Etat_Textes::Index_Plan, 32},
    {"FENETRES", &Etat_Textes::Index_Fenetres, Fenetre_Nombre},
    {"MESSAGES", &Etat_Textes::Index_Messages, static_cast<int>(Texte_Message::Nombre)},
};
