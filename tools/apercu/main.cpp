// vorbel-apercu OBJECT.wall PICTURE.bmp [SIZE] [YAW] [PITCH] [--envers]
// vorbel-apercu --catalogue FOLDER [--envers]
//
// Draws an object file into a picture without any window or graphics device, so
// that the objects of the data folder can be looked at while they are modelled: a
// plain software rasteriser with flat shading, the object's colours and textures,
// seen from a three-quarter view. Run it in the working directory of the program,
// since the object names its bitmaps relative to it. With --envers, faces seen from
// behind are drawn in magenta, which shows faces laid the wrong way round. With
// --catalogue, it draws every fixed object and every wagon and decor type of the
// catalogues into the folder (the target vorbel_apercus does it into build/.../apercus).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>

#include "base/Texte_Fichier.h"
#include "commun/Types_Livres.h"
#include "engine/Fichier_Wall.h"
#include "engine/Image_BMP.h"

namespace {

struct P3 {
  double x, y, z;
};

}  // namespace

namespace {

std::string Dessine(const std::string& objet, const std::string& image_bmp, int taille, double lacet_deg,
                    double tangage_deg, bool envers) {
  double lacet = lacet_deg * M_PI / 180;
  double tangage = tangage_deg * M_PI / 180;
  Fichier_Wall f;
  std::string err = Lit_Fichier_Wall(objet, f);
  if (!err.empty()) return err;
  std::map<int, Image_ARGB> textures;
  for (int t = 1; t <= f.NbTextures; ++t) {
    const auto& tw = f.Textures[static_cast<size_t>(t)];
    if (tw.Fichier.empty()) continue;
    Image_ARGB im;
    if (Lit_BMP(Chemin_Natif(tw.Fichier), im).empty())
      textures[t] = im;
    else
      std::cerr << "vorbel-apercu: cannot read " << tw.Fichier << "\n";
  }
  // View: turn about y by the yaw, then tip about x by the pitch; x right, y up, depth +z.
  auto vue = [&](const Vecteur& v) {
    double x = v.x * std::cos(lacet) + v.z * std::sin(lacet);
    double z = -v.x * std::sin(lacet) + v.z * std::cos(lacet);
    double y = v.y;
    // Tipped so that the viewer looks down on the object.
    double y2 = y * std::cos(tangage) + z * std::sin(tangage);
    double z2 = -y * std::sin(tangage) + z * std::cos(tangage);
    return P3{x, y2, z2};
  };
  double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
  for (const auto& fa : f.Faces)
    for (int i = 0; i < (fa.NbSommets == 3 ? 3 : 4); ++i) {
      P3 p = vue(fa.Sommets[static_cast<size_t>(i)]);
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
  double echelle = 0.9 * taille / std::max({xmax - xmin, ymax - ymin, 1e-6});
  double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  Image_ARGB image(taille, taille, 0xFFD8E0E8);
  std::vector<double> prof(static_cast<size_t>(taille) * static_cast<size_t>(taille),
                           std::numeric_limits<double>::max());
  P3 lumiere{-0.4, 0.8, -0.45};
  double ll = std::sqrt(lumiere.x * lumiere.x + lumiere.y * lumiere.y + lumiere.z * lumiere.z);
  for (const auto& fa : f.Faces) {
    int n = fa.NbSommets == 3 ? 3 : 4;
    P3 s[4];
    for (int i = 0; i < n; ++i) {
      P3 p = vue(fa.Sommets[static_cast<size_t>(i)]);
      s[i] = {(p.x - cx) * echelle + taille / 2.0, taille / 2.0 - (p.y - cy) * echelle, p.z};
    }
    // Normal in the object's axes, as the program's faces are laid.
    const auto& a = fa.Sommets;
    Vecteur u = a[1] - a[0], w = a[2] - a[0];
    Vecteur nn{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    double ln = Longueur(nn);
    if (ln == 0) continue;
    P3 nv = vue(nn * (1.0f / static_cast<float>(ln)));
    bool dos = nv.z > 0;  // facing away from the viewer, who looks along +z
    if (dos && !envers) continue;
    double eclat =
        0.45 + 0.55 * std::max(0.0, (nn.x * lumiere.x + nn.y * lumiere.y + nn.z * lumiere.z) / ln / ll);
    const Image_ARGB* tex = nullptr;
    auto it = textures.find(fa.Texture);
    if (it != textures.end()) tex = &it->second;
    const auto& tw = f.Textures[static_cast<size_t>(std::max<int>(0, fa.Texture))];
    static const double uv4[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int t = 0; t < n - 2; ++t) {
      const P3 &A = s[tris[t][0]], &B = s[tris[t][1]], &C = s[tris[t][2]];
      double aire = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x);
      if (std::fabs(aire) < 1e-9) continue;
      int x0 = std::max(0, static_cast<int>(std::floor(std::min({A.x, B.x, C.x}))));
      int x1 = std::min(taille - 1, static_cast<int>(std::ceil(std::max({A.x, B.x, C.x}))));
      int y0 = std::max(0, static_cast<int>(std::floor(std::min({A.y, B.y, C.y}))));
      int y1 = std::min(taille - 1, static_cast<int>(std::ceil(std::max({A.y, B.y, C.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          double px = x + 0.5, py = y + 0.5;
          double l1 = ((B.x - px) * (C.y - py) - (B.y - py) * (C.x - px)) / aire;
          double l2 = ((C.x - px) * (A.y - py) - (C.y - py) * (A.x - px)) / aire;
          double l3 = 1 - l1 - l2;
          if (l1 < -1e-9 || l2 < -1e-9 || l3 < -1e-9) continue;
          double z = l1 * A.z + l2 * B.z + l3 * C.z;
          size_t k = static_cast<size_t>(y) * static_cast<size_t>(taille) + static_cast<size_t>(x);
          if (z >= prof[k]) continue;
          double r = fa.Rouge, g = fa.Vert, b = fa.Bleu;
          if (tex && !dos) {
            const double* ua = uv4[tris[t][0]];
            const double* ub = uv4[tris[t][1]];
            const double* uc = uv4[tris[t][2]];
            double tu = l1 * ua[0] + l2 * ub[0] + l3 * uc[0];
            double tv = l1 * ua[1] + l2 * ub[1] + l3 * uc[1];
            int ix = std::clamp(static_cast<int>(tu * tex->Largeur), 0, tex->Largeur - 1);
            int iy = std::clamp(static_cast<int>(tv * tex->Hauteur), 0, tex->Hauteur - 1);
            uint32_t c = (*tex)(ix, iy);
            if (tw.Transparent && (c & 0xFFFFFF) == static_cast<uint32_t>(tw.CouleurTransparente & 0xFFFFFF))
              continue;
            // The texture is modulated by the face colour, as the engine does.
            r = ((c >> 16) & 255) * fa.Rouge / 255.0;
            g = ((c >> 8) & 255) * fa.Vert / 255.0;
            b = (c & 255) * fa.Bleu / 255.0;
          }
          if (dos) r = 255, g = 0, b = 255, eclat = 1;
          prof[k] = z;
          auto canal = [&](double v) { return static_cast<uint32_t>(std::clamp(v * eclat, 0.0, 255.0)); };
          image(x, y) = 0xFF000000 | canal(r) << 16 | canal(g) << 8 | canal(b);
        }
    }
  }
  return Ecrit_BMP(image_bmp, image);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool envers = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--envers")
      envers = true;
    else
      args.push_back(argv[i]);
  }
  if (args.size() == 2 && args[0] == "--catalogue") {
    // Every fixed object, wagon body and bogie, and decor, one picture each, named
    // after the object, the wagon code or the decor code.
    namespace fs = std::filesystem;
    fs::create_directories(args[1]);
    int echecs = 0;
    auto une = [&](const std::string& objet, const std::string& nom, double lacet) {
      std::string err = Dessine(objet, (fs::path(args[1]) / (nom + ".bmp")).string(), 400, lacet, 25, envers);
      if (!err.empty()) {
        std::cerr << "vorbel-apercu: " << objet << ": " << err << "\n";
        ++echecs;
      }
    };
    for (const char* o : {"Traverse", "Traverse light", "Traverse couche 0", "Traverse couche 1",
                          "Traverse couche 2", "Heurtoir", "Catenaire", "Roue2", "Selection rouge",
                          "Selection vert", "Selection bleu", "Aiguille", "Attele"})
      une(std::string(".\\Vorbel\\Textures\\") + o + ".wall", std::string("Objet ") + o, 35);
    const Types_Livres types = Lit_Types_Livres();
    for (size_t i = 1; i < types.Wagons.size(); ++i) {
      const ModeleWagon& w = types.Wagons[i];
      une(w.Fichier_Caisse, "Wagon " + w.Code, 215);
      if (!w.Fichier_Bogie.empty()) une(w.Fichier_Bogie, "Wagon " + w.Code + " bogie", 35);
    }
    for (size_t i = 1; i < types.Decors.size(); ++i)
      une(types.Decors[i].Fichier_Objet, "Decor " + types.Decors[i].Code, 215);
    return echecs ? 1 : 0;
  }
  if (args.size() < 2) {
    std::cerr << "usage: vorbel-apercu OBJECT.wall PICTURE.bmp [SIZE] [YAW] [PITCH] [--envers]\n"
                 "       vorbel-apercu --catalogue FOLDER [--envers]\n";
    return 2;
  }
  int taille = args.size() > 2 ? std::atoi(args[2].c_str()) : 400;
  double lacet = args.size() > 3 ? std::atof(args[3].c_str()) : 35;
  double tangage = args.size() > 4 ? std::atof(args[4].c_str()) : 25;
  std::string err = Dessine(args[0], args[1], taille, lacet, tangage, envers);
  if (!err.empty()) {
    std::cerr << "vorbel-apercu: " << err << "\n";
    return 1;
  }
  return 0;
}
