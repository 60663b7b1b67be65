/*
 * Switches the scene and the main window between editing and the camera modes. Change_Mode_Vue
 * detaches the scene, sets App.Mode_Vue and attaches the scene again, then shows or hides the
 * controls that depend on the mode. The Choisit_ functions tick the matching button before making
 * the same change that a click on it would make.
 */
#include "editor/Modes.h"

#include <string>

#include "base/Etat.h"
#include "base/Interface.h"
#include "editor/Historique.h"
#include "engine/ClassDirectX.h"
#include "scene/Scene.h"

void Change_Mode_Vue(int index) {
  if (index < 0 || index > 3) return;
  Detache_Scene();
  App.Mode_Vue = static_cast<int16_t>(index);
  Attache_Scene();
  // Mode 0 shows no element list and mode 3 shows both. Only mode 1 shows the distance slider. For
  // example, mode 2 shows list 0 alone.
  UI().Visible(Controles::ChoixElement(0), App.Mode_Vue != 0);
  UI().Visible(Controles::ChoixElement(1), App.Mode_Vue == 3);
  UI().Visible(Controles::RegleRecul, App.Mode_Vue == 1);
}

void Active_Controles_Visu(bool actif) {
  for (int i = 0; i < 4; ++i) UI().Active(Controles::ModeVue(i), actif);
  UI().Active(Controles::RegleVitesse, actif);
  UI().Active(Controles::RegleRecul, actif);
  UI().Active(Controles::ChoixElement(0), actif);
  UI().Active(Controles::ChoixElement(1), actif);
}

void Passe_En_Edition() {
  Change_Mode_Scene(Mode_De_Saisie::Edition);
  Active_Controles_Visu(false);
  // The layout is only changed, and changes only undone, while editing.
  MAJ_Menus_Historique();
  DirectX_Partage().dxScene->SetSceneBackgroundRGB(0, 0, 0);
  UI().Montre_Fenetre(Controles::Vue, false);
}

void Choisit_Vue_Plein_Ecran() {
  UI().Coche(Controles::ModeVue(0), true);
  Change_Mode_Vue(0);
}

void Choisit_Edition() {
  UI().Coche(Controles::ModeSaisie(0), true);
  Passe_En_Edition();
}
