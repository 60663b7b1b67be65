/*
 * Handles the main window's view controls, the switch between editing and viewing, the menu
 * entries, and the About, splash and settings windows. Most handlers write straight into shared
 * state (Boucle, Cameras, App, the scene) and set the matching control. A_Propos carries the texts
 * frmAbout_About gathers to frmAbout_Load, so it must be filled before the window is shown.
 * Fil_De_Fer_Coche holds the wireframe entry's check.
 */
#include "shell/Fenetres_Shell.h"

#include <algorithm>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "editor/Dialogues.h"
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
  // Stored clamped to -40..40, so 55 stores 40.
  Boucle.RegleVitesse = static_cast<int16_t>(std::clamp(valeur, -40, 40));
  UI().Legende(Controles::VitesseRotatif, CStr(valeur));
}

void RegleRecul_Change(int valeur) {
  // Clamped to 300..2000, so 100 stores 300.
  Cameras.RegleRecul = static_cast<int16_t>(std::clamp(valeur, 300, 2000));
}

void ModeVue_Click(int index) {
  // Only the four view modes 0 to 3 are passed on.
  if (index < 0 || index > 3) return;
  Change_Mode_Vue(index);
}

void ChoixElement_Click(int liste, int ligne) {
  // Needs list 0 or 1 and a line inside the scene's element list; anything else is ignored. The
  // camera's heading is zeroed with each new choice.
  if (liste < 0 || liste > 1 || ligne < 0 || static_cast<size_t>(ligne) >= Scene.Liste_Elements.size())
    return;
  const Choix_Element& e = Scene.Liste_Elements[static_cast<size_t>(ligne)];
  Cameras.Choix_Genre[static_cast<size_t>(liste)] = e.Genre;
  Cameras.Choix_Numero[static_cast<size_t>(liste)] = e.Index;
  Cameras.Camera_Cap_Bord = 0;
}

void Choisit_Mode_Edition() {
  // The button is checked first so that the tool bar shows the mode its handler then sets;
  // Vue_Unload and a refused viewing both come back here.
  UI().Coche(Controles::ModeSaisie(0), true);
  ModeSaisie_Click(0);
}

void Choisit_Mode_Vue_Plein_Ecran() {
  UI().Coche(Controles::ModeVue(0), true);
  ModeVue_Click(0);
}

void ModeSaisie_Click(int index) {
  if (index == 0) {
    Passe_En_Edition();
    return;
  }
  // Any index other than 0 and 1 is ignored.
  if (index != 1) return;
  // The scene goes over to viewing, with the ground built for it.
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  const Depart_Train depart = Prepare_Visualisation();
  // The scene has already been switched to viewing, so a refusal goes back through the editing
  // handler.
  if (depart != Depart_Train::Pret) {
    // Refused with its warning: back to editing.
    UI().Message(Texte_Depart(depart), Boutons::OK, Icone::Avertissement, "Vorbel");
    Choisit_Mode_Edition();
    UI().Montre_Fenetre(Controles::Vue, false);
    return;
  }
  Active_Controles_Visu(true);
  // The speed starts at 0 in the slider, the loop and its caption, and the camera angles start at
  // 0.
  UI().Valeur(Controles::RegleVitesse, 0);
  Boucle.RegleVitesse = 0;
  UI().Legende(Controles::VitesseRotatif, "0");
  Cameras.Camera_Inclinaison = Cameras.Camera_Azimut = Cameras.Camera_Cap_Bord = 0;
  // Both element lists start on their first line, recorded through the same handler a choice uses.
  for (int k = 0; k < 2; ++k) {
    UI().Valeur(Controles::ChoixElement(k), 0);
    ChoixElement_Click(k, 0);
  }
  MAJ_Menus_Historique();
  // Half-intensity blue background while viewing.
  DirectX_Partage().dxScene->SetSceneBackgroundRGB(0, 0, 0.5f);
  UI().Montre_Fenetre(Controles::Vue, false);
}

// Closing the view window always returns to editing.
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
  // An empty capture reports text P + 21 as the error; otherwise Ecrit_PNG's text is used, which
  // is empty when the file was written.
  std::string erreur = image.Vide() ? Textes(P + 21) : Ecrit_PNG(Chemin_Natif(nom), image);
  if (erreur.empty()) return;
  UI().Message(Textes(P + 22) + " " + nom + ":\r" + erreur, Boutons::OK, Icone::Critique, "Vorbel");
}

void MENU_Parametre_Click() { UI().Montre_Fenetre(Controles::Parametres, false); }
void MENU_Train_Click() {
  Choisit_Mode_Edition();
  // The scene is freed before the train window opens and built again afterwards from the new
  // train.
  Libere_Scene();
  // Every change made in the window is one undo step, "Train composition".
  Ouvre_Geste();
  UI().Montre_Fenetre(Controles::SaisieTrain, true);
  Ferme_Geste();
  // Building the scene numbers the new train's axles.
  Montre_Placement(Cree_Scene());
  Montre_Choix_Element();
  // A new train is a change of the layout's file: the caption shows it.
  MAJ_Legende_Principale();
}

void MENU_Inventaire_Click() { UI().Montre_Fenetre(Controles::Inventaire, false); }
void MENU_Imprimantes_Click() { UI().Montre_Fenetre(Controles::Imprimantes, true); }

