#include "shell/Fenetres_Shell.h"

#include <algorithm>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Modes.h"
#include "engine/ClassDirectX.h"
#include "engine/Image_PNG.h"
#include "scene/Scene.h"
#include "shell/Version.h"
#include "train/Train.h"
#include "view/Boucle.h"
#include "view/Cameras.h"

Etat_A_Propos A_Propos;
int16_t Fil_De_Fer_Coche = FAUX;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] {
  A_Propos = {};
  Fil_De_Fer_Coche = FAUX;
});
}  // namespace

void RegleVitesse_Change(int valeur) {
  Boucle.RegleVitesse = static_cast<int16_t>(std::clamp(valeur, -40, 40));
  UI().Legende("VitesseRotatif", CStr(valeur));
}

void RegleRecul_Change(int valeur) {
  Cameras.RegleRecul = static_cast<int16_t>(std::clamp(valeur, 300, 2000));
  Demande_Dessin();
}

void ModeVue_Click(int index) {
  if (index < 0 || index > 3) return;
  Change_Mode_Vue(index);
  Demande_Dessin();
}

void ChoixElement_Click(int liste, int ligne) {
  if (liste < 0 || liste > 1 || ligne < 0 || static_cast<size_t>(ligne) >= Scene.Liste_Elements.size())
    return;
  const Choix_Element& e = Scene.Liste_Elements[static_cast<size_t>(ligne)];
  Cameras.Choix_Genre[static_cast<size_t>(liste)] = e.Genre;
  Cameras.Choix_Numero[static_cast<size_t>(liste)] = e.Index;
  Cameras.Camera_Cap_Bord = 0;
  Demande_Dessin();
}

void Choisit_Mode_Edition() {
  UI().Coche("ModeSaisie(0)", true);
  ModeSaisie_Click(0);
}

void Choisit_Mode_Vue_Plein_Ecran() {
  UI().Coche("ModeVue(0)", true);
  ModeVue_Click(0);
}

void ModeSaisie_Click(int index) {
  if (index == 0) {
    Passe_En_Edition();
    Demande_Dessin();
    return;
  }
  if (index != 1) return;
  // The scene goes over to viewing, with the ground built for it.
  Change_Mode_Scene(1);
  const Depart_Train depart = Prepare_Visualisation();
  if (depart != Depart_Train::Pret) {
    // Refused with its warning: back to editing.
    UI().Message(Texte_Depart(depart), Boutons::OK, Icone::Avertissement, "Vorbel");
    Choisit_Mode_Edition();
    UI().Montre_Fenetre("Vue", false);
    return;
  }
  Active_Controles_Visu(true);
  UI().Valeur("RegleVitesse", 0);
  Boucle.RegleVitesse = 0;
  UI().Legende("VitesseRotatif", "0");
  Cameras.Camera_Inclinaison = Cameras.Camera_Azimut = Cameras.Camera_Cap_Bord = 0;
  for (int k = 0; k < 2; ++k) {
    UI().Valeur("ChoixElement(" + std::to_string(k) + ")", 0);
    ChoixElement_Click(k, 0);
  }
  MAJ_Menus_Historique();
  DirectX_Partage().dxScene->SetSceneBackgroundRGB(0, 0, 0.5f);
  Demande_Dessin();
  UI().Montre_Fenetre("Vue", false);
}

void Vue_Unload() { Choisit_Mode_Edition(); }

void MENU_Exporter_Click() {
  const int P = Langue.Index_Principale;
  std::string dossier;
  std::string nom =
      Choisit_Fichier(Textes(P + 20), "", "*.png", Texte_Fenetre(Fenetre_Filtre_Images, ""), 1, dossier);
  if (nom.empty()) return;
  // A name given without an extension gets the picture's own.
  if (Chemin_Natif(nom).filename().extension().empty()) nom += ".png";
  const Image_ARGB image = DirectX_Partage().Lit_Pixels();
  std::string erreur = image.Vide() ? Textes(P + 21) : Ecrit_PNG(Chemin_Natif(nom), image);
  if (erreur.empty()) return;
  UI().Message(Textes(P + 22) + " " + nom + ":\r" + erreur, Boutons::OK, Icone::Critique, "Vorbel");
}

void MENU_Parametre_Click() { UI().Montre_Fenetre("Parametres", false); }
void MENU_Train_Click() {
  Choisit_Mode_Edition();
  Libere_Scene();
  UI().Montre_Fenetre("SaisieTrain", true);
  // Building the scene numbers the new train's axles.
  Montre_Placement(Cree_Scene());
  // A new train is a change of the layout's file: the caption shows it.
  MAJ_Legende_Principale();
}

