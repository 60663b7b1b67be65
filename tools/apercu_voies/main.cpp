// vorbel-apercu-voies [CATALOGUE.rail] [FOLDER]
//
// Builds the meshes of every piece type of a track catalogue (by default
// ".\Vorbel\Voie H0.rail") with and without dynamic textures, exactly as start-up
// does, and draws them off screen into contact sheets, one cell per piece type,
// written as PNG pictures into FOLDER (by default "apercu_voies"):
//   edition_<option>.png   the editing mesh from straight above;
//   vue_<option>.png       the viewing mesh from straight above;
//   vue3d_<option>.png     the viewing mesh and its overhead wire, from above at a slant;
//   accord_edition.png     the editing mesh with dynamic textures against the one
//                          without: grey where both show track, red where only the
//                          sleepers show it, blue where only the plan picture does;
//   textures.png           the three plan textures of every piece type, as stored.
// <option> is "dynamique" or "sans_texture". Run it in the program's working
// directory (build/<type>/run), under a display or a virtual one.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>

#include "base/Etat.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "scene/Objets_Fixes.h"
#include "scene/Voies_3D.h"
#include "track/Catalogue_Voies.h"

namespace {

const int Cellule = 300;
const int Colonnes = 6;
const uint32_t Fond = 0xFFD8DEE4;

QImage Vers_QImage(const Image_ARGB& im) {
  QImage q(im.Largeur, im.Hauteur, QImage::Format_ARGB32);
  for (int y = 0; y < im.Hauteur; ++y)
    std::copy(im.Pixels.begin() + long(y) * im.Largeur, im.Pixels.begin() + long(y + 1) * im.Largeur,
              reinterpret_cast<uint32_t*>(q.scanLine(y)));
  return q;
}

// One picture of a set of meshes on a context of one cell.
class Cadreur {
 public:
  Cadreur() {
    dx_.Create_3DRM(nullptr, Cellule, Cellule, 1);
    dx_.dxScene->SetSceneBackground(Fond);
  }

