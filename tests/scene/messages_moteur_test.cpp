#include "scene/Messages_Moteur.h"

#include <gtest/gtest.h>

#include "engine/ClassDirectX.h"
#include "engine/MeshBuilder.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

// The scene layer returns its failures; the program shows them as message boxes.
TEST(Messages_Moteur, UnEchecDuMoteurSAfficheDansUneBoite) {
  Etat_Neuf etat;
  Dossier_Temp d;
  Interface_Test ui;
  ClassDirectX dx;
  Montre_Erreur_Moteur(dx.Render(0));  // no device yet
  Montre_Erreur_Moteur(std::nullopt);
  EXPECT_EQ(Charge_Objet_Montre(".\\Vorbel\\Textures\\Absent.wall")->GetFaceCount(), 0);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].texte, "Error 91\rthe rendering context has no device");
  EXPECT_EQ(ui.messages[0].icone, Icone::Critique);
  EXPECT_EQ(
      ui.messages[1].texte.rfind("The object file .\\Vorbel\\Textures\\Absent.wall cannot be loaded: ", 0),
      0u)
      << ui.messages[1].texte;
  EXPECT_EQ(ui.messages[1].icone, Icone::Critique);
}
