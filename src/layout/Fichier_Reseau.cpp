#include "layout/Fichier_Reseau.h"

#include <algorithm>
#include <unordered_map>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Fichiers_Recents.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Historique.h"
#include "layout/Placement.h"
#include "layout/Selection_Vue.h"
#include "track/Catalogue_Voies.h"

Etapes_Fenetre_Reseau Etapes_Reseau;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Etapes_Reseau = {}; });

// Texts are written as they are; one that would not read back the same (a comma
// inside, a blank at either end, a leading quote) is put between quotes.
std::string texte(const std::string& s) {
  bool guillemets = s.find(',') != std::string::npos ||
                    (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '"' ||
                                    s.back() == ' ' || s.back() == '\t'));
  return guillemets ? "\"" + s + "\"" : s;
}

// The index of the last entry whose name matches, 0 when none does.
template <typename T, typename F>
std::unordered_map<std::string, int16_t> index_noms(const std::vector<T>& v, F nom) {
  std::unordered_map<std::string, int16_t> m;
  for (size_t i = 1; i < v.size(); ++i) m[nom(v[i])] = static_cast<int16_t>(i);
  return m;
}

// Numbers in the file: the sign position, the digits and one trailing blank.
std::string entier(double v) { return Str(v) + " "; }
std::string single(float v) { return Str_Single(v) + " "; }

int16_t cherche(const std::unordered_map<std::string, int16_t>& m, const std::string& nom) {
  auto it = m.find(nom);
  return it == m.end() ? 0 : it->second;
}

void legende_principale(const std::string& nom) {
  Change_Legende_Principale(nom + " :" + Textes(Langue.Index_Inventaire + 3));
}

void plan_par_defaut() {
  App.Plan_Champ = 250;
  App.Plan_Y = 500;
  App.Plan_X = 0;
  App.Plan_Z = 0;
}

void cree_scene() {
  if (Etapes_Reseau.Cree_Scene)
    Etapes_Reseau.Cree_Scene();
  else
    Calcule_Reseau();
}

}  // namespace

std::string Texte_Reseau(const Etat_Reseau& r) {
  Ecrivain_Texte f;
  const auto& comp = r.Composition_Train;
  f.Ligne(entier(static_cast<double>(comp.size() - 1)));
  for (size_t i = 1; i < comp.size(); ++i) f.Ligne(texte(Modele_Wagon(comp[i].Modele).Code));
  const auto& voies = r.Reseau_Voies;
  f.Ligne(entier(static_cast<double>(voies.size() - 1)));
  f.Ligne(entier(r.Voie_Origine));
  ElementVoie origine;
  if (r.Voie_Origine >= 0 && static_cast<size_t>(r.Voie_Origine) < voies.size())
    origine = voies[static_cast<size_t>(r.Voie_Origine)];
  f.Ligne(single(origine.Rotation));
  f.Ligne(single(origine.X) + single(origine.Y) + single(origine.Z));
  for (size_t i = 1; i < voies.size(); ++i) {
    const ElementVoie& v = voies[i];
    f.Ligne(texte(Modele_Voie(v.Modele).Reference));
    for (int e = 0; e < 4; ++e) f << entier(v.Lien[e]) << entier(v.Lien_Bout[e]);
    f.Fin_Ligne();
  }
  const auto& decors = r.Reseau_Decors;
  f.Ligne(entier(static_cast<double>(decors.size() - 1)));
  // Decor coordinates go to the file as multiples of 10.
  auto dizaine = [](float c) { return entier(static_cast<double>(Arrondi32(c) / 10 * 10)); };
  for (size_t i = 1; i < decors.size(); ++i) {
    const ElementDecor& d = decors[i];
    f.Ligne(texte(Modele_Decor(d.Modele).Code));
    f.Ligne(dizaine(d.X) + dizaine(d.Y) + dizaine(d.Z) + entier(d.Rotation));
  }
  return f.Octets();
}

