// Sound files, loaded and played by the sound wrapper as it loads the rolling sound,
// mixed into memory.
#include "Banc.h"
#include "sound/ClassDirectSound.h"

namespace {
ClassDirectSound* son = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  son = new ClassDirectSound(ClassDirectSound::En_Memoire{});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string nom = Ecrit_Entree("Essai/Son.wav", donnees, taille);
  son->PlayFile(nom);
  son->Rend(2048);
  for (int16_t c = 1; c <= son->Dernier_Canal(); ++c) son->StopPlaying(c);
  return 0;
}
