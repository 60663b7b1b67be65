// The wireframe command of the Edit menu switches the shared device's quality.
#include <gtest/gtest.h>

#include "engine/ClassDirectX.h"
#include "shell/Fenetres_Shell.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

TEST(Principale, MenuFilDeFer) {
  Etat_Neuf neuf;
  Interface_Test ui;
  DirectX_Partage().Create_3DRM(nullptr, 64, 64, 0);
  MENU_Fil_De_Fer_Click();
  EXPECT_EQ(DirectX_Partage().dxDevice->GetQuality(), 73);
  EXPECT_TRUE(ui.controles[Controles::MENU_Fil_De_Fer].coche);
  MENU_Fil_De_Fer_Click();
  EXPECT_EQ(DirectX_Partage().dxDevice->GetQuality(), 137);
  EXPECT_FALSE(ui.controles[Controles::MENU_Fil_De_Fer].coche);
}
