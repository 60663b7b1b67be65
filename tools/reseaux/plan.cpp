// vorbel-plan CATALOGUE WAGONS DECORS LAYOUT PICTURE.bmp: draws the plan of a layout
// (track in grey, decor footprints in colour) after placement, to check where the
// pieces and decors of a sample layout lie. Run in the program's working directory,
// since the decors' object files are named relative to it.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "base/Regles.h"
#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "engine/Fichier_Wall.h"
#include "engine/Image_BMP.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "track/Catalogue_Voies.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: vorbel-plan CATALOGUE WAGONS DECORS LAYOUT PICTURE.bmp\n";
    return 2;
  }
  auto ouvre = [](const char* c) {
    Lecteur_Texte l;
    if (!l.Ouvre(c)) {
      std::cerr << c << ": cannot be read\n";
      std::exit(1);
    }
    return l;
  };
  Lecteur_Texte l = ouvre(argv[1]), w = ouvre(argv[2]), d = ouvre(argv[3]), r = ouvre(argv[4]);
  if (!Lit_Rail(l, Rails.Catalogue_Voies) || !Lit_Wagons(w, Catalogues.Catalogue_Wagons) ||
      !Lit_Decors(d, Catalogues.Catalogue_Decors)) {
    std::cerr << "a catalogue cannot be read\n";
    return 1;
  }
  Rails.Tunnels_Voies.assign(Rails.Catalogue_Voies.size(), nullptr);
  for (auto& m : Catalogues.Catalogue_Decors) {
    if (m.Fichier_Objet.empty()) continue;
    Fichier_Wall f;
    if (!Lit_Fichier_Wall(m.Fichier_Objet, f).empty()) continue;
    m.Boite_Min = {1e9f, 1e9f, 1e9f};
    m.Boite_Max = {-1e9f, -1e9f, -1e9f};
    for (const auto& fa : f.Faces)
      for (const auto& s : fa.Sommets) {
        m.Boite_Min = {std::min(m.Boite_Min.x, s.x), std::min(m.Boite_Min.y, s.y),
                       std::min(m.Boite_Min.z, s.z)};
        m.Boite_Max = {std::max(m.Boite_Max.x, s.x), std::max(m.Boite_Max.y, s.y),
                       std::max(m.Boite_Max.z, s.z)};
      }
  }
  Etat_Reseau e;
  if (!Lit_Reseau(r, e)) {
    std::cerr << argv[4] << ": " << r.Message_Erreur() << "\n";
    return 1;
  }
  Reseau = std::move(e);
  Calcule_Reseau();
  const float marge = 100, echelle = 0.5f;  // half a pixel per millimetre
  float x0 = Reseau.Reseau_Xmin - marge, z1 = Reseau.Reseau_Zmax + marge;
  int largeur = static_cast<int>((Reseau.Reseau_Xmax - Reseau.Reseau_Xmin + 2 * marge) * echelle);
  int hauteur = static_cast<int>((Reseau.Reseau_Zmax - Reseau.Reseau_Zmin + 2 * marge) * echelle);
  Image_ARGB im(largeur, hauteur, 0xFF4A8034);
  // Plan as the program shows it: x to the right, z upwards.
  auto point = [&](float x, float z, uint32_t c, int rayon) {
    int px = static_cast<int>((x - x0) * echelle), py = static_cast<int>((z1 - z) * echelle);
    for (int dy = -rayon; dy <= rayon; ++dy)
      for (int dx = -rayon; dx <= rayon; ++dx)
        if (px + dx >= 0 && py + dy >= 0 && px + dx < largeur && py + dy < hauteur) im(px + dx, py + dy) = c;
  };
  const float dr = 3.1415927f / 180;
  for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i) {
    const auto& dc = Reseau.Reseau_Decors[i];
    const auto& m = Modele_Decor(dc.Modele);
    uint32_t c = 0xFF000000 | (static_cast<uint32_t>(i) * 2654435761u >> 8 & 0x7F7F7F) | 0x404040;
    for (float a = m.Boite_Min.x; a <= m.Boite_Max.x; a += 1)
      for (float b = m.Boite_Min.z; b <= m.Boite_Max.z; b += 1) {
        Vecteur p = Tourne_Vertical({a, 0, b}, dc.Rotation * dr);
        point(p.x + dc.X, p.z + dc.Z, c, 0);
      }
  }
  for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i) {
    const auto& v = Reseau.Reseau_Voies[i];
    const ModeleVoie& t = Modele_Voie(v.Modele);
    for (int ro = 0; ro < 4; ++ro) {
      if (Bout_Depart(t, ro) < 0) continue;
      const ClassSegment& s = t.Segments[static_cast<size_t>(ro)];
      for (float dd = 0; dd <= s.Segment_Taille(); dd += 1) {
        Vecteur p = Tourne_Vertical(Point_Route(t, ro, dd), v.Rotation * dr);
        point(p.x + v.X, p.z + v.Z, i == static_cast<size_t>(Reseau.Voie_Origine) ? 0xFFFFFF00 : 0xFF303030,
              4);
      }
    }
    for (int k = 0; k < 4; ++k)
      if (Est_Vrai(t.Heurtoir[static_cast<size_t>(k)])) {
        Vecteur p = Position_Bout(static_cast<int16_t>(i), static_cast<int16_t>(k));
        point(p.x, p.z, 0xFFFF0000, 5);
      }
  }
  std::string err = Ecrit_BMP(argv[5], im);
  if (!err.empty()) std::cerr << err << "\n";
  return err.empty() ? 0 : 1;
}