bool Lit_Reseau(Lecteur_Texte& l, Etat_Reseau& r) {
  int16_t n;
  if (!l.Lit_Compte(n)) return false;
  auto wagons = index_noms(Catalogues.Catalogue_Wagons, [](const ModeleWagon& w) { return w.Code; });
  r.Composition_Train.assign(static_cast<size_t>(n) + 1, WagonTrain{});
  for (int i = 1; i <= n; ++i) {
    r.Composition_Train[static_cast<size_t>(i)].Modele = cherche(wagons, l.Lit_Texte());
    if (l.Erreur()) return false;
  }

  if (!l.Lit_Compte(n)) return false;
  r.Reseau_Voies.assign(static_cast<size_t>(n) + 1, ElementVoie{});
  int16_t o = l.Lit_Entier();
  if (!l.Erreur() && (o < 0 || o > n))
    l.Signale_Nombre("the origin piece " + std::to_string(o) + " is not in the layout");
  if (l.Erreur()) return false;
  r.Voie_Origine = o;
  ElementVoie& origine = r.Reseau_Voies[static_cast<size_t>(o)];
  origine.Rotation = l.Lit_Ligne_Single();
  origine.X = l.Lit_Single();
  origine.Y = l.Lit_Single();
  origine.Z = l.Lit_Single();
  if (l.Erreur()) return false;
  auto references = index_noms(Rails.Catalogue_Voies, [](const ModeleVoie& m) { return m.Reference; });
  for (int i = 1; i <= n; ++i) {
    ElementVoie& v = r.Reseau_Voies[static_cast<size_t>(i)];
    v.Modele = cherche(references, l.Lit_Texte());
    for (int e = 0; e < 4 && !l.Erreur(); ++e) {
      int16_t p = l.Lit_Entier();
      if (!l.Erreur() && (p < 0 || p > n))
        l.Signale_Nombre("a link names piece " + std::to_string(p) + ", which is not in the layout");
      int16_t b = l.Lit_Entier();
      if (!l.Erreur() && (b < 0 || b > 3))
        l.Signale_Nombre("a link names end " + std::to_string(b) + ", not 0 to 3");
      v.Lien[e] = p;
      v.Lien_Bout[e] = b;
    }
    v.Aiguillage_Choisi = 1;
    if (l.Erreur()) return false;
  }

  if (!l.Lit_Compte(n)) return false;
  auto codes = index_noms(Catalogues.Catalogue_Decors, [](const ModeleDecor& d) { return d.Code; });
  r.Reseau_Decors.assign(static_cast<size_t>(n) + 1, ElementDecor{});
  for (int i = 1; i <= n; ++i) {
    ElementDecor& d = r.Reseau_Decors[static_cast<size_t>(i)];
    d.Modele = cherche(codes, l.Lit_Texte());
    d.X = l.Lit_Single();
    d.Y = l.Lit_Single();
    d.Z = l.Lit_Single();
    d.Rotation = l.Lit_Entier();
    if (l.Erreur()) return false;
  }
  return true;
}

void Cadre_Plan_Reseau() {
  int32_t w = Reseau.Reseau_Xmax - Reseau.Reseau_Xmin + 160;
  int32_t d = Reseau.Reseau_Zmax - Reseau.Reseau_Zmin + 160;
  int16_t champ = Arrondi16((w > d ? w : d) / 2.0);
  App.Plan_Champ = std::min<int16_t>(champ, 1500);
  App.Plan_X = static_cast<float>(w / 2.0 + Reseau.Reseau_Xmin - 80);
  App.Plan_Z = static_cast<float>(d / 2.0 + Reseau.Reseau_Zmin - 80);
}