  // From straight above, the box filling the cell; or from above at a slant.
  QImage Dessine(const std::vector<std::shared_ptr<MeshBuilder>>& meshes, bool biais) {
    Boite b{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (const auto& m : meshes) {
      if (!m || m->GetFaceCount() == 0) continue;
      Boite c = m->GetBox();
      b.min = {std::min(b.min.x, c.min.x), std::min(b.min.y, c.min.y), std::min(b.min.z, c.min.z)};
      b.max = {std::max(b.max.x, c.max.x), std::max(b.max.y, c.max.y), std::max(b.max.z, c.max.z)};
      dx_.dxScene->AddVisual(m);
    }
    if (b.min.x > b.max.x) b = {};
    Vecteur centre = (b.min + b.max) * 0.5f;
    float rayon = std::max({b.max.x - b.min.x, b.max.z - b.min.z, 0.2f}) / 2 * 1.08f;
    auto& v = *dx_.dxViewport;
    if (!biais) {
      dx_.dxCamera->SetPosition(dx_.dxScene.get(), centre.x, centre.y + 10, centre.z);
      dx_.dxCamera->SetOrientation(dx_.dxScene.get(), {0, -1, 0}, {0, 0, 1});
      v.SetProjection(Projection_Orthographic);
      v.SetField(rayon);
    } else {
      Vecteur oeil = centre + Vecteur{-0.45f, 0.9f, -0.9f} * (rayon * 2.4f);
      dx_.dxCamera->SetPosition(dx_.dxScene.get(), oeil.x, oeil.y, oeil.z);
      dx_.dxCamera->SetOrientation(dx_.dxScene.get(), centre - oeil, {0, 1, 0});
      v.SetProjection(Projection_Perspective);
      v.SetFront(0.05f);
      v.SetField(0.05f * 0.5f);
    }
    dx_.Render(FAUX);
    for (const auto& m : meshes)
      if (m) dx_.dxScene->DeleteVisual(m);
    return Vers_QImage(dx_.Lit_Pixels());
  }

 private:
  ClassDirectX dx_;
};

class Planche {
 public:
  explicit Planche(int n)
      : image_(Colonnes * Cellule, (n + Colonnes - 1) / Colonnes * (Cellule + 18), QImage::Format_ARGB32) {
    image_.fill(Qt::white);
  }
  void Place(int i, const QImage& cellule, const std::string& titre) {
    QPainter p(&image_);
    int x = i % Colonnes * Cellule, y = i / Colonnes * (Cellule + 18);
    p.drawImage(x, y + 18, cellule.scaled(Cellule - 4, Cellule - 4, Qt::KeepAspectRatio));
    p.setPen(Qt::black);
    p.drawText(x + 4, y + 14, QString::fromStdString(titre));
  }
  bool Ecrit(const std::filesystem::path& chemin) const {
    return image_.save(QString::fromStdString(chemin.string()));
  }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  std::string catalogue = argc > 1 ? argv[1] : ".\\Vorbel\\Voie H0.rail";
  std::filesystem::path dossier = argc > 2 ? argv[2] : "apercu_voies";
  std::filesystem::create_directories(dossier);
  if (!Installe_Rendu_GL()) {
    std::cerr << "vorbel-apercu-voies: no OpenGL 3.3 context\n";
    return 1;
  }
  {
    Objets_Voie o = Lit_Objets_Voie();
    Objets_Fixes.Traverses = o.Traverses;
    Objets_Fixes.Mesh_Heurtoir = o.Heurtoir;
    if (const Avis a = Charge_Rail(catalogue); !a.Vide()) {
      std::cerr << a.Texte << "\n";
      return 1;
    }
    const int n = int(Rails.Catalogue_Voies.size()) - 1;
    auto titre = [](const ModeleVoie& m) { return m.Reference + "  " + m.Libelle; };
    Cadreur cadreur;
    std::vector<QImage> edition_sans;
    bool ok = true;
    for (int dynamique : {0, 1}) {
      App.Pas_Texture_Dynamique = dynamique ? FAUX : VRAI;
      Construit_Voies();
      const std::string option = dynamique ? "dynamique" : "sans_texture";
      Planche edition(n), vue(n), vue3d(n), accord(n), textures(n);
      for (int t = 1; t <= n; ++t) {
        const ModeleVoie& m = Rails.Catalogue_Voies[size_t(t)];
        QImage e = cadreur.Dessine({m.Mesh_Voie[1]}, false);
        edition.Place(t - 1, e, titre(m));
        vue.Place(t - 1, cadreur.Dessine({m.Mesh_Voie[0]}, false), titre(m));
        vue3d.Place(t - 1, cadreur.Dessine({m.Mesh_Voie[0], m.Mesh_Voie[2]}, true), titre(m));
        if (!dynamique) {
          edition_sans.push_back(e);
          continue;
        }
        // Both editing meshes are framed on the same box, that of the sleepers.
        const QImage& s = edition_sans[size_t(t - 1)];
        QImage c(Cellule, Cellule, QImage::Format_ARGB32);
        for (int y = 0; y < Cellule; ++y)
          for (int x = 0; x < Cellule; ++x) {
            bool a = (s.pixel(x, y) | 0xFF000000) != Fond, b = (e.pixel(x, y) | 0xFF000000) != Fond;
            c.setPixel(x, y, a && b ? 0xFF808080 : a ? 0xFFE02020 : b ? 0xFF2040E0 : 0xFFFFFFFF);
          }
        accord.Place(t - 1, c, titre(m));
        QImage tex(Cellule, Cellule, QImage::Format_ARGB32);
        tex.fill(0xFFFF00FF);
        QPainter p(&tex);
        for (int k = 0; k < 3; ++k) {
          QImage im = Vers_QImage(m.Texture_Voie[size_t(k)]->Image());
          p.drawImage(QRect(0, k * Cellule / 3, Cellule, Cellule / 3 - 2), im);
        }
        p.end();
        textures.Place(t - 1, tex, titre(m));
      }
      ok &= edition.Ecrit(dossier / ("edition_" + option + ".png"));
      ok &= vue.Ecrit(dossier / ("vue_" + option + ".png"));
      ok &= vue3d.Ecrit(dossier / ("vue3d_" + option + ".png"));
      if (dynamique) {
        ok &= accord.Ecrit(dossier / "accord_edition.png");
        ok &= textures.Ecrit(dossier / "textures.png");
      }
    }
    Libere_Voies();
    Objets_Fixes = {};
    Libere_DirectX_Partage();
    if (!ok) {
      std::cerr << "vorbel-apercu-voies: cannot write the pictures into " << dossier << "\n";
      return 1;
    }
  }
  Libere_Rendu_GL();
  return 0;
}
