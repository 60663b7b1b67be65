/*
 * Drives the start-up dialog through three pages held in Driver_Etat: page 0 picks a usable
 * language file, page 1 a 3D device, page 2 a track catalogue. Suivant_Click moves forward and
 * does each step's work: it loads the chosen language, captions the main window through
 * Legendes_Langue and lists the devices on the way to page 1. Precedent_Click moves back and
 * clears the choice of the page shown again. OK_Click checks the catalogue before closing, and
 * Driver_Repond replays the same clicks from the command line's names. The handlers keep the state
 * and the controls' visibility in step, and each one tests the state again rather than relying on
 * a button being visible.
 */
#include "shell/Dialogue_Driver.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "config/Textes_Pieces.h"
#include "config/Textes_Plan.h"
#include "editor/Dialogues.h"
#include "editor/Pose_Pieces.h"
#include "engine/ClassDirectX.h"
#include "shell/Ligne_Commande.h"
#include "track/Catalogue_Voies.h"

// Read and written by every handler here; Driver_Load starts it afresh each time it runs, so a
// dialog filled a second time begins on page 0 with nothing chosen.
Etat_Driver Driver_Etat;

namespace {
// The unusable language files are named once a run, though the lists are filled twice
// when the command line's answer falls short.
bool g_langues_refusees_dites = false;
// The bool exists only so that the registration call runs while this file's statics are
// initialized; the lambda puts the dialog state and the once-a-run flag back to their starting
// values.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] {
  Driver_Etat = {};
  g_langues_refusees_dites = false;
});
}  // namespace

namespace fs = std::filesystem;

