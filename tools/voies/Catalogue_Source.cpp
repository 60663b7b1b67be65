#include "voies/Catalogue_Source.h"

#include <cmath>

#include "base/Regles.h"
#include "base/Texte_Fichier.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

double Normalise(double cap) {
  while (cap >= 360) cap -= 360;
  while (cap < 0) cap += 360;
  return cap;
}

}  // namespace

double Longueur_Route(const Route_Source& r) {
  return r.Droite ? r.Longueur : std::fabs(r.Rayon * r.Angle * Pi / 180);
}

Point_Route Suit_Route(const Route_Source& r, double x0, double z0, double d) {
  double vx, vz, cap;
  if (r.Droite) {
    vx = d;
    vz = 0;
    cap = r.Rotation;
  } else {
    double c = d / r.Rayon;
    vx = r.Rayon * std::sin(c);
    vz = r.Rayon * (std::cos(c) - 1);
    cap = r.Rotation + c * 180 / Pi;
  }
  // Turned about the vertical axis as the program turns every point.
  double t = r.Rotation * Pi / 180;
  double x = vx * std::cos(t) + vz * std::sin(t);
  double z = -vx * std::sin(t) + vz * std::cos(t);
  return {x0 + x, z0 + z, cap};
}

void Derive_Piece(Piece_Source& p) {
  auto erreur = [&](const std::string& m) { throw Erreur_Source(p.Reference + ": " + m); };
  std::array<bool, 4> connu{};
  std::array<double, 4> entree{};  // heading of a route leaving a given end
  connu[0] = true;
  p.Existe = {};
  p.Existe[0] = true;
  p.X = {}, p.Z = {}, p.Cap = {};
  p.Cap[0] = 180;
  for (int e = 1; e < 4; ++e) {
    if (!p.Fixe[e]) continue;
    connu[e] = true;
    p.Existe[e] = true;
    p.X[e] = p.Fixe_X[e];
    p.Z[e] = p.Fixe_Z[e];
    entree[e] = p.Fixe_Cap[e];
    p.Cap[e] = Normalise(p.Fixe_Cap[e] + 180);
  }
  std::array<bool, 4> donne = connu;  // end 0 and the fixed ends
  // Same order as the program's derivation: pairs (i, j), i < j, both increasing.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 4; ++j)
      for (auto& r : p.Routes) {
        if (r.A != i || r.B != j) continue;
        if (!connu[i])
          erreur("route " + std::to_string(i) + "-" + std::to_string(j) +
                 " starts from an end that is neither end 0, fixed nor reached");
        if (donne[i]) {
          r.Rotation = entree[i];
        } else {
          r.Rotation = Normalise(p.Interne[i] ? p.Cap[i] : p.Cap[i] + 180);
        }
        Point_Route f = Suit_Route(r, p.X[i], p.Z[i], Longueur_Route(r));
        if (connu[j]) {
          double ecart = std::hypot(f.X - p.X[j], f.Z - p.Z[j]);
          if (ecart > 0.01)
            erreur("end " + std::to_string(j) + " is reached " + std::to_string(ecart) +
                   " mm away from where it already is");
          // Only an inner end may be reached twice in the same direction of travel.
          double dc = std::fabs(std::remainder(f.Cap - p.Cap[j], 360.0));
          if (!p.Interne[j] && !donne[j] && dc > 0.01)
            erreur("end " + std::to_string(j) + " is reached with two headings");
        } else {
          connu[j] = true;
          p.Existe[j] = true;
          p.X[j] = f.X;
          p.Z[j] = f.Z;
          p.Cap[j] = Normalise(f.Cap);
          if (std::fabs(f.X) < 1e-6 && std::fabs(f.Z) < 1e-6)
            erreur("end " + std::to_string(j) + " lies on the origin, where it would not count");
        }
      }
  for (size_t k = 0; k < p.Routes.size(); ++k)
    if (p.Routes[k].A >= p.Routes[k].B) erreur("routes go from the lower end to the higher one");
  for (int e = 1; e < 4; ++e) {
    if ((p.Heurtoir[e] || p.Interne[e]) && !p.Existe[e]) erreur("end " + std::to_string(e) + " has no route");
    if (p.Fixe[e]) {
      bool part = false;
      for (auto& r : p.Routes) part = part || r.A == e;
      if (!part) erreur("fixed end " + std::to_string(e) + " starts no route");
    }
  }
  if (p.Interne[0] || p.Heurtoir[0]) erreur("end 0 must be an ordinary end");
}

