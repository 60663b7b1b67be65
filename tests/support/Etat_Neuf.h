// A fresh program for each test: every global back to its start-of-run value when the
// test starts, and again when it ends. Make it the fixture's first base or its first
// member, so that it comes before an Interface_Test (which installs itself) and goes
// after it.
#pragma once

#include "base/Remise_A_Zero.h"

struct Etat_Neuf {
  Etat_Neuf() { Remet_Tout_A_Zero(); }
  ~Etat_Neuf() { Remet_Tout_A_Zero(); }
  Etat_Neuf(const Etat_Neuf&) = delete;
  Etat_Neuf& operator=(const Etat_Neuf&) = delete;
};
