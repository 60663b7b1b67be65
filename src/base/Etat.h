// Application-wide state that start-up creates and the other subsystems read. All of
// the program's state is global for the run; it is grouped in a few plain structs,
// each with one program-wide instance, so that a test can start from a fresh state by
// assigning a default-made value (App = Etat_Application{}).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Regles.h"

// The plan camera's start, layout units.
inline constexpr float Plan_Y_Depart = 500;
inline constexpr int16_t Plan_Champ_Depart = 250;

// The main window's mode: the layout is edited on its plan, or its train runs while
// the layout is viewed in 3D.
enum class Mode_De_Saisie : int16_t { Edition = 0, Visualisation = 1 };

struct Etat_Application {
  // Parameters (parameters window); not saved between runs.
  int16_t Elevation_Active = VRAI;
  int16_t Elevation_Niveau = 5;
  int16_t Catenaire_Visible = VRAI;
  int16_t Sens_Inverse = FAUX;
  // The settings file must be written at shut-down.
  int16_t Parametres_Modifies = FAUX;

  // Saved in the settings file.
  int16_t Pas_Texture_Dynamique = FAUX;
  std::array<std::string, 4> Fichiers_Recents;

  // Degrees to radians, single precision.
  float Deg_Rad = 3.1415927f / 180.0f;

  // Plan camera of editing mode, layout units (Plan_Par_Defaut puts it back).
  float Plan_X = 0, Plan_Y = Plan_Y_Depart, Plan_Z = 0;
  int16_t Plan_Champ = Plan_Champ_Depart;

  std::string Nom_Journal;   // empty: no log
  std::string Fichier_Rail;  // chosen track catalogue
  int16_t Mode_Vue = 0;      // camera mode 0..3
  Mode_De_Saisie Mode_Saisie = Mode_De_Saisie::Edition;
};

extern Etat_Application App;

// The plan camera at start-up and for a new layout: over the point (0, 0) of the
// layout, at height Plan_Y_Depart, with a field of Plan_Champ_Depart.
void Plan_Par_Defaut();

// The data folder, relative to the working directory.
inline constexpr const char* Dossier_Donnees = ".\\Vorbel\\";
