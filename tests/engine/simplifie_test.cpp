#include "engine/Simplifie.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/MeshBuilder.h"
#include "engine/Texture.h"

namespace {

// A plate of n x n quadrangles facing up (+y), in [0, l] x [0, l] at height 0; the left
// half red and textured, the right half green.
std::shared_ptr<MeshBuilder> Plaque(int n, float l, const std::shared_ptr<Texture>& t) {
  std::vector<Vecteur> sommets;
  std::vector<int32_t> donnees;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) sommets.push_back({l * float(i) / float(n), 0, l * float(j) / float(n)});
  auto k = [&](int i, int j) { return int32_t(j * (n + 1) + i); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      donnees.insert(donnees.end(), {4, k(i, j), k(i, j + 1), k(i + 1, j + 1), k(i + 1, j)});
  donnees.push_back(0);
  auto b = std::make_shared<MeshBuilder>();
  auto faces = b->AddFaces(sommets, donnees);
  for (size_t f = 0; f < faces.size(); ++f) {
    const bool gauche = int(f) % n < n / 2;
    faces[f].SetColor(gauche ? 0xFFFF0000u : 0xFF00FF00u);
    if (gauche) faces[f].SetTexture(t);
  }
  return b;
}

// A column of n boxes stacked, w wide and 1 high in all.
std::shared_ptr<MeshBuilder> Colonne(int n, float w) {
  std::vector<Vecteur> sommets;
  std::vector<int32_t> donnees;
  for (int s = 0; s < n; ++s) {
    const float y0 = float(s) / float(n), y1 = float(s + 1) / float(n);
    const auto base = int32_t(sommets.size());
    for (float y : {y0, y1})
      for (auto [x, z] : {std::pair{0.f, 0.f}, {w, 0.f}, {w, w}, {0.f, w}}) sommets.push_back({x, y, z});
    for (int c = 0; c < 4; ++c) {
      const int32_t a = base + c, b = base + (c + 1) % 4;
      donnees.insert(donnees.end(), {4, a, b, b + 4, a + 4});
    }
    donnees.insert(donnees.end(), {4, base, base + 3, base + 2, base + 1});
    donnees.insert(donnees.end(), {4, base + 4, base + 5, base + 6, base + 7});
  }
  donnees.push_back(0);
  auto b = std::make_shared<MeshBuilder>();
  b->AddFaces(sommets, donnees);
  return b;
}

size_t Triangles(const Visual& v) {
  size_t n = 0;
  for (const auto& f : v.Geometry().faces) n += f.indices.size() - 2;
  return n;
}

}  // namespace

// A detailed plate gives a stand-in of a few triangles, in the same place, facing the
// same way, each with one of the colours and the texture of the faces it comes from.
TEST(Simplifie, PlaqueDetailleeEnPeuDeTriangles) {
  auto t = std::make_shared<Texture>(Image_ARGB(4, 4));
  auto p = Plaque(32, 2, t);
  auto s = Simplifie(*p);
  ASSERT_TRUE(s);
  EXPECT_LE(Triangles(*s) * 20, Triangles(*p));
  EXPECT_GT(Triangles(*s), 0u);
  const Boite a = p->GetBox(), b = s->GetBox();
  for (float e : {b.min.x - a.min.x, b.min.z - a.min.z, a.max.x - b.max.x, a.max.z - b.max.z}) {
    EXPECT_GE(e, 0);
    EXPECT_LT(e, 0.5f);  // within a cell of the grid
  }
  const auto& g = s->Geometry();
  for (const auto& f : g.faces) {
    ASSERT_EQ(f.indices.size(), 3u);
    const Vecteur n =
        Produit_Vectoriel(g.sommets[size_t(f.indices[1])].p - g.sommets[size_t(f.indices[0])].p,
                          g.sommets[size_t(f.indices[2])].p - g.sommets[size_t(f.indices[0])].p);
    EXPECT_GT(n.y, 0) << "a triangle turned over";
    EXPECT_TRUE(f.couleur == 0xFF00FF00u || (f.couleur == 0xFFFF0000u && f.texture == t));
    EXPECT_EQ(f.couleur == 0xFFFF0000u, f.texture == t);
  }
}

// A thin column keeps its width: each side of the box is cut in as many cells.
TEST(Simplifie, LesCotesMincesGardentLeurEpaisseur) {
  auto c = Colonne(40, 0.02f);
  auto s = Simplifie(*c);
  ASSERT_TRUE(s);
  EXPECT_LT(Triangles(*s) * 4, Triangles(*c));
  const Boite b = s->GetBox();
  EXPECT_GT(b.max.x - b.min.x, 0.01f);
  EXPECT_GT(b.max.z - b.min.z, 0.01f);
  EXPECT_GT(b.max.y - b.min.y, 0.6f);
}

// Nothing worth a stand-in: a lone box, an empty visual.
TEST(Simplifie, RienAGagner) {
  EXPECT_FALSE(Simplifie(*Colonne(1, 1)));
  EXPECT_FALSE(Simplifie(MeshBuilder{}));
}

// Rolling stock gets the stand-in of a grid of 12, which has the stand-in of a grid
// of 4 for farther still, each with a quarter fewer triangles than the one before;
// where only the grid of 4 saves that much, that one alone, and where nothing does,
// none. Other visuals get the grid of 4's alone.
TEST(Simplifie, LeMaterielRoulantADeuxRemplacantsEnChaine) {
  auto p = Plaque(32, 2, nullptr);
  Donne_Simplifie(*p, true);
  const auto& fin = p->GetSimple();
  ASSERT_TRUE(fin && fin->GetSimple());
  EXPECT_FLOAT_EQ(p->GetEchelleSimple(), Echelle_Simplifie_Fin);
  EXPECT_FLOAT_EQ(fin->GetEchelleSimple(), Echelle_Simplifie);
  EXPECT_FALSE(fin->GetSimple()->GetSimple());
  EXPECT_LE(Triangles(*fin) * 4, Triangles(*p) * 3);
  EXPECT_LE(Triangles(*fin->GetSimple()) * 4, Triangles(*fin) * 3);
  EXPECT_EQ(Triangles(*fin), Triangles(*Simplifie(*p, Cases_Simplifie_Fin)));
  EXPECT_EQ(Triangles(*fin->GetSimple()), Triangles(*Simplifie(*p)));

  auto decor = Plaque(32, 2, nullptr);
  Donne_Simplifie(*decor);
  ASSERT_TRUE(decor->GetSimple());
  EXPECT_FLOAT_EQ(decor->GetEchelleSimple(), Echelle_Simplifie);
  EXPECT_EQ(Triangles(*decor->GetSimple()), Triangles(*Simplifie(*p)));
  EXPECT_FALSE(decor->GetSimple()->GetSimple());

  // Eight boxes stacked: the grid of 12 joins none of their corners, that of 4 every
  // other box's.
  ASSERT_FALSE(Simplifie(*Colonne(8, 1), Cases_Simplifie_Fin));
  auto c = Colonne(8, 1);
  Donne_Simplifie(*c, true);
  ASSERT_TRUE(c->GetSimple());
  EXPECT_FLOAT_EQ(c->GetEchelleSimple(), Echelle_Simplifie);
  EXPECT_FALSE(c->GetSimple()->GetSimple());

  auto b = Colonne(1, 1);
  Donne_Simplifie(*b, true);
  EXPECT_FALSE(b->GetSimple());
}
