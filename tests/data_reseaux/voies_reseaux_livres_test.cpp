// The shipped track catalogue read as the program reads it, its geometry checked
// through the program's own placement, and the sample layouts: each loads against
// the shipped catalogues, holds a train that can run, and is closed, also as
// vorbel-cli place reports it, and its train runs round it (vorbel-cli run).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/Regles.h"
#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "engine/Fichier_Wall.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Etat_Neuf.h"
#include "track/Catalogue_Voies.h"

namespace {

const std::filesystem::path Vorbel = std::filesystem::path(VORBEL_RUN_DIR) / "Vorbel";

class Catalogue_Livre : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override {
    Lecteur_Texte l;
    ASSERT_TRUE(l.Ouvre(Vorbel / "Voie H0.rail"));
    std::vector<ModeleVoie> types;
    ASSERT_TRUE(Lit_Rail(l, types)) << l.Message_Erreur();
    EXPECT_TRUE(l.Fin());
    Rails.Catalogue_Voies = std::move(types);
    Rails.Tunnels_Voies.assign(Rails.Catalogue_Voies.size(), nullptr);
  }

  static int16_t Type(const std::string& ref) {
    for (size_t t = 1; t < Rails.Catalogue_Voies.size(); ++t)
      if (Rails.Catalogue_Voies[t].Reference == ref) return static_cast<int16_t>(t);
    ADD_FAILURE() << "no piece " << ref;
    return 0;
  }
  // Adds a piece; when p is given, its end e is linked to end f of piece p.
  static int16_t Pose(const std::string& ref, int16_t p = 0, int16_t f = 0, int16_t e = 0) {
    ElementVoie v;
    v.Modele = Type(ref);
    v.Aiguillage_Choisi = v.Aiguillage = 1;
    Reseau.Reseau_Voies.push_back(v);
    auto n = static_cast<int16_t>(Reseau.Reseau_Voies.size() - 1);
    if (p) Relie_Bouts(p, f, n, e);
    if (n == 1) Reseau.Voie_Origine = 1;
    return n;
  }
  static float Cap(int16_t p, int e) {
    return Modele_Voie(Reseau.Reseau_Voies[static_cast<size_t>(p)].Modele).Bout_Cap[static_cast<size_t>(e)] +
           Reseau.Reseau_Voies[static_cast<size_t>(p)].Rotation;
  }
};

TEST_F(Catalogue_Livre, douze_courbes_de_30_degres_ferment_le_cercle_sur_chaque_rayon) {
  for (const char* ref : {"C360-30", "C437-30", "C515-30", "C579-30", "C644-30"}) {
    SCOPED_TRACE(ref);
    Reseau = {};
    int16_t p = Pose(ref);
    for (int i = 1; i < 12; ++i) p = Pose(ref, p, 1, 0);
    std::vector<Jonction> j = Calcule_Reseau();
    EXPECT_TRUE(Est_Vrai(Reseau.Reseau_Ferme));
    ASSERT_EQ(j.size(), 1u);
    EXPECT_LT(j[0].d, 0.01f);
  }
}

TEST_F(Catalogue_Livre, aiguillage_et_courbe_de_5_72_finissent_comme_une_courbe_de_30) {
  // Right-hand switch then the completing curve, against a 30 degree curve laid from
  // the same place; and the one-piece switch with its inner end, left-handed.
  int16_t a = Pose("AD");
  int16_t c = Pose("C437-5.72", a, 2, 0);
  int16_t r = Pose("C437-30");
  int16_t g = Pose("AGC");
  int16_t l = Pose("C437-30");
  Calcule_Reseau();  // unlinked pieces keep their own place: all at the origin, heading 0
  Vecteur fin = Position_Bout(c, 1), ref = Position_Bout(r, 1);
  EXPECT_NEAR(fin.x, ref.x, 0.01);
  EXPECT_NEAR(fin.z, ref.z, 0.01);
  EXPECT_NEAR(std::remainder(Cap(c, 1) - Cap(r, 1), 360.f), 0, 0.01);
  // The left-hand piece mirrors a right-turning curve: same x, opposite z.
  Vecteur g3 = Position_Bout(g, 3), c1 = Position_Bout(l, 1);
  EXPECT_NEAR(g3.x, c1.x, 0.01);
  EXPECT_NEAR(g3.z, -c1.z, 0.01);
  EXPECT_TRUE(Est_Vrai(Modele_Voie(Reseau.Reseau_Voies[static_cast<size_t>(g)].Modele).Bout_Interne[2]));
}

