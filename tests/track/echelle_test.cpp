// The scales a catalogue is drawn at: their table, and the catalogue's line that says
// its scale after the types, which a catalogue of the original format lacks.
#include "track/Echelle.h"

#include <gtest/gtest.h>

#include "base/Texte_Fichier.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"
#include "track/Ecriture_Catalogue.h"

namespace {

Type_Ecrit Droite_Ecrite(const std::string& ref, double longueur) {
  Type_Ecrit t;
  t.Reference = ref;
  t.Libelle = "Droite";
  Route_Ecrite r;
  r.A = 0;
  r.B = 1;
  r.Longueur = longueur;
  t.Routes.push_back(r);
  return t;
}

}  // namespace

TEST(Echelle, RapportsEcartementsEtNoms) {
  struct {
    Echelle e;
    const char *nom, *nom_xtp;
    int rapport;
    float ecartement;
  } cas[] = {{Echelle::H0, "H0", "HO", 87, 16.5f},
             {Echelle::N, "N", "N", 160, 9},
             {Echelle::TT, "TT", "TT", 120, 12},
             {Echelle::Z, "Z", "Z", 220, 6.5f},
             {Echelle::O, "O", "O", 45, 32}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const Donnees_Echelle& d = Donnees(c.e);
    EXPECT_EQ(d.Code, c.e);
    EXPECT_STREQ(d.Nom, c.nom);
    EXPECT_STREQ(d.Nom_XTP, c.nom_xtp);
    EXPECT_EQ(d.Rapport, c.rapport);
    EXPECT_EQ(d.Ecartement, c.ecartement);
    EXPECT_EQ(Echelle_Nommee(c.nom), c.e);
    EXPECT_EQ(Echelle_Nommee(c.nom_xtp), c.e);
    EXPECT_FLOAT_EQ(Facteur_Modeles(c.e), 87.0f / float(c.rapport));
    // The prototype's standard gauge, 1435 mm, at the ratio within a few tenths.
    EXPECT_NEAR(1435.0 / c.rapport, c.ecartement, 0.5);
    // The clearance grows with the overhead wire, and the sleepers reach past the
    // rails.
    EXPECT_GT(d.Gabarit.Hauteur_Catenaire, d.Gabarit.Hauteur);
    EXPECT_GT(d.Voie.Longueur_Traverse, d.Ecartement + 2);
  }
  EXPECT_EQ(Echelle_Nommee("ho"), Echelle::H0);
  EXPECT_EQ(Echelle_Nommee("n"), Echelle::N);
  EXPECT_FALSE(Echelle_Nommee("G"));
  EXPECT_FALSE(Echelle_Nommee(""));
  EXPECT_FALSE(Echelle_Nommee("OO"));
  // H0 keeps every length exactly as it was given.
  EXPECT_EQ(Facteur_Modeles(Echelle::H0), 1.0f);
  EXPECT_EQ(Facteur_Voie(Echelle::H0), 1.0f);
  for (float v : {0.01f, 0.1f, 25.0f, 80.0f, 1e-7f, 3.3333333f}) EXPECT_EQ(A_L_Echelle(Echelle::H0, v), v);
  EXPECT_EQ(A_L_Echelle_Entier(Echelle::H0, 25), 25);
  EXPECT_EQ(A_L_Echelle_Entier(Echelle::N, 80), 44);  // 43.5 to the even neighbour
  EXPECT_FLOAT_EQ(A_L_Echelle(Echelle::N, 160), 87);
}

TEST(Echelle, CatalogueSansEchelleEstH0EtSEcritCommeAvant) {
  Etat_Neuf etat;
  const std::vector<Type_Ecrit> types = {Droite_Ecrite("D100", 100)};
  const std::string h0 = Texte_Catalogue(types);
  // The original format: the count, then the types, and nothing after them.
  EXPECT_EQ(h0, Texte_Catalogue(types, Echelle::H0));
  EXPECT_EQ(h0.find("Echelle"), std::string::npos);
  EXPECT_EQ(h0.substr(h0.size() - 12), "0,0,0,0,0,0\n");
  Lecteur_Texte l;
  l.Depuis_Texte(h0);
  std::vector<ModeleVoie> v;
  Echelle e = Echelle::Z;
  ASSERT_TRUE(Lit_Rail(l, v, &e)) << l.Message_Erreur();
  EXPECT_EQ(e, Echelle::H0);
  // What follows the types, when it is not the scale's line, stays unread.
  l.Depuis_Texte(h0 + "anything,else\r\n");
  e = Echelle::Z;
  ASSERT_TRUE(Lit_Rail(l, v, &e)) << l.Message_Erreur();
  EXPECT_EQ(e, Echelle::H0);
}

TEST(Echelle, CatalogueDUneAutreEchelleLaDit) {
  Etat_Neuf etat;
  Dossier_Temp d;
  Interface_Test ui;
  const std::vector<Type_Ecrit> types = {Droite_Ecrite("D55", 55.5)};
  d.ecrit("Vorbel/Local/.dossier", "");
  for (Echelle e : {Echelle::N, Echelle::TT, Echelle::Z, Echelle::O}) {
    SCOPED_TRACE(Donnees(e).Nom);
    const std::string t = Texte_Catalogue(types, e);
    EXPECT_EQ(t, Texte_Catalogue(types) + "Echelle," + Donnees(e).Nom + "\n");
    ASSERT_TRUE(Ecrit_Catalogue(d.chemin() / "Vorbel" / "x.rail", types, e).empty());
    ASSERT_TRUE(Charge_Rail(".\\Vorbel\\x.rail").Vide());
    EXPECT_EQ(Echelle_Catalogue(), e);
    EXPECT_EQ(Rails.Catalogue_Voies.size(), 2u);
    EXPECT_FLOAT_EQ(Position_Bout_Type(Rails.Catalogue_Voies[1], 1).x, 55.5f);
  }
  // A catalogue of the original format puts the program back in H0.
  ASSERT_TRUE(Ecrit_Catalogue(d.chemin() / "Vorbel" / "x.rail", types).empty());
  ASSERT_TRUE(Charge_Rail(".\\Vorbel\\x.rail").Vide());
  EXPECT_EQ(Echelle_Catalogue(), Echelle::H0);
  EXPECT_EQ(Facteur_Catalogue(), 1.0f);

  // A scale the program does not draw is a damaged catalogue, which leaves the one
  // in memory.
  d.ecrit("Vorbel/x.rail", Texte_Catalogue(types) + "Echelle,G\r\n");
  const Avis a = Charge_Rail(".\\Vorbel\\x.rail");
  EXPECT_NE(a.Texte.find("\"G\" is not one of H0, N, TT, Z, O"), std::string::npos) << a.Texte;
  EXPECT_EQ(Echelle_Catalogue(), Echelle::H0);
  d.ecrit("Vorbel/x.rail", Texte_Catalogue(types) + "Echelle\r\n");
  EXPECT_NE(Charge_Rail(".\\Vorbel\\x.rail").Texte.find("ends early"), std::string::npos);
}
