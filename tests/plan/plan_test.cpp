/*
 * Tests the paper plan in two layers: the tiling arithmetic of Calcule_Mise_En_Page and the page
 * labels, then real PDFs printed by Imprime_Plan and read back with the pdftoppm, pdftotext and
 * pdfinfo command-line tools through Sortie. Before each fixture test, the Plan fixture loads the
 * English texts, installs a one-type catalogue holding a 360 mm straight, adds one piece of that
 * type and computes the layout. Pdf then prints that layout into the temporary folder.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>
#include <cstdio>

#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "plan/Plan_Papier.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

namespace {

// Runs the shell command and returns all it wrote to standard output. The result is empty if popen
// fails, and a nonzero status from pclose fails the current test, naming the command.
std::string Sortie(const std::string& commande) {
  std::string texte;
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return texte;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) texte.append(buf, n);
  EXPECT_EQ(pclose(f), 0) << commande;
  return texte;
}

struct Plan : Etat_Neuf, ::testing::Test {
  Dossier_Temp dossier;
  void SetUp() override {
    Lecteur_Texte l;
    // The English wording searched for in the PDFs below, such as "Parts list" or "Scale 1:1", is
    // expected to come from this shipped file.
    ASSERT_TRUE(l.Ouvre(std::string(VORBEL_SOURCE_DIR) + "/data/Vorbel/Local/English.txt"));
    std::vector<std::string> lignes;
    while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
    Lit_Langue(lignes, Langue);
    Installe_Catalogue({Droite_Test("D360", 360)});
    Reseau.Reseau_Voies.push_back(ElementVoie{.Modele = 1});
    Reseau.Voie_Origine = 1;
    // Its file name, Droite.res, is what ChaquePageEtiquetee looks for on the first page.
    Reseau.Nom_Reseau = "/maison/Droite.res";
    Calcule_Reseau();
  }
  // The plan as a PDF file of 10 mm margins.
  std::string Pdf(const Reglage_Plan& r, QPageSize::PageSizeId papier, QPageLayout::Orientation o) {
    const std::string f = (dossier.chemin() / "plan.pdf").string();
    QPdfWriter pdf(QString::fromStdString(f));
    // On A3 landscape (420 x 297 mm) these margins leave 400 x 277 mm, enough for the 360 mm
    // straight on one page at full size.
    pdf.setPageLayout(QPageLayout(QPageSize(papier), o, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    EXPECT_TRUE(Imprime_Plan(pdf, r));
    return f;
  }
};

}  // namespace

TEST(Mise_En_Page, NombreDePages) {
  // A4 portrait with 10 mm margins: 190 x 277 mm printable, 265 mm under the label;
  // each further tile adds its size less the 10 mm it shares.
  const QSizeF a4(190, 277);
  // Each row gives the scale (0 means fitted), the plan's size in millimetres and the expected
  // columns, rows and page count.
  struct {
    const char* cas;
    int echelle;
    double largeur, hauteur;
    int colonnes, rangees, pages;
  } table[] = {
      {"smaller than a page", 1, 100, 80, 1, 1, 1},
      {"exactly one page", 1, 190, 265, 1, 1, 1},
      {"a hair wider", 1, 190.5, 265, 2, 1, 3},
      {"two by three", 1, 190 + 180, 265 + 2 * 255, 2, 3, 7},
      {"two by three and a bit", 1, 190 + 180.5, 265 + 2 * 255, 3, 3, 10},
      {"at 1:10 on one page", 10, 1900, 2650, 1, 1, 1},
      {"at 1:2", 2, 740, 530, 2, 1, 3},
      {"fitted", 0, 5000, 300, 1, 1, 1},
  };
  for (const auto& c : table) {
    // The pages count is the tile count plus one once there are several tiles. For example, 2 x 3
    // tiles give 7 pages. At 1:2, 740 x 530 becomes 370 x 265 mm of paper, which is 190 + 180
    // across, so 2 columns and 1 row.
    const Mise_En_Page m = Calcule_Mise_En_Page({c.echelle, false}, a4, {0, c.largeur, 0, c.hauteur});
    EXPECT_EQ(m.Colonnes, c.colonnes) << c.cas;
    EXPECT_EQ(m.Rangees, c.rangees) << c.cas;
    EXPECT_EQ(m.Pages(), c.pages) << c.cas;
    EXPECT_EQ(m.Assemblage, c.pages > 1) << c.cas;
    // The tiles cover the plan, and neighbours share 10 mm of paper.
    const Bornes_Plan premier = m.Tuile(0, 0), dernier = m.Tuile(m.Rangees - 1, m.Colonnes - 1);
    EXPECT_LE(premier.Xmin, 0) << c.cas;
    EXPECT_GE(premier.Zmax, c.hauteur) << c.cas;
    EXPECT_GE(dernier.Xmax, c.largeur - 1e-9) << c.cas;
    EXPECT_LE(dernier.Zmin, 1e-9) << c.cas;
    if (m.Colonnes > 1) {
      // The overlap is measured in plan units, so dividing by the scale gives millimetres of
      // paper.
      EXPECT_NEAR((m.Tuile(0, 0).Xmax - m.Tuile(0, 1).Xmin) / m.Echelle, 10, 1e-9) << c.cas;
    }
    if (m.Rangees > 1) {
      // Row 1 lies below row 0, so its top reaches above row 0's bottom by the shared strip.
      EXPECT_NEAR((m.Tuile(1, 0).Zmax - m.Tuile(0, 0).Zmin) / m.Echelle, 10, 1e-9) << c.cas;
    }
  }
  // A fitted plan takes the scale that brings its width to 190 mm: 5000 / 190 is about 26.3,
  // making 300 of height about 11.4 mm, one page.
  const Mise_En_Page ajuste = Calcule_Mise_En_Page({0, false}, a4, {0, 5000, 0, 300});
  EXPECT_NEAR(ajuste.Echelle, 5000 / 190.0, 1e-9);
}

TEST(Mise_En_Page, Etiquettes) {
  // Rows get letters in the manner of spreadsheet columns (25 is Z, 26 is AA), and columns get
  // numbers from 1.
  const std::tuple<int, int, std::string> table[] = {{0, 0, "A1"},  {0, 11, "A12"}, {1, 0, "B1"},
                                                     {25, 2, "Z3"}, {26, 0, "AA1"}, {27, 4, "AB5"}};
  for (const auto& [r, c, e] : table) EXPECT_EQ(Etiquette_Page(r, c), e);
}

TEST_F(Plan, UneDroiteDe360MesureSurLePapier) {
  // Full size on one A3 landscape page, read back at 10 pixels per millimetre: the
  // row of a rail holds 360 mm of black.
  const std::string f = Pdf({1, false}, QPageSize::A3, QPageLayout::Landscape);
  const std::string png = (dossier.chemin() / "page").string();
  // 254 dots per inch is 10 pixels per millimetre, since an inch is 25.4 mm.
  Sortie("pdftoppm -r 254 -gray -png -singlefile '" + f + "' '" + png + "'");
  QImage im(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(im.isNull());
  im = im.convertToFormat(QImage::Format_Grayscale8);
  // The scanline with the most dark pixels is taken as the one crossing the rail.
  int meilleure = -1, compte_max = 0;
  for (int y = 0; y < im.height(); ++y) {
    const uchar* l = im.constScanLine(y);
    int n = 0;
    for (int x = 0; x < im.width(); ++x) n += l[x] < 128;
    if (n > compte_max) compte_max = n, meilleure = y;
  }
  ASSERT_GE(meilleure, 0);
  const uchar* l = im.constScanLine(meilleure);
  int gauche = -1, droite = -1;
  for (int x = 0; x < im.width(); ++x)
    if (l[x] < 128) {
      if (gauche < 0) gauche = x;
      droite = x;
    }
  // The dark span is inclusive at both ends, so 3600 pixels give 360.0 mm.
  const double longueur = (droite - gauche + 1) / 10.0;
  EXPECT_NEAR(longueur, 360, 0.5);
  RecordProperty("mm", std::to_string(longueur));
  std::printf("the 360 mm straight measures %.1f mm on the page\n", longueur);
  // grep -c prints the number of matching lines, so "1" means pdfinfo reported exactly one page.
  EXPECT_EQ(Sortie("pdfinfo '" + f + "' | grep -c '^Pages: *1$'"), "1\n");
}

TEST_F(Plan, ChaquePageEtiquetee) {
  // Full size on A4 portrait: the straight with its end marks and margins, 396 mm, on
  // three tiles side by side, after the page of the assembly map and the parts list.
  const std::string f = Pdf({1, true}, QPageSize::A4, QPageLayout::Portrait);
  EXPECT_EQ(Sortie("pdfinfo '" + f + "' | grep '^Pages:' | tr -s ' '"), "Pages: 4\n");
  auto page = [&](int n) {
    return Sortie("pdftotext -enc UTF-8 -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + f +
                  "' -");
  };
  const std::string premiere = page(1);
  for (const char* attendu : {"Droite.res", "Scale 1:1", "Pages: 4", "Assembly of the pages", "A1", "A2",
                              "A3", "Parts list", "D360 : 1 (Droite D360)"})
    EXPECT_NE(premiere.find(attendu), std::string::npos) << attendu << " in " << premiere;
  std::string tuiles;
  for (int n : {2, 3, 4}) {
    const std::string t = page(n);
    tuiles += t;
    const std::string etiquette = "A" + std::to_string(n - 1);
    // rfind from position 0 returns 0 only when the page text starts with the label, so page n
    // must begin with A(n-1).
    EXPECT_EQ(t.rfind(etiquette, 0), 0u) << t;
    EXPECT_NE(t.find("Scale 1:1"), std::string::npos) << t;
  }
  // The reference along the piece, on the page that holds its middle.
  EXPECT_NE(tuiles.find("D360"), std::string::npos);
}