TEST_F(Catalogue_Livre, deux_aiguillages_dos_a_dos_relient_deux_voies_a_77_5) {
  // Switch A on the first track, its straight route then a 171.7 straight; switch B
  // entered by its diverging end: its common end lies on a parallel track.
  int16_t a = Pose("AD");
  int16_t d = Pose("D172", a, 1, 0);
  int16_t b = Pose("AD", a, 2, 2);
  Calcule_Reseau();
  Vecteur voie1 = Position_Bout(d, 1), voie2 = Position_Bout(b, 0);
  EXPECT_NEAR(voie1.x, voie2.x, 1.0);
  EXPECT_NEAR(voie1.z - voie2.z, 77.5, 1.0);
  EXPECT_NEAR(std::remainder(Cap(d, 1) - Cap(b, 0), 360.f), 0, 0.01);
  // And the straight end of B lies beside the start of A, on the parallel track.
  Vecteur b1 = Position_Bout(b, 1);
  EXPECT_NEAR(b1.z, voie2.z, 0.01);
}

TEST_F(Catalogue_Livre, le_catalogue_a_ses_pieces_de_chaque_sorte) {
  int heurtoirs = 0, internes = 0, fixes = 0, aiguillages = 0, mats = 0;
  for (size_t t = 1; t < Rails.Catalogue_Voies.size(); ++t) {
    const ModeleVoie& m = Rails.Catalogue_Voies[t];
    for (int e = 1; e < 4; ++e) {
      heurtoirs += Est_Vrai(m.Heurtoir[static_cast<size_t>(e)]);
      internes += Est_Vrai(m.Bout_Interne[static_cast<size_t>(e)]);
      fixes += Est_Vrai(m.Bout_Fixe[static_cast<size_t>(e)]);
    }
    aiguillages += m.Nb_Positions >= 2;
    mats += m.Mat_Itineraire[0] != 0;
  }
  EXPECT_GE(Rails.Catalogue_Voies.size() - 1, 30u);
  EXPECT_GE(heurtoirs, 1);
  EXPECT_GE(internes, 1);
  EXPECT_GE(fixes, 1);
  EXPECT_GE(aiguillages, 6);
  EXPECT_GE(mats, 8);
}

// Runs vorbel-cli and returns what it printed.
std::string Sortie_Cli(const std::string& arguments) {
  std::string commande = std::string("\"") + VORBEL_CLI + "\" " + arguments;
  std::string sortie;
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return sortie;
  char tampon[4096];
  size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
  pclose(f);
  return sortie;
}