bool Reseau_Charge(const std::string& chemin) {
  // A missing file may be put in place and retried; giving up leaves the open layout.
  while (!Est_Vrai(Fichier_Existe(chemin))) {
    Reponse r = UI().Message("This file " + chemin + "\rdoesn't exist...", Boutons::Reessayer_Annuler,
                             Icone::Question, "Vorbel");
    if (r != Reponse::Reessayer) return false;
  }
  Lecteur_Texte l;
  Etat_Reseau nouveau;
  if (!l.Ouvre(Chemin_Natif(chemin))) l.Signale("the file cannot be read");
  if (l.Erreur() || !Lit_Reseau(l, nouveau)) {
    UI().Message("The layout " + chemin + " cannot be loaded:\r" + l.Message_Erreur(), Boutons::OK,
                 Icone::Critique, "Vorbel");
    return false;
  }
  Etape(Etapes_Reseau.Mode_Vue_Plein_Ecran);
  Etape(Etapes_Reseau.Mode_Edition);
  Etape(Etapes_Reseau.Libere_Scene);
  Reseau.Nom_Reseau = chemin;
  Reseau.Composition_Train = std::move(nouveau.Composition_Train);
  Reseau.Reseau_Voies = std::move(nouveau.Reseau_Voies);
  Reseau.Reseau_Decors = std::move(nouveau.Reseau_Decors);
  Reseau.Voie_Origine = nouveau.Voie_Origine;
  cree_scene();
  Cadre_Plan_Reseau();
  // What placement made of the file is the layout as saved.
  Vide_Historique();
  Note_Reseau_Enregistre();
  legende_principale(chemin);
  return true;
}

bool Confirme_Abandon_Reseau() {
  if (!Reseau_Modifie()) return true;
  switch (UI().Message(Textes(Langue.Index_Principale + 17), Boutons::Oui_Non_Annuler, Icone::Question,
                       "Vorbel")) {
    case Reponse::Oui:
      return MENU_Enregistrer();
    case Reponse::Non:
      return true;
    default:
      return false;
  }
}

void MENU_Charger() {
  if (!Confirme_Abandon_Reseau()) return;
  std::string dossier;
  std::string nom =
      Choisit_Fichier(Textes(Langue.Index_Principale + 4), Reseau.Nom_Reseau, "*.res", "", 0, dossier);
  if (nom.empty()) return;
  MAJ_NomFichier(nom);
  Efface_Selection();
  Reseau_Charge(nom);
}

bool MENU_Enregistrer() {
  std::string dossier;
  std::string nom =
      Choisit_Fichier(Textes(Langue.Index_Principale + 5), Reseau.Nom_Reseau, "*.res", "", 1, dossier);
  if (nom.empty()) return false;
  // Written beside the target and renamed over it only once complete; a failed save
  // leaves the previous file, the layout's name and the recent list as they were.
  std::string erreur = Ecrit_Fichier_Sur(Chemin_Natif(nom), Texte_Reseau(Reseau));
  if (!erreur.empty()) {
    UI().Message("The layout could not be saved to " + nom + ":\r" + erreur, Boutons::OK, Icone::Critique,
                 "Vorbel");
    return false;
  }
  MAJ_NomFichier(nom);
  Reseau.Nom_Reseau = nom;
  Note_Reseau_Enregistre();
  legende_principale(nom);
  return true;
}

void MENU_NomFichier(int index) {
  if (index < 0 || index > 3 || App.Fichiers_Recents[static_cast<size_t>(index)].empty()) return;
  if (!Confirme_Abandon_Reseau()) return;
  Efface_Selection();
  plan_par_defaut();
  Reseau_Charge(App.Fichiers_Recents[static_cast<size_t>(index)]);
}

void MENU_Nouveau() {
  // A changed layout is offered for saving, which is the confirmation; an unchanged
  // one is only confirmed.
  if (Reseau_Modifie()) {
    if (!Confirme_Abandon_Reseau()) return;
  } else if (UI().Message(Textes(Langue.Index_Principale + 6), Boutons::OK_Annuler, Icone::Question,
                          "Vorbel") != Reponse::OK) {
    return;
  }
  Etape(Etapes_Reseau.Mode_Edition);
  Etape(Etapes_Reseau.Libere_Scene);
  Efface_Selection();
  plan_par_defaut();
  Vide_Reseau();
  cree_scene();
  Vide_Historique();
  Note_Reseau_Enregistre();
}