void MENU_Inventaire_Click() { UI().Montre_Fenetre("Inventaire", false); }
void MENU_Imprimantes_Click() { UI().Montre_Fenetre("Imprimantes", true); }

void MENU_Visualisation_Click() { UI().Montre_Fenetre("Vue", false); }
void MENU_Quitter_Click() { UI().Ferme_Fenetre("Principale"); }

void MENU_A_Propos_Click() {
  const int A = Langue.Index_A_Propos;
  std::string version = Textes(A + 2) + "\r";
  for (const char* l : Editeur_Adresse) version += std::string(l) + "\r";
  version += Textes(A + 3) + ": " + Editeur_Telephone;
  frmAbout_About(Textes(Langue.Index_Inventaire + 3) + ": " + Textes(Langue.Index_Principale + 3), Textes(A),
                 version, Textes(A + 1));
}

void frmAbout_About(const std::string& nom, const std::string& description, const std::string& version,
                    const std::string& avertissement) {
  A_Propos = {nom, description, version, avertissement};
  UI().Montre_Fenetre("frmAbout", true);
}

void frmAbout_Load() {
  UI().Legende("frmAbout", A_Propos.Nom);
  UI().Legende("lblTitle", Titre_Programme);
  UI().Legende("lblDescription", A_Propos.Description);
  UI().Legende("lblDisclaimer", A_Propos.Avertissement);
  // The version stands on its own line, after the maker's telephone number.
  UI().Legende("lblVersion", A_Propos.Version + "\r" + Texte_Version_Produit());
  UI().Legende("cmdOK", Texte_Fenetre(Fenetre_OK, "OK"));
}

void cmdOK_Click() { UI().Ferme_Fenetre("frmAbout"); }

std::string Texte_Version_Produit() {
  return Texte_Fenetre(Fenetre_Version, "Version") + " " + Version_Texte();
}

std::string Version_Texte() {
  return std::to_string(Version_Majeure) + "." + std::to_string(Version_Mineure) + "." +
         std::to_string(Version_Revision);
}

void Lancement_Load() {
  UI().Legende("lblVersionProduit", Texte_Version_Produit());
  UI().Legende("lblTitreProduit", Titre_Programme);
  UI().Legende("lblEditeur(0)", Editeur_Lignes[0]);
  UI().Legende("lblEditeur(1)", Texte_Fenetre(Fenetre_Slogan, Editeur_Lignes[1]));
}

void Lancement_KeyPress() { UI().Ferme_Fenetre("Lancement"); }

std::string Legende_Niveau(int16_t niveau) { return Str(niveau * 10) + "%"; }

void Parametres_Load() {
  const int S = Langue.Index_Saisie_Train;
  UI().Legende("Parametres", Textes(22));
  UI().Legende("CElevation", Textes(S + 1));
  UI().Legende("CCatenaire", Textes(S + 2));
  UI().Legende("CSens", Textes(S + 3));
  const bool relief = Est_Vrai(App.Elevation_Active);
  UI().Coche("CElevation", relief);
  UI().Active("SElevation", relief);
  UI().Active("LElevation", relief);
  UI().Valeur("SElevation", 10 - App.Elevation_Niveau);
  UI().Legende("LElevation", Legende_Niveau(App.Elevation_Niveau));
  UI().Coche("CCatenaire", Est_Vrai(App.Catenaire_Visible));
  UI().Coche("CSens", Est_Vrai(App.Sens_Inverse));
}

void CElevation_Click(bool coche) {
  App.Elevation_Active = Drapeau(coche);
  UI().Active("SElevation", coche);
  UI().Active("LElevation", coche);
}

void SElevation_Change(int valeur) {
  if (valeur < 1 || valeur > 9) return;
  App.Elevation_Niveau = static_cast<int16_t>(10 - valeur);
  UI().Legende("LElevation", Legende_Niveau(App.Elevation_Niveau));
}

void CCatenaire_Click(bool coche) { App.Catenaire_Visible = Drapeau(coche); }
void CSens_Click(bool coche) { App.Sens_Inverse = Drapeau(coche); }

void MENU_Fil_De_Fer_Click() {
  ClassDirectX& dx = DirectX_Partage();
  if (dx.dxDevice) dx.dxDevice->SetQuality(Est_Vrai(Fil_De_Fer_Coche) ? Qualite_Solide : Qualite_Fil_De_Fer);
  Fil_De_Fer_Coche = Drapeau(!Est_Vrai(Fil_De_Fer_Coche));
  UI().Coche("MENU_Fil_De_Fer", Est_Vrai(Fil_De_Fer_Coche));
}
