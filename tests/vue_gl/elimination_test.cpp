// Every sample layout's plan and its view through each camera, drawn as vorbel-cli
// image draws them, are the same pixel for pixel whether the renderer draws every
// visual alone, skips what lies outside the camera's view, or also merges the still
// visuals (pieces, decors) into few buffers; after an edit too. Drawn with far pieces
// through their stand-ins, each picture stays within 2% of the full-detail one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/Etat.h"
#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "scene/Voies_3D.h"
#include "sound/Son.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"
#include "view/Boucle.h"
#include "view/Cameras.h"
#include "view/Vue_MAJ.h"

namespace {

constexpr int Largeur = 320, Hauteur = 240;

class Elimination : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Installe_Rendu_GL()) GTEST_SKIP() << "no OpenGL 3.3 context";
    ancien_ = std::filesystem::current_path();
    ASSERT_EQ(chdir(VORBEL_RUN_DIR), 0);
    Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
    std::vector<Avis> avis = Charge_Objets_Fixes();
    ASSERT_TRUE(Charge_Rail(".\\Vorbel\\Voie H0.rail").Vide());
    for (const auto& etape : {Construit_Voies(), Charge_Wagons(), Charge_Decors()})
      avis.insert(avis.end(), etape.begin(), etape.end());
    ASSERT_TRUE(avis.empty()) << avis.front().Texte;
  }
  void TearDown() override {
    Libere_Scene_Et_Ressources();
    Elimine_Hors_Vue_GL(true);
    Regroupe_Fixes_GL(true);
    Detail_Reduit_GL(true);
    std::filesystem::current_path(ancien_);
  }

  // The picture as it stands drawn in full detail three ways: every visual alone,
  // then skipping what the camera cannot see, then merging the still visuals as well.
  // All three must be the same. Then with far pieces through their stand-ins, each
  // visual alone and merged: within 2% of the full-detail picture (mean absolute
  // difference of the channels).
  void Compare(const std::string& quoi) {
    SCOPED_TRACE(quoi);
    struct Facon {
      bool elimine, regroupe, reduit;
      Image_ARGB image;
      Statistiques_Rendu stats;
    } facons[] = {{false, false, false, {}, {}},
                  {true, false, false, {}, {}},
                  {true, true, false, {}, {}},
                  {true, false, true, {}, {}},
                  {true, true, true, {}, {}}};
    for (auto& f : facons) {
      Elimine_Hors_Vue_GL(f.elimine);
      Regroupe_Fixes_GL(f.regroupe);
      Detail_Reduit_GL(f.reduit);
      Vue_MAJ();
      f.image = DirectX_Partage().Lit_Pixels();
      f.stats = Statistiques_Dernier_Rendu();
    }
    const auto& tout = facons[0];
    ASSERT_EQ(tout.image.Largeur, Largeur);
    ASSERT_EQ(tout.image.Hauteur, Hauteur);
    EXPECT_EQ(tout.stats.Triangles, tout.stats.Triangles_Scene);
    for (const auto& f : facons) {
      SCOPED_TRACE(std::string(f.elimine ? "skipping" : "") + (f.regroupe ? " merged" : "") +
                   (f.reduit ? " stand-ins" : ""));
      EXPECT_EQ(f.stats.Triangles_Scene, tout.stats.Triangles_Scene);
      EXPECT_LE(f.stats.Triangles, tout.stats.Triangles);
      size_t differents = 0;
      double ecarts = 0;
      for (size_t i = 0; i < f.image.Pixels.size(); ++i) {
        const uint32_t a = f.image.Pixels[i], b = tout.image.Pixels[i];
        differents += a != b;
        for (int decalage : {0, 8, 16})
          ecarts += std::abs(int((a >> decalage) & 255) - int((b >> decalage) & 255));
      }
      if (f.reduit) {
        EXPECT_LT(ecarts / (3.0 * 255 * double(f.image.Pixels.size())), 0.02);
        if (f.stats.Triangles < facons[1].stats.Triangles) ++reductions_;
      } else {
        EXPECT_EQ(differents, 0u);
      }
    }
    if (facons[1].stats.Visuels_Caches > 0) ++eliminations_;
    if (facons[2].stats.Appels_Dessin * 2 < facons[1].stats.Appels_Dessin) ++regroupements_;
  }

  // Piece k moved aside as an edit moves it: the scene detached, the piece shifted
  // (its neighbours stay, placement starting elsewhere), the scene attached again.
  void Deplace_Piece(int16_t k) {
    Detache_Scene();
    Reseau.Reseau_Voies[size_t(k)].X += 40;
    Reseau.Reseau_Voies[size_t(k)].Rotation += 5;
    Attache_Scene();
  }

  std::filesystem::path ancien_;
  Interface_Test ui_;
  int eliminations_ = 0, regroupements_ = 0, reductions_ = 0;
};

TEST_F(Elimination, AucunPixelNeChangeDansLesReseauxLivres) {
  for (const char* nom : {"Ovale", "Huit", "Gare", "Triage", "Grand", "Region"}) {
    Lecteur_Texte l;
    Etat_Reseau r;
    ASSERT_TRUE(l.Ouvre(Chemin_Natif(std::string(".\\Vorbel\\Reseaux\\") + nom + ".res")) && Lit_Reseau(l, r))
        << nom;
    Libere_Scene();
    App = Etat_Application{};
    Reseau = std::move(r);
    auto& dx = DirectX_Partage();
    dx.Create_3DRM(nullptr, Largeur, Hauteur, 1);
    Boucle.Largeur_Vue = Largeur;
    Boucle.Hauteur_Vue = Hauteur;
    Calcule_Reseau();
    Cree_Scene();
    Cadre_Plan_Reseau();
    Compare(std::string(nom) + " plan");
    Deplace_Piece(int16_t(Reseau.Reseau_Voies.size() / 2));
    Compare(std::string(nom) + " plan, a piece moved");
    App.Elevation_Active = VRAI;
    App.Catenaire_Visible = VRAI;
    Cameras = Etat_Cameras{};
    Cameras.Camera_Inclinaison = 30;
    Change_Mode_Scene(Mode_De_Saisie::Visualisation);
    if (Prepare_Visualisation() == Depart_Train::Pret)
      for (int pas = 0; pas < 10; ++pas) {
        Avance_Train(20);
        Restaure_Aiguillages();
      }
    dx.dxScene->SetSceneBackgroundRGB(0, 0, 0.5f);
    for (int16_t camera = 0; camera < 4; ++camera) {
      App.Mode_Vue = camera;
      Cameras.Choix_Genre = {int16_t(camera >= 2 ? 3 : 0), 0};
      Cameras.Choix_Numero = {int16_t(camera >= 2 ? 1 : 0), 0};
      Compare(std::string(nom) + " camera " + std::to_string(camera));
    }
    // The view after an edit: only the cells of the moved piece are made again.
    Deplace_Piece(int16_t(Reseau.Reseau_Voies.size() / 3));
    Compare(std::string(nom) + " camera 3, a piece moved");
  }
  // The views on board and above skip something; merging takes at least half the
  // calls away somewhere.
  EXPECT_GT(eliminations_, 0);
  EXPECT_GT(regroupements_, 0);
  // Far pieces are drawn through their stand-ins somewhere.
  EXPECT_GT(reductions_, 0);
}

}  // namespace