TEST_F(Catalogue_Livre, chaque_reseau_exemple_se_charge_porte_un_train_et_est_ferme) {
  Lecteur_Texte w, d;
  ASSERT_TRUE(w.Ouvre(Vorbel / "Base.wag"));
  ASSERT_TRUE(Lit_Wagons(w, Catalogues.Catalogue_Wagons));
  ASSERT_TRUE(d.Ouvre(Vorbel / "Base.deco"));
  ASSERT_TRUE(Lit_Decors(d, Catalogues.Catalogue_Decors));
  std::vector<std::filesystem::path> reseaux;
  for (const auto& e : std::filesystem::directory_iterator(Vorbel / "Reseaux"))
    if (e.path().extension() == ".res") reseaux.push_back(e.path());
  EXPECT_GE(reseaux.size(), 4u);
  for (const auto& chemin : reseaux) {
    SCOPED_TRACE(chemin.filename().string());
    Lecteur_Texte l;
    ASSERT_TRUE(l.Ouvre(chemin));
    Etat_Reseau r;
    ASSERT_TRUE(Lit_Reseau(l, r)) << l.Message_Erreur();
    Reseau = std::move(r);
    ASSERT_GE(Reseau.Composition_Train.size(), 2u);
    bool moteur = false;
    for (size_t i = 1; i < Reseau.Composition_Train.size(); ++i) {
      ASSERT_NE(Reseau.Composition_Train[i].Modele, 0);
      moteur = moteur || Est_Vrai(Modele_Wagon(Reseau.Composition_Train[i].Modele).Moteur);
    }
    EXPECT_TRUE(moteur);
    for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i) ASSERT_NE(Reseau.Reseau_Voies[i].Modele, 0);
    for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i) ASSERT_NE(Reseau.Reseau_Decors[i].Modele, 0);
    Calcule_Reseau();
    EXPECT_TRUE(Est_Vrai(Reseau.Reseau_Ferme));

    // No scenery stands in the way of the trains: every point of every route keeps
    // 17 mm away from each decor's ground box (vehicles are 32 to 33 wide).
    for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i) {
      const ElementDecor& dc = Reseau.Reseau_Decors[i];
      Fichier_Wall f;
      ASSERT_EQ(Lit_Fichier_Wall(
                    (Vorbel.parent_path() / Chemin_Natif(Modele_Decor(dc.Modele).Fichier_Objet)).string(), f),
                "");
      float xmin = 1e9f, xmax = -1e9f, zmin = 1e9f, zmax = -1e9f;
      for (const auto& fa : f.Faces)
        for (const auto& v : fa.Sommets)
          xmin = std::min(xmin, v.x), xmax = std::max(xmax, v.x), zmin = std::min(zmin, v.z),
          zmax = std::max(zmax, v.z);
      for (size_t n = 1; n < Reseau.Reseau_Voies.size(); ++n) {
        const ElementVoie& v = Reseau.Reseau_Voies[n];
        const ModeleVoie& t = Modele_Voie(v.Modele);
        for (int r = 0; r < 4; ++r) {
          if (Bout_Depart(t, r) < 0) continue;
          const ClassSegment& seg = t.Segments[static_cast<size_t>(r)];
          for (float d = 0; d <= seg.Segment_Taille(); d += 5) {
            Vecteur p =
                Tourne_Vertical(Point_Route(t, r, d), v.Rotation * 3.1415927f / 180) + Vecteur{v.X, 0, v.Z};
            // The point in the decor's own axes.
            Vecteur l = Tourne_Vertical(p - Vecteur{dc.X, 0, dc.Z}, -dc.Rotation * 3.1415927f / 180);
            bool dessus = l.x > xmin - 17 && l.x < xmax + 17 && l.z > zmin - 17 && l.z < zmax + 17;
            ASSERT_FALSE(dessus) << Modele_Decor(dc.Modele).Code << " " << i << " stands on piece " << n
                                 << " at (" << p.x << ", " << p.z << "), (" << l.x << ", " << l.z
                                 << ") in its box " << xmin << ".." << xmax << ", " << zmin << ".." << zmax;
          }
        }
      }
    }

    auto j = nlohmann::json::parse(
        Sortie_Cli("place \"" + (Vorbel / "Voie H0.rail").string() + "\" \"" + chemin.string() + "\""),
        nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["closed"], true);

    // Its train runs several metres both ways without ever standing at an open end.
    for (const char* sens : {"", " --reverse"}) {
      auto run = nlohmann::json::parse(
          Sortie_Cli("run \"" + (Vorbel / "Voie H0.rail").string() + "\" \"" + chemin.string() +
                     "\" --wagons \"" + (Vorbel / "Base.wag").string() + "\" --distance 12000" + sens),
          nullptr, false);
      ASSERT_FALSE(run.is_discarded()) << sens;
      EXPECT_EQ(run["stopped_steps"], 0) << sens;
    }
  }
}

}  // namespace
