#include <gtest/gtest.h>

#include <filesystem>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Historique.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

const char* const Exemple =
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

}  // namespace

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

  // Through the menu: the file dialog's answer is written as such.
  Reseau = r;
  ui.fichiers.push_back(absolu("ex.res"));
  MENU_Enregistrer();
  EXPECT_EQ(dossier.lit("ex.res"), Exemple);
  EXPECT_EQ(ui.demandes.at(0).Titre, "Enregistrer");
  EXPECT_EQ(ui.demandes.at(0).Filtre, "All files (*.res)|*.res");
  EXPECT_EQ(ui.demandes.at(0).Mode, 1);
  EXPECT_EQ(Reseau.Nom_Reseau, "./ex.res");
  EXPECT_EQ(App.Fichiers_Recents[0], "./ex.res");
  EXPECT_EQ(ui.controles["Principale"].legende, "./ex.res :réseau");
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

TEST_F(Fichier, ChargerCadreLaCameraEtNoteLeFichier) {
  dossier.ecrit("ex.res", Exemple);
  App.Fichiers_Recents = {"./b.res", "./ex.res", "", ""};
  std::vector<std::string> etapes;
  Etapes_Reseau.Mode_Vue_Plein_Ecran = [&] { etapes.push_back("vue0"); };
  Etapes_Reseau.Mode_Edition = [&] { etapes.push_back("edition"); };
  Etapes_Reseau.Libere_Scene = [&] { etapes.push_back("libere"); };
  Etapes_Reseau.Cree_Scene = [&] {
    etapes.push_back("cree");
    Calcule_Reseau();
  };
  Etapes_Reseau.Efface_Selection = [&] { etapes.push_back("selection"); };
  App.Plan_Y = 900;
  MENU_NomFichier(1);
  EXPECT_EQ(etapes, (std::vector<std::string>{"selection", "vue0", "edition", "libere", "cree"}));
  EXPECT_EQ(App.Fichiers_Recents[0], "./b.res");  // not reordered
  EXPECT_EQ(Reseau.Nom_Reseau, "./ex.res");
  // Pieces from (1000, 332) to (1000, 668).
  EXPECT_EQ(Reseau.Reseau_Zmin, 332);
  EXPECT_EQ(Reseau.Reseau_Zmax, 668);
  EXPECT_EQ(App.Plan_Champ, 248);
  EXPECT_EQ(App.Plan_X, 1000);
  EXPECT_EQ(App.Plan_Z, 500);
  EXPECT_EQ(App.Plan_Y, 500);

  ui.fichiers.push_back(absolu("ex.res"));
  MENU_Charger();
  EXPECT_EQ(ui.demandes.back().Titre, "Ouvrir");
  EXPECT_EQ(ui.demandes.back().Mode, 0);
  EXPECT_EQ(App.Fichiers_Recents[0], "./b.res");  // already in the list
  ui.fichiers.push_back("");
  MENU_Charger();  // nothing chosen: nothing happens
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
}

TEST_F(Fichier, Nouveau) {
  Reseau = lit(Exemple);
  Reseau.Nom_Reseau = "./ex.res";
  Note_Reseau_Enregistre();  // as loaded: nothing to save
  App.Plan_Champ = 900;
  ui.reponses.push_back(Reponse::Annuler);
  MENU_Nouveau();
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
  EXPECT_EQ(ui.messages.at(0).texte, "Nouveau ?");
  MENU_Nouveau();
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
  EXPECT_EQ(Reseau.Composition_Train.size(), 1u);
  EXPECT_EQ(Reseau.Nom_Reseau, "./ex.res");
  EXPECT_EQ(App.Plan_Champ, 250);
  // An empty layout frames a field of 80 on (0, 0).
  Cadre_Plan_Reseau();
  EXPECT_EQ(App.Plan_Champ, 80);
  EXPECT_EQ(App.Plan_X, 0);
}

TEST_F(Fichier, FichiersAbimesLaissentLeReseauOuvert) {
  std::string bon = Exemple;
  auto remplace = [&](const std::string& a, const std::string& b) {
    std::string t = bon;
    t.replace(t.find(a), a.size(), b);
    return t;
  };
  struct {
    const char* nom;
    std::string texte;
    const char* attendu;
  } cas[] = {
      {"court", bon.substr(0, 60), "ends early"},
      {"vide", "", "ends early"},
      {"lettres", remplace(" 1000 ", "mille"), "\"mille\" is not a number"},
      {"compte negatif", remplace(" 2 \r\n 1 ", "-2 \r\n 1 "), "line 3: the count -2 is negative"},
      {"compte enorme", remplace(" 1 \r\nW1", " 40000 \r\nW1"), "out of range"},
      {"hors des singles", "4E40", "line 1: 4E40 is out of range"},
      {"rotation hors des singles", remplace(" 90 \r\n", " -4e40 \r\n"), "line 5: -4e40 is out of range"},
      {"position hors des singles", remplace(" 500 \r\n", " 5e38 \r\n"), "line 6: 5e38 is out of range"},
      {"origine", remplace(" 2 \r\n 1 ", " 2 \r\n 3 "), "line 4: the origin piece 3 "},
      {"lien", remplace(" 2  0  0", " 7  0  0"), "line 8: a link names piece 7,"},
      {"bout", remplace(" 2  0  0", " 2  4  0"), "line 8: a link names end 4,"},
      {"decors", remplace("\r\n 0 \r\n", "\r\n 1 \r\nARBRE\r\n 1 2\r\n"), "ends early"},
  };
  Reseau = lit(Exemple);
  Reseau.Nom_Reseau = "./avant.res";
  const std::string avant = Texte_Reseau(Reseau);
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    dossier.ecrit("abime.res", c.texte);
    ui.messages.clear();
    EXPECT_FALSE(Reseau_Charge("./abime.res"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].texte.find("./abime.res"), std::string::npos);
    EXPECT_NE(ui.messages[0].texte.find(c.attendu), std::string::npos) << ui.messages[0].texte;
    EXPECT_EQ(Texte_Reseau(Reseau), avant);
    EXPECT_EQ(Reseau.Nom_Reseau, "./avant.res");
  }
}

TEST_F(Fichier, FichierAbsent) {
  Reseau = lit(Exemple);
  // Cancel gives up the load only; the program goes on with its layout.
  ui.reponses.push_back(Reponse::Annuler);
  EXPECT_FALSE(Reseau_Charge("./absent.res"));
  EXPECT_EQ(ui.messages.at(0).texte, "This file ./absent.res\rdoesn't exist...");
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
  // Put in place before Retry: loaded.
  ui.pendant_message = [&] {
    dossier.ecrit("absent.res", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0  0  0 \r\n 0 \r\n");
  };
  EXPECT_TRUE(Reseau_Charge("./absent.res"));
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
}

TEST_F(Fichier, EnregistrementRateGardeLAncienFichier) {
  Reseau = lit(Exemple);
  dossier.ecrit("ex.res", "ancien");
  std::filesystem::create_directories(dossier.chemin() / "ex.res.tmp~" / "bloque");
  ui.fichiers.push_back(absolu("ex.res"));
  MENU_Enregistrer();
  EXPECT_EQ(dossier.lit("ex.res"), "ancien");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icone, Icone::Critique);
  EXPECT_EQ(Reseau.Nom_Reseau, "");
  EXPECT_EQ(App.Fichiers_Recents[0], "");
}
