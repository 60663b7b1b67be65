#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "scene/Objets_Fixes.h"
#include "scene/Voies_3D.h"
#include "support/Etat_Neuf.h"
#include "track/Catalogue_Voies.h"

namespace {

// The shipped catalogue and sample objects, read in the assembled data folder; the
// log goes to a file of the test's own folder.
class Voies_Livrees : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Installe_Rendu_GL()) GTEST_SKIP() << "no OpenGL 3.3 context";
    ancien_ = std::filesystem::current_path();
    // One log per test: the tests of this program may run at the same time.
    journal_ =
        (ancien_ / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".log"))
            .string();
    ASSERT_EQ(chdir(VORBEL_RUN_DIR), 0);
    App.Nom_Journal = journal_;
    Ouvre_Journal(journal_, VRAI);
    Objets_Voie o = Lit_Objets_Voie();
    Objets_Fixes.Traverses = o.Traverses;
    Objets_Fixes.Mesh_Heurtoir = o.Heurtoir;
    ASSERT_TRUE(Charge_Rail(".\\Vorbel\\Voie H0.rail").Vide());
  }
  void TearDown() override {
    Libere_Voies();
    std::filesystem::current_path(ancien_);
  }

  std::vector<std::string> Messages() const {
    std::ifstream f(journal_, std::ios::binary);
    std::vector<std::string> r;
    std::string l;
    while (std::getline(f, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      std::string reste = l.substr(19);  // after the date and time
      r.push_back(reste[0] == ' ' ? reste.substr(1) : reste);
    }
    return r;
  }

  std::filesystem::path ancien_;
  std::string journal_;
};

// Which pixels of a top view of the meshes, framed on box, show something.
std::vector<bool> Vue_De_Dessus(ClassDirectX& dx, const std::shared_ptr<MeshBuilder>& m, const Boite& b) {
  dx.dxScene->AddVisual(m);
  Vecteur c = (b.min + b.max) * 0.5f;
  dx.dxCamera->SetPosition(dx.dxScene.get(), c.x, 10, c.z);
  dx.dxCamera->SetOrientation(dx.dxScene.get(), {0, -1, 0}, {0, 0, 1});
  dx.dxViewport->SetProjection(Projection_Orthographic);
  dx.dxViewport->SetField(std::max(b.max.x - b.min.x, b.max.z - b.min.z) / 2 * 1.05f);
  dx.Render(FAUX);
  dx.dxScene->DeleteVisual(m);
  Image_ARGB im = dx.Lit_Pixels();
  std::vector<bool> r(im.Pixels.size());
  for (size_t i = 0; i < r.size(); ++i) r[i] = (im.Pixels[i] & 0xFFFFFF) != 0xFFFFFF;
  return r;
}

}  // namespace

TEST_F(Voies_Livrees, LeJournalSuitLeMaillageDuCatalogue) {
  const size_t n = Rails.Catalogue_Voies.size() - 1;
  ASSERT_GT(n, 30u);
  App.Pas_Texture_Dynamique = VRAI;
  Construit_Voies();
  auto m = Messages();
  ASSERT_EQ(m.size(), 1 + n);
  EXPECT_EQ(m[0], "0 Pas de texture dynamique");
  for (size_t t = 1; t <= n; ++t) EXPECT_EQ(m[t], std::to_string(t) + " Creation voie");

  Ouvre_Journal(journal_, VRAI);
  App.Pas_Texture_Dynamique = FAUX;
  Construit_Voies();
  m = Messages();
  ASSERT_EQ(m.size(), 3 + n * 10 + 1);
  EXPECT_EQ(m[0], "0 Creation du moteur de rendue dynamique");
  EXPECT_EQ(m[1], "1024 Width");
  EXPECT_EQ(m[2], "1024 Height");
  for (size_t t = 1; t <= n; ++t) {
    size_t i = 3 + (t - 1) * 10;
    EXPECT_EQ(m[i], std::to_string(t) + " Creation voie");
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(m[i + 1 + 3 * k].rfind("0 Taille de la texture: ", 0), 0u) << m[i + 1 + 3 * k];
      EXPECT_EQ(m[i + 2 + 3 * k], "0 StretchBlt de la surface");
      EXPECT_EQ(m[i + 3 + 3 * k], "0 CreateTextureFromSurface");
    }
  }
  EXPECT_EQ(m.back(), "0 Destruction moteur rendue dynamique");
}

