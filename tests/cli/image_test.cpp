// vorbel-cli image, run from the run folder as the program runs, on the sample oval.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/Lance_Cli.h"
#include "support/Dossier_Temp.h"

namespace {

const std::string Vorbel = std::string(VORBEL_RUN_DIR) + "/Vorbel/";

// Runs the command from the run folder, the picture written into a temporary folder.
struct Image_Cli {
  Dossier_Temp dossier;
  std::string png = (dossier.chemin() / "vue.png").string();
  Sortie_Cli Lance(std::vector<std::string> plus, const std::string& res = "Vorbel/Reseaux/Ovale.res",
                   bool erreurs = false, const std::string& rail = "Vorbel/Voie H0.rail") {
    std::filesystem::current_path(VORBEL_RUN_DIR);
    std::vector<std::string> args{"image", rail, res, "--out", png};
    args.insert(args.end(), plus.begin(), plus.end());
    Sortie_Cli s = Lance_Cli(args, erreurs);
    std::filesystem::current_path(dossier.chemin());
    return s;
  }
};

bool Vert_Du_Plan(QRgb c) { return qRed(c) < 8 && qBlue(c) < 8 && qGreen(c) > 60 && qGreen(c) < 100; }

}  // namespace

TEST(Image, LePlanDeLOvale) {
  Image_Cli cli;
  Sortie_Cli s = cli.Lance({"--size", "400x300"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["out"], cli.png);
  EXPECT_EQ(j["width"], 400);
  EXPECT_EQ(j["height"], 300);
  EXPECT_EQ(j["train"], false);
  EXPECT_GT(j["triangles"].get<int>(), 0);
  QImage im(QString::fromStdString(cli.png));
  ASSERT_EQ(im.size(), QSize(400, 300));
  // The editing ground inside the oval (its trees aside), and the track of both
  // straights on the vertical line through its centre.
  int sol = 0, total = 0;
  for (int y = 60; y < 240; y += 4)
    for (int x = 150; x < 250; x += 4, ++total) sol += Vert_Du_Plan(im.pixel(x, y));
  EXPECT_GT(sol, total * 8 / 10) << sol << " of " << total;
  int voie_haut = 0, voie_bas = 0;
  for (int y = 0; y < 300; ++y) {
    if (Vert_Du_Plan(im.pixel(200, y)) || qGray(im.pixel(200, y)) < 10) continue;
    ++(y < 150 ? voie_haut : voie_bas);
  }
  EXPECT_GT(voie_haut, 2);
  EXPECT_GT(voie_bas, 2);
}

// A ring whose last two ends are joined by placement, not linked in its file: the
// join's message is the editor's, and the picture is drawn.
TEST(Image, UnAnneauFermeParLaJonction) {
  Image_Cli cli;
  Sortie_Cli s = cli.Lance({"--size", "160x120"}, Source("tests/fixtures/Anneau.res"), false,
                           Source("tests/fixtures/Anneau.rail"));
  ASSERT_EQ(s.statut, 0) << s.texte;
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_GT(j["triangles"].get<int>(), 0);
  // The plan is framed on the ring: its track crosses the middle row twice.
  QImage im(QString::fromStdString(cli.png));
  ASSERT_EQ(im.size(), QSize(160, 120));
  int voie = 0;
  for (int x = 1; x < 160; ++x) {
    const bool v = !Vert_Du_Plan(im.pixel(x, 60)) && qGray(im.pixel(x, 60)) >= 10;
    const bool avant = !Vert_Du_Plan(im.pixel(x - 1, 60)) && qGray(im.pixel(x - 1, 60)) >= 10;
    if (v && !avant) ++voie;
  }
  EXPECT_EQ(voie, 2);
}

TEST(Image, EnVisuAvecLeTrain) {
  Image_Cli cli;
  Sortie_Cli s = cli.Lance({"--size", "320x240", "--view", "--tilt", "30", "--distance", "500"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["train"], true);
  QImage im(QString::fromStdString(cli.png));
  ASSERT_EQ(im.size(), QSize(320, 240));
  // Tilted by 30 degrees the camera shows the dark blue background above the ground.
  const QColor ciel(im.pixel(160, 2));
  EXPECT_LT(ciel.red(), 10);
  EXPECT_LT(ciel.green(), 10);
  EXPECT_GT(ciel.blue(), 110);
}

TEST(Image, LesErreurs) {
  Image_Cli cli;
  // A layout the switch to viewing mode refuses: its train has no motor vehicle.
  std::string t;
  {
    std::ifstream f(Vorbel + "Reseaux/Ovale.res", std::ios::binary);
    t.assign(std::istreambuf_iterator<char>(f), {});
    t.replace(t.find("LOCOD"), 5, "COUVERT");
    cli.dossier.ecrit("Sans_moteur.res", t);
  }
  const std::string sans_moteur = (cli.dossier.chemin() / "Sans_moteur.res").string();
  Sortie_Cli vue = cli.Lance({"--view", "--size", "64x48"}, sans_moteur);
  ASSERT_EQ(vue.statut, 0) << vue.texte;
  EXPECT_EQ(nlohmann::json::parse(vue.texte)["train"], false) << "the picture has no train";
  struct {
    std::vector<std::string> args;
    std::string res, message;
  } cas[] = {
      {{}, "Vorbel/Reseaux/Absent.res", "Absent.res: the file does not exist"},
      {{"--size", "12"}, "Vorbel/Reseaux/Ovale.res", "--size must be"},
      {{"--camera", "4"}, "Vorbel/Reseaux/Ovale.res", "--camera must be"},
      {{"--distance", "10"}, "Vorbel/Reseaux/Ovale.res", "--distance runs the train: it needs --view"},
      {{"--view", "--distance", "10"}, sans_moteur, "no vehicle of the composition has a motor"},
  };
  for (const auto& c : cas) {
    Sortie_Cli s = cli.Lance(c.args, c.res, true);
    EXPECT_EQ(s.statut, 1) << c.message;
    // One line of the command's own, naming the problem.
    const size_t debut = s.texte.find("vorbel-cli: ");
    ASSERT_NE(debut, std::string::npos) << s.texte;
    const std::string ligne = s.texte.substr(debut, s.texte.find('\n', debut) - debut);
    EXPECT_NE(ligne.find(c.message), std::string::npos) << s.texte;
    EXPECT_EQ(s.texte.find("vorbel-cli: ", debut + 1), std::string::npos) << s.texte;
  }
}
