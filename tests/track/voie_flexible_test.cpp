#include "track/Voie_Flexible.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Catalogue_Test.h"

namespace {

using R = Refus_Flexible;

ModeleVoie du_catalogue(const Type_Test& t) {
  Lecteur_Texte l;
  l.Depuis_Texte(Texte_Rail({t}));
  std::vector<ModeleVoie> v;
  EXPECT_TRUE(Lit_Rail(l, v)) << l.Message_Erreur();
  return v.size() > 1 ? v[1] : ModeleVoie{};
}

}  // namespace

TEST(Voie_Flexible, Limites) {
  struct {
    Forme_Flexible f;
    R refus;
  } cas[] = {
      {Forme_Flexible::Droite(10), R::Aucun},
      {Forme_Flexible::Droite(9.9f), R::Trop_Courte},
      {Forme_Flexible::Droite(2000), R::Aucun},
      {Forme_Flexible::Droite(2000.5f), R::Trop_Longue},
      {Forme_Flexible::Droite(NAN), R::Invalide},
      {Forme_Flexible::Courbe(360, 30, false), R::Aucun},
      {Forme_Flexible::Courbe(359.999f, 30, true), R::Aucun},  // off by rounding only
      {Forme_Flexible::Courbe(359, 30, true), R::Rayon_Trop_Petit},
      {Forme_Flexible::Courbe(400000, 0.2f, false), R::Rayon_Trop_Grand},
      {Forme_Flexible::Courbe(500, 0, false), R::Angle_Hors_Limites},
      {Forme_Flexible::Courbe(360, 360, false), R::Angle_Hors_Limites},
      {Forme_Flexible::Courbe(360, 1, false), R::Trop_Courte},      // 6.3 mm
      {Forme_Flexible::Courbe(360, 318, true), R::Aucun},           // 1998 mm
      {Forme_Flexible::Courbe(1000, 120, true), R::Trop_Longue},    // 2094 mm
      {Forme_Flexible::Courbe(100, 1, true), R::Rayon_Trop_Petit},  // the radius is said first
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.f.Longueur << " " << c.f.Rayon << " " << c.f.Angle);
    EXPECT_EQ(Controle_Forme(c.f, 360), c.refus);
  }
}

// The built type against the catalogue's reading of the same straight or curve, and
// its masts as the catalogue's long pieces have them.
TEST(Voie_Flexible, TypeCommeCeuxDuCatalogue) {
  struct {
    Forme_Flexible f;
    Type_Test catalogue;
    int mats;
    int16_t rotation_mats;
  } cas[] = {
      {Forme_Flexible::Droite(500), Droite_Test("D", 500), 1, 0},
      {Forme_Flexible::Droite(100), Droite_Test("D", 100), 0, 0},
      {Forme_Flexible::Droite(2000), Droite_Test("D", 2000), 4, 0},
      {Forme_Flexible::Courbe(400, 30, false), Courbe_Test("C", 400, 30), 1, 180},  // 209 mm
      {Forme_Flexible::Courbe(600, 100, true), Courbe_Test("C", -600, 100), 3, 0},
      {Forme_Flexible::Courbe(700, 60, false), Courbe_Test("C", 700, 60), 2, 180},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.f.Longueur << " " << c.f.Rayon << " " << c.f.Angle);
    const ModeleVoie m = Modele_Flexible(c.f, "FLEX-7", "Flex 7");
    const ModeleVoie t = du_catalogue(c.catalogue);
    EXPECT_EQ(m.Reference, "FLEX-7");
    EXPECT_EQ(m.Libelle, "Flex 7");
    for (int r = 0; r < 4; ++r) {
      const ClassSegment &a = m.Segments[size_t(r)], &b = t.Segments[size_t(r)];
      EXPECT_EQ(a.Segment_Droit(), b.Segment_Droit());
      EXPECT_FLOAT_EQ(a.Segment_Taille(), b.Segment_Taille());
      EXPECT_EQ(a.Rotation(), b.Rotation());
      EXPECT_EQ(Bout_Depart(m, r), Bout_Depart(t, r));
      EXPECT_EQ(Bout_Arrivee(m, r), Bout_Arrivee(t, r));
    }
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(e);
      EXPECT_EQ(Bout_Existe(m, e), Bout_Existe(t, e));
      EXPECT_EQ(Position_Bout_Type(m, e), Position_Bout_Type(t, e));
      EXPECT_EQ(m.Bout_Cap[size_t(e)], t.Bout_Cap[size_t(e)]);
      EXPECT_EQ(m.Bout_Direction[size_t(e)], t.Bout_Direction[size_t(e)]);
      EXPECT_EQ(m.Heurtoir[size_t(e)], 0);
      EXPECT_EQ(m.Bout_Interne[size_t(e)], 0);
      for (int f = 0; f < 4; ++f) EXPECT_EQ(m.Itineraire[e][f], t.Itineraire[e][f]);
    }
    EXPECT_EQ(m.Nb_Positions, 0);
    // The far end where the shape puts it, in double precision.
    const Bout_Flexible fin = Fin_Forme(c.f, {}, 0);
    EXPECT_NEAR(Position_Bout_Type(m, 1).x, fin.X, 1e-3);
    EXPECT_NEAR(Position_Bout_Type(m, 1).z, fin.Z, 1e-3);
    EXPECT_NEAR(m.Bout_Cap[1], fin.Cap, 1e-4);
    // Masts evenly spaced along the route.
    const float longueur = m.Segments[0].Segment_Taille();
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      const bool mat = k < c.mats;
      EXPECT_EQ(m.Mat_Itineraire[size_t(k)], mat ? 1 : 0);
      EXPECT_NEAR(m.Mat_Distance[size_t(k)], mat ? longueur * (k + 0.5f) / c.mats : 0, 1e-3);
      EXPECT_EQ(m.Mat_Rotation[size_t(k)], mat ? c.rotation_mats : 0);
    }
  }
}

