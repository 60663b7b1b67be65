/*
 * Tests the parts list of the layout. Compte_Inventaire counts each placed track piece and scenery
 * element into its catalogue entry and builds the list lines. Inventaire_Load puts those lines in
 * the window's list and enables Print, and Imprime_Click prints the list kept at opening. The
 * fixture supplies the texts and three track and three scenery models, and Pose and Decor append
 * elements of a given model to the layout. The size line is the layout's span plus 160 mm on each
 * axis.
 */
#include "layout/Inventaire.h"

#include <gtest/gtest.h>

#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Reseau.h"
#include "shell/Fenetre_Inventaire.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

using Lignes = std::vector<std::string>;

struct Inventaire : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
  // Edition's texts are read from index 1 (Track, Scenery). The inventory's are read from index 3
  // on: the window title, the Print button, then the words used in the list and on the printed
  // page.
  void SetUp() override {
    // EDITION from 1, INVENTAIRE from 3.
    Langue.Lignes = {"",       "Track", "Scenery",    "Inventory of the layout", "&Print", "Size",
                     "Vorbel", "File",  "Parts list", "Printing error"};
    Langue.Index_Edition = 1;
    Langue.Index_Inventaire = 3;
    // The three pieces sit at 1, 2 and 3. Slot 1 gets a label of its own, while S64 keeps its test
    // label "Droite S64".
    Installe_Catalogue({Droite_Test("S168", 168), Courbe_Test("R1", 360, 30), Droite_Test("S64", 64)});
    Rails.Catalogue_Voies[1].Libelle = "Straight 168";
    // The scenery models come after the slot the fresh catalogue already holds, so ARBRE, GARE and
    // MAISON are 1, 2 and 3.
    for (const char* code : {"ARBRE", "GARE", "MAISON"}) {
      ModeleDecor d;
      d.Code = code;
      d.Nom = std::string("Nom ") + code;
      Catalogues.Catalogue_Decors.push_back(d);
    }
  }
  static void Pose(int16_t type) {
    ElementVoie v;
    v.Modele = type;
    Reseau.Reseau_Voies.push_back(v);
  }
  static void Decor(int16_t type) {
    ElementDecor d;
    d.Modele = type;
    Reseau.Reseau_Decors.push_back(d);
  }
};

}  // namespace

TEST_F(Inventaire, ReseauVide) {
  Lignes_Inventaire l = Compte_Inventaire();
  // An empty layout lists only its size, a span of 0 plus 160 on each axis, and reports no
  // element.
  EXPECT_EQ(l.Lignes, Lignes{"Size:160x160 mm"});
  EXPECT_FALSE(l.Elements);
  Inventaire_Load();
  EXPECT_EQ(ui.controles[Controles::ListeInventaire].entrees, Lignes{"Size:160x160 mm"});
  // Print was set rather than left as it was, and it was set off because there is nothing to
  // print.
  EXPECT_TRUE(ui.controles[Controles::Imprime].actif_connu);
  EXPECT_FALSE(ui.controles[Controles::Imprime].actif);
  EXPECT_EQ(ui.controles[Controles::Inventaire].legende, "Inventory of the layout");
  EXPECT_EQ(ui.controles[Controles::Imprime].legende, "&Print");
}

