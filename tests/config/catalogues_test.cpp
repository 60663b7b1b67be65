#include <gtest/gtest.h>

#include "config/Catalogues.h"

namespace {

bool lit_wagons(const std::string& texte, std::vector<ModeleWagon>& v, std::string* erreur = nullptr) {
  Lecteur_Texte l;
  l.Depuis_Texte(texte);
  bool ok = Lit_Wagons(l, v);
  if (erreur) *erreur = l.Message_Erreur();
  return ok;
}

}  // namespace

TEST(Catalogues, WagonsLusEnOrdre) {
  std::vector<ModeleWagon> v;
  ASSERT_TRUE(lit_wagons(
      "2\r\n\"Voiture, 1re classe\",V1,.\\Vorbel\\Textures\\V1.wall,,0,0,180,260,0,0,0,40,10\r\n"
      "Loco,BB,.\\Vorbel\\Textures\\BB.wall,.\\Vorbel\\Textures\\Bogie.wall\r\n32,32,150\r\n230,-1,-1,1,45,-20\r\n",
      v));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].Code, "");
  EXPECT_EQ(v[1].Nom, "Voiture, 1re classe");
  EXPECT_EQ(v[1].Fichier_Bogie, "");  // no bogie mesh
  EXPECT_EQ(v[1].Entraxe, 180);
  EXPECT_EQ(v[1].Vue_Z, 10);
  EXPECT_EQ(v[2].Fichier_Bogie, ".\\Vorbel\\Textures\\Bogie.wall");
  EXPECT_EQ(v[2].Empattement_A, 32);
  EXPECT_EQ(v[2].Longueur_Wagon, 230);
  EXPECT_EQ(v[2].Moteur, -1);
  EXPECT_EQ(v[2].Electrique, -1);
  EXPECT_EQ(v[2].Vue_Z, -20);

  ASSERT_TRUE(lit_wagons("0\r\n", v));
  EXPECT_EQ(v.size(), 1u);
}

TEST(Catalogues, NomSansGuillemetsCoupeALaVirgule) {
  std::vector<ModeleWagon> v;
  std::string erreur;
  // The cut name shifts every later item: the code becomes " 1re classe" and a file
  // name stands where a number is expected.
  EXPECT_FALSE(lit_wagons("1\r\nVoiture, 1re classe,V1,a.wall,,0,0,180,260,0,0,0,40,10\r\n", v, &erreur));
  EXPECT_NE(erreur.find("is not a number"), std::string::npos) << erreur;
  EXPECT_FALSE(lit_wagons("3\r\nA,B,a.wall,,0,0,1,2,0,0,0,0,0\r\n", v, &erreur));
  EXPECT_NE(erreur.find("ends early"), std::string::npos);
  EXPECT_FALSE(lit_wagons("-2\r\n", v, &erreur));
  // Numbers beyond a single's range are named as written.
  EXPECT_FALSE(lit_wagons("8e81", v, &erreur));
  EXPECT_EQ(erreur, "line 1: 8e81 is out of range");
  EXPECT_FALSE(lit_wagons("1\r\nA,B,a.wall,,0,0,1,2,0,0,0,-9E99,0\r\n", v, &erreur));
  EXPECT_EQ(erreur, "line 2: -9E99 is out of range");
}

TEST(Catalogues, Decors) {
  Lecteur_Texte l;
  l.Depuis_Texte("2\r\n\"Maison, rouge\",M1,m.wall,1,2,3\r\nArbre,A1,a.wall,0,150,0\r\n");
  std::vector<ModeleDecor> v;
  ASSERT_TRUE(Lit_Decors(l, v)) << l.Message_Erreur();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1].Nom, "Maison, rouge");
  EXPECT_EQ(v[2].Code, "A1");
  EXPECT_EQ(v[2].Vue_Y, 150);
  l.Depuis_Texte("0");
  ASSERT_TRUE(Lit_Decors(l, v));
  EXPECT_EQ(v.size(), 1u);
}
