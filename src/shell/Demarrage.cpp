#include "shell/Demarrage.h"

#include <chrono>
#include <utility>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Fichiers_Recents.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "config/Catalogues.h"
#include "config/Reglages.h"
#include "config/Textes.h"
#include "editor/Dialogues.h"
#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "layout/Reseau.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "scene/Voies_3D.h"
#include "shell/Dialogue_Driver.h"
#include "shell/Fenetres_Shell.h"
#include "sound/Son.h"
#include "track/Catalogue_Voies.h"
#include "view/Boucle.h"

namespace {

// A steady clock: the loading time stays right when the run crosses midnight or the
// system clock is set meanwhile.
double Horloge() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool g_arrete = false;

}  // namespace

double (*Heure_Secondes)() = Horloge;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] {
  Heure_Secondes = Horloge;
  g_arrete = false;
});
}  // namespace

void Legendes_Barre() {
  const int P = Langue.Index_Principale;
  UI().Legende(Controles::FMode, Textes(P));
  UI().Legende(Controles::ModeSaisie(0), Textes(P + 1));
  UI().Legende(Controles::ModeSaisie(1), Textes(P + 2));
}

bool Principale_Load() {
  g_arrete = false;
  Ouvre_Journal("Vorbel.log", VRAI);
  Ecrit_Journal(0, "Lancement application");

  App.Elevation_Niveau = 5;
  App.Deg_Rad = 3.1415927f / 180.0f;
  App.Elevation_Active = VRAI;
  App.Catenaire_Visible = VRAI;

  // The view window's context menu, never part of the menu bar.
  UI().Visible(Controles::MENU_Vue, false);

  // The settings file, which the data folder must hold; the recent files in the File
  // menu.
  Exige_Fichier(Fichier_Ini);
  Montre_Avis(Charge_Ini());
  MAJ_MenuNomFichier();

  // Language, 3D device and track catalogue; the dialog closes through OK, or Quit,
  // which ends the program before anything is loaded. The command line may have
  // answered it already.
  if (!Driver_Repond()) UI().Montre_Fenetre(Controles::Driver, true);
  if (!Driver_Etat.Choisi) {
    Libere_DirectX_Partage();
    return false;
  }

  UI().Montre_Fenetre(Controles::Lancement, false);
  UI().Traite_Evenements();

  Legendes_Barre();

  const double debut = Heure_Secondes();

  // Sound, with the rolling noise as sound 1.
  Montre_Avis(Cree_Son(0));

  Ecrit_Journal(0, "Charge les Wall de base");
  Montre_Avis(Charge_Objets_Fixes());

  Vide_Reseau();
  Vide_Historique();
  Note_Reseau_Enregistre();

  // The track catalogue and the meshes and plan pictures of its piece types.
  Ecrit_Journal(0, "Charge les voies");
  Exige_Fichier(App.Fichier_Rail);
  Montre_Avis(Charge_Rail(App.Fichier_Rail));
  Montre_Avis(Construit_Voies());

  // The wagon and decor catalogues with their meshes.
  Ecrit_Journal(0, "Charge les wagons");
  Exige_Fichier(Fichier_Wagons);
  Montre_Avis(Charge_Wagons());
  Ecrit_Journal(0, "Charge les décors");
  Exige_Fichier(Fichier_Decors);
  Montre_Avis(Charge_Decors());

  // The frames of the (empty) layout and train, with the ground.
  Ecrit_Journal(0, "Creation objects DirectX");
  Cree_Scene();
  Montre_Choix_Element();

  Plan_Par_Defaut();

  const double fin = Heure_Secondes();
  UI().Ferme_Fenetre(Controles::Lancement);
  UI().Traite_Evenements();

  Ecrit_Journal(Arrondi16(fin - debut), "Lancement de l'application");

  UI().Montre_Fenetre(Controles::Vue, false);
  return true;
}

void Charge_Reseau_Demande() {
  const std::string nom = std::exchange(Lancement_Demande.Reseau, std::string());
  if (nom.empty()) return;
  // Unlike a file chosen in the dialog, the named file may not be there or not be a
  // layout: only a layout that loaded joins the recently used list.
  if (Reseau_Charge(nom) && MAJ_NomFichier(nom)) MAJ_MenuNomFichier();
  Demande_Dessin();
}

bool Principale_QueryUnload() { return g_arrete || Confirme_Abandon_Reseau(); }

void Principale_Unload() {
  if (g_arrete) return;
  g_arrete = true;
  // No turn of the main loop after this one.
  Arrete_Boucle();
  if (Est_Vrai(App.Parametres_Modifies)) Montre_Avis(Sauve_Ini());
  // The frames of the layout and train, and the ground.
  Libere_Scene();
  Sol.Mesh_Sol.reset();
  // Every piece type's meshes and plan pictures, then the selection markers, the
  // wagon and decor meshes, and the other fixed objects.
  Libere_Voies();
  Objets_Fixes.Mesh_Selection = {};
  Libere_Catalogues();
  Objets_Fixes = Etat_Objets_Fixes{};
  Libere_DirectX_Partage();
  Libere_Son();
}
