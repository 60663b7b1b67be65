// The catalogue an import makes: pieces skipped for their name, the generic buffer
// stop added when the makers' files bring none, and the Roco Line library of the
// installed files built into an oval with a siding that ends at that buffer stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Texte_Fichier.h"
#include "import/Import_XTP.h"
#include "layout/Operations_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "track/Catalogue_Voies.h"

namespace {

// The catalogue's text read back as the program reads it.
std::vector<ModeleVoie> Relit(const std::vector<Type_Ecrit>& types) {
  Lecteur_Texte l;
  l.Depuis_Texte(Texte_Catalogue(types));
  std::vector<ModeleVoie> lus;
  EXPECT_TRUE(Lit_Rail(l, lus)) << l.Message_Erreur();
  return lus;
}

const std::string Droite = "\tP \"N\" 1\n\tE 0 0 270\n\tE 4 0 90\n\tS 0 0 0 0 4 0\n";

std::string Piece(const std::string& nom, const std::string& numero, const std::string& corps = Droite) {
  return "TURNOUT HO \"Maker\t" + nom + "\t" + numero + "\"\n" + corps + "\tEND\n";
}

}  // namespace

// Flex track and sleeper strips are laid to measure: their names say so, in the
// makers' words; a switch whose name holds "Flex" in another sense is a switch.
TEST(Import_XTP, PiecesEcarteesPourLeurNom) {
  const struct {
    const char* nom;
    const char* raison;
  } cas[] = {
      {"Holzschwellen-Flexgleis, 890 mm", "flex track"},
      {"Flex Track", "flex track"},
      {"Flex Section 914.4mm", "flex track"},
      {"36\" Super-Flex", "flex track"},
      {"Gerades Schwellenband - G1 - 228mm", "sleeper strip"},
      {"Flex-Schwellenband - ca.220mm", "sleeper strip"},
      {"Tie strip 10in", "sleeper strip"},
      {"Flexsteg-Weiche l - W3 - 12\xC2\xB0", ""},
      {"G1 straight, 230mm", ""},
      {"Reflex crossing", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(Motif_Nom_XTP(c.nom), c.raison) << c.nom;

  Dossier_Temp d;
  d.ecrit("f.xtp", Piece("Holzschwellen-Flexgleis, 890 mm", "85125") + Piece("G1 straight, 230mm", "42410"));
  const Import_XTP r = Importe_XTP({(d.chemin() / "f.xtp").string()});
  ASSERT_EQ(r.Pieces.size(), 2u);
  EXPECT_EQ(Ligne_Rapport(r.Pieces[0]), "85125 (Holzschwellen-Flexgleis, 890 mm)  skipped  flex track");
  EXPECT_EQ(Ligne_Rapport(r.Pieces[1]), "42410 (G1 straight, 230mm)  converted  0.00 mm");
  EXPECT_EQ(r.Convertis(), 1);
}

// Our buffer stop joins the catalogue only when no converted piece of the files
// closes an end, named by its own line; its length follows the gauge.
TEST(Import_XTP, HeurtoirGeneriqueQuandLesFichiersNEnOntPas) {
  Dossier_Temp d;
  d.ecrit("sans.xtp", Piece("Straight", "HT") + Piece("Curve", "2", "\tE 0 0 270\n\tEND\n"));
  d.ecrit("avec.xtp", Piece("Bumper", "3", "\tP \"N\" 1\n\tE 0 0 270\n\tS 0 0 0 0 3 0\n"));
  d.ecrit("vide.xtp", Piece("Curve", "2", "\tE 0 0 270\n\tEND\n"));

  Import_XTP r = Importe_XTP({(d.chemin() / "sans.xtp").string()});
  ASSERT_EQ(r.Ajoutees.size(), 1u);
  EXPECT_EQ(r.Convertis(), 1);
  // The maker's "HT" keeps its number; ours takes the next free one.
  EXPECT_EQ(Ligne_Rapport(r.Ajoutees[0]),
            "HT-2 (Buffer stop)  added  generic buffer stop for the 16.5 mm gauge: the files bring none");
  EXPECT_EQ(Resume_Rapport(r), "1 of 2 pieces converted");
  const std::vector<ModeleVoie> types = Relit(r.Types);
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[2].Reference, "HT-2");
  EXPECT_EQ(types[2].Libelle, "Heurtoir");
  EXPECT_NE(types[2].Heurtoir[1], 0);
  EXPECT_NEAR(Position_Bout_Type(types[2], 1).x, 77.5, 1e-4);

  r = Importe_XTP({(d.chemin() / "sans.xtp").string(), (d.chemin() / "avec.xtp").string()});
  EXPECT_TRUE(r.Ajoutees.empty());
  EXPECT_EQ(r.Types.size(), 2u);
  // Nothing converted: nothing to add to.
  r = Importe_XTP({(d.chemin() / "vide.xtp").string()});
  EXPECT_TRUE(r.Ajoutees.empty());
  EXPECT_TRUE(r.Types.empty());

  EXPECT_NEAR(Heurtoir_Generique(9).Routes.at(0).Longueur, 77.5 * 9 / 16.5, 1e-9);
  EXPECT_EQ(Ecartement_Echelle("HO"), 16.5);
}

namespace {

// A layout built piece by piece with the layout's operations: each piece by its part
// number, then links as ((piece, end), (piece, end)).
struct Construction {
  const std::vector<ModeleVoie>& types;
  int16_t pose(const std::string& reference) {
    const auto it = std::find_if(types.begin(), types.end(),
                                 [&](const ModeleVoie& m) { return m.Reference == reference; });
    EXPECT_NE(it, types.end()) << reference;
    const Case_Ajout c = Case_Pour_Voie();
    Pose_Voie(c, static_cast<int16_t>(it - types.begin()), 0, {});
    return c.Case;
  }
};

}  // namespace

// The acceptance of the installed Roco Line library: it holds a buffer stop (ours),
// and an oval of twelve R2 curves with a left switch WL15 on one side, whose diverging
// track leads through a straight G1 to the buffer stop, is closed. With the siding's
// end left free, the layout is open.
TEST(Import_XTP, RocoLineOvaleAvecVoieDeGarage) {
  const std::string roco = "/usr/share/xtrkcad/params/HO-Roco HO Code 83.xtp";
  ASSERT_TRUE(std::filesystem::exists(roco)) << "install the package xtrkcad-common (scripts/deps does)";
  Etat_Neuf neuf;
  const Import_XTP r = Importe_XTP({roco});
  ASSERT_EQ(r.Ajoutees.size(), 1u);
  EXPECT_EQ(r.Ajoutees[0].Reference, "HT");
  Rails.Catalogue_Voies = Relit(r.Types);
  ASSERT_GT(Rails.Catalogue_Voies.size(), 1u);
  Construction c{Rails.Catalogue_Voies};

  for (const bool heurtoir : {true, false}) {
    SCOPED_TRACE(heurtoir);
    Reseau = Etat_Reseau{};
    const int16_t aiguille = c.pose("42440");
    std::vector<int16_t> courbes;
    int16_t precedente = aiguille;
    int16_t bout = 1;  // the switch's straight track
    for (int i = 0; i < 12; ++i) {
      if (i == 6) {  // the other side: a straight as long as the switch
        const int16_t g1 = c.pose("42410");
        Relie_Bouts(precedente, bout, g1, 0);
        precedente = g1, bout = 1;
      }
      const int16_t courbe = c.pose("42422");
      Relie_Bouts(precedente, bout, courbe, 0);
      precedente = courbe, bout = 1;
    }
    // The oval's last curve meets the switch's end 0: placement joins them.
    const int16_t garage = c.pose("42410");
    Relie_Bouts(aiguille, 3, garage, 0);  // end 2 joins the curve and the straight inside
    if (heurtoir) Relie_Bouts(garage, 1, c.pose("HT"), 0);
    const std::vector<Jonction> jonctions = Calcule_Reseau();
    ASSERT_EQ(jonctions.size(), 1u);
    EXPECT_EQ(jonctions[0].n, aiguille);
    EXPECT_EQ(jonctions[0].m, precedente);
    EXPECT_EQ(Visualisation_Permise(Reseau), heurtoir);
  }
}
