#include "editor/Saisie_Train.h"

#include <gtest/gtest.h>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Reseau.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "train/Train.h"

namespace {

using Noms = std::vector<std::string>;

struct Saisie : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
  void SetUp() override {
    Langue.Lignes = {"", "", "", "", "", "", "", "", "The train is empty", "", "Zazov composition"};
    Langue.Index_Principale = 1;
    Langue.Index_Saisie_Train = 10;
    for (const char* nom : {"Loco", "Voiture", "Fourgon"}) {
      ModeleWagon w;
      w.Nom = nom;
      w.Moteur = std::string(nom) == "Loco" ? -1 : 0;
      Catalogues.Catalogue_Wagons.push_back(w);
    }
  }
  std::vector<int16_t> types() const {
    std::vector<int16_t> t;
    for (size_t i = 1; i < Reseau.Composition_Train.size(); ++i)
      t.push_back(Reseau.Composition_Train[i].Modele);
    return t;
  }
  Noms selection() { return ui.controles[Controles::Selection_Train].entrees; }
};

}  // namespace

TEST_F(Saisie, OuvertureAvecUnTrainVide) {
  Saisie_Train.Wagon_Affiche = 2;  // left from an earlier opening
  SaisieTrain_Load();
  EXPECT_EQ(ui.controles[Controles::SaisieTrain].legende, "Zazov composition");
  EXPECT_EQ(ui.controles[Controles::Disponible].entrees, (Noms{"Loco", "Voiture", "Fourgon"}));
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(Saisie_Train.Wagon_Affiche, 0);
}

TEST_F(Saisie, AjouteEtRetire) {
  SaisieTrain_Load();
  // Nothing selected: nothing changes.
  Ajoute_Click(-1);
  Retire_Click(-1);
  EXPECT_TRUE(types().empty());

  // The same type three times gives three lines of the same name.
  for (int k = 0; k < 3; ++k) Ajoute_Click(1);
  EXPECT_EQ(types(), (std::vector<int16_t>{2, 2, 2}));
  EXPECT_EQ(selection(), (Noms{"Voiture", "Voiture", "Voiture"}));
  EXPECT_EQ(ui.controles[Controles::Selection_Train].valeur, -1) << "refilled without a selected line";

  // Removing the first of three keeps the others in their order.
  Reseau.Composition_Train[2].Modele = 1;
  Reseau.Composition_Train[3].Modele = 3;
  Retire_Click(0);
  EXPECT_EQ(types(), (std::vector<int16_t>{1, 3}));
  EXPECT_EQ(selection(), (Noms{"Loco", "Fourgon"}));
  // A line beyond the train does nothing.
  Retire_Click(2);
  EXPECT_EQ(types().size(), 2u);

  Retire_Click(1);
  Retire_Click(0);
  EXPECT_EQ(Reseau.Composition_Train.size(), 1u) << "entry 0 only";
  EXPECT_TRUE(selection().empty());
  // Viewing mode then refuses with its warning.
  const Depart_Train d = Prepare_Visualisation();
  EXPECT_EQ(d, Depart_Train::Composition_Vide);
  EXPECT_EQ(Texte_Depart(d), "The train is empty");
}

TEST_F(Saisie, LaLigneCliqueeChoisitLApercu) {
  Ajoute_Click(2);
  Ajoute_Click(0);
  Disponible_Click(1);
  EXPECT_EQ(Saisie_Train.Wagon_Affiche, 2);
  Selection_Click(0);
  EXPECT_EQ(Saisie_Train.Wagon_Affiche, 3);
  // No line chosen, or one beyond its list: the preview keeps its type.
  Selection_Click(-1);
  Selection_Click(2);
  Disponible_Click(-1);
  Disponible_Click(3);
  EXPECT_EQ(Saisie_Train.Wagon_Affiche, 3);
  // Adding and removing keep the type shown.
  Retire_Click(0);
  EXPECT_EQ(Saisie_Train.Wagon_Affiche, 3);
}
