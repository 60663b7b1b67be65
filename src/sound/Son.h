// The program's one sound wrapper, and the start-up step that sets it up.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Interface.h"
#include "sound/ClassDirectSound.h"

struct Etat_Son {
  // Made on first use with the default output device (or by Cree_Son).
  std::unique_ptr<ClassDirectSound> DSound;
};
extern Etat_Son Son;

// The shared wrapper, opened on the default device at its first use.
ClassDirectSound& DSound();

// The rolling noise of every running vehicle, registered as sound 1 at start-up.
inline constexpr const char* Fichier_Roule = ".\\Vorbel\\Roule.wav";
inline constexpr int16_t Son_Roule = 1;

// Start-up: logs "Creation DSound", sets the output format on the main window (two
// channels, 16 bits) and registers the rolling noise. A missing sound file or a
// machine without sound only lose the sound; start-up goes on. A sound file that
// cannot be played: the message naming it.
Avis Cree_Son(std::intptr_t fenetre_principale);

// Shut-down: releases the wrapper, its channels and sounds.
void Libere_Son();