namespace {

// Case-blind test of the last fin.size() characters, each byte lowered as unsigned char so that
// bytes above 127 never reach tolower as negative values; "Nord.TXT" ends with ".txt". The length
// check comes first, so nom.end() minus the size never points before the string's start.
bool Finit_Par(const std::string& nom, const std::string& fin) {
  if (nom.size() < fin.size()) return false;
  return std::equal(
      fin.begin(), fin.end(), nom.end() - static_cast<std::ptrdiff_t>(fin.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
      });
}

// The entry of a list with that name, -1 when none has it.
int Entree(const std::vector<std::string>& liste, const std::string& nom) {
  // std::find returns the first match, so with duplicate names only the first entry is ever found.
  auto it = std::find(liste.begin(), liste.end(), nom);
  return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

// Chooses in the list the entry the command line names, as a click would.
void Choisit_Demande(const Nom_Controle& liste, const std::vector<std::string>& entrees,
                     const std::string& nom, void (*clic)(int)) {
  // An unknown name leaves the page as it was. A known one is shown selected and then recorded by
  // the same handler a click calls, which also shows the page's ">>" or OK button.
  const int e = Entree(entrees, nom);
  if (e < 0) return;
  UI().Valeur(liste, e);
  clic(e);
}

// A name the command line gives must be one of the list; otherwise the user is told
// which ones there are.
bool Nom_Connu(const std::string& nom, const std::vector<std::string>& connus, const std::string& quoi) {
  // An empty name counts as known because the command line gave none; only a name it gave that the
  // list lacks brings the warning.
  if (nom.empty() || Entree(connus, nom) >= 0) return true;
  std::string liste;
  // Joins the known names with ", ", so "a" and "b" give "a, b"; an empty list is written as
  // "none".
  for (const auto& c : connus) liste += (liste.empty() ? "" : ", ") + c;
  UI().Message("Unknown " + quoi + " \"" + nom + "\" on the command line.\rKnown " + quoi +
                   "s: " + (liste.empty() ? "none" : liste) + ".",
               Boutons::OK, Icone::Avertissement, "Vorbel");
  return false;
}

// Relative to the current folder. Suivant_Click spells the same folder out again when it loads the
// chosen file, so the two must change together.
const char* const Dossier_Langues = ".\\Vorbel\\Local\\";

// The language files that can serve; one message names the others with their fault.
// It comes before any language is loaded, so it is written in English.
std::vector<std::string> Langues_Utilisables() {
  std::vector<std::string> bonnes;
  std::string refusees;
  // Each file is read into a throwaway Etat_Textes only to test it: Defaut_Langue gives an empty
  // text for a file that can serve and its fault otherwise, and a file that cannot be read gets
  // its own reason.
  for (const auto& nom : Noms_Fichiers(Dossier_Langues, ".txt")) {
    Etat_Textes t;
    std::string defaut =
        Lit_Fichier_Langue(Dossier_Langues + nom + ".txt", t) ? Defaut_Langue(t) : "it cannot be read";
    if (defaut.empty())
      bonnes.push_back(nom);
    else
      refusees += "\r" + nom + ".txt: " + defaut + ".";
  }
  // std::exchange sets the flag and returns its old value, so only the first call of a run shows
  // the message, while every call still filters the list.
  if (!refusees.empty() && !std::exchange(g_langues_refusees_dites, true))
    UI().Message("These language files cannot be used and are not offered:" + refusees, Boutons::OK,
                 Icone::Avertissement, "Vorbel");
  return bonnes;
}

// What the language page's and the device page's lists are for.
void Explique_Langues() { UI().Legende(Controles::Explication, "Choose the language of the program."); }
// Called only once a language has been loaded (on entering page 1, or back from page 2), so its
// text goes through Texte_Fenetre with the English text beside it. Explique_Langues stays plain
// English because the language page can come before any file is loaded.
void Explique_Peripheriques() {
  UI().Legende(Controles::Explication,
               Texte_Fenetre(Fenetre_Driver_Peripherique, "Choose the 3D device that draws the layout."));
}

// Only Quit is left: the page says why.
void Rien_A_Choisir(const std::string& raison) {
  // Hides the three lists, the texture box, both navigation buttons and OK, leaving Quit. Used
  // when no language file serves and when no catalogue exists.
  UI().Legende(Controles::Explication, raison);
  for (const Nom_Controle& c :
       {Controles::ListeLangue, Controles::ListeDriver, Controles::ListeRail, Controles::ModeTexture,
        Controles::Precedent, Controles::Suivant, Controles::OK})
    UI().Visible(c, false);
}

}  // namespace

// The error_code forms never throw: a missing or unreadable folder ends the walk with the names
// found so far, and an entry whose kind cannot be read is skipped. A name must be longer than the
// extension, so a file called only ".txt" is left out, while "Nord.TXT" gives "Nord". The sort
// compares bytes, so capitals come before small letters.
std::vector<std::string> Noms_Fichiers(const std::string& dossier, const std::string& extension) {
  std::vector<std::string> noms;
  std::error_code ec;
  for (fs::directory_iterator it(Chemin_Natif(dossier), ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string nom = it->path().filename().string();
    if (nom.size() > extension.size() && Finit_Par(nom, extension))
      noms.push_back(nom.substr(0, nom.size() - extension.size()));
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Resets the whole state first, so a second run starts on page 0 with nothing chosen. Quit is
// captioned in English because no language is loaded yet, and the texture box shows the stored
// setting. Both lists are filled here, though the catalogue list only serves on page 2. With no
// usable language the page gives up before any advance choice is made.
void Driver_Load() {
  auto& d = Driver_Etat;
  d = Etat_Driver{};
  UI().Coche(Controles::ModeTexture, Est_Vrai(App.Pas_Texture_Dynamique));
  UI().Legende(Controles::Quitter, "Quit");
  d.Langues = Langues_Utilisables();
  UI().Liste(Controles::ListeLangue, d.Langues);
  d.Rails = Noms_Fichiers("Vorbel\\", ".rail");
  UI().Liste(Controles::ListeRail, d.Rails);
  if (d.Langues.empty()) {
    Rien_A_Choisir("No language file that Vorbel can use was found in the folder Vorbel\\Local.");
    return;
  }
  Explique_Langues();
  // Only a known command-line language is selected now; an empty or unknown one leaves the list
  // unselected and ">>" hidden.
  Choisit_Demande(Controles::ListeLangue, d.Langues, Lancement_Demande.Langue, ListeLangue_Click);
}

bool Driver_Repond() {
  const auto& q = Lancement_Demande;
  // With neither name given, nothing is loaded here and the dialog is left to the user.
  if (q.Langue.empty() && q.Catalogue.empty()) return false;
  Driver_Load();
  auto& d = Driver_Etat;
  // Both names are looked at, so that one run tells of both.
  const bool langue_connue = Nom_Connu(q.Langue, d.Langues, "language");
  const bool catalogue_connu = Nom_Connu(q.Catalogue, d.Rails, "track catalogue");
  // When only one name is given, Driver_Load has already selected a given language, and
  // Suivant_Click selects a given catalogue once the user reaches page 2.
  if (!langue_connue || !catalogue_connu || q.Langue.empty() || q.Catalogue.empty()) return false;
  // Page 0 to 1: loads the language Driver_Load selected and lists the devices.
  Suivant_Click();
  // Entry 0 is the prompt, so fewer than two entries means the system offered no device.
  if (d.Peripheriques.size() < 2) return false;
  // Entry 1 is the first device; the next Suivant_Click selects the named catalogue on page 2, and
  // OK_Click checks it.
  ListeDriver_Click(1);
  Suivant_Click();
  OK_Click();
  // False when OK_Click refused the catalogue after showing why.
  return d.Choisi;
}

// An entry outside the list clears the choice but does not hide ">>"; Suivant_Click tests
// Langue_Choisie again, so the button then does nothing.
void ListeLangue_Click(int entree) {
  auto& d = Driver_Etat;
  d.Langue_Choisie = entree >= 0 && entree < static_cast<int>(d.Langues.size()) ? entree : -1;
  if (d.Langue_Choisie >= 0) UI().Visible(Controles::Suivant, true);
}

// Entry 0 is the prompt: it stores 0 and hides ">>", because Suivant_Click and OK_Click both need
// an entry above 0.
void ListeDriver_Click(int entree) {
  auto& d = Driver_Etat;
  d.Peripherique = entree >= 0 && entree < static_cast<int>(d.Peripheriques.size()) ? entree : -1;
  UI().Visible(Controles::Suivant, d.Peripherique > 0);
}

// Shows OK for any real entry; OK_Click still checks the catalogue file before closing.
void ListeRail_Click(int entree) {
  auto& d = Driver_Etat;
  d.Rail = entree >= 0 && entree < static_cast<int>(d.Rails.size()) ? entree : -1;
  if (d.Rail >= 0) UI().Visible(Controles::OK, true);
}

// Marks the settings as changed so that the new texture choice is written at the end of the run.
void ModeTexture_Click(bool coche) {
  App.Pas_Texture_Dynamique = Drapeau(coche);
  App.Parametres_Modifies = VRAI;
}

// A negative entry is ignored. On page 1 the prompt entry 0 is recorded, but Suivant_Click refuses
// it, so the page stays.
void Liste_Activee(int entree) {
  auto& d = Driver_Etat;
  if (entree < 0) return;
  if (d.Page == 0) {
    ListeLangue_Click(entree);
    Suivant_Click();
  } else if (d.Page == 1) {
    ListeDriver_Click(entree);
    Suivant_Click();
  } else {
    ListeRail_Click(entree);
    OK_Click();
  }
}

// Quitte is set before the window closes; no choice is stored, so Choisi stays false.
void Quitter_Click() {
  Driver_Etat.Quitte = true;
  UI().Ferme_Fenetre(Controles::Driver);
  UI().Traite_Evenements();
}

// Menu texts follow the file's order: entry i of Controles_Menus takes text i + 1, so entry 0 gets
// text 1 and entry 21 gets text 22. A null entry is skipped.
void Legendes_Langue() {
  for (int i = 0; i < 22; ++i)
    if (Controles_Menus[i]) UI().Legende(*Controles_Menus[i], Textes(i + 1));
  // The view-mode tool tips are texts Index_Principale + 11 onward, one per mode: mode 2 takes +
  // 13.
  for (int k = 0; k < Controles::ModeVue.Nombre(); ++k)
    UI().Legende(Controles::ModeVue(k).Bulle(), Textes(Langue.Index_Principale + 11 + k));
  // The tool bar's other controls.
  const struct {
    Nom_Controle controle;
    Texte_De_Fenetre texte;
    const char* anglais;
  } bulles[] = {
      {Controles::ModeSaisie(0), Fenetre_Bulle_Edition,
       "Editing: build and change the layout with the mouse"},
      {Controles::ModeSaisie(1), Fenetre_Bulle_Visu, "Viewing: run the train and watch it in 3D"},
      {Controles::RegleVitesse, Fenetre_Bulle_Vitesse, "Speed of the train (keys + and -)"},
      {Controles::VitesseRotatif, Fenetre_Bulle_Vitesse, "Speed of the train (keys + and -)"},
      {Controles::RegleRecul, Fenetre_Bulle_Recul, "Distance of the camera"},
      {Controles::ChoixElement(0), Fenetre_Bulle_Element_Vue, "Element the camera is on or looks at"},
      {Controles::ChoixElement(1), Fenetre_Bulle_Element_Poursuite, "Element the chasing camera stands on"},
  };
  // Each tool tip goes through Texte_Fenetre with the table's English text beside it.
  for (const auto& b : bulles) UI().Legende(b.controle.Bulle(), Texte_Fenetre(b.texte, b.anglais));
  UI().Legende(Controles::MENU_Annuler, Textes(Langue.Index_Principale + 15));
  UI().Legende(Controles::MENU_Retablir, Textes(Langue.Index_Principale + 16));
  // A language file older than the picture export keeps the entry's own caption.
  if (!Textes(Langue.Index_Principale + 19).empty())
    UI().Legende(Controles::MENU_Exporter, Textes(Langue.Index_Principale + 19));
  // The import entry needs both an Index_Import above 0 and a non-empty text; otherwise it keeps
  // its own caption.
  if (Langue.Index_Import > 0 && !Textes(Langue.Index_Import).empty())
    UI().Legende(Controles::MENU_Importer, Textes(Langue.Index_Import));
  // The plan's entries: the program's own texts where the file has none.
  UI().Legende(Controles::MENU_Imprimer_Plan, Textes_Plan(Plan_Menu_Imprimer));
  UI().Legende(Controles::MENU_Exporter_Vers, Textes_Plan(Plan_Menu_Exporter));
  UI().Legende(Controles::MENU_Export_XTrackCAD, Textes_Plan(Plan_Menu_XTrackCAD));
  UI().Legende(Controles::MENU_Export_GLTF, Textes_Plan(Plan_Menu_GLTF));
  UI().Legende(Controles::MENU_Fil_De_Fer, Texte_Fenetre(Fenetre_Fil_De_Fer, "Wireframe"));
  for (int k = 0; k < Controles::ChoixElement.Nombre(); ++k)
    UI().Legende(Controles::ChoixElement(k), Texte_Fenetre(Fenetre_Choix_Element, "Choose an element"));
  // The parts bar and the plan's navigation.
  UI().Legende(Controles::BarrePieces, Texte_Pieces(Pieces_Barre));
  UI().Legende(Controles::OngletPieces(0), Texte_Pieces(Pieces_Voies));
  UI().Legende(Controles::OngletPieces(1), Texte_Pieces(Pieces_Decors));
  UI().Legende(Controles::FiltrePieces, Texte_Pieces(Pieces_Filtre));
  // Group k takes the k-th text from Pieces_Droites on, so the group texts must stay in order
  // after it.
  for (int k = 0; k < Controles::GroupePieces.Nombre(); ++k)
    UI().Legende(Controles::GroupePieces(k), Texte_Pieces(Texte_De_Pieces(Pieces_Droites + k)));
  UI().Legende(Controles::ListePieces.Bulle(), Texte_Pieces(Pieces_Aide));
  UI().Legende(Controles::ListeDecors.Bulle(), Texte_Pieces(Pieces_Aide));
  UI().Legende(Controles::MENU_Barre_Pieces, Texte_Pieces(Pieces_Menu_Barre));
  UI().Legende(Controles::MENU_Cadrer, Texte_Pieces(Pieces_Menu_Cadrer));
  UI().Legende(Controles::Cadrer.Bulle(), Texte_Pieces(Pieces_Menu_Cadrer));
  UI().Legende(Controles::MENU_Tourner, Texte_Pieces(Pieces_Menu_Tourner));
  // The parts bar's line is emptied before MAJ_Ligne_Barre redraws it under the new texts.
  Pose.Ligne.clear();
  MAJ_Ligne_Barre();
  UI().Langue_Systeme(Texte_Fenetre(Fenetre_Code_Langue, ""));
}

// Going forward needs a chosen language on page 0 and a device above the prompt on page 1; on page
// 2 it does nothing, and OK takes over.
void Suivant_Click() {
  auto& d = Driver_Etat;
  if (d.Page == 0) {
    if (d.Langue_Choisie < 0) return;
    UI().Visible(Controles::ListeLangue, false);
    UI().Visible(Controles::Precedent, true);
    UI().Visible(Controles::Suivant, false);
    UI().Visible(Controles::ListeDriver, true);
    UI().Visible(Controles::ModeTexture, true);
    d.Page = 1;
    const std::string langue =
        ".\\Vorbel\\Local\\" + d.Langues[static_cast<size_t>(d.Langue_Choisie)] + ".txt";
    // Charge_Langue's notices are shown before any caption is set. Legendes_Langue runs here so
    // that the main window already uses the chosen language.
    Exige_Fichier(langue);
    Montre_Avis(Charge_Langue(langue));
    Legendes_Langue();
    // The dialog's texts sit at Index_Driver: D is the device prompt, D + 1 is OK, D + 2 the
    // window's title and D + 3 the texture box. Quit takes general text 7.
    const int D = Langue.Index_Driver;
    UI().Legende(Controles::Driver, Textes(D + 2));
    UI().Legende(Controles::OK, Textes(D + 1));
    UI().Legende(Controles::ModeTexture, Textes(D + 3));
    UI().Legende(Controles::Quitter, Textes(7));
    Explique_Peripheriques();
    // Entry 0 is the prompt, so list entry n is device n - 1 of dxEnum; OK_Click undoes the shift.
    // The list is rebuilt each time page 1 is reached from page 0, with no device chosen.
    d.Peripheriques.assign(1, "<" + Textes(D) + ">");
    // The shared rendering context is made by this first use.
    for (const auto& p : DirectX_Partage().dxEnum) d.Peripheriques.push_back(p.Nom);
    d.Peripherique = -1;
    UI().Liste(Controles::ListeDriver, d.Peripheriques);
  } else if (d.Page == 1) {
    // Page 1 to 2 hides the device list but leaves "<<" shown, so the user can go back.
    if (d.Peripherique <= 0) return;
    UI().Visible(Controles::ListeRail, true);
    UI().Visible(Controles::Suivant, false);
    UI().Visible(Controles::ListeDriver, false);
    d.Page = 2;
    // With no catalogue the page offers only Quit, even when the command line named one.
    if (d.Rails.empty()) {
      Rien_A_Choisir(Texte_Fenetre(Fenetre_Driver_Sans_Catalogue,
                                   "No track catalogue (.rail file) was found in the folder Vorbel. "
                                   "Vorbel cannot start without one."));
      return;
    }
    UI().Legende(
        Controles::Explication,
        Texte_Fenetre(Fenetre_Driver_Catalogue, "Choose the track catalogue: the pieces you build with."));
    // A catalogue the command line names is selected now, which shows OK.
    Choisit_Demande(Controles::ListeRail, d.Rails, Lancement_Demande.Catalogue, ListeRail_Click);
  }
}

void Precedent_Click() {
  auto& d = Driver_Etat;
  // ">>" waits for a new choice on the page shown again: left visible, it would go on
  // with no entry selected.
  if (d.Page == 1) {
    // The loaded language and its captions stay until Suivant_Click loads the next choice.
    Explique_Langues();
    UI().Visible(Controles::ListeLangue, true);
    UI().Valeur(Controles::ListeLangue, -1);
    d.Langue_Choisie = -1;
    UI().Visible(Controles::Precedent, false);
    UI().Visible(Controles::ListeDriver, false);
    UI().Visible(Controles::ModeTexture, false);
    UI().Visible(Controles::Suivant, false);
    d.Page = 0;
  } else if (d.Page == 2) {
    // Back from page 2 the device list keeps its entries; only its selection is cleared.
    UI().Visible(Controles::ListeRail, false);
    UI().Valeur(Controles::ListeRail, -1);
    d.Rail = -1;
    UI().Visible(Controles::Precedent, true);
    UI().Visible(Controles::ListeDriver, true);
    UI().Valeur(Controles::ListeDriver, -1);
    d.Peripherique = -1;
    UI().Visible(Controles::OK, false);
    UI().Visible(Controles::Suivant, false);
    Explique_Peripheriques();
    d.Page = 1;
  }
}

void OK_Click() {
  auto& d = Driver_Etat;
  // Refuses a second close and any call before page 2 has both a device and a catalogue chosen, so
  // a Driver_Repond call after a failed step does nothing.
  if (d.Choisi || d.Page != 2 || d.Peripherique <= 0 || d.Rail < 0) return;
  const std::string rail = "Vorbel\\" + d.Rails[static_cast<size_t>(d.Rail)] + ".rail";
  // Controle_Rail's notice is empty when the catalogue reads. Otherwise it is shown, the selection
  // is cleared and OK hidden, and the dialog stays open on page 2.
  const Avis lecture = Controle_Rail(rail);
  if (!lecture.Vide()) {
    Montre_Avis(lecture);
    UI().Valeur(Controles::ListeRail, -1);
    d.Rail = -1;
    UI().Visible(Controles::OK, false);
    return;
  }
  d.Choisi = true;
  auto& dx = DirectX_Partage();
  // VideoDriver keeps the list's numbering, so entry 1 is stored as 1 and stands for dxEnum[0];
  // the bound check keeps that index inside the enumeration.
  dx.VideoDriver = static_cast<int16_t>(d.Peripherique);
  if (static_cast<size_t>(d.Peripherique) <= dx.dxEnum.size()) {
    const auto& p = dx.dxEnum[static_cast<size_t>(d.Peripherique) - 1];
    Ecrit_Journal(dx.VideoDriver, p.Description);
    Ecrit_Journal(dx.VideoDriver, p.Identifiant);
    Ecrit_Journal(dx.VideoDriver, p.Nom);
  }
  // The stored path keeps the Vorbel folder and the .rail extension, as in Vorbel\Name.rail.
  App.Fichier_Rail = rail;
  UI().Ferme_Fenetre(Controles::Driver);
  UI().Traite_Evenements();
}
