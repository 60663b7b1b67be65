// The reader and the conversion on small parameter files written for these tests.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Texte_Fichier.h"
#include "import/Conversion_XTP.h"
#include "import/Parametres_XTP.h"
#include "track/Catalogue_Voies.h"

namespace {

std::string Piece(const std::string& reference, const std::string& corps) {
  return "TURNOUT HO \"Test\tPiece " + reference + "\t" + reference + "\"\n" + corps + "\tEND\n";
}

// The piece type as the catalogue reads and derives it.
ModeleVoie Modele(const Type_Ecrit& t) {
  Lecteur_Texte l;
  l.Depuis_Texte(Texte_Catalogue({t}));
  std::vector<ModeleVoie> types;
  EXPECT_TRUE(Lit_Rail(l, types)) << l.Message_Erreur();
  return types.size() == 2 ? types[1] : ModeleVoie{};
}

int Compte(const std::array<bool, 4>& a) { return static_cast<int>(std::count(a.begin(), a.end(), true)); }

struct Cas {
  const char* nom;
  std::string corps;
  const char* raison;  // "" when it converts
  int bouts, routes, internes, heurtoirs, fixes, positions;
  double x1, z1;            // end 1 where the catalogue derives it (mm)
  const char* titre = "X";  // the piece's description and part number
};

// Three tracks through a centre, at 0, 60 and 120 degrees: the bridge of a turntable or
// a crossing of three tracks, as the name says.
const std::string trois_voies =
    "\tP \"1\" 1\n\tP \"2\" 2\n\tP \"3\" 3\n\tE 0 2 0\n\tE 0 -2 180\n\tE 1.732051 1 60\n"
    "\tE -1.732051 -1 240\n\tE 1.732051 -1 120\n\tE -1.732051 1 300\n\tS 0 0 0 -2 0 2\n"
    "\tS 0 0 -1.732051 -1 1.732051 1\n\tS 0 0 -1.732051 1 1.732051 -1\n";

}  // namespace

