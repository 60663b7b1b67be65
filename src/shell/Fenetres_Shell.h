// Handlers of the main window's own commands and of the parameters window, the splash
// and the About box. The windows call them; they reach the controls through UI(). They
// ask for no picture: the window that called one does, once it has returned.
#pragma once

#include <cstdint>
#include <string>

// Main window -------------------------------------------------------------------------

// The main window's "Fil de fer" command (MENU_Fil_De_Fer): when the entry is checked,
// the shared context's device goes back to solid drawing (quality 137), otherwise to
// wireframe (73); then the check mark is inverted. It starts unchecked, matching the
// solid quality of a new device.
void MENU_Fil_De_Fer_Click();
extern int16_t Fil_De_Fer_Coche;
// The speed slider: its value for the running train, shown in VitesseRotatif.
void RegleVitesse_Change(int valeur);
// The camera distance slider of mode 1.
void RegleRecul_Change(int valeur);
// A camera mode button: the scene is detached and attached again for it, and the
// element lists and the distance slider show where the mode uses them.
void ModeVue_Click(int index);
// A row chosen in ChoixElement(0) or (1): the element the cameras use.
void ChoixElement_Click(int liste, int ligne);
// The switch between editing (0) and viewing (1): the scene and ground for the new
// mode, the checks of a run (an empty composition or one without a motor is refused
// with its warning and the switch goes back to editing), the controls that only serve
// during a run, the cameras' and the speed's start values and the background colour.
void ModeSaisie_Click(int index);
// The same as a click on ModeSaisie(0) or ModeVue(0): the button is selected too.
void Choisit_Mode_Edition();
void Choisit_Mode_Vue_Plein_Ecran();
// The view window goes: the program goes back to editing first.
void Vue_Unload();
// File > Export picture: the view's last picture, at its size, saved as a PNG file.
void MENU_Exporter_Click();
void MENU_Parametre_Click();
// The train composition: back to editing, the scene released, the composition window
// modally, and the scene built again for the new train.
void MENU_Train_Click();
// The inventory window; opening it while it is open only brings it forward.
void MENU_Inventaire_Click();
// The setup of the printer the inventory prints on.
void MENU_Imprimantes_Click();
void MENU_Visualisation_Click();
void MENU_Quitter_Click();
void MENU_A_Propos_Click();

// About box ---------------------------------------------------------------------------

struct Etat_A_Propos {
  std::string Nom, Description, Version, Avertissement;
};
extern Etat_A_Propos A_Propos;

// Fills the About box's texts and shows it modally; the window's icon is the main
// window's.
void frmAbout_About(const std::string& nom, const std::string& description, const std::string& version,
                    const std::string& avertissement);
void frmAbout_Load();
void cmdOK_Click();

// Splash ------------------------------------------------------------------------------

void Lancement_Load();
void Lancement_KeyPress();

// Parameters window -------------------------------------------------------------------

void Parametres_Load();
void CElevation_Click(bool coche);
void SElevation_Change(int valeur);
void CCatenaire_Click(bool coche);
void CSens_Click(bool coche);
// The caption of LElevation for a level: " 50%".
std::string Legende_Niveau(int16_t niveau);
