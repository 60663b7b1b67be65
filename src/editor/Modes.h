// The switch between editing and viewing and the choice of the camera mode, as far as
// the layout's commands need them: the scene and the main window's controls follow.
// The shell's handlers of the mode buttons (shell/Fenetres_Shell.h) add the switch to
// viewing and ask the view for a picture.
#pragma once

// A camera mode (0..3): the scene is detached and attached again for it, and the
// element lists and the distance slider show where the mode uses them.
void Change_Mode_Vue(int index);
// Editing mode: the scene and ground for it, the controls that only serve during a run
// disabled, Undo and Redo as the history allows, the background black and the view
// window shown.
void Passe_En_Edition();
// The controls that only serve during a run: the camera modes, the speed and distance
// sliders and the element lists.
void Active_Controles_Visu(bool actif);

// As a click on ModeVue(0) or ModeSaisie(0): the button is selected too.
void Choisit_Vue_Plein_Ecran();
void Choisit_Edition();
