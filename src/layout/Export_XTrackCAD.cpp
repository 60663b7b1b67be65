#include "layout/Export_XTrackCAD.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

constexpr double Pouce = 25.4;
constexpr double Marge = 100;  // mm of room around the layout

std::string nombre(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.6f", std::abs(v) < 5e-7 ? 0.0 : v);
  return t;
}

double compas(double cap) {
  double a = std::fmod(cap + 90, 360.0);
  if (a < 0) a += 360;
  return a;
}

// A title's text without the characters that end it.
std::string propre(std::string s) {
  for (char& c : s)
    if (c == '"' || c == '\t' || c == '\r' || c == '\n') c = ' ';
  return s;
}

}  // namespace

Repere_XTrackCAD Repere_XTC() {
  Repere_XTrackCAD r;
  r.Decalage_X = Marge - Reseau.Reseau_Xmin;
  r.Decalage_Z = Marge - Reseau.Reseau_Zmin;
  r.Largeur = (double(Reseau.Reseau_Xmax) - Reseau.Reseau_Xmin + 2 * Marge) / Pouce;
  r.Hauteur = (double(Reseau.Reseau_Zmax) - Reseau.Reseau_Zmin + 2 * Marge) / Pouce;
  return r;
}

std::string Texte_XTrackCAD(const std::string& titre) {
  const Repere_XTrackCAD rep = Repere_XTC();
  const auto pieces = Pieces_Posees(Reseau.Reseau_Voies);
  // The objects are numbered from 1 in slot order.
  std::map<int, int> numero;
  for (const auto& piece : pieces) numero[piece.Numero] = int(numero.size()) + 1;

  std::string t;
  t += "#XTrackCAD layout written by Vorbel\n\n";
  t += "VERSION 10 3.0.0\n";
  t += "TITLE1 " + propre(titre) + "\n";
  t += "TITLE2 \n";
  t += "MAPSCALE 12\n";
  t += "ROOMSIZE " + nombre(rep.Largeur) + " x " + nombre(rep.Hauteur) + "\n";
  t += "SCALE HO\n";
  t += "LAYERS 0 1 0 1 255 0 0 0 0 \"Main\"\n";
  t += "LAYERS CURRENT 0\n";
  for (const auto& [i, v, m] : pieces) {
    const double ox = (double(v.X) + rep.Decalage_X) / Pouce, oy = (double(v.Z) + rep.Decalage_Z) / Pouce;
    double angle = std::fmod(double(v.Rotation), 360.0);
    if (angle < 0) angle += 360;
    t += "TURNOUT " + std::to_string(numero[i]) + " 0 0 0 0 HO 2 " + nombre(ox) + " " + nombre(oy) + " 0 " +
         nombre(angle) + " \"Vorbel\t" + propre(m.Libelle) + "\t" + propre(m.Reference) + "\"\n";
    // The ends where another piece can be linked, in end order.
    for (int k = 0; k < 4; ++k) {
      if (!Bout_Existe(m, k) || m.Bout_Interne[size_t(k)] != 0) continue;
      const Vecteur p = Position_Bout(i, int16_t(k));
      const std::string lieu = nombre((double(p.x) + rep.Decalage_X) / Pouce) + " " +
                               nombre((double(p.z) + rep.Decalage_Z) / Pouce) + " " +
                               nombre(compas(double(m.Bout_Cap[size_t(k)]) + double(v.Rotation)));
      const int lien = v.Lien[size_t(k)];
      if (lien != 0 && numero.count(lien))
        t += "\tT " + std::to_string(numero[lien]) + " " + lieu + "\n";
      else
        t += "\tE " + lieu + "\n";
    }
    t += "\tD 0.000000 0.000000\n";
    // The routes in the piece's own axes (the object's origin and angle turn them into
    // place as placement turns the piece).
    std::string segments, chemins;
    int n = 0;
    for (int ro = 0; ro < 4; ++ro) {
      if (Bout_Depart(m, ro) < 0) continue;
      const ClassSegment& s = m.Segments[size_t(ro)];
      const float L = s.Segment_Taille();
      const Vecteur a = Point_Route(m, ro, 0), b = Point_Route(m, ro, L);
      ++n;
      chemins += "\tP \"Route " + std::to_string(ro + 1) + "\" " + std::to_string(n) + "\n";
      if (s.Segment_Droit() != 0 || L == 0) {
        segments += "\tS 0 0.000000 " + nombre(a.x / Pouce) + " " + nombre(a.z / Pouce) + " " +
                    nombre(b.x / Pouce) + " " + nombre(b.z / Pouce) + "\n";
        continue;
      }
      // The centre is one radius from the start, square to the heading there: a
      // positive radius turns the heading up, the centre lying to the right on the
      // plan. Compass angles about it grow clockwise.
      const double r = std::abs(double(s.Rayon()));
      const double h = double(s.Theta(0)) * M_PI / 180;
      const double ux = std::cos(h), uz = -std::sin(h);  // heading at the start
      const double rs = double(s.Rayon());
      const double cx = a.x + rs * uz, cz = a.z - rs * ux;
      auto angle_de = [&](Vecteur p) {
        double x = std::atan2(p.x - cx, p.z - cz) * 180 / M_PI;
        return x < 0 ? x + 360 : x;
      };
      const double balaye = std::abs(double(L) / r) * 180 / M_PI;
      const double a0 = angle_de(a), a1 = angle_de(b);
      double horaire = std::fmod(a1 - a0 + 720, 360.0);
      const bool sens_horaire = std::abs(horaire - balaye) < std::abs(360 - horaire - balaye);
      segments += "\tC 0 0.000000 " + nombre(sens_horaire ? r / Pouce : -r / Pouce) + " " +
                  nombre(cx / Pouce) + " " + nombre(cz / Pouce) + " " + nombre(sens_horaire ? a0 : a1) + " " +
                  nombre(balaye) + "\n";
    }
    t += chemins + segments + "\tEND\n";
  }
  t += "END\n";
  return t;
}