// The plane of the editing mesh shows the sleepers where they are: seen from above,
// the picture covers the same pixels as the sleepers it was taken of, for every piece
// type (a picture turned, mirrored or shifted would not).
TEST_F(Voies_Livrees, LesImagesDuPlanRecouvrentLesTraverses) {
  const size_t n = Rails.Catalogue_Voies.size() - 1;
  App.Pas_Texture_Dynamique = VRAI;
  Construit_Voies();
  std::vector<std::shared_ptr<MeshBuilder>> traverses;
  for (size_t t = 1; t <= n; ++t) traverses.push_back(Rails.Catalogue_Voies[t].Mesh_Voie[1]);
  App.Pas_Texture_Dynamique = FAUX;
  Construit_Voies();

  ClassDirectX dx;
  dx.Create_3DRM(nullptr, 256, 256, 1);
  dx.dxScene->SetSceneBackground(0xFFFFFFFF);
  for (size_t t = 1; t <= n; ++t) {
    const ModeleVoie& m = Rails.Catalogue_Voies[t];
    SCOPED_TRACE(m.Reference);
    Boite b = traverses[t - 1]->GetBox();
    auto a = Vue_De_Dessus(dx, traverses[t - 1], b);
    auto p = Vue_De_Dessus(dx, m.Mesh_Voie[1], b);
    size_t inter = 0, uni = 0;
    for (size_t i = 0; i < a.size(); ++i) inter += a[i] && p[i], uni += a[i] || p[i];
    ASSERT_GT(uni, 0u);
    EXPECT_GT(double(inter) / double(uni), 0.9) << inter << " of " << uni;
  }
}

// From afar a piece's viewing mesh first goes through the rails as bars of half as
// many copies beside the same planes, then through the planes alone: for every piece
// type, the middle form keeps the planes and the box, and has fewer faces, under a
// third of them where the rails are copied along curves. Without the rails' stand-in
// the planes alone serve, as before.
TEST_F(Voies_Livrees, LaVoieVueDeLoinPasseParDesRailsSimplifies) {
  const size_t n = Rails.Catalogue_Voies.size() - 1;
  Objets_Fixes.Rails_Loin = Lit_Objets_Voie().Rails_Loin;
  ASSERT_TRUE(Objets_Fixes.Rails_Loin);
  App.Pas_Texture_Dynamique = FAUX;
  Construit_Voies();
  int courbes = 0;
  for (size_t t = 1; t <= n; ++t) {
    const ModeleVoie& m = Rails.Catalogue_Voies[t];
    SCOPED_TRACE(m.Reference);
    const auto& plein = m.Mesh_Voie[0];
    const auto& loin = plein->GetSimple();
    ASSERT_TRUE(loin);
    EXPECT_FLOAT_EQ(plein->GetEchelleSimple(), Echelle_Voie_Loin);
    const auto& plans = loin->GetSimple();
    ASSERT_TRUE(plans);
    EXPECT_FALSE(plans->GetSimple());
    EXPECT_LT(plans->GetFaceCount(), loin->GetFaceCount());
    EXPECT_LE(loin->GetFaceCount(), plein->GetFaceCount());
    if (plein->GetFaceCount() > 200) {
      EXPECT_LT(loin->GetFaceCount() * 3, plein->GetFaceCount());
      ++courbes;
    }
    const Boite a = plein->GetBox(), b = loin->GetBox();
    for (float e :
         {a.min.x - b.min.x, a.max.x - b.max.x, a.min.z - b.min.z, a.max.z - b.max.z, a.min.y - b.min.y})
      EXPECT_NEAR(e, 0, 0.01f);
  }
  EXPECT_GT(courbes, 5);
  Objets_Fixes.Rails_Loin.reset();
  Construit_Voies();
  EXPECT_FALSE(Rails.Catalogue_Voies[1].Mesh_Voie[0]->GetSimple()->GetSimple());
}
