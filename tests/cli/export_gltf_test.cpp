// The 3D scene as binary glTF, read back by the model library.
#include "engine/Export_GLTF.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/Lance_Cli.h"
#include "support/Dossier_Temp.h"

namespace {
const std::string Vorbel = std::string(VORBEL_RUN_DIR) + "/Vorbel/";
}

TEST(Export_GLTF, ReluParLaBibliotheque) {
  Dossier_Temp d;
  {
    const std::string glb = (d.chemin() / "gare.glb").string();
    Sortie_Cli s =
        Lance_Cli({"export-gltf", Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Gare.res", "--out", glb});
    ASSERT_EQ(s.statut, 0);
    const auto j = nlohmann::json::parse(s.texte);
    EXPECT_EQ(j["train"], true);
    const Lecture_GLTF l = Relit_GLTF(glb);
    ASSERT_EQ(l.Erreur, "");
    // Every triangle of the scene, every texture inside the file.
    EXPECT_EQ(l.Triangles, j["triangles"].get<int>());
    EXPECT_GT(l.Textures, 10);
    EXPECT_EQ(l.Textures, j["textures"].get<int>());
    EXPECT_EQ(l.Maillages, j["materials"].get<int>());
    // Metres, Y up: the ground about 0, the church and the train a few centimetres
    // above it.
    EXPECT_GT(l.Ymax, 0.05f);
    EXPECT_LT(l.Ymax, 0.5f);
    EXPECT_GT(l.Ymin, -0.5f);
  }
  Sortie_Cli s = Lance_Cli({"export-gltf", Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Gare.res", "--out",
                            (d.chemin() / "absent" / "x.glb").string()},
                           true);
  EXPECT_EQ(s.statut, 1);
  EXPECT_NE(s.texte.find("absent/x.glb: "), std::string::npos) << s.texte;
}
