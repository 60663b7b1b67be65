// The wireframe command of the Edit menu switches the shared device's quality.
#include <gtest/gtest.h>

#include "engine/ClassDirectX.h"
#include "shell/Fenetres_Shell.h"
#include "support/Interface_Test.h"

TEST(Principale, MenuFilDeFer) {
  Interface_Test ui;
  Libere_DirectX_Partage();
  Fil_De_Fer_Coche = FAUX;
  DirectX_Partage().Create_3DRM(nullptr, 64, 64, 0);
  MENU_Fil_De_Fer_Click();
  EXPECT_EQ(DirectX_Partage().dxDevice->GetQuality(), 73);
  EXPECT_TRUE(ui.controles["MENU_Fil_De_Fer"].coche);
  MENU_Fil_De_Fer_Click();
  EXPECT_EQ(DirectX_Partage().dxDevice->GetQuality(), 137);
  EXPECT_FALSE(ui.controles["MENU_Fil_De_Fer"].coche);
  Libere_DirectX_Partage();
}