TEST(Voie_Flexible, RayonMinDuCatalogue) {
  auto types = [](std::vector<Type_Test> t) {
    Lecteur_Texte l;
    l.Depuis_Texte(Texte_Rail(t));
    std::vector<ModeleVoie> v;
    EXPECT_TRUE(Lit_Rail(l, v)) << l.Message_Erreur();
    return v;
  };
  Type_Test heurtoir_courbe = Courbe_Test("HC", 200, 10);
  heurtoir_courbe.heurtoir[1] = 1;
  struct {
    const char* nom;
    std::vector<ModeleVoie> catalogue;
    float rayon;
  } cas[] = {
      // A switch's or a buffer stop's tighter curve is no plain curve.
      {"courbes",
       types({Droite_Test("D", 100), Courbe_Test("C1", 437.5f, 30), Courbe_Test("C2", -360, 15),
              Aiguille_Test("A", 200, 300, 20), heurtoir_courbe}),
       360},
      {"aiguilles seules", types({Droite_Test("D", 100), Aiguille_Test("A", 200, 500, 20)}), 500},
      {"droites seules", types({Droite_Test("D", 100)}), Flexible_Rayon_Min_Sans_Courbe},
      {"vide", types({}), Flexible_Rayon_Min_Sans_Courbe},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Rayon_Min_Catalogue(c.catalogue), c.rayon);
  }
}