TEST_F(Inventaire, PiecesEnOrdreDuCatalogueSansLesPlacesVides) {
  // Three S168, one S64, a deleted slot and a type the catalogue does not hold.
  for (int16_t t : {3, 1, 0, 1, 9, 1}) Pose(t);
  Decor(2);
  Decor(0);
  Decor(2);
  // The span is 1200 by 40; adding 160 to each gives 1360x200 mm.
  Reseau.Reseau_Xmin = -300, Reseau.Reseau_Xmax = 900, Reseau.Reseau_Zmin = -40, Reseau.Reseau_Zmax = 0;
  Inventaire_Load();
  const Lignes attendu{"Track:",   "  S168 : 3  (Straight 168)", "  S64 : 1  (Droite S64)",
                       "Scenery:", "  GARE : 2  (Nom GARE)",     "Size:1360x200 mm"};
  EXPECT_EQ(ui.controles[Controles::ListeInventaire].entrees, attendu);
  EXPECT_TRUE(ui.controles[Controles::Imprime].actif);
  // The counts stay in the catalogue entries. The curve was never posed, so it reads 0 and is not
  // listed; the same holds for ARBRE and MAISON.
  EXPECT_EQ(Rails.Catalogue_Voies[1].Compte, 3);
  EXPECT_EQ(Rails.Catalogue_Voies[2].Compte, 0);
  EXPECT_EQ(Catalogues.Catalogue_Decors[2].Nombre, 2);

  // Counted again from nothing at the next opening.
  Reseau.Reseau_Voies[1].Modele = 0;
  Compte_Inventaire();
  EXPECT_EQ(Rails.Catalogue_Voies[3].Compte, 0);
}

TEST_F(Inventaire, DecorsSeulsEtGrandesBornes) {
  Decor(3);
  Decor(1);
  // 64000 by 10, plus 160 each: 64160 lies past the 16-bit range the bounds themselves fit in, and
  // it must come out whole.
  Reseau.Reseau_Xmin = -32000, Reseau.Reseau_Xmax = 32000, Reseau.Reseau_Zmin = -5, Reseau.Reseau_Zmax = 5;
  Lignes_Inventaire l = Compte_Inventaire();
  EXPECT_EQ(l.Lignes, (Lignes{"Scenery:", "  ARBRE : 1  (Nom ARBRE)", "  MAISON : 1  (Nom MAISON)",
                              "Size:64160x170 mm"}));
  EXPECT_TRUE(l.Elements);
  EXPECT_EQ(l.Largeur, 64160);
  EXPECT_EQ(l.Profondeur, 170);
}

TEST_F(Inventaire, PageImprimeeEtErreur) {
  Pose(1);
  Reseau.Nom_Reseau = "/home/u/Gare.res";
  Inventaire_Load();
  // The list as it was made when the window opened, even if the layout changed since.
  Pose(2);
  Imprime_Click();
  ASSERT_EQ(ui.impressions.size(), 1u);
  const auto& page = ui.impressions[0];
  // Each printed line has a text, a point size and a weight: a bold title, then the file name, the
  // list heading and the list lines, with empty lines between them.
  struct {
    std::string texte;
    int taille;
    bool gras;
  } attendu[] = {{"BASE: Vorbel", 24, true},
                 {"", 8, false},
                 {"File: /home/u/Gare.res", 16, false},
                 {"", 8, false},
                 {"Parts list:", 8, false},
                 {"", 8, false},
                 {"Track:", 8, false},
                 {"  S168 : 1  (Straight 168)", 8, false},
                 {"Size:160x160 mm", 8, false}};
  ASSERT_EQ(page.size(), std::size(attendu));
  for (size_t i = 0; i < page.size(); ++i) {
    EXPECT_EQ(page[i].Texte, attendu[i].texte) << i;
    EXPECT_EQ(page[i].Taille, attendu[i].taille) << i;
    EXPECT_EQ(page[i].Gras, attendu[i].gras) << i;
  }
  EXPECT_TRUE(ui.messages.empty());

  // Cancelled in the print dialog: nothing said. A failure: its number and text.
  ui.resultats_impression = {{Resultat_Impression::Annule, 0, {}},
                             {Resultat_Impression::Echec, 13, "Permission denied"}};
  Imprime_Click();
  EXPECT_TRUE(ui.messages.empty());
  Imprime_Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The error number and its text are joined by a lone carriage return, the program's line break.
  EXPECT_EQ(ui.messages[0].texte, "N°13\rPermission denied");
  EXPECT_EQ(ui.messages[0].titre, "Printing error");
  EXPECT_EQ(ui.messages[0].icone, Icone::Critique);
}
