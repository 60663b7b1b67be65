// The view window's main loop, one turn at a time. The windowing layer runs the turns
// from its own event loop, so that every handler of the program runs between two
// turns and never inside one:
//  - in viewing mode one turn per display refresh (Delai_Tour);
//  - in editing mode a turn only when something shown has changed (Demande_Dessin),
//    so that a program left alone uses no processor;
//  - no turn while a modal window is open.
// The loop knows nothing of the window that runs it: the window hands it its drawing
// area (Vue_Resize) and how to wake it up (Boucle_Principale), and asks Delai_Tour when
// the next turn is due.
// A turn moves the train by the speed slider's value times the frame time, draws the
// picture (Vue_MAJ), restores the switches and places the sounds, measures the frame
// time and every 20 turns shows the frame rate in the view window's caption.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class Surface_Dessin;

struct Etat_Boucle {
  // -1 while the loop is to keep turning; cleared only by the shut-down.
  int16_t Boucle_Active = 0;
  // Duration of the last turn in milliseconds, at least 1 (0 before the first turn).
  int32_t Duree_Image = 0;
  // Size of the drawing area in pixels, and the Resize events seen since start.
  int16_t Largeur_Vue = 0, Hauteur_Vue = 0;
  int16_t Compte_Redimension = 0;

  // The loop's own state: the turn counter 0..19 of the caption, the clock at the end
  // of the previous turn, the clock when the last turn began, and whether the train's
  // leading point travelled its whole distance in the last turn.
  int16_t Compteur_Tours = 0;
  uint32_t Horodatage = 0;
  uint32_t Debut_Tour = 0;
  int16_t Tete_Libre = 0;

  // The speed slider RegleVitesse (-40..40) as its handler and the mode switch left it.
  int16_t RegleVitesse = 0;

  // A picture is wanted in editing mode (something shown has changed): set by
  // Demande_Dessin, cleared by the turn that draws it.
  bool Dessin_Demande = true;
  // The last turn ended in editing mode with no picture wanted: the loop rests until
  // Demande_Dessin, and the next turn starts its frame time afresh, so that the time
  // spent waiting is not counted as a frame.
  bool Au_Repos = false;

  // How the window that runs the turns is told that a turn is due sooner than it was
  // told (given to Boucle_Principale); called by Demande_Dessin.
  std::function<void()> Reveil;
};

extern Etat_Boucle Boucle;

// The system's millisecond counter, wrapping at 2^32; tests may replace it.
extern uint32_t (*Compteur_Ms)();

// The speed (layout units per second, at slider value 1) reaches the train through the
// frame time, of which one turn uses at most this much: after a modal window or a
// stalled display, the train goes on from where it stood instead of jumping.
inline constexpr int32_t Duree_Image_Max = 100;

// The activation of the view window: the loop starts, or starts its own state afresh
// when it is already turning, and asks for a picture. The windowing layer then runs
// the turns; reveil is how Demande_Dessin tells it that a turn is due (none: the
// windowing layer asks Delai_Tour itself).
void Boucle_Principale(std::function<void()> reveil);
// One turn of the loop.
void Tour_Boucle();
// When the next turn is due, in milliseconds from now, for a display refreshed every
// periode milliseconds: in viewing mode one period after the last turn began (0 when
// that is past); in editing mode 0 when a picture is wanted; -1 when no turn is due
// until Demande_Dessin (the loop rests) or when the loop has stopped. Changes nothing.
int32_t Delai_Tour(int32_t periode);
// Something shown in the view has changed: editing mode draws it at the next turn, and
// a resting loop wakes up. The one way to ask for a picture.
void Demande_Dessin();
// The shut-down: no turn after this.
void Arrete_Boucle();

// The caption's frame rate: "25 fps" for turns up to 200 ms, "250 ms" above.
std::string Texte_Frequence(int32_t duree);

// The sound step of a viewing turn: the listener turns with the camera and every point
// of the train sounds from its place, relative to the camera, while the train runs;
// all are silent at speed 0 or when the leading point stands at an open end.
void Place_Sons_Train(int16_t tete_libre);
// Every point of the train silent (editing mode).
void Coupe_Sons_Train();

// The view window's Resize handler, with its drawing area and the window's inner size
// in pixels. A minimised window and the first event (raised while the window is made)
// change nothing; afterwards the size is kept, logged ("Taille: 640 480"), the shared
// rendering context is bound to the drawing area at that size and a picture is asked
// for.
void Vue_Resize(Surface_Dessin* affiche, bool minimise, int largeur, int hauteur);