void MENU_Visualisation_Click() { UI().Montre_Fenetre(Controles::Vue, false); }
void MENU_Quitter_Click() { UI().Ferme_Fenetre(Controles::Principale); }

void MENU_A_Propos_Click() {
  const int A = Langue.Index_A_Propos;
  std::string version = Textes(A + 2) + "\r";
  // Version block: text A + 2, each address line, then text A + 3 and the telephone, each line
  // ending in \r.
  for (const char* l : Editeur_Adresse) version += std::string(l) + "\r";
  version += Textes(A + 3) + ": " + Editeur_Telephone;
  frmAbout_About(Textes(Langue.Index_Inventaire + 3) + ": " + Textes(Langue.Index_Principale + 3), Textes(A),
                 version, Textes(A + 1));
}

void frmAbout_About(const std::string& nom, const std::string& description, const std::string& version,
                    const std::string& avertissement) {
  // Kept for frmAbout_Load, which reads it when the window shows.
  A_Propos = {nom, description, version, avertissement};
  UI().Montre_Fenetre(Controles::frmAbout, true);
}

void frmAbout_Load() {
  UI().Legende(Controles::frmAbout, A_Propos.Nom);
  UI().Legende(Controles::lblTitle, Titre_Programme);
  UI().Legende(Controles::lblDescription, A_Propos.Description);
  UI().Legende(Controles::lblDisclaimer, A_Propos.Avertissement);
  // The version stands on its own line, after the maker's telephone number.
  UI().Legende(Controles::lblVersion, A_Propos.Version + "\r" + Texte_Version_Produit());
  UI().Legende(Controles::cmdOK, Texte_Fenetre(Fenetre_OK, "OK"));
}

void cmdOK_Click() { UI().Ferme_Fenetre(Controles::frmAbout); }

std::string Texte_Version_Produit() {
  return Texte_Fenetre(Fenetre_Version, "Version") + " " + Version_Texte();
}

std::string Version_Texte() {
  // Major, minor and revision joined by dots: 2, 1 and 0 give "2.1.0".
  return std::to_string(Version_Majeure) + "." + std::to_string(Version_Mineure) + "." +
         std::to_string(Version_Revision);
}

void Lancement_Load() {
  UI().Legende(Controles::lblVersionProduit, Texte_Version_Produit());
  UI().Legende(Controles::lblTitreProduit, Titre_Programme);
  UI().Legende(Controles::lblEditeur(0), Editeur_Lignes[0]);
  UI().Legende(Controles::lblEditeur(1), Texte_Fenetre(Fenetre_Slogan, Editeur_Lignes[1]));
}

// Any key closes the splash.
void Lancement_KeyPress() { UI().Ferme_Fenetre(Controles::Lancement); }

// The level times ten as a percentage: 3 gives "30%".
std::string Legende_Niveau(int16_t niveau) { return Str(niveau * 10) + "%"; }

void Parametres_Load() {
  const int S = Langue.Index_Saisie_Train;
  UI().Legende(Controles::Parametres, Textes(22));
  UI().Legende(Controles::CElevation, Textes(S + 1));
  UI().Legende(Controles::CCatenaire, Textes(S + 2));
  UI().Legende(Controles::CSens, Textes(S + 3));
  const bool relief = Est_Vrai(App.Elevation_Active);
  UI().Coche(Controles::CElevation, relief);
  UI().Active(Controles::SElevation, relief);
  UI().Active(Controles::LElevation, relief);
  // The slider runs opposite to the level: level 3 sits at 7.
  UI().Valeur(Controles::SElevation, 10 - App.Elevation_Niveau);
  UI().Legende(Controles::LElevation, Legende_Niveau(App.Elevation_Niveau));
  UI().Coche(Controles::CCatenaire, Est_Vrai(App.Catenaire_Visible));
  UI().Coche(Controles::CSens, Est_Vrai(App.Sens_Inverse));
}

void CElevation_Click(bool coche) {
  App.Elevation_Active = Drapeau(coche);
  UI().Active(Controles::SElevation, coche);
  UI().Active(Controles::LElevation, coche);
}

void SElevation_Change(int valeur) {
  // Only 1 to 9 are taken, giving levels 9 to 1; 7 stores 3 and shows "30%".
  if (valeur < 1 || valeur > 9) return;
  App.Elevation_Niveau = static_cast<int16_t>(10 - valeur);
  UI().Legende(Controles::LElevation, Legende_Niveau(App.Elevation_Niveau));
}

void CCatenaire_Click(bool coche) { App.Catenaire_Visible = Drapeau(coche); }
void CSens_Click(bool coche) { App.Sens_Inverse = Drapeau(coche); }

void MENU_Fil_De_Fer_Click() {
  ClassDirectX& dx = DirectX_Partage();
  // The quality follows the old check: checked goes back to solid, unchecked turns to wireframe.
  // Without a device only the flag and the check change.
  if (dx.dxDevice) dx.dxDevice->SetQuality(Est_Vrai(Fil_De_Fer_Coche) ? Qualite_Solide : Qualite_Fil_De_Fer);
  Fil_De_Fer_Coche = Drapeau(!Est_Vrai(Fil_De_Fer_Coche));
  UI().Coche(Controles::MENU_Fil_De_Fer, Est_Vrai(Fil_De_Fer_Coche));
}