TEST(Conversion_XTP, PiecesDeTest) {
  const Cas cas[] = {
      {"droite", "\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n", "", 2, 1, 0, 0, 0, 0, 101.6, 0},
      // Left as drawn: towards +y, which the catalogue keeps as +Z (a negative radius).
      {"courbe a gauche", "\tP \"N\" 1\n\tE 0 0 270\n\tE 5 1.339746 60\n\tC 0 0 10 0 10 150 30\n", "", 2, 1,
       0, 0, 0, 0, 127, 34.0296},
      {"courbe a droite", "\tP \"N\" 1\n\tE 0 0 270\n\tE 5 -1.339746 120\n\tC 0 0 -10 0 -10 0 30\n", "", 2, 1,
       0, 0, 0, 0, 127, -34.0296},
      {"aiguillage gauche",
       "\tP \"Normal\" 1\n\tP \"Reverse\" 2 3\n\tE 0 0 270\n\tE 6 0 90\n\tE 6.176381 0.681483 75\n"
       "\tS 0 0 0 0 6 0\n\tS 0 0 0 0 1 0\n\tC 0 0 20 1 20 165 15\n",
       "", 4, 3, 1, 0, 0, 2, 152.4, 0},
      {"aiguillage droit",
       "\tP \"Normal\" 1\n\tP \"Reverse\" 2 3\n\tE 0 0 270\n\tE 6 0 90\n\tE 6.176381 -0.681483 105\n"
       "\tS 0 0 0 0 6 0\n\tS 0 0 0 0 1 0\n\tC 0 0 -20 1 -20 0 15\n",
       "", 4, 3, 1, 0, 0, 2, 152.4, 0},
      {"aiguillage courbe",
       "\tP \"Normal\" 1\n\tP \"Reverse\" 2 3\n\tE 0 0 270\n\tE 7.5 2.009619 60\n\tE 9.5 2.009619 60\n"
       "\tC 0 0 15 0 15 150 30\n\tS 0 0 0 0 2 0\n\tC 0 0 15 2 15 150 30\n",
       "", 4, 3, 1, 0, 0, 2, 190.5, 51.0443},
      {"aiguillage triple",
       "\tP \"Normal\" 1\n\tP \"Left\" 2\n\tP \"Right\" 3\n\tE 0 0 270\n\tE 6 0 90\n\tE 5.176381 0.681483 "
       "75\n"
       "\tE 5.176381 -0.681483 105\n\tS 0 0 0 0 6 0\n\tC 0 0 20 0 20 165 15\n\tC 0 0 -20 0 -20 0 15\n",
       "", 4, 3, 0, 0, 0, 3, 152.4, 0},
      {"croisement",
       "\tP \"Normal\" 1 0 2\n\tE 0 0 270\n\tE 6 0 90\n\tE 0.401924 -1.5 240\n\tE 5.598076 1.5 60\n"
       "\tS 0 0 0 0 6 0\n\tS 0 0 0.401924 -1.5 5.598076 1.5\n",
       "", 4, 2, 0, 0, 1, 0, 152.4, 0},
      {"heurtoir", "\tP \"N\" 1\n\tE 0 0 270\n\tS 0 0 0 0 3 0\n", "", 2, 1, 0, 1, 0, 0, 76.2, 0},
      // Placed anywhere and turned: end 0 comes to the origin.
      {"loin de l'origine",
       "\tP \"N\" 1\n\tE 100 50 225\n\tE 102.828427 52.828427 45\n\tS 0 0 100 50 102.828427 52.828427\n", "",
       2, 1, 0, 0, 0, 0, 101.6, 0},
      {"six bouts",
       "\tP \"N\" 1 0 2 0 3\n\tE 0 0 270\n\tE 6 0 90\n\tE 0 1 270\n\tE 6 1 90\n\tE 0 2 270\n\tE 6 2 90\n"
       "\tS 0 0 0 0 6 0\n\tS 0 0 0 1 6 1\n\tS 0 0 0 2 6 2\n",
       "more than four ends", 0, 0, 0, 0, 0, 0, 0, 0},
      {"liaison en S", "\tP \"N\" 1\n\tE 0 0 270\n\tE 6 1 90\n\tS 0 0 0 0 6 1\n", "reverse curve", 0, 0, 0, 0,
       0, 0, 0, 0},
      {"reglable", "\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n\tX adjustable 3 5\n",
       "adjustable", 0, 0, 0, 0, 0, 0, 0, 0},
      {"plaque tournante", trois_voies, "turntable", 0, 0, 0, 0, 0, 0, 0, 0, "Turntable"},
      {"pont transbordeur", trois_voies, "transfer table", 0, 0, 0, 0, 0, 0, 0, 0, "Transfer Table"},
      // The track that leads to a turntable is plain track, whatever its name.
      {"voie de plaque tournante", "\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n", "", 2, 1, 0, 0,
       0, 0, 101.6, 0, "Turntable Track Connector"},
      {"heurtoir de plaque tournante", "\tP \"N\" 1\n\tE 0 0 270\n\tS 0 0 0 0 3 0\n", "", 2, 1, 0, 1, 0, 0,
       76.2, 0, "Turntable Position Dummy Track"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string titre = c.titre;
    Fichier_XTP f = Lit_Parametres_XTP(Piece(titre, c.corps));
    ASSERT_EQ(f.Pieces.size(), 1u);
    ASSERT_TRUE(f.Problemes.empty()) << f.Problemes[0].Message;
    Conversion_XTP r = Convertit_Piece_XTP(f.Pieces[0]);
    EXPECT_EQ(r.Raison, c.raison);
    EXPECT_EQ(r.Convertie, std::string(c.raison).empty());
    if (!r.Convertie) continue;
    EXPECT_LE(r.Ecart_mm, 0.1);
    EXPECT_LE(r.Ecart_Degres, 0.01);
    const Type_Ecrit& t = r.Type;
    EXPECT_EQ(t.Reference, titre);
    EXPECT_EQ(static_cast<int>(r.Bouts.size()), c.bouts);
    EXPECT_EQ(static_cast<int>(t.Routes.size()), c.routes);
    EXPECT_EQ(Compte(t.Interne), c.internes);
    EXPECT_EQ(Compte(t.Heurtoir), c.heurtoirs);
    EXPECT_EQ(Compte(t.Fixe), c.fixes);
    ModeleVoie m = Modele(t);
    EXPECT_EQ(m.Nb_Positions, c.positions);
    EXPECT_NEAR(m.Bout_Cap[0], 180, 1e-3);  // routes leave end 0 with heading 0
    Vecteur b1 = Position_Bout_Type(m, 1);
    EXPECT_NEAR(b1.x, c.x1, 0.01);
    EXPECT_NEAR(b1.z, c.z1, 0.01);
    for (int e = 1; e < c.bouts; ++e) EXPECT_TRUE(Bout_Existe(m, e)) << e;
  }
}

// A plain crossing needs no switch; a switch's positions follow the file's; a buffer
// stop's far end is closed; a long straight or curve carries a mast on the outside.
TEST(Conversion_XTP, PositionsHeurtoirEtMats) {
  auto convertit = [](const std::string& corps) {
    Fichier_XTP f = Lit_Parametres_XTP(Piece("1", corps));
    return Convertit_Piece_XTP(f.Pieces.at(0));
  };
  Conversion_XTP x = convertit(
      "\tP \"Normal\" 1\n\tP \"Reverse\" 2\n\tE 0 0 270\n\tE 6 0 90\n\tE 5.176381 0.681483 75\n"
      "\tS 0 0 0 0 6 0\n\tC 0 0 20 0 20 165 15\n");
  ASSERT_TRUE(x.Convertie);
  EXPECT_EQ(x.Type.Routes[0].Position, 1);
  EXPECT_EQ(x.Type.Routes[1].Position, 2);
  EXPECT_LT(x.Type.Routes[1].Rayon, 0);  // to the left, as drawn
  EXPECT_TRUE(x.Type.Mats.empty());

  Conversion_XTP h = convertit("\tP \"N\" 1\n\tE 0 0 270\n\tS 0 0 0 0 3 0\n");
  ASSERT_TRUE(h.Convertie);
  EXPECT_TRUE(h.Type.Heurtoir[1]);
  EXPECT_FALSE(h.Type.Heurtoir[0]);

  Conversion_XTP d = convertit("\tP \"N\" 1\n\tE 0 0 270\n\tE 8 0 90\n\tS 0 0 0 0 8 0\n");
  ASSERT_EQ(d.Type.Mats.size(), 1u);
  EXPECT_NEAR(d.Type.Mats[0].Distance, 101.6, 1e-6);
  EXPECT_EQ(d.Type.Mats[0].Rotation, 0);
  // A curve of 20 inches, 30 degrees, to the right: the mast turns to its outside.
  Conversion_XTP c = convertit("\tP \"N\" 1\n\tE 0 0 270\n\tE 10 -2.679492 120\n\tC 0 0 -20 0 -20 0 30\n");
  ASSERT_TRUE(c.Convertie) << c.Raison;
  ASSERT_EQ(c.Type.Mats.size(), 1u);
  EXPECT_EQ(c.Type.Mats[0].Rotation, 180);
  Conversion_XTP courte = convertit("\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n");
  EXPECT_TRUE(courte.Type.Mats.empty());
}

TEST(Parametres_XTP, TexteEtLignes) {
  // Latin-1 with CR LF, a quote doubled in the title, structures and drawings skipped.
  std::string latin =
      "CONTENTS M\xe4rklin\r\nSTRUCTURE HO \"Gare\"\r\n\tL 0 0 0 0 1 1\r\n\tEND\r\n"
      "TURNOUT HO \"M\xe4rklin\tGleis 3\"\" lang\t24077\"\r\n\tU \"x\" 2\r\n\tP \"N\" 1\r\n"
      "\tE 0 0 270\r\n\tE 3 0 90\r\n\tS 0 0 0 0 3 0\r\n\tL 1 0 0 1 3 1\r\n\tEND\r\n"
      "CARPART HO \"a\tb\" 0 1\r\n";
  Fichier_XTP f = Lit_Parametres_XTP(latin);
  EXPECT_FALSE(f.Utf8);
  ASSERT_EQ(f.Pieces.size(), 1u);
  EXPECT_TRUE(f.Problemes.empty());
  EXPECT_EQ(f.Pieces[0].Fabricant, "M\u00e4rklin");
  EXPECT_EQ(f.Pieces[0].Description, "Gleis 3\" lang");
  EXPECT_EQ(f.Pieces[0].Reference, "24077");
  EXPECT_EQ(f.Pieces[0].Ligne, 5);
  EXPECT_EQ(f.Pieces[0].Bouts.size(), 2u);
  EXPECT_EQ(f.Pieces[0].Segments.size(), 1u);

  // UTF-8, LF, a title without tabs: the last word is the part number.
  Fichier_XTP u = Lit_Parametres_XTP("TURNOUT HO \"M\u00e4rklin Kreuzung 36X 6160\"\n\tE 0 0 270\nEND\n");
  EXPECT_TRUE(u.Utf8);
  ASSERT_EQ(u.Pieces.size(), 1u);
  EXPECT_EQ(u.Pieces[0].Fabricant, "M\u00e4rklin");
  EXPECT_EQ(u.Pieces[0].Description, "Kreuzung 36X");
  EXPECT_EQ(u.Pieces[0].Reference, "6160");
}

// A damaged block is said with its line; the pieces around it stay.
TEST(Parametres_XTP, BlocsAbimes) {
  const std::string bon = Piece("A", "\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n");  // 5 lines
  struct {
    std::string abime;
    int ligne;  // in the damaged block
    const char* message;
  } cas[] = {
      {"TURNOUT HO \"T\tsans fin\tB\"\n\tE 0 0 270\n", 6, "the piece that starts here has no END"},
      {"TURNOUT HO \"T\tx\tB\"\n\tE 0 zero 270\n\tEND\n", 7, "\"zero\" is not a number"},
      {"TURNOUT HO \"T\tx\tB\"\n\tE 0 0\n\tEND\n", 7, "an end needs 3 numbers"},
      {"TURNOUT HO \"T\tx\tB\"\n\tS 0 0 0 0 1 0\n\tP \"N\" 1 2\n\tEND\n", 8,
       "position \"N\" names segment 2, which the piece does not have"},
      {"TURNOUT HO \"T\tx\tB\"\n\tP \"N\" 1 un\n\tEND\n", 7, "\"un\" is not a segment number"},
      {"TURNOUT HO\n\tEND\n", 6, "a piece needs a scale and a quoted title"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    Fichier_XTP f = Lit_Parametres_XTP(bon + c.abime + bon);
    ASSERT_EQ(f.Problemes.size(), 1u);
    EXPECT_EQ(f.Problemes[0].Ligne, c.ligne);
    EXPECT_EQ(f.Problemes[0].Message, c.message);
    EXPECT_EQ(f.Pieces.size(), 2u);
  }
  // The end of the file inside a block.
  Fichier_XTP f = Lit_Parametres_XTP(bon + "TURNOUT HO \"T\tx\tB\"\n\tE 0 0 270");
  ASSERT_EQ(f.Problemes.size(), 1u);
  EXPECT_EQ(f.Problemes[0].Ligne, 6);
  EXPECT_EQ(f.Pieces.size(), 1u);
}
