#include "editor/Menu_Fichier.h"

#include <algorithm>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Fichiers_Recents.h"
#include "base/Interface.h"
#include "base/Messages.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "config/Textes.h"
#include "editor/Cadrage_Plan.h"
#include "editor/Dialogues.h"
#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Modes.h"
#include "editor/Selection_Vue.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "scene/Scene.h"

Etat_Menu_Fichier Menu_Fichier;

namespace {

[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Menu_Fichier = {}; });

void legende_principale(const std::string& nom) {
  Change_Legende_Principale(nom + " :" + Textes(Langue.Index_Inventaire + 3));
}

// The scene of the new layout, placed; the joins placement made and the element-choice
// lists are shown.
void cree_scene() {
  Montre_Placement(Cree_Scene());
  Montre_Choix_Element();
}

// Once per opening: the references the catalogue lacks, each with the number of its
// pieces; those pieces are left out of the layout until a catalogue has them.
void signale_inconnues() {
  const auto liste = References_Inconnues(Reseau);
  if (liste.empty()) return;
  int total = 0;
  std::string noms;
  for (const auto& [reference, nombre] : liste) {
    total += nombre;
    noms += "\r" + reference + " (" + std::to_string(nombre) + ")";
  }
  UI().Message(Message_Texte(Texte_Message::Pieces_Inconnues, {std::to_string(total), noms}), Boutons::OK,
               Icone::Avertissement, "Vorbel");
}

}  // namespace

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
  if (!Attend_Fichier(chemin)) return false;
  Lecteur_Texte l;
  Etat_Reseau nouveau;
  if (!l.Ouvre(Chemin_Natif(chemin))) l.Signale("the file cannot be read");
  if (l.Erreur() || !Lit_Reseau(l, nouveau)) {
    UI().Message(Message_Texte(Texte_Message::Reseau_Illisible, {chemin, l.Message_Erreur()}), Boutons::OK,
                 Icone::Critique, "Vorbel");
    return false;
  }
  Choisit_Vue_Plein_Ecran();
  Choisit_Edition();
  Libere_Scene();
  Reseau.Nom_Reseau = chemin;
  Menu_Fichier.Dernier_Reseau = chemin;
  Reseau.Composition_Train = std::move(nouveau.Composition_Train);
  Reseau.Reseau_Voies = std::move(nouveau.Reseau_Voies);
  Reseau.Reseau_Decors = std::move(nouveau.Reseau_Decors);
  Reseau.Voie_Origine = nouveau.Voie_Origine;
  Reseau.Voies_Inconnues = std::move(nouveau.Voies_Inconnues);
  Reseau.Decors_Inconnus = std::move(nouveau.Decors_Inconnus);
  cree_scene();
  Cadre_Plan_Entier();
  // What placement made of the file is the layout as saved.
  Vide_Historique();
  Note_Reseau_Enregistre();
  legende_principale(chemin);
  signale_inconnues();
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

namespace {

// Where the layout's file dialogs start: the layout's own file, or with none the folder
// of the last layout opened or saved, with no name.
std::string Nom_Initial_Dialogue() {
  if (!Reseau.Nom_Reseau.empty()) return Reseau.Nom_Reseau;
  const std::string dossier_dernier = Chemin_Natif(Menu_Fichier.Dernier_Reseau).parent_path().string();
  return dossier_dernier.empty() ? std::string() : dossier_dernier + "/";
}

}  // namespace

void MENU_Charger() {
  if (!Confirme_Abandon_Reseau()) return;
  std::string dossier;
  std::string nom = Choisit_Fichier(Textes(Langue.Index_Principale + 4), Nom_Initial_Dialogue(), "*.res",
                                    Texte_Fenetre(Fenetre_Filtre_Reseaux, ""), 0, dossier);
  if (nom.empty()) return;
  if (MAJ_NomFichier(nom)) MAJ_MenuNomFichier();
  Efface_Selection();
  Reseau_Charge(nom);
}

bool MENU_Enregistrer() {
  std::string dossier;
  std::string nom = Choisit_Fichier(Textes(Langue.Index_Principale + 5), Nom_Initial_Dialogue(), "*.res",
                                    Texte_Fenetre(Fenetre_Filtre_Reseaux, ""), 1, dossier);
  if (nom.empty()) return false;
  // Written beside the target and renamed over it only once complete; a failed save
  // leaves the previous file, the layout's name and the recent list as they were.
  std::string erreur = Ecrit_Fichier_Sur(Chemin_Natif(nom), Texte_Reseau(Reseau));
  if (!erreur.empty()) {
    UI().Message(Message_Texte(Texte_Message::Reseau_Non_Enregistre, {nom, erreur}), Boutons::OK,
                 Icone::Critique, "Vorbel");
    return false;
  }
  if (MAJ_NomFichier(nom)) MAJ_MenuNomFichier();
  Reseau.Nom_Reseau = nom;
  Menu_Fichier.Dernier_Reseau = nom;
  Note_Reseau_Enregistre();
  legende_principale(nom);
  return true;
}

void MENU_NomFichier(int index) {
  if (index < 0 || index > 3 || App.Fichiers_Recents[static_cast<size_t>(index)].empty()) return;
  const std::string nom = App.Fichiers_Recents[static_cast<size_t>(index)];
  // A file that is gone is said once and leaves the list.
  if (!Est_Vrai(Fichier_Existe(nom))) {
    UI().Message(Message_Texte(Texte_Message::Fichier_Recent_Absent, {nom}), Boutons::OK,
                 Icone::Avertissement, "Vorbel");
    if (Retire_NomFichier(index)) MAJ_MenuNomFichier();
    return;
  }
  if (!Confirme_Abandon_Reseau()) return;
  Efface_Selection();
  Plan_Par_Defaut();
  Reseau_Charge(nom);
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
  Choisit_Edition();
  Libere_Scene();
  Efface_Selection();
  Plan_Par_Defaut();
  Vide_Reseau();
  // A new layout is a fresh start: no file of its own (Save asks for a name), the
  // program's caption, and nothing to view.
  Reseau.Nom_Reseau.clear();
  cree_scene();
  UI().Active(Controles::ModeSaisie(1), false);
  Vide_Historique();
  Note_Reseau_Enregistre();
  Change_Legende_Principale(Etat_Historique{}.Legende);
}

void MAJ_MenuNomFichier() {
  bool un = false;
  for (int i = 0; i < 4; ++i) {
    const Nom_Controle ctl = Controles::MENU_NomFichier(i);
    const auto& s = App.Fichiers_Recents[static_cast<size_t>(i)];
    if (!s.empty()) {
      UI().Legende(ctl, "&" + std::to_string(i + 1) + " " + s);
      UI().Visible(ctl, true);
      un = true;
    } else {
      UI().Visible(ctl, false);
    }
  }
  UI().Visible(Controles::MENU_Fichier_Moins1, un);
}
