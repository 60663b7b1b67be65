#include "support/Fichier_Test.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Inventaire.h"
#include "layout/Operations_Reseau.h"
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

// A piece or decor the catalogues lack keeps its slot and its name: the file is
// written back as it was read, placement treats the piece as absent (a layout linked
// to it is not closed), no new piece takes its slot, and the inventory lists it.
TEST_F(Fichier, UnNomInconnuGardeSaPlaceEtSeReecrit) {
  // S168 in slot 1 with both ends linked to slot 2, a piece the catalogue lacks, named
  // twice so the inventory counts it; a decor of an unknown code after a known one.
  const std::string t =
      " 0 \r\n 3 \r\n 1 \r\n 0 \r\n 0  0  0 \r\nS168\r\n 2  1  2  0  0  0  0  0 \r\n"
      "XYZ999\r\n 1  1  1  0  0  0  0  0 \r\nXYZ999\r\n 0  0  0  0  0  0  0  0 \r\n"
      " 2 \r\nARBRE\r\n 10  0  20  0 \r\nMAISON 1\r\n 30  0  40  90 \r\n";
  Reseau = lit(t);
  EXPECT_EQ(Reseau.Reseau_Voies[2].Modele, 0);
  EXPECT_EQ(Reseau.Reseau_Decors[2].Modele, 0);
  EXPECT_EQ(Texte_Reseau(Reseau), t);
  EXPECT_EQ(References_Inconnues(Reseau), (std::vector<std::pair<std::string, int>>{{"XYZ999", 2}}));

  Calcule_Reseau();
  EXPECT_FALSE(Visualisation_Permise(Reseau));
  EXPECT_EQ(Reseau.Reseau_Voies[2].Lien[0], 1);  // links to and from it are kept
  EXPECT_EQ(Reseau.Reseau_Voies[1].Lien[1], 2);

  EXPECT_EQ(Case_Pour_Voie().Case, 4);  // a new slot, not one of the unknown ones
  EXPECT_EQ(Case_Pour_Decor().Case, 3);

  const std::vector<std::string> lignes = Compte_Inventaire().Lignes;
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_EQ(lignes[1], "  S168 : 1  (" + Rails.Catalogue_Voies[1].Libelle + ")");
  EXPECT_EQ(lignes[2].rfind("  XYZ999 : 2  (", 0), 0u) << lignes[2];

  // A later reading starts afresh.
  Reseau = lit(Exemple);
  EXPECT_TRUE(Reseau.Voies_Inconnues.empty());
  EXPECT_TRUE(Reseau.Decors_Inconnus.empty());
}