// From a free end at (100, 50) heading 30: the mouse at the far end of a shape gives
// that shape back, or the straight within its limits.
TEST(Voie_Flexible, PoseDepuisUnBout) {
  const Vecteur bout{100, 0, 50};
  const float cap = 30;
  auto point_de = [&](const Forme_Flexible& f) {
    const Bout_Flexible b = Fin_Forme(f, bout, cap);
    return Vecteur{float(b.X), 0, float(b.Z)};
  };
  // Across the end's line by a little, to the right on the plan.
  auto a_cote = [&](float le_long, float travers) {
    const float h = cap * 3.14159265f / 180;
    return Vecteur{bout.x + le_long * std::cos(h) - travers * std::sin(h), 0,
                   bout.z - le_long * std::sin(h) - travers * std::cos(h)};
  };
  struct {
    const char* nom;
    Vecteur souris;
    Forme_Flexible attendue;
    R refus;
  } cas[] = {
      {"droite", point_de(Forme_Flexible::Droite(700)), Forme_Flexible::Droite(700), R::Aucun},
      {"droite presque", a_cote(700, 1.5f), Forme_Flexible::Droite(700), R::Aucun},
      {"droite trop loin", a_cote(2600, 0), Forme_Flexible::Droite(2000), R::Aucun},
      {"droite derriere", a_cote(-300, 1), Forme_Flexible::Droite(10), R::Aucun},
      {"gauche", point_de(Forme_Flexible::Courbe(500, 40, true)), Forme_Flexible::Courbe(500, 40, true),
       R::Aucun},
      {"droite 120", point_de(Forme_Flexible::Courbe(800, 120, false)),
       Forme_Flexible::Courbe(800, 120, false), R::Aucun},
      {"trop serree", point_de(Forme_Flexible::Courbe(200, 60, false)),
       Forme_Flexible::Courbe(200, 60, false), R::Rayon_Trop_Petit},
      {"trop longue", point_de(Forme_Flexible::Courbe(1500, 90, true)),
       Forme_Flexible::Courbe(1500, 90, true), R::Trop_Longue},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const Pose_Flexible p = Forme_Depuis_Bout(bout, cap, c.souris, 360);
    EXPECT_EQ(p.Refus, c.refus);
    EXPECT_NEAR(p.Forme.Longueur, c.attendue.Longueur, 2e-3);
    EXPECT_NEAR(p.Forme.Rayon, c.attendue.Rayon, 0.02);
    EXPECT_NEAR(p.Forme.Angle, c.attendue.Angle, 1e-3);
    if (!p.Forme.Est_Droite()) {
      const Vecteur fin = point_de(p.Forme);  // the arc passes through the mouse
      EXPECT_NEAR(fin.x, c.souris.x, 0.01);
      EXPECT_NEAR(fin.z, c.souris.z, 0.01);
    }
  }
}

// Every link Join gives, over ends scattered at random (a fixed sequence), in line or
// nearly, facing or side by side: its pieces keep the limits and its far end lies on
// the second end, computed in double precision from the pieces as kept.
TEST(Voie_Flexible, TouteJonctionArriveSurLeBout) {
  uint32_t graine = 12345;
  auto hasard = [&](float bas, float haut) {
    graine = graine * 1664525u + 1013904223u;
    return bas + (haut - bas) * float(graine >> 8) / float(1u << 24);
  };
  int reliees = 0;
  for (int i = 0; i < 400; ++i) {
    const Vecteur a{hasard(-3000, 3000), 0, hasard(-3000, 3000)};
    const float cap_a = hasard(-180, 180);
    Vecteur b{hasard(-3000, 3000), 0, hasard(-3000, 3000)};
    float cap_b = hasard(-180, 180);
    const float h = cap_a * 3.14159265f / 180;
    if (i % 4 == 1) {  // nearly in line
      b = {a.x + 1000 * std::cos(h) + hasard(-1, 1), 0, a.z - 1000 * std::sin(h) + hasard(-1, 1)};
      cap_b = cap_a + 180 + hasard(-0.02f, 0.02f);
    } else if (i % 4 == 2) {  // turned the same way, for a half turn or an S
      cap_b = cap_a + 180 + hasard(-2, 2);
    }
    SCOPED_TRACE(::testing::Message() << i << ": " << a.x << " " << a.z << " " << cap_a << " to " << b.x
                                      << " " << b.z << " " << cap_b);
    const Raccord_Flexible r = Raccorde_Bouts(a, cap_a, b, cap_b, 360);
    if (r.Refus != R::Aucun) {
      EXPECT_TRUE(r.Formes.empty());
      continue;
    }
    ++reliees;
    Vecteur p = a;
    float cap = cap_a, rayon = 0;
    for (const Forme_Flexible& f : r.Formes) {
      EXPECT_EQ(Controle_Forme(f, 360), R::Aucun);
      if (!f.Est_Droite()) rayon = rayon == 0 ? std::fabs(f.Rayon) : std::min(rayon, std::fabs(f.Rayon));
      const Bout_Flexible fin = Fin_Forme(f, p, cap);
      p = {float(fin.X), 0, float(fin.Z)};
      cap = float(fin.Cap);
    }
    EXPECT_FLOAT_EQ(r.Rayon, rayon);
    EXPECT_LE(std::hypot(p.x - b.x, p.z - b.z), 0.05);
    EXPECT_LE(std::fabs(std::remainder(double(cap) - cap_b - 180, 360.0)), 0.01);
  }
  EXPECT_GT(reliees, 200);  // the scatter is no test when most ends are refused
}
