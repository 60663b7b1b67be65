/*
 * Checks how engine failures become notices. A Render on a ClassDirectX that has no device yields
 * a critical "Error 91" notice, and an empty optional yields an empty notice. Loading a missing
 * object file still returns a mesh with no faces, and it appends exactly one critical notice
 * naming the file.
 */
#include "scene/Messages_Moteur.h"

#include <gtest/gtest.h>

#include "engine/ClassDirectX.h"
#include "engine/MeshBuilder.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

// The scene layer returns its failures; they become the messages the program shows.
TEST(Messages_Moteur, LesEchecsDuMoteurDeviennentDesAvis) {
  Etat_Neuf etat;
  Dossier_Temp d;
  ClassDirectX dx;
  const Avis rendu = Avis_Moteur(dx.Render(0));  // no device yet
  EXPECT_EQ(rendu.Texte, "Error 91\rthe rendering context has no device");
  EXPECT_EQ(rendu.Genre, Icone::Critique);
  EXPECT_TRUE(Avis_Moteur(std::nullopt).Vide());
  std::vector<Avis> avis;
  EXPECT_EQ(Charge_Objet_Avis(".\\Vorbel\\Textures\\Absent.wall", avis)->GetFaceCount(), 0);
  ASSERT_EQ(avis.size(), 1u);
  EXPECT_EQ(avis[0].Texte.rfind("The object file .\\Vorbel\\Textures\\Absent.wall cannot be loaded: ", 0), 0u)
      << avis[0].Texte;
  EXPECT_EQ(avis[0].Genre, Icone::Critique);
}
