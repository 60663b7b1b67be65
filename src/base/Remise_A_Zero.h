// Puts every global of the program back to its start-of-run value in one call: the
// state structs, and the globals beside them (the installed interface, the renderer
// factory, the shared rendering context, the sound wrapper, check marks...). Tests
// that need a fresh program start from it.
//
// Each library registers the reset of its own globals in the .cpp file that defines
// them, so that the reset is linked whenever the global is:
//
//   Etat_Son Son;
//   namespace {
//   const bool remise_son = Enregistre_Remise_A_Zero([] { Son = {}; });
//   }
//
// A reset must not rely on another one having run before or after it.
#pragma once

// Adds a reset; returns true so that it can initialise a constant at namespace scope.
bool Enregistre_Remise_A_Zero(void (*remise)());

// Runs every registered reset once.
void Remet_Tout_A_Zero();
