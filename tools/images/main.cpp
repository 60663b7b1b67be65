// vorbel-images FOLDER: pictures of every fixed object, wagon type (body and bogie)
// and decor type, drawn off screen by the program's own renderer, one bitmap each,
// named after the object, the wagon code or the decor code. Run it in the program's
// working directory (the objects name their files relative to it) with a display
// (xvfb-run under a server without one); the target vorbel_images does both.
#include <QGuiApplication>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "base/Texte_Fichier.h"
#include "commun/Types_Livres.h"
#include "engine/ClassDirectX.h"
#include "engine/Image_BMP.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"
#include "engine/gl/Rendu_GL.h"

namespace {

struct Atelier {
  ClassDirectX dx;
  std::shared_ptr<Frame> objet;
  std::filesystem::path dossier;
  int echecs = 0;

  explicit Atelier(const std::filesystem::path& d) : dossier(d) {
    dx.Create_3DRM(nullptr, 640, 480, 1);
    dx.dxScene->SetSceneBackgroundRGB(0.84f, 0.88f, 0.92f);
    dx.dxAmbientLight->SetColorRGB(0.55f, 0.55f, 0.55f);
    auto soleil = dx.dxD3Drm->CreateFrame(dx.dxScene);
    soleil->SetOrientation(dx.dxScene.get(), {-0.45f, -0.75f, 0.5f}, {0, 0, 1});
    soleil->AddLight(dx.dxD3Drm->CreateLightRGB(Light_Directional, 0.6f, 0.6f, 0.6f));
    objet = dx.dxD3Drm->CreateFrame(dx.dxScene);
  }

  // Draws one object seen from above and the front-left (vehicles and buildings face
  // +z), or from behind (the fixed objects face -z: the buffer stop's beam, the
  // markers' arrows point along +z).
  void Dessine(const std::string& fichier, const std::string& nom, bool de_dos = false) {
    std::string erreur;
    auto mesh = Charge_Objet(fichier, erreur);
    if (!erreur.empty() || !mesh || mesh->GetFaceCount() == 0) {
      std::cerr << "vorbel-images: " << fichier << ": " << (erreur.empty() ? "no face" : erreur) << "\n";
      ++echecs;
      return;
    }
    mesh->ScaleMesh(0.01f, 0.01f, 0.01f);
    Boite b = mesh->GetBox();
    Vecteur centre = (b.min + b.max) * 0.5f;
    float rayon = Longueur(b.max - b.min) * 0.5f;
    objet->AddVisual(mesh);
    Vecteur regard{0.55f, -0.45f, de_dos ? 0.7f : -0.7f};
    regard = regard * (1.0f / Longueur(regard));
    // A field of view whose half-height is half the distance: the viewport's field is
    // its half-height at the front plane.
    float distance = rayon / 0.5f * 1.1f;
    float devant = std::min(1.0f, distance * 0.2f);
    dx.dxViewport->SetFront(devant);
    dx.dxViewport->SetField(0.5f * devant);
    dx.dxViewport->SetBack(distance + 2 * rayon);
    Vecteur oeil = centre - regard * distance;
    dx.dxCamera->SetPosition(dx.dxScene.get(), oeil.x, oeil.y, oeil.z);
    dx.dxCamera->SetOrientation(dx.dxScene.get(), regard, {0, 1, 0});
    dx.Render(0);
    std::string err = Ecrit_BMP(dossier / (nom + ".bmp"), dx.Lit_Pixels());
    if (!err.empty()) {
      std::cerr << "vorbel-images: " << err << "\n";
      ++echecs;
    }
    objet->DeleteVisual(mesh);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: vorbel-images FOLDER\n";
    return 2;
  }
  if (!Installe_Rendu_GL()) {
    std::cerr << "vorbel-images: no OpenGL 3.3 context can be made\n";
    return 1;
  }
  int echecs = 0;
  {
    std::filesystem::create_directories(argv[1]);
    Atelier a(argv[1]);
    for (const char* o : {"Traverse", "Traverse light", "Traverse couche 0", "Traverse couche 1",
                          "Traverse couche 2", "Heurtoir", "Catenaire", "Roue2", "Selection rouge",
                          "Selection vert", "Selection bleu", "Aiguille", "Attele"})
      a.Dessine(std::string(".\\Vorbel\\Textures\\") + o + ".wall", std::string("Objet ") + o, true);
    const Types_Livres types = Lit_Types_Livres();
    for (size_t i = 1; i < types.Wagons.size(); ++i) {
      const ModeleWagon& w = types.Wagons[i];
      a.Dessine(w.Fichier_Caisse, "Wagon " + w.Code);
      if (!w.Fichier_Bogie.empty()) a.Dessine(w.Fichier_Bogie, "Wagon " + w.Code + " bogie");
    }
    for (size_t i = 1; i < types.Decors.size(); ++i)
      a.Dessine(types.Decors[i].Fichier_Objet, "Decor " + types.Decors[i].Code);
    echecs = a.echecs;
  }
  Libere_Rendu_GL();
  return echecs ? 1 : 0;
}
