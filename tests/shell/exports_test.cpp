// The handlers that write the layout out: the parts list as CSV, the XTrackCAD layout.
#include "shell/Exports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Inventaire_CSV.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

struct Exports : Etat_Neuf, ::testing::Test {
  Interface_Test ui;
  Dossier_Temp dossier;
  void SetUp() override {
    Lit_Langue({"[EDITION]", "Track", "Scenery", "[PLAN]", "Export...", "Export the parts list",
                "Parts list (CSV)", "The file could not be written:"},
               Langue);
    Installe_Catalogue({Droite_Test("D188", 188.3f)});
    Rails.Catalogue_Voies[1].Libelle = "Droite 188,3 mm";
    for (int i = 0; i < 3; ++i) Reseau.Reseau_Voies.push_back(ElementVoie{.Modele = 1});
  }
};

}  // namespace

TEST_F(Exports, InventaireEnCSV) {
  // The name without an extension gets the file type's.
  ui.fichiers = {(dossier.chemin() / "liste").string()};
  Exporte_Inventaire_Click();
  ASSERT_EQ(ui.demandes.size(), 1u);
  EXPECT_EQ(ui.demandes[0].Titre, "Export the parts list");
  EXPECT_EQ(ui.demandes[0].Filtre, "Parts list (CSV) (*.csv)|*.csv");
  EXPECT_EQ(ui.demandes[0].Mode, 1);
  EXPECT_EQ(dossier.lit("liste.csv"), "reference,label,count,kind\r\nD188,\"Droite 188,3 mm\",3,track\r\n");
  EXPECT_TRUE(ui.messages.empty());

  // Cancelled: nothing written, nothing said.
  Exporte_Inventaire_Click();
  EXPECT_TRUE(ui.messages.empty());

  // A folder that does not exist: the path and the system's reason.
  const std::string absent = (dossier.chemin() / "absent" / "liste.csv").string();
  ui.fichiers = {absent};
  Exporte_Inventaire_Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte, "The file could not be written: " + absent + "\rNo such file or directory");
}

TEST_F(Exports, XTrackCAD) {
  Reseau.Nom_Reseau = (dossier.chemin() / "Ligne.res").string();
  ui.fichiers = {(dossier.chemin() / "ligne").string()};
  Exporte_XTrackCAD_Click();
  // The dialog opens in the layout's folder on its name.
  ASSERT_EQ(ui.demandes.size(), 1u);
  EXPECT_EQ(ui.demandes[0].Nom_Initial, "Ligne.xtc");
  EXPECT_EQ(std::filesystem::path(ui.demandes[0].Dossier), dossier.chemin());
  const std::string t = dossier.lit("ligne.xtc");
  EXPECT_EQ(t.rfind("#XTrackCAD", 0), 0u);
  EXPECT_NE(t.find("\nTITLE1 Ligne\n"), std::string::npos) << t;
  size_t n = 0;
  for (size_t p = 0; (p = t.find("\nTURNOUT ", p)) != std::string::npos; ++p) ++n;
  EXPECT_EQ(n, 3u);
  EXPECT_TRUE(ui.messages.empty());
}
