#include <gtest/gtest.h>

#include <fstream>

#include "Types_Test.h"
#include "base/Etat.h"
#include "base/Fichiers.h"
#include "engine/ClassDirectX.h"
#include "scene/Objets_Fixes.h"
#include "scene/Tunnel.h"
#include "scene/Voies_3D.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

namespace {

// A catalogue of a straight with a buffer stop and a switch, sample objects that are
// plates of their own colours, and a log in a temporary folder.
class Voies : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override {
    Ouvre_Journal("Vorbel.log", VRAI);
    Rails.Catalogue_Voies.push_back(Type_Simple(77.5f, 0, 0, -1));
    Rails.Catalogue_Voies.push_back(Type_Aiguillage(0, 0));
    Rails.Tunnels_Voies.resize(3);
    for (int k = 0; k < 5; ++k)
      Objets_Fixes.Traverses[size_t(k)] = Plaque(30, 7, 0xFF101010u * uint32_t(k + 1));
    Objets_Fixes.Mesh_Heurtoir = Plaque(20, 4, 0xFFFF0000);
  }

  std::vector<std::string> Messages_Journal() const {
    std::ifstream f(d.chemin() / "Vorbel.log", std::ios::binary);
    std::vector<std::string> r;
    std::string l;
    while (std::getline(f, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      // The date and time take 19 characters; keep "code message".
      std::string reste = l.substr(19);
      r.push_back(reste[0] == ' ' ? reste.substr(1) : reste);
    }
    return r;
  }

  Dossier_Temp d;
};

// Every vertex of the builder lies within [bas, haut] in y.
void Hauteurs(const MeshBuilder& b, float bas, float haut) {
  for (const auto& s : b.Geometry().sommets) {
    EXPECT_GE(s.p.y, bas - 1e-5f);
    EXPECT_LE(s.p.y, haut + 1e-5f);
  }
}

}  // namespace

TEST_F(Voies, SansTextureDynamiqueLesMeshesSontLesCopiesReduites) {
  App.Pas_Texture_Dynamique = VRAI;
  App.Plan_Champ = 10;
  App.Plan_Y = 20;
  Construit_Voies();
  EXPECT_EQ(App.Plan_Champ, 250);
  EXPECT_EQ(App.Plan_Y, 500);
  EXPECT_EQ(Messages_Journal(),
            (std::vector<std::string>{"0 Pas de texture dynamique", "1 Creation voie", "2 Creation voie"}));

  auto& c = Rails.Catalogue_Voies;
  for (auto& m : c[0].Mesh_Voie) {
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetFaceCount(), 0);
  }
  // The straight of 77.5: 11 copies (77.5 / 7 = 11.07), and its buffer stop in the
  // editing mesh only, all one hundredth of the layout size.
  EXPECT_EQ(c[1].Mesh_Voie[0]->GetFaceCount(), 12);
  EXPECT_EQ(c[1].Mesh_Voie[1]->GetFaceCount(), 12 + 1);
  // The copies 77.5 / 12 apart, each 7 long, overhang both ends a little.
  const float bord = (77.5f / 12 / 2 - 3.5f) / 100;
  Boite b = c[1].Mesh_Voie[0]->GetBox();
  EXPECT_NEAR(b.min.x, bord, 1e-5);
  EXPECT_NEAR(b.max.x, 0.775 - bord, 1e-5);
  for (auto& t : c[1].Texture_Voie) EXPECT_FALSE(t);

  // The wire: four faces per rectangle of the half-width 0.5 band, 0.60 to 0.61 high.
  for (size_t t = 1; t <= 2; ++t) {
    ClassTunnel tunnel;
    tunnel.Cree_Couche(c[t], 0.5f);
    const MeshBuilder& fil = *c[t].Mesh_Voie[2];
    EXPECT_EQ(fil.GetFaceCount(), 4 * tunnel.NbLRectangle());
    Hauteurs(fil, 0.60f, 0.61f);
    for (const auto& f : fil.Geometry().faces) EXPECT_EQ(f.couleur, 0xFF000000u);
  }
  Boite fil = c[1].Mesh_Voie[2]->GetBox();
  EXPECT_NEAR(fil.max.z - fil.min.z, 0.01, 1e-5);
  EXPECT_NEAR(fil.max.x, 0.775, 1e-4);

  Libere_Voies();
  for (auto& m : c)
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_FALSE(m.Mesh_Voie[k]);
      EXPECT_FALSE(m.Texture_Voie[k]);
    }
}

