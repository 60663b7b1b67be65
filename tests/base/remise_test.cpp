#include <gtest/gtest.h>

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "support/Interface_Test.h"

namespace {
int remises = 0;
}  // namespace

// Every registered reset runs at every call, the bottom library's own among them.
TEST(Remise_A_Zero, ChaqueRemiseEnregistreeTourneAChaqueAppel) {
  static const bool enregistre = Enregistre_Remise_A_Zero([] { ++remises; });
  EXPECT_TRUE(enregistre);
  Interface_Test ui;
  App.Plan_Champ = 12;
  const int avant = remises;
  Remet_Tout_A_Zero();
  EXPECT_EQ(remises, avant + 1);
  EXPECT_EQ(App.Plan_Champ, 250);
  EXPECT_NE(&UI(), &ui);
  Remet_Tout_A_Zero();
  EXPECT_EQ(remises, avant + 2);
}
