// A small layout file and the state it is read in: one wagon W1, one decor ARBRE and
// one straight S168 in the catalogues, the texts of the File menu, a temporary folder
// and a scripted windowing interface. Shared by the tests of the layout file and of
// the File menu.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

// Two straights S168 linked to each other, the first one the origin at (1000, 0, 500)
// turned by 90, a train of one W1 and no decor.
inline const char* const Exemple =
    " 1 \r\nW1\r\n 2 \r\n 1 \r\n 90 \r\n 1000  0  500 \r\nS168\r\n 2  0  0  0  0  0  0  0 \r\n"
    "S168\r\n 1  0  0  0  0  0  0  0 \r\n 0 \r\n";

struct Fichier : Etat_Neuf, ::testing::Test {
  Dossier_Temp dossier;
  Interface_Test ui;
  void SetUp() override {
    Langue.Lignes = {"", "", "", "", "", "Ouvrir", "Enregistrer", "Nouveau ?", "", "", "", "réseau"};
    Langue.Index_Principale = 1;
    Langue.Index_Inventaire = 8;
    ModeleWagon w;
    w.Code = "W1";
    Catalogues.Catalogue_Wagons.push_back(w);
    ModeleDecor d;
    d.Code = "ARBRE";
    Catalogues.Catalogue_Decors.push_back(d);
    Installe_Catalogue({Droite_Test("S168", 168)});
  }
  std::string absolu(const std::string& nom) { return (dossier.chemin() / nom).string(); }
  static Etat_Reseau lit(const std::string& texte) {
    Lecteur_Texte l;
    l.Depuis_Texte(texte);
    Etat_Reseau r;
    EXPECT_TRUE(Lit_Reseau(l, r)) << l.Message_Erreur();
    return r;
  }
};
