#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Scene_Test.h"
#include "engine/Construit_MeshBuilder.h"
#include "engine/Texture.h"
#include "layout/Placement.h"

namespace {

using Sol_Reseau = Monde_Scene;

constexpr uint32_t Vert_Fonce = 0xFF004F00, Vert_Vif = 0xFF00FF00;

void Bornes(int16_t xmin, int16_t xmax, int16_t zmin, int16_t zmax) {
  Reseau.Reseau_Xmin = xmin, Reseau.Reseau_Xmax = xmax, Reseau.Reseau_Zmin = zmin, Reseau.Reseau_Zmax = zmax;
}

const Geometrie& Sol_Geometrie() { return Sol.Mesh_Sol->Geometry(); }

// The levels of every node after a relief build.
std::vector<int16_t> Niveaux() { return Sol.Hauteurs; }

// The cell where a face of the relief starts (its lowest corner).
std::pair<int, int> Coin_Face(const Geometrie& geo, const Donnees_Face& f) {
  float x = 1e9f, z = 1e9f;
  for (int32_t k : f.indices)
    x = std::min(x, geo.sommets[size_t(k)].p.x), z = std::min(z, geo.sommets[size_t(k)].p.y);
  return {int(std::lround((x * 100 - Sol.X0) / float(Sol.Taille_Case))),
          int(std::lround((z * 100 - Sol.Z0) / float(Sol.Taille_Case)))};
}

using Cellule = std::pair<int, int>;
std::set<Cellule> Marquees() {
  std::set<Cellule> s;
  for (int j = 0; j <= Sol.NZ; ++j)
    for (int i = 0; i <= Sol.NX; ++i)
      if (Case_Occupee(i, j)) s.insert({i, j});
  return s;
}

TEST(Hasard_Sol, LaSuiteEstFixeEtDansZeroUn) {
  Hasard_Sol h;
  // The same numbers on every machine: a change of generator changes every relief.
  EXPECT_EQ(h.Tire(), 0x1.443118p-2f);
  EXPECT_EQ(h.Tire(), 0x1.c05caap-1f);
  EXPECT_EQ(h.Tire(), 0x1.eee63cp-2f);
  h.Remet();
  Hasard_Sol neuf;
  EXPECT_EQ(h.Tire(), neuf.Tire());
  int en_dessous = 0;
  for (int i = 0; i < 100000; ++i) {
    float r = h.Tire();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    en_dessous += r < 0.5f;
  }
  EXPECT_NEAR(en_dessous, 50000, 1000);
}

TEST_F(Sol_Reseau, LaGrilleVaDeQuatreVingtsAvantLesBornesAQuatreVingtsApres) {
  struct Cas {
    int16_t xmin, xmax, zmin, zmax;
    int16_t nx, nz;
  };
  // 172.5 / 25 = 6.9 gives 7; 212.5 / 25 = 8.5 goes to the even 8; 237.5 / 25 = 9.5 to 10.
  for (const Cas& c : {Cas{0, 0, 0, 0, 7, 7}, Cas{-20, 20, 100, 165, 8, 10}}) {
    Bornes(c.xmin, c.xmax, c.zmin, c.zmax);
    Cree_Sol();
    EXPECT_EQ(Sol.NX, c.nx);
    EXPECT_EQ(Sol.NZ, c.nz);
    // Editing mode: one dark-green face just below the track plane.
    const Geometrie& g = Sol_Geometrie();
    ASSERT_EQ(g.faces.size(), 1u);
    EXPECT_EQ(g.faces[0].couleur, Vert_Fonce);
    Boite b = Sol.Mesh_Sol->GetBox();
    EXPECT_FLOAT_EQ(b.min.x, (c.xmin - 80) / 100.0f);
    EXPECT_FLOAT_EQ(b.max.x, (c.xmin - 80 + 25 * (c.nx + 1)) / 100.0f);
    EXPECT_FLOAT_EQ(b.min.y, (c.zmin - 80) / 100.0f);
    EXPECT_FLOAT_EQ(b.max.y, (c.zmin - 80 + 25 * (c.nz + 1)) / 100.0f);
    EXPECT_FLOAT_EQ(b.min.z, 0.01f);
    EXPECT_FLOAT_EQ(b.max.z, 0.01f);
  }
}

// Without relief: the green plane at the track's level, a dark-green skirt half a unit
// deep, all under the grass, repeated once per 256 units (at least once).
TEST_F(Sol_Reseau, LeSolPlatPorteLHerbeEtSaJupe) {
  Objets_Fixes.Texture_Verdure = std::make_shared<Texture>(Image_ARGB(4, 4, 0xFF00A000));
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  App.Elevation_Active = FAUX;
  struct Cas {
    int16_t xmax, zmax;
    float u, v;
  };
  for (const Cas& c : {Cas{0, 0, 1, 1}, Cas{95, 96, 1, 1}, Cas{600, 900, 2, 4}}) {
    SCOPED_TRACE(c.xmax);
    Bornes(0, c.xmax, 0, c.zmax);
    Cree_Sol();
    const Geometrie& g = Sol_Geometrie();
    ASSERT_EQ(g.faces.size(), 5u);
    EXPECT_EQ(g.faces[0].couleur, Vert_Vif);
    for (size_t f = 1; f < 5; ++f) EXPECT_EQ(g.faces[f].couleur, Vert_Fonce);
    Boite b = Sol.Mesh_Sol->GetBox();
    EXPECT_FLOAT_EQ(b.min.z, 0);
    EXPECT_FLOAT_EQ(b.max.z, 0.5f);
    float u = 0, v = 0;
    for (const auto& f : g.faces) {
      EXPECT_EQ(f.texture, Objets_Fixes.Texture_Verdure);
      for (int32_t i : f.indices)
        u = std::max(u, g.sommets[size_t(i)].u), v = std::max(v, g.sommets[size_t(i)].v);
    }
    EXPECT_NEAR(u, c.u, 1e-5);
    EXPECT_NEAR(v, c.v, 1e-5);
  }
}

TEST_F(Sol_Reseau, UnSegmentMarqueLesCasesDesDeuxCotesDeChaqueTraversee) {
  Bornes(0, 1000, 0, 1000);
  Prepare_Grille();
  struct Cas {
    Vecteur p1, p2;
    std::set<Cellule> cases;
  };
  const Cas cas[] = {
      {{30, 0, 30}, {40, 0, 40}, {{1, 1}}},                  // inside one cell
      {{30, 0, 30}, {60, 0, 30}, {{1, 1}, {2, 1}}},          // across x = 50
      {{60, 0, 30}, {30, 0, 30}, {{1, 1}, {2, 1}}},          // the other way
      {{30, 0, 30}, {30, 0, 80}, {{1, 1}, {1, 2}, {1, 3}}},  // across z = 50 and 75
      {{30, 0, 30}, {60, 0, 70}, {{1, 1}, {1, 2}, {2, 2}}},  // across both lines
      {{-200, 0, 30}, {-100, 0, 30}, {}},                    // outside the grid
  };
  for (const Cas& c : cas) {
    Prepare_Grille();
    Marque_Segment(c.p1, c.p2);
    EXPECT_EQ(Marquees(), c.cases) << c.p1.x << "," << c.p1.z << " " << c.p2.x << "," << c.p2.z;
  }
}

TEST(Coupe_Ligne, LesBordsDeGrilleCoupesOuNon) {
  const Vecteur a{10, 0, 10}, b{60, 0, 35};      // z = 5 + x / 2
  EXPECT_TRUE(Coupe_Ligne_X(a, b, 25, 50, 50));  // z = 30 at x = 50
  EXPECT_FALSE(Coupe_Ligne_X(a, b, 0, 25, 50));
  EXPECT_TRUE(Coupe_Ligne_Z(a, b, 25, 75, 30));  // x = 50 at z = 30
  EXPECT_FALSE(Coupe_Ligne_Z(a, b, 50, 75, 30));
  // Upright and level segments: strictly between their ends, inside the edge.
  const Vecteur h1{10, 0, 30}, h2{60, 0, 30};
  EXPECT_TRUE(Coupe_Ligne_X(h1, h2, 25, 50, 50));
  EXPECT_FALSE(Coupe_Ligne_X(h1, h2, 25, 50, 75));
  EXPECT_FALSE(Coupe_Ligne_X(h1, h2, 30, 50, 50));  // on the edge's end
  const Vecteur v1{30, 0, 10}, v2{30, 0, 60};
  EXPECT_TRUE(Coupe_Ligne_Z(v1, v2, 25, 50, 50));
  EXPECT_FALSE(Coupe_Ligne_Z(v1, v2, 25, 50, 60));
  // A segment on the edge's own line counts when it covers it going towards +x.
  const Vecteur l1{20, 0, 50}, l2{80, 0, 50};
  EXPECT_TRUE(Coupe_Ligne_Z(l1, l2, 25, 50, 50));
  EXPECT_FALSE(Coupe_Ligne_Z(l2, l1, 25, 50, 50));
  EXPECT_FALSE(Coupe_Ligne_Z(l1, l2, 0, 25, 50));
}

TEST_F(Sol_Reseau, UneEmpriseEnChevaucheUneAutreParUnCoin) {
  Bornes(0, 0, 0, 0);
  Prepare_Grille();
  auto carre = [](float x0, float z0, float x1, float z1) {
    return Quadrilatere{Vecteur{x0, 0, z0}, Vecteur{x1, 0, z0}, Vecteur{x1, 0, z1}, Vecteur{x0, 0, z1}};
  };
  // The spare entry is never read: nothing overlaps an empty list.
  EXPECT_FALSE(Emprise_Chevauche(carre(-5, -5, 5, 5)));
  Ajoute_Emprise(carre(100, 100, 200, 120));
  ASSERT_EQ(Sol.Emprises.size(), 2u);
  struct Cas {
    Quadrilatere q;
    bool chevauche;
  };
  const Cas cas[] = {
      {carre(190, 110, 250, 150), true},     // a corner of each inside the other
      {carre(120, 105, 130, 115), true},     // wholly inside
      {carre(0, 0, 300, 300), true},         // wholly around
      {carre(140, 80, 160, 140), false},     // a cross: no corner inside either
      {carre(200, 120, 230, 150), true},     // corners meet: on the border counts
      {carre(150, 120.4f, 160, 130), true},  // rounded onto the border
      {carre(150, 121, 160, 130), false},   {carre(300, 300, 310, 310), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(Emprise_Chevauche(c.q), c.chevauche) << c.q[0].x << "," << c.q[0].z;
  // Turned footprints: the winding rule, not the box.
  Quadrilatere losange{Vecteur{0, 0, 400}, Vecteur{50, 0, 350}, Vecteur{100, 0, 400}, Vecteur{50, 0, 450}};
  Ajoute_Emprise(losange);
  EXPECT_FALSE(Emprise_Chevauche(carre(0, 350, 10, 360)));  // in the box, outside the diamond
  EXPECT_TRUE(Emprise_Chevauche(carre(45, 395, 55, 405)));
}

// Under every piece, decor and mast the ground stays at level 0, and so does its border;
// away from them it rises.
TEST_F(Sol_Reseau, LeReliefResteAuNiveauZeroSousCeQuiEstPose) {
  App.Elevation_Niveau = 9;
  int16_t a = Pose(S1000, 0, 0);
  int16_t b = Pose(C360, 0, 600, 30);
  Pose(MAT, 0, -800);
  Pose_Decor(MAISON, 1500, 300, 45);
  Pose_Decor(ARBRE, 1500, -600);
  Cree_Scene();
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  ASSERT_GT(Sol.NX, 60);
  const float x0 = Sol.X0, z0 = Sol.Z0;
  auto case_de = [&](Vecteur p) { return Cellule{Arrondi32(p.x - x0) / 25, Arrondi32(p.z - z0) / 25}; };
  const auto marquees = Marquees();
  // Along the track.
  for (int16_t p : {a, b}) {
    for (float d = 0; d <= 1; d += 0.05f) {
      PositionVoie pos;
      pos.Voie = p;
      pos.Itineraire = 1;
      pos.Distance = d * Modele_Voie(Reseau.Reseau_Voies[size_t(p)].Modele).Segments[0].Segment_Taille();
      Vecteur pt;
      float cap;
      Point_Sur_Voie(pos, pt, cap);
      EXPECT_TRUE(marquees.count(case_de(pt))) << p << " at " << d;
    }
  }
  // Over the decors and the mast.
  for (Vecteur p : {Vecteur{1500, 0, 300}, Vecteur{1530, 0, 330}, Vecteur{1500, 0, -600}})
    EXPECT_TRUE(marquees.count(case_de(p))) << p.x << "," << p.z;
  Vecteur mat = Scene.Frames_Voies[3][Frame_Voie_Mat]->Transform({0, 0, -0.35f}) * 100;
  EXPECT_TRUE(marquees.count(case_de(mat)));

  for (auto [i, j] : marquees)
    for (auto [da, db] : {Cellule{0, 0}, Cellule{1, 0}, Cellule{0, 1}, Cellule{1, 1}})
      EXPECT_EQ(Hauteur(i + da, j + db), 0) << i << "," << j;
  int16_t haut = 0;
  for (int b2 = 0; b2 <= Sol.NZ + 1; ++b2)
    for (int a2 = 0; a2 <= Sol.NX + 1; ++a2) {
      if (a2 == 0 || b2 == 0 || a2 == Sol.NX + 1 || b2 == Sol.NZ + 1) {
        EXPECT_EQ(Hauteur(a2, b2), 0);
      }
      haut = std::max(haut, Hauteur(a2, b2));
    }
  EXPECT_GT(haut, 3);
  EXPECT_LT(haut, Sol.Niveau_Sol);
  // Occupied cells are mid grey, lower corners at -0.1 below the track plane.
  const Geometrie& g = Sol_Geometrie();
  EXPECT_EQ(g.faces.size(), size_t(Sol.Faces_Sol));
}

TEST_F(Sol_Reseau, LeMemeReseauDonneLeMemeRelief) {
  Pose(S1000, 0, 0);
  Pose(C360, 400, 300, 60);
  Pose_Decor(MAISON, 900, 900);
  Cree_Scene();
  App.Elevation_Niveau = 7;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  const auto niveaux = Niveaux();
  const Geometrie g = Sol_Geometrie();
  Change_Mode_Scene(Mode_De_Saisie::Edition);
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  EXPECT_EQ(Niveaux(), niveaux);
  const Geometrie& h = Sol_Geometrie();
  ASSERT_EQ(h.faces.size(), g.faces.size());
  for (size_t f = 0; f < g.faces.size(); ++f) {
    EXPECT_EQ(h.faces[f].couleur, g.faces[f].couleur);
    EXPECT_EQ(h.faces[f].indices, g.faces[f].indices);
  }
  for (size_t s = 0; s < g.sommets.size(); ++s) EXPECT_EQ(h.sommets[s].p, g.sommets[s].p);

  // A flatter setting gives lower hills.
  auto plus_haut = [] { return *std::max_element(Sol.Hauteurs.begin(), Sol.Hauteurs.end()); };
  const int16_t raide = plus_haut();
  Change_Mode_Scene(Mode_De_Saisie::Edition);
  App.Elevation_Niveau = 1;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  EXPECT_LT(plus_haut(), raide);
}

// A mast whose square reaches into the footprint of a neighbouring track or of a decor
// is hidden during runs; a border shared counts as reaching in.
TEST_F(Sol_Reseau, UnMatDansLEmpriseDUnVoisinEstCache) {
  struct Cas {
    const char* quoi;
    int16_t voie, decor;
    float x, z;
    int16_t visible;
  };
  // The mast's square covers x 490..510, z -45..-25 (the straight runs along +x).
  const Cas cas[] = {
      {"seul", 0, 0, 0, 0, VRAI},
      {"voie parallele", S1000, 0, 0, -60, FAUX},
      {"voie plus loin", S1000, 0, 0, -80, VRAI},
      {"arbre dessus", 0, ARBRE, 500, -35, FAUX},
      {"arbre au bord", 0, ARBRE, 520, -35, FAUX},
      {"arbre a cote", 0, ARBRE, 521, -35, VRAI},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Libere_Scene();
    App.Mode_Saisie = Mode_De_Saisie::Edition;
    Reseau = Etat_Reseau{};
    Pose(MAT, 0, 0);
    if (c.voie) Pose(c.voie, c.x, c.z);
    if (c.decor) Pose_Decor(c.decor, c.x, c.z);
    Cree_Scene();
    Reseau.Reseau_Voies[1].Mat_Visible[0] = 1234;
    Change_Mode_Scene(Mode_De_Saisie::Visualisation);
    EXPECT_EQ(Reseau.Reseau_Voies[1].Mat_Visible[0], c.visible);
    // Without relief the flags stay as the last relief left them.
    Change_Mode_Scene(Mode_De_Saisie::Edition);
    App.Elevation_Active = FAUX;
    Reseau.Reseau_Voies[1].Mat_Visible[0] = 1234;
    Change_Mode_Scene(Mode_De_Saisie::Visualisation);
    EXPECT_EQ(Reseau.Reseau_Voies[1].Mat_Visible[0], 1234);
    App.Elevation_Active = VRAI;
  }
}

// Flat cells of one level and colour drawn as one face show the same ground: the same
// area of each colour at each height.
TEST_F(Sol_Reseau, LesCasesFusionneesCouvrentLeMemeSol) {
  Pose(S1000, 0, 0);
  Pose(C360, 1000, 0);
  Pose_Decor(MAISON, 500, 700);
  Cree_Scene();
  auto surfaces = [] {
    std::map<std::pair<uint32_t, float>, double> s;
    const Geometrie& g = Sol_Geometrie();
    for (const auto& f : g.faces) {
      const Vecteur a = g.sommets[size_t(f.indices[0])].p, c = g.sommets[size_t(f.indices[2])].p;
      s[{f.couleur, a.z}] += std::fabs(double(c.x - a.x) * double(c.y - a.y));
    }
    return s;
  };
  Sol.Fusion_Cases = false;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  const auto chaque_case = surfaces();
  const int32_t faces = Sol.Faces_Sol;
  EXPECT_EQ(faces, (Sol.NX + 1) * (Sol.NZ + 1) + 4);
  Change_Mode_Scene(Mode_De_Saisie::Edition);
  Sol.Fusion_Cases = true;
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  const auto fusion = surfaces();
  EXPECT_LT(Sol.Faces_Sol, faces);
  ASSERT_EQ(fusion.size(), chaque_case.size());
  for (const auto& [cle, aire] : chaque_case) EXPECT_NEAR(fusion.at(cle), aire, 1e-6 + aire * 1e-5);
}

// The relief's faces are listed by squares of 16 cells a side (the skirt's four
// last), so that a renderer's runs of them are compact.
TEST_F(Sol_Reseau, LesFacesDuReliefVontParCarresDeSeizeCases) {
  Pose(S1000, 0, 0);
  Pose(C360, 1000, 0);
  Pose_Decor(MAISON, 500, 700);
  Cree_Scene();
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  const Geometrie& g = Sol_Geometrie();
  ASSERT_GT(Sol.NX, 32);
  std::pair<int, int> avant{0, 0};
  for (size_t n = 0; n + 4 < g.faces.size(); ++n) {
    const auto [i, j] = Coin_Face(g, g.faces[n]);
    const std::pair carre{i / 16, j / 16};
    EXPECT_LE(avant, carre) << n;
    avant = carre;
  }
}

// The relief's part of a square (sx, sz): its faces [debut, fin).
std::pair<size_t, size_t> Partie_Carre(const Geometrie& g, int sx, int sz) {
  const int nz = (Sol.NZ + 1 + 15) / 16;
  const size_t p = size_t(sx * nz + sz);
  return {size_t(g.parties.at(p)), size_t(g.parties.at(p + 1))};
}

// The height (the vertices' z) at point t of the line where x (axe 0) or the grid's
// z (axe 1) is c, from an edge on that line of the faces [debut, fin); NAN when none
// holds t.
float Hauteur_Sur_Ligne(const Geometrie& g, std::pair<size_t, size_t> faces, int axe, float c, float t) {
  auto le_long = [&](const Vecteur& v) { return axe == 0 ? v.y : v.x; };
  auto sur = [&](const Vecteur& v) { return std::fabs((axe == 0 ? v.x : v.y) - c) < 1e-4f; };
  for (size_t n = faces.first; n < faces.second; ++n) {
    const auto& ix = g.faces[n].indices;
    for (size_t k = 0; k < ix.size(); ++k) {
      const Vecteur p = g.sommets[size_t(ix[k])].p, q = g.sommets[size_t(ix[(k + 1) % ix.size()])].p;
      if (!sur(p) || !sur(q)) continue;
      const float a = le_long(p), b = le_long(q);
      if (t < std::min(a, b) - 1e-5f || t > std::max(a, b) + 1e-5f || a == b) continue;
      return p.z + (q.z - p.z) * (t - a) / (b - a);
    }
  }
  return NAN;
}

// Seen from afar each square of 16 cells of the relief goes through its own stand-in,
// one part of the ground's stand-in as the square is one part of the ground: blocks of
// two cells a side of their cells' mean shade, between nodes of the relief. Along its
// border a block passes by every node, so that the heights along a border between
// two squares are the same on both sides in either form, merged faces or not: no
// crack opens between a square drawn in full and its neighbour through its stand-in.
// The ground's extent and skirt are the same; a square's stand-in serves while a cell
// covers fewer than six pixels. The flat forms have none.
TEST_F(Sol_Reseau, ChaqueCarreDuReliefAUnRemplacantSansFente) {
  Pose(S1000, 0, 0);
  Pose(C360, 1000, 0);
  Pose_Decor(MAISON, 500, 700);
  Cree_Scene();
  EXPECT_FALSE(Sol.Mesh_Sol->GetSimple());
  std::set<std::array<float, 3>> noeuds;
  for (bool fusion : {false, true}) {
    SCOPED_TRACE(fusion);
    Sol.Fusion_Cases = fusion;
    Change_Mode_Scene(Mode_De_Saisie::Edition);
    Change_Mode_Scene(Mode_De_Saisie::Visualisation);
    const auto& simple = Sol.Mesh_Sol->GetSimple();
    ASSERT_TRUE(simple);
    const Geometrie& g = Sol_Geometrie();
    const Geometrie& gs = simple->Geometry();
    const int carres_x = (Sol.NX + 1 + 15) / 16, carres_z = (Sol.NZ + 1 + 15) / 16;
    ASSERT_GT(carres_x, 2);
    ASSERT_GT(carres_z, 1);
    // The squares, then the skirt.
    ASSERT_EQ(g.parties.size(), size_t(carres_x * carres_z + 1));
    ASSERT_EQ(gs.parties.size(), g.parties.size());
    EXPECT_EQ(size_t(g.parties.back()), g.faces.size() - 4);
    EXPECT_EQ(size_t(gs.parties.back()), gs.faces.size() - 4);
    // Every node of the relief, from the faces of each cell (the same relief each time).
    if (!fusion)
      for (const auto& v : g.sommets) noeuds.insert({v.p.x, v.p.y, v.p.z});
    std::map<std::pair<int, int>, uint32_t> teintes;
    size_t triangles = 0, triangles_simples = 0;
    for (int sx = 0; sx < carres_x; ++sx)
      for (int sz = 0; sz < carres_z; ++sz)
        for (const Geometrie* geo : {&g, &gs}) {
          const auto [debut, fin] = Partie_Carre(*geo, sx, sz);
          ASSERT_LT(debut, fin);
          for (size_t n = debut; n < fin; ++n) {
            const auto& f = geo->faces[n];
            (geo == &g ? triangles : triangles_simples) += f.indices.size() - 2;
            const auto [i, j] = Coin_Face(*geo, f);
            EXPECT_EQ(std::pair(i / 16, j / 16), std::pair(sx, sz)) << n;
            for (int32_t k : f.indices) {
              const Vecteur p = geo->sommets[size_t(k)].p;
              EXPECT_TRUE(noeuds.count({p.x, p.y, p.z})) << i << "," << j;
            }
            if (geo == &g && !fusion) teintes[{i, j}] = f.couleur;
          }
        }
    EXPECT_LT(triangles_simples * 2, triangles);
    // Without merged faces every square goes through blocks: each face's shade is its
    // block's mean shade.
    if (!fusion) {
      for (size_t n = 0; n + 4 < gs.faces.size(); ++n) {
        const auto [i, j] = Coin_Face(gs, gs.faces[n]);
        const int a = i - i % 2, b = j - j % 2;
        const int a2 = std::min({a + 2, (i / 16 + 1) * 16, Sol.NX + 1});
        const int b2 = std::min({b + 2, (j / 16 + 1) * 16, Sol.NZ + 1});
        uint32_t somme[3] = {}, nb = 0;
        for (int x = a; x < a2; ++x)
          for (int z = b; z < b2; ++z, ++nb)
            for (int q = 0; q < 3; ++q) somme[q] += (teintes.at({x, z}) >> (8 * q)) & 255;
        for (int q = 0; q < 3; ++q)
          EXPECT_EQ((gs.faces[n].couleur >> (8 * q)) & 255, (somme[q] + nb / 2) / nb) << i << "," << j;
      }
    }
    // Along every border between two squares, in the middle of each cell's side.
    const float cote = float(Sol.Taille_Case) / 100;
    int comparees = 0, pentes = 0;
    for (int axe = 0; axe < 2; ++axe) {
      const int carres = axe == 0 ? carres_x : carres_z, cases = axe == 0 ? Sol.NZ + 1 : Sol.NX + 1;
      const float origine = (axe == 0 ? Sol.X0 : Sol.Z0) / 100,
                  origine_t = (axe == 0 ? Sol.Z0 : Sol.X0) / 100;
      for (int k = 1; k < carres; ++k)
        for (int m = 0; m < cases; ++m) {
          const float c = origine + cote * float(16 * k), t = origine_t + cote * (float(m) + 0.5f);
          const int avant[2] = {axe == 0 ? k - 1 : m / 16, axe == 0 ? m / 16 : k - 1};
          const int apres[2] = {axe == 0 ? k : m / 16, axe == 0 ? m / 16 : k};
          const float h = Hauteur_Sur_Ligne(g, Partie_Carre(g, avant[0], avant[1]), axe, c, t);
          ASSERT_FALSE(std::isnan(h)) << axe << " " << k << " " << m;
          for (const Geometrie* geo : {&g, &gs})
            for (const int* carre : {avant, apres})
              EXPECT_NEAR(Hauteur_Sur_Ligne(*geo, Partie_Carre(*geo, carre[0], carre[1]), axe, c, t), h,
                          1e-5f)
                  << axe << " " << k << " " << m;
          const float h0 = Hauteur_Sur_Ligne(g, Partie_Carre(g, avant[0], avant[1]), axe, c, t - cote / 2);
          const float h1 = Hauteur_Sur_Ligne(g, Partie_Carre(g, avant[0], avant[1]), axe, c, t + cote / 2);
          if (h0 != h1) ++pentes;
          ++comparees;
        }
    }
    EXPECT_GT(comparees, 50);
    EXPECT_GT(pentes, 5);  // borders that climb, where a straight block side would open a crack
    const Boite b = Sol.Mesh_Sol->GetBox(), bs = simple->GetBox();
    EXPECT_EQ(bs.min.x, b.min.x);
    EXPECT_EQ(bs.max.x, b.max.x);
    EXPECT_EQ(bs.min.y, b.min.y);
    EXPECT_EQ(bs.max.y, b.max.y);
    EXPECT_EQ(bs.max.z, b.max.z);  // the skirt's foot
    EXPECT_NEAR(Sol.Mesh_Sol->GetEchelleSimple() * 16 * std::sqrt(2.0f) * cote / Pixels_Detail * 6, cote,
                1e-5);
    // The whole ground from afar: the blocks merged across the squares, in no part.
    const auto& entier = simple->GetSimple();
    ASSERT_TRUE(entier);
    const Geometrie& ge = entier->Geometry();
    EXPECT_TRUE(ge.parties.empty());
    EXPECT_LE(ge.faces.size(), gs.faces.size());
    for (const auto& v : ge.sommets) EXPECT_TRUE(noeuds.count({v.p.x, v.p.y, v.p.z}));
    const Boite be = entier->GetBox();
    EXPECT_EQ(be.min.x, b.min.x);
    EXPECT_EQ(be.max.y, b.max.y);
    EXPECT_EQ(be.max.z, b.max.z);
    EXPECT_NEAR(simple->GetEchelleSimple() * Diagonale(b) / Pixels_Detail * 6, cote, 1e-5);
  }
  App.Elevation_Active = FAUX;
  Change_Mode_Scene(Mode_De_Saisie::Edition);
  Change_Mode_Scene(Mode_De_Saisie::Visualisation);
  EXPECT_FALSE(Sol.Mesh_Sol->GetSimple());
  EXPECT_TRUE(Sol_Geometrie().parties.empty());
  App.Elevation_Active = VRAI;
  Sol.Fusion_Cases = true;
}

// A layout too large for one cell per 25 units gets wider cells and stays within the face
// limit, its coordinates beyond 16 bits included.
TEST_F(Sol_Reseau, UnTresGrandReseauAUneGrillePlusLarge) {
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  Bornes(-30000, 30000, -20000, 25000);
  Sol.Fusion_Cases = false;
  Cree_Sol();
  EXPECT_GT(Sol.Taille_Case, 25);
  EXPECT_EQ(Sol.Taille_Case % 25, 0);
  EXPECT_EQ(Construit_MB.Faces_Refusees, 0);
  EXPECT_EQ(Sol.Faces_Sol, (Sol.NX + 1) * (Sol.NZ + 1) + 4);
  EXPECT_LE(Sol.Faces_Sol, 32768);
  Boite b = Sol.Mesh_Sol->GetBox();
  EXPECT_FLOAT_EQ(b.min.x, -300.8f);
  EXPECT_GE(b.max.x, 300.8f);
  EXPECT_GE(b.max.y, 250.8f);
  EXPECT_LT(*std::max_element(Sol.Hauteurs.begin(), Sol.Hauteurs.end()), 99);
}

}  // namespace