std::vector<Piece_Source> Lit_Catalogue_Source(const Source_Texte& s, Echelle* echelle) {
  std::vector<Piece_Source> pieces;
  if (echelle) *echelle = Echelle::H0;
  for (const auto& l : s.Lignes()) {
    const std::string& m = l.Mots[0];
    if (m == "echelle") {
      s.Exige(l, 2, 2);
      if (!pieces.empty()) s.Erreur(l, "the scale is given before the first piece");
      const std::optional<Echelle> e = Echelle_Nommee(l.Mots[1]);
      if (!e) s.Erreur(l, "the scale is one of " + Noms_Echelles());
      if (echelle) *echelle = *e;
      continue;
    }
    if (m == "piece") {
      s.Exige(l, 3, 3);
      Piece_Source p;
      p.Reference = l.Mots[1];
      p.Libelle = l.Mots[2];
      if (p.Reference.find_first_of(", \"") != std::string::npos)
        s.Erreur(l, "a reference may hold no comma, blank or quote");
      for (auto& q : pieces)
        if (q.Reference == p.Reference) s.Erreur(l, "reference " + p.Reference + " is used twice");
      pieces.push_back(p);
      continue;
    }
    if (pieces.empty()) s.Erreur(l, "\"" + m + "\" before the first piece");
    Piece_Source& p = pieces.back();
    auto bout = [&](size_t i) {
      int e = s.Entier(l, i);
      if (e < 0 || e > 3) s.Erreur(l, "ends are numbered 0 to 3");
      return e;
    };
    if (m == "route") {
      if (p.Routes.size() == 4) s.Erreur(l, "a piece has at most four routes");
      Route_Source r;
      r.A = bout(1);
      r.B = bout(2);
      if (r.A >= r.B) s.Erreur(l, "a route goes from the lower end to the higher one");
      for (auto& q : p.Routes)
        if (q.A == r.A && q.B == r.B) s.Erreur(l, "two routes join the same ends");
      const std::string& genre = s.Mot(l, 3);
      size_t suite;
      if (genre == "droite") {
        r.Droite = true;
        r.Longueur = s.Nombre(l, 4);
        if (r.Longueur <= 0) s.Erreur(l, "a straight route needs a positive length");
        suite = 5;
      } else if (genre == "courbe") {
        r.Droite = false;
        r.Rayon = s.Nombre(l, 4);
        r.Angle = s.Nombre(l, 5);
        if (r.Rayon == 0 || r.Angle <= 0) s.Erreur(l, "an arc needs a radius and a positive angle");
        suite = 6;
      } else {
        s.Erreur(l, "a route is \"droite\" or \"courbe\"");
      }
      if (l.Mots.size() > suite) {
        if (l.Mots[suite] != "position" || l.Mots.size() != suite + 2)
          s.Erreur(l, "expected \"position P\" at the end");
        r.Position = s.Entier(l, suite + 1);
        if (r.Position < 0) s.Erreur(l, "a switch position is 0 or more");
      }
      p.Routes.push_back(r);
    } else if (m == "fixe") {
      s.Exige(l, 5, 5);
      int e = bout(1);
      if (e == 0) s.Erreur(l, "end 0 is the origin of the piece");
      p.Fixe[e] = true;
      p.Fixe_X[e] = s.Nombre(l, 2);
      p.Fixe_Z[e] = s.Nombre(l, 3);
      p.Fixe_Cap[e] = s.Nombre(l, 4);
    } else if (m == "heurtoir") {
      s.Exige(l, 2, 2);
      p.Heurtoir[bout(1)] = true;
    } else if (m == "interne") {
      s.Exige(l, 2, 2);
      p.Interne[bout(1)] = true;
    } else if (m == "mat") {
      s.Exige(l, 4, 4);
      if (p.Mats.size() == 4) s.Erreur(l, "a piece has at most four masts");
      Mat_Source mat{s.Entier(l, 1), s.Nombre(l, 2), s.Entier(l, 3)};
      p.Mats.push_back(mat);
    } else {
      s.Erreur(l, "unknown word \"" + m + "\"");
    }
  }
  for (auto& p : pieces) {
    if (p.Routes.empty()) throw Erreur_Source(p.Reference + ": a piece needs a route");
    Derive_Piece(p);
    for (auto& mat : p.Mats) {
      if (mat.Route < 1 || mat.Route > static_cast<int>(p.Routes.size()))
        throw Erreur_Source(p.Reference + ": a mast stands on a route the piece does not have");
      if (mat.Distance < 0 || mat.Distance > Longueur_Route(p.Routes[mat.Route - 1]))
        throw Erreur_Source(p.Reference + ": a mast stands beyond the end of its route");
    }
  }
  return pieces;
}
