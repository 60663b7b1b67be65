// The start-up choice dialog "Driver": language, 3D device and track catalogue on
// three pages. The window calls these handlers; they drive its controls through UI().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Etat_Driver {
  int16_t Page = 0;                                       // 0 language, 1 3D device, 2 track catalogue
  std::vector<std::string> Langues;                       // entries of ListeLangue
  std::vector<std::string> Rails;                         // entries of ListeRail
  std::vector<std::string> Peripheriques;                 // entries of ListeDriver, entry 0 the prompt
  int Langue_Choisie = -1, Peripherique = -1, Rail = -1;  // selected entries, -1 none
  bool Choisi = false;                                    // closed by OK with a catalogue that reads
  bool Quitte = false;                                    // closed by Quit: the program ends
};

extern Etat_Driver Driver_Etat;

// Fills the lists; a language or a track catalogue the command line names is chosen in
// advance. A language file that cannot serve (Defaut_Langue) is not offered; one
// message names each such file with its fault. Each page says what its list is for
// (control "Explication"); with no language or, on the catalogue page, no catalogue,
// it says so and Quit alone is left.
void Driver_Load();
// Answers the dialog from the command line without showing it (Lancement_Demande): the
// language and the track catalogue it names and the first 3D device, as a user's
// clicks would. False when it names neither or only one, when a name is unknown (a
// message then names the known ones) or no 3D device exists: the dialog is shown.
bool Driver_Repond();
void ListeLangue_Click(int entree);
void ListeDriver_Click(int entree);
void ListeRail_Click(int entree);
void ModeTexture_Click(bool coche);
// Enter or a double click on an entry of the page's list: chosen, and on to the next
// page (OK on the last).
void Liste_Activee(int entree);
// Closes the dialog; the program then ends without loading anything.
void Quitter_Click();
void Suivant_Click();
// The loaded language's captions on the main window: the menu entries (texts 1 to 22,
// Undo and Redo, the picture export and the import when the file has them, the
// wireframe entry), the tool tips of the tool bar's controls and the camera element
// lists' prompt; and the language of the windowing system's own dialogs.
void Legendes_Langue();
void Precedent_Click();
// Closes the dialog with the chosen catalogue, once it reads: a catalogue that does not
// is refused with its message, and the page waits for another choice.
void OK_Click();

// The names of the files of a folder that end with the extension (".txt"), without
// it, in alphabetical order; letter case of the extension does not matter.
std::vector<std::string> Noms_Fichiers(const std::string& dossier, const std::string& extension);
