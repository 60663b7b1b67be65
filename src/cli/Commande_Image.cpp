// vorbel-cli image CATALOGUE.rail LAYOUT.res --out FILE.png [--size WxH] [--view]
// [--camera N] [--tilt DEG] [--azimuth DEG] [--wagons BASE.wag] [--distance D]
// [--no-relief] [--full-detail]: draws off screen the picture the program would show, through the same
// catalogue meshes, scene assembly, ground, cameras and renderer, and saves it as PNG.
//
// Without --view: the editing plan, framed on the layout as loading frames it. With
// --view: viewing mode (relief unless --no-relief, catenary shown) through camera mode N
// at the given tilt and azimuth; the layout's train stands where the switch to viewing
// mode puts it when the switch would accept the layout (closed, a composition with a
// motor vehicle), and the picture has no train otherwise. --distance runs the train
// that far first, in turns of 20 layout units, and then needs a layout the switch
// accepts. Far pieces are drawn through their stand-ins of few triangles as the
// program draws them, unless --full-detail. The data folder is found as Donnees_Cli.h says (under xvfb-run on
// a machine without a display). Prints {"out", "width", "height", "train", "triangles", "ms"}.
#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "base/Etat.h"
#include "base/Interface.h"
#include "cli/Cli_Reseau.h"
#include "cli/Donnees_Cli.h"
#include "cli/Interface_Cli.h"
#include "cli/Scene_Cli.h"
#include "editor/Dialogues.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "engine/Image_PNG.h"
#include "engine/gl/Rendu_GL.h"
#include "layout/Placement.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Voies_3D.h"
#include "sound/Son.h"
#include "train/Train.h"
#include "view/Boucle.h"
#include "view/Cameras.h"
#include "view/Vue_MAJ.h"

