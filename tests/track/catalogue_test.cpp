#include "support/Catalogue_Test.h"

#include <gtest/gtest.h>

#include "base/Texte_Fichier.h"
#include "support/Dossier_Temp.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"

namespace {

ModeleVoie derive(const Type_Test& t) {
  Lecteur_Texte l;
  l.Depuis_Texte(Texte_Rail({t}));
  std::vector<ModeleVoie> v;
  EXPECT_TRUE(Lit_Rail(l, v)) << l.Message_Erreur();
  return v.size() > 1 ? v[1] : ModeleVoie{};
}

}  // namespace

TEST(Catalogue, DroiteDeriveSonBout1) {
  ModeleVoie m = derive(Droite_Test("S168", 168));
  EXPECT_EQ(m.Reference, "S168");
  EXPECT_EQ(m.Itineraire_Depart[0], 1);
  EXPECT_EQ(m.Itineraire_Arrivee[0], 2);
  // The same ends in the links' numbering; no route 2.
  EXPECT_EQ(Bout_Depart(m, 0), 0);
  EXPECT_EQ(Bout_Arrivee(m, 0), 1);
  EXPECT_EQ(Bout_Depart(m, 1), -1);
  EXPECT_EQ(Bout_Arrivee(m, 4), -1);
  Vecteur milieu = Point_Route(m, 0, 84);
  EXPECT_FLOAT_EQ(milieu.x, 84);
  EXPECT_FLOAT_EQ(milieu.z, 0);
  Vecteur b1 = Position_Bout_Type(m, 1);
  EXPECT_FLOAT_EQ(b1.x, 168);
  EXPECT_FLOAT_EQ(b1.z, 0);
  EXPECT_FLOAT_EQ(m.Bout_Cap[0], 180);
  EXPECT_FLOAT_EQ(m.Bout_Cap[1], 0);
  EXPECT_EQ(m.Nb_Positions, 0);
  EXPECT_TRUE(Bout_Existe(m, 0));
  EXPECT_TRUE(Bout_Existe(m, 1));
  EXPECT_FALSE(Bout_Existe(m, 2));
  EXPECT_EQ(m.Segments[0].Rotation(), 0);  // the reversal for the start end is undone
}

TEST(Catalogue, AiguillageADeuxPositions) {
  ModeleVoie m = derive(Aiguille_Test("A", 200, 500, 30));
  EXPECT_EQ(m.Nb_Positions, 2);
  Vecteur b2 = Position_Bout_Type(m, 2);
  EXPECT_NEAR(b2.x, 250, 1e-3);
  EXPECT_NEAR(b2.z, -66.987, 1e-3);
  EXPECT_NEAR(m.Bout_Cap[2], 30, 1e-4);
}

TEST(Catalogue, BoutDeriveDUnBoutDerive) {
  // Route 1 from end 0 to end 1, route 2 from end 1 to end 2 (turned by 90).
  Type_Test t{"Deux", "D2"};
  t.route(1, 0, 1, 100).route(2, 1, 2, 50, 0, 0, 0, 90);
  ModeleVoie m = derive(t);
  Vecteur b2 = Position_Bout_Type(m, 2);
  EXPECT_NEAR(b2.x, 100, 1e-4);
  EXPECT_NEAR(b2.z, -50, 1e-4);
  EXPECT_FLOAT_EQ(m.Bout_Cap[1], 0);  // end 1 keeps the heading route 1 gave it
  EXPECT_FLOAT_EQ(m.Bout_Cap[2], 90);

  // An end derived once is not derived again by a later pair.
  Type_Test u{"Trois", "D3"};
  u.route(1, 0, 1, 100).route(2, 0, 2, 200, 0, 0, 0, 0).route(3, 1, 2, 50);
  ModeleVoie n = derive(u);
  EXPECT_FLOAT_EQ(Position_Bout_Type(n, 2).x, 200);
}

TEST(Catalogue, LibelleEntreGuillemets) {
  Lecteur_Texte l;
  std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  l.Depuis_Texte(
      "1\r\n\"Courbe R360, 30\u00B0\",R360-30\r\n0,360,30,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n" +
      zeros + zeros);
  std::vector<ModeleVoie> v;
  ASSERT_TRUE(Lit_Rail(l, v)) << l.Message_Erreur();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].Libelle, "Courbe R360, 30\u00B0");  // the comma belongs to it
  EXPECT_EQ(v[1].Reference, "R360-30");
  EXPECT_NEAR(Position_Bout_Type(v[1], 1).z, -48.231, 1e-3);
  EXPECT_TRUE(l.Fin());
}

TEST(Catalogue, VideEtLibelleSansGuillemets) {
  Lecteur_Texte l;
  l.Depuis_Texte("0\r\n");
  std::vector<ModeleVoie> v;
  ASSERT_TRUE(Lit_Rail(l, v));
  EXPECT_EQ(v.size(), 1u);
  // Unquoted, the label ends at its comma and every later item shifts: here the
  // reference becomes " 3 mm" and the first number "D188" is not a number.
  l.Depuis_Texte("1\r\nDroite 188,3 mm,D188\r\n" + std::string(18 * 4, '0'));
  EXPECT_FALSE(Lit_Rail(l, v));
}

TEST(Catalogue, FichiersAbimesLaissentLeCatalogue) {
  Dossier_Temp d;
  Interface_Test ui;
  Installe_Catalogue({Droite_Test("S168", 168)});
  std::string bon = Texte_Rail({Droite_Test("X", 100)});
  struct {
    const char* nom;
    std::string texte;
    const char* attendu;
  } cas[] = {
      {"court", bon.substr(0, bon.size() / 2), "ends early"},
      {"lettres", "1\r\nA,B\r\nabc" + bon.substr(bon.find("\r\n", 3)), "is not a number"},
      {"negatif", "-1\r\n", "negative"},
      {"enorme", "40000\r\n", "out of range"},
      {"hors des singles", "6e42", "line 1: 6e42 is out of range"},
      {"itineraire",
       [] {
         Type_Test t = Droite_Test("X", 100);
         t.it[0][1] = 7;
         return Texte_Rail({t});
       }(),
       "route number 7"},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    d.ecrit("Vorbel/x.rail", c.texte);
    const Avis a = Charge_Rail(".\\Vorbel\\x.rail");
    EXPECT_NE(a.Texte.find(".\\Vorbel\\x.rail"), std::string::npos);
    EXPECT_NE(a.Texte.find(c.attendu), std::string::npos) << a.Texte;
    EXPECT_EQ(a.Genre, Icone::Critique);
    ASSERT_EQ(Rails.Catalogue_Voies.size(), 2u);
    EXPECT_EQ(Rails.Catalogue_Voies[1].Reference, "S168");
  }
  d.ecrit("Vorbel/x.rail", bon);
  EXPECT_TRUE(Charge_Rail(".\\Vorbel\\x.rail").Vide());
  EXPECT_EQ(Rails.Catalogue_Voies[1].Reference, "X");
}
