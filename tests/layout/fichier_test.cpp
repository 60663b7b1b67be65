#include "support/Fichier_Test.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

TEST_F(Fichier, ExempleEcritOctetPourOctetEtRelu) {
  Etat_Reseau r = lit(Exemple);
  ASSERT_EQ(r.Composition_Train.size(), 2u);
  EXPECT_EQ(r.Composition_Train[1].Modele, 1);
  ASSERT_EQ(r.Reseau_Voies.size(), 3u);
  EXPECT_EQ(r.Voie_Origine, 1);
  EXPECT_EQ(r.Reseau_Voies[1].Rotation, 90);
  EXPECT_EQ(r.Reseau_Voies[1].X, 1000);
  EXPECT_EQ(r.Reseau_Voies[1].Z, 500);
  EXPECT_EQ(r.Reseau_Voies[2].Modele, 1);
  EXPECT_EQ(r.Reseau_Voies[2].Lien[0], 1);
  EXPECT_EQ(r.Reseau_Voies[2].Aiguillage_Choisi, 1);
  EXPECT_EQ(Texte_Reseau(r), Exemple);
}

TEST_F(Fichier, CasParticuliersDEcriture) {
  EXPECT_EQ(Texte_Reseau(Reseau), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0  0  0 \r\n 0 \r\n");

  Etat_Reseau r = lit(Exemple);
  r.Reseau_Voies.push_back(r.Reseau_Voies[2]);
  r.Reseau_Voies[2] = ElementVoie{};  // a deleted piece
  r.Reseau_Decors.push_back({1, 123.6f, -123.6f, 15, 45});
  r.Reseau_Decors.push_back({1, 5, 0, 0, -30});
  std::string t = Texte_Reseau(r);
  EXPECT_NE(t.find("S168\r\n 2  0  0  0  0  0  0  0 \r\n\r\n 0  0  0  0  0  0  0  0 \r\nS168\r\n"),
            std::string::npos);
  EXPECT_NE(t.find(" 2 \r\nARBRE\r\n 120 -120  10  45 \r\nARBRE\r\n 0  0  0 -30 \r\n"), std::string::npos);
  Etat_Reseau relu = lit(t);
  EXPECT_EQ(relu.Reseau_Voies[2].Modele, 0);
  EXPECT_EQ(relu.Reseau_Voies[3].Modele, 1);
  EXPECT_EQ(relu.Reseau_Decors[1].X, 120);
  EXPECT_EQ(relu.Reseau_Decors[1].Y, -120);
  EXPECT_EQ(relu.Reseau_Decors[1].Z, 10);
  EXPECT_EQ(relu.Reseau_Decors[2].Rotation, -30);

  // A reference holding a comma or blanks at its ends is quoted so that it reads back.
  Rails.Catalogue_Voies[1].Reference = " S,168";
  EXPECT_EQ(lit(Texte_Reseau(r)).Reseau_Voies[1].Modele, 1);
}

TEST_F(Fichier, LectureDesCorrespondances) {
  ModeleWagon w2;
  w2.Code = "W1";
  Catalogues.Catalogue_Wagons.push_back(w2);  // same code: the later one wins
  std::string t = Exemple;
  t.replace(t.find("S168\r\n 1 "), 4, "X999");  // unknown: empty slot, links still read
  t.replace(t.find(" 90 "), 4, "45,5");
  Etat_Reseau r = lit(t);
  EXPECT_EQ(r.Composition_Train[1].Modele, 2);
  EXPECT_EQ(r.Reseau_Voies[2].Modele, 0);
  EXPECT_EQ(r.Reseau_Voies[2].Lien[0], 1);
  EXPECT_EQ(r.Reseau_Voies[1].Rotation, 45);
  t.replace(t.find("45,5"), 4, "45.5");
  EXPECT_EQ(lit(t).Reseau_Voies[1].Rotation, 45.5f);
}