namespace {

std::string rail, reseau, sortie, taille = "1024x768", wagons = Fichier_Wagons;
bool vue = false, sans_relief = false, detail_complet = false;
int camera = 0;
double inclinaison = 0, azimut = 0, distance = 0;
CLI::Option* option_distance = nullptr;

std::string Raison_Refus() {
  if (!Visualisation_Permise(Reseau)) return reseau + ": the layout is not closed, so it cannot be viewed";
  if (Reseau.Composition_Train.size() <= 1) return reseau + ": the train composition is empty";
  return reseau + ": no vehicle of the composition has a motor (codes are looked up in " + wagons + ")";
}

void image() {
  int largeur = 0, hauteur = 0;
  char x = 0, reste = 0;
  if (std::sscanf(taille.c_str(), "%d%c%d%c", &largeur, &x, &hauteur, &reste) != 3 ||
      (x != 'x' && x != 'X') || largeur < 1 || hauteur < 1 || largeur > 8192 || hauteur > 8192)
    throw Erreur_Cli{"--size must be WIDTHxHEIGHT, each 1 to 8192 pixels"};
  if (camera < 0 || camera > 3) throw Erreur_Cli{"--camera must be 0, 1, 2 or 3"};
  if (!(inclinaison >= 0 && inclinaison <= 80)) throw Erreur_Cli{"--tilt must be 0 to 80 degrees"};
  if (!(azimut >= 0 && azimut <= 360)) throw Erreur_Cli{"--azimuth must be 0 to 360 degrees"};
  if (!std::isfinite(distance) || distance < 0 || distance > 1e7)
    throw Erreur_Cli{"--distance must be a number from 0 to 10,000,000"};
  if (*option_distance && !vue) throw Erreur_Cli{"--distance runs the train: it needs --view"};
  std::vector<ModeleWagon> types_wagons = Cli_Prepare_Fichiers_Scene(rail, reseau, sortie, wagons);

  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    throw Erreur_Cli{"no display to draw with: run it under xvfb-run on a machine without one"};
  static int argc = 1;
  static char nom[] = "vorbel-cli";
  static char* argv[] = {nom, nullptr};
  QGuiApplication app(argc, argv);
  Interface_Cli ui;
  Installe_Interface(&ui);
  Fin_Scene_Cli fin;
  if (!Installe_Rendu_GL())
    throw Erreur_Cli{
        "no OpenGL 3.3 context: run it where the program runs (under xvfb-run without a display)"};
  Detail_Reduit_GL(!detail_complet);

  // The program's start-up, from the fixed objects to the catalogues' meshes; the
  // train's sounds are mixed into memory, never played.
  App = Etat_Application{};
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  Montre_Avis(Charge_Objets_Fixes());
  Cli_Charge_Rail(rail);
  Montre_Avis(Construit_Voies());
  Montre_Avis(Charge_Wagons(std::move(types_wagons)));
  Exige_Fichier(Fichier_Decors);
  Montre_Avis(Charge_Decors());
  ui.Verifie();
  Cli_Charge_Reseau(reseau);

  ClassDirectX& dx = DirectX_Partage();
  dx.Create_3DRM(nullptr, int16_t(largeur), int16_t(hauteur), 1);
  Boucle.Largeur_Vue = int16_t(largeur);
  Boucle.Hauteur_Vue = int16_t(hauteur);

  // Whether the switch to viewing mode would accept the layout is known once it is
  // placed; a picture without the train is made from a scene without it.
  Calcule_Reseau();
  const bool train = vue && Cli_Train_Accepte();
  if (vue && !train) {
    if (*option_distance) throw Erreur_Cli{Raison_Refus()};
    Reseau.Composition_Train.resize(1);
  }
  Cree_Scene();
  Cadre_Plan_Reseau();
  if (vue) {
    App.Elevation_Active = Drapeau(!sans_relief);
    App.Catenaire_Visible = VRAI;
    App.Mode_Vue = int16_t(camera);
    Cameras.Camera_Inclinaison = int16_t(std::lround(inclinaison));
    Cameras.Camera_Azimut = int16_t(std::lround(azimut));
    Change_Mode_Scene(Mode_De_Saisie::Visualisation);
    if (train) {
      if (Prepare_Visualisation() != Depart_Train::Pret) throw Erreur_Cli{Raison_Refus()};
      for (double reste_a_faire = distance; reste_a_faire > 0; reste_a_faire -= 20) {
        Avance_Train(static_cast<float>(std::min(reste_a_faire, 20.0)));
        Restaure_Aiguillages();
      }
    }
    dx.dxScene->SetSceneBackgroundRGB(0, 0, 0.5f);
  }
  ui.Verifie();

  const auto debut = std::chrono::steady_clock::now();
  Vue_MAJ();
  const Image_ARGB picture = dx.Lit_Pixels();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  ui.Verifie();
  if (picture.Vide()) throw Erreur_Cli{"the renderer gave no picture"};
  const std::string erreur = Ecrit_PNG(Chemin_Natif(sortie), picture);
  if (!erreur.empty()) throw Erreur_Cli{sortie + ": " + erreur};

  nlohmann::ordered_json j;
  j["out"] = sortie;
  j["width"] = largeur;
  j["height"] = hauteur;
  j["train"] = train;
  // The triangles of the scene, including those the renderer skipped as out of view.
  j["triangles"] = Statistiques_Dernier_Rendu().Triangles_Scene;
  j["ms"] = std::round(ms * 10) / 10;
  std::cout << j.dump() << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c =
      app.add_subcommand("image", "Draw the layout as the program shows it and save the picture as PNG");
  c->add_option("CATALOGUE", rail, "track catalogue (*.rail)")->required();
  c->add_option("LAYOUT", reseau, "layout file (*.res)")->required();
  c->add_option("--out", sortie, "picture file to write (PNG)")->required();
  c->add_option("--size", taille, "picture size WIDTHxHEIGHT (default 1024x768)");
  c->add_flag("--view", vue, "viewing mode instead of the editing plan");
  c->add_option("--camera", camera, "camera mode 0 to 3 in viewing mode (default 0)");
  c->add_option("--tilt", inclinaison, "camera tilt, 0 to 80 degrees (default 0)");
  c->add_option("--azimuth", azimut, "camera azimuth, 0 to 360 degrees (default 0)");
  c->add_option("--wagons", wagons, "wagon catalogue (default the data folder's Base.wag)");
  option_distance = c->add_option("--distance", distance, "layout units the train runs first (viewing mode)");
  c->add_flag("--no-relief", sans_relief, "flat ground in viewing mode");
  c->add_flag("--full-detail", detail_complet, "far pieces in full detail too (no stand-ins)");
  Cli_Option_Donnees(c);
  c->callback(image);
});

}  // namespace