TEST_F(Voies, AvecTexturesDynamiquesLesCouchesPlatesDeviennentDesPlans) {
  Construit_Voies();
  auto lignes = Messages_Journal();
  // Without a renderer the device limit is 1024; three pictures per type.
  ASSERT_EQ(lignes.size(), 3u + 2 * (1 + 3 * 3) + 1);
  EXPECT_EQ(lignes[0], "0 Creation du moteur de rendue dynamique");
  EXPECT_EQ(lignes[1], "1024 Width");
  EXPECT_EQ(lignes[2], "1024 Height");
  EXPECT_EQ(lignes[3], "1 Creation voie");
  EXPECT_EQ(lignes[4].rfind("0 Taille de la texture: ", 0), 0u);
  EXPECT_EQ(lignes[5], "0 StretchBlt de la surface");
  EXPECT_EQ(lignes[6], "0 CreateTextureFromSurface");
  EXPECT_EQ(lignes[13], "2 Creation voie");
  EXPECT_EQ(lignes.back(), "0 Destruction moteur rendue dynamique");

  auto& c = Rails.Catalogue_Voies;
  for (size_t t = 1; t <= 2; ++t) {
    ModeleVoie& m = c[t];
    for (auto& tex : m.Texture_Voie) ASSERT_TRUE(tex);
    // Editing mesh: one white plane at height 1 carrying the picture of variant 1,
    // over the ground rectangle of variant 1's box.
    const MeshBuilder& edition = *m.Mesh_Voie[1];
    ASSERT_EQ(edition.GetFaceCount(), 1);
    EXPECT_EQ(edition.Geometry().faces[0].texture, m.Texture_Voie[0]);
    Hauteurs(edition, 0.01f, 0.01f);
    Boite v1 = Construit_Voie(m, 1, Objets_Voie_Charges())->GetBox();
    Boite plan = edition.GetBox();
    EXPECT_NEAR(plan.min.x, v1.min.x / 100, 1e-5);
    EXPECT_NEAR(plan.max.z, v1.max.z / 100, 1e-5);

    // Viewing mesh: variant 3, then the two planes at 1 and 3.5.
    const MeshBuilder& vue = *m.Mesh_Voie[0];
    int solides = Construit_Voie(m, 3, Objets_Voie_Charges())->GetFaceCount();
    ASSERT_EQ(vue.GetFaceCount(), solides + 2);
    const auto& faces = vue.Geometry().faces;
    EXPECT_EQ(faces[size_t(solides)].texture, m.Texture_Voie[1]);
    EXPECT_EQ(faces[size_t(solides) + 1].texture, m.Texture_Voie[2]);
    EXPECT_NEAR(vue.Geometry().sommets[size_t(faces[size_t(solides) + 1].indices[0])].p.y, 0.035, 1e-6);
  }
  // The plan camera's centre stays on the last picture's box.
  Boite v4 = Construit_Voie(c[2], 4, Objets_Voie_Charges())->GetBox();
  EXPECT_NEAR(App.Plan_X, (v4.min.x + v4.max.x) / 2, 1e-3);
  EXPECT_NEAR(App.Plan_Z, (v4.min.z + v4.max.z) / 2, 1e-3);
}

TEST_F(Voies, UnCatalogueVideNeDonneQueLEntreeZero) {
  Rails = {};
  App.Pas_Texture_Dynamique = VRAI;
  Construit_Voies();
  ASSERT_EQ(Rails.Catalogue_Voies.size(), 1u);
  for (auto& m : Rails.Catalogue_Voies[0].Mesh_Voie) EXPECT_EQ(m->GetFaceCount(), 0);
  EXPECT_EQ(Messages_Journal(), std::vector<std::string>{"0 Pas de texture dynamique"});
}
