#include "import/Conversion_XTP.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "base/Messages.h"
#include "base/Texte_Fichier.h"
#include "track/Catalogue_Voies.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Pouce = 25.4;
// A run's end lies on the nearest of the piece's ends when it is this close to it (mm).
constexpr double Prise_Bout = 10.0;
// A straight or a curve this long carries a catenary mast at its middle.
constexpr double Longueur_Mat = 170.0;

double Rad(double d) { return d * Pi / 180; }
double Normalise(double cap) {
  cap = std::fmod(cap, 360.0);
  if (cap < 0) cap += 360;
  return cap;
}
double Ecart_Cap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

struct Point {
  double X = 0, Z = 0;
};

// The program's one rotation about the vertical axis: heading 0 along +X, 90 along -Z.
Point Tourne(Point p, double degres) {
  double t = Rad(degres);
  return {p.X * std::cos(t) + p.Z * std::sin(t), -p.X * std::sin(t) + p.Z * std::cos(t)};
}

// The file's plan (x right, y up, compass directions) in the catalogue's plane.
Point Du_Fichier(double x, double y) { return {x * Pouce, y * Pouce}; }
double Cap_Du_Fichier(double compas) { return Normalise(compas - 90); }

struct Bout {
  Point P;
  double Cap = 0;  // outward
};

// A route's shape from its start: an arc (signed radius, positive turning towards
// growing headings) of the turn, then a straight; or a straight, then the arc.
struct Forme {
  double Rayon = 0, Tour = 0, Droite = 0;
  bool Droite_D_Abord = false;
};

std::optional<Forme> Ajuste(const Bout& a, const Bout& b, double& ecart) {
  const double h0 = Normalise(a.Cap + 180);
  const double tour = std::remainder(b.Cap - h0, 360.0);
  Point d = Tourne({b.P.X - a.P.X, b.P.Z - a.P.Z}, -h0);
  Forme f;
  f.Tour = tour;
  if (std::fabs(tour) <= Ecart_Max_Cap_Degres / 2) {
    f.Tour = 0;
    f.Droite = d.X;
    ecart = std::fabs(d.Z);
    if (d.X > 0 && ecart <= Ecart_Max_Bout_mm / 2) return f;
    return std::nullopt;
  }
  const double t = Rad(tour);
  const Point w{std::sin(t), std::cos(t) - 1};
  const double r = (d.X * w.X + d.Z * w.Z) / (w.X * w.X + w.Z * w.Z);
  ecart = std::hypot(d.X - r * w.X, d.Z - r * w.Z);
  if (r * tour > 0 && ecart <= Ecart_Max_Bout_mm / 2) {
    f.Rayon = r;
    return f;
  }
  // Arc then straight: d = r w + l (cos t, -sin t); straight then arc: d = l (1, 0) + r w.
  for (bool droite_d_abord : {false, true}) {
    const Point u = droite_d_abord ? Point{1, 0} : Point{std::cos(t), -std::sin(t)};
    const double det = w.X * u.Z - w.Z * u.X;
    if (std::fabs(det) < 1e-9) continue;
    const double rr = (d.X * u.Z - d.Z * u.X) / det;
    const double l = (w.X * d.Z - w.Z * d.X) / det;
    if (rr * tour > 0 && l > 0.05) {
      f.Rayon = rr;
      f.Droite = l;
      f.Droite_D_Abord = droite_d_abord;
      ecart = 0;
      return f;
    }
  }
  return std::nullopt;
}

std::string Minuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

bool Contient(const std::string& texte, std::initializer_list<const char*> mots) {
  const std::string t = Minuscules(texte);
  for (const char* m : mots)
    if (t.find(m) != std::string::npos) return true;
  return false;
}

// A segment's two ends in the catalogue's plane.
std::pair<Point, Point> Bouts_Segment(const Segment_XTP& s) {
  if (!s.Arc) return {Du_Fichier(s.X0, s.Y0), Du_Fichier(s.X1, s.Y1)};
  const double r = std::fabs(s.Rayon);
  auto p = [&](double a) { return Du_Fichier(s.CX + r * std::sin(Rad(a)), s.CY + r * std::cos(Rad(a))); };
  return {p(s.A0), p(s.A0 + s.A1)};
}

double Distance(Point a, Point b) { return std::hypot(a.X - b.X, a.Z - b.Z); }

// Where a run of segments starts and ends: the first segment's end away from the
// second, the last segment's end away from the one before.
std::pair<Point, Point> Bouts_Parcours(const Piece_XTP& p, const std::vector<int>& run) {
  auto seg = [&](int k) {
    auto b = Bouts_Segment(p.Segments[static_cast<size_t>(std::abs(k) - 1)]);
    if (k < 0) std::swap(b.first, b.second);
    return b;
  };
  auto premier = seg(run.front());
  auto dernier = seg(run.back());
  if (run.size() == 1) return premier;
  auto second = seg(run[1]);
  auto avant = seg(run[run.size() - 2]);
  auto loin = [](Point a, Point b, std::pair<Point, Point> voisin) {
    double da = std::min(Distance(a, voisin.first), Distance(a, voisin.second));
    double db = std::min(Distance(b, voisin.first), Distance(b, voisin.second));
    return da >= db ? a : b;
  };
  return {loin(premier.first, premier.second, second), loin(dernier.first, dernier.second, avant)};
}

std::string Propre(std::string s) {
  for (char& c : s)
    if (c == '"') c = '\'';
  return s;
}

}  // namespace

Conversion_XTP Convertit_Piece_XTP(const Piece_XTP& piece) {
  Conversion_XTP c;
  c.Type.Reference = piece.Reference;
  c.Type.Libelle = Propre(piece.Description);
  auto saute = [&](Texte_Message raison) {
    c.Convertie = false;
    c.Raison = Message_Texte(raison);
    return c;
  };
  const std::string nom = piece.Fabricant + " " + piece.Description;
  if (piece.Ajustable) return saute(Texte_Message::Motif_Ajustable);
  // The name says what a piece of many ends is; a track of one or two ends named after
  // a turntable is the plain track that leads to one (a position track, a connector).
  if (piece.Bouts.size() > 2) {
    if (Contient(nom, {"turntable", "drehscheibe", "plaque tournante"}))
      return saute(Texte_Message::Motif_Plaque_Tournante);
    if (Contient(nom, {"transfer table", "traverser", "schiebeb", "sector plate"}))
      return saute(Texte_Message::Motif_Pont_Transbordeur);
  }
  if (piece.Bouts.empty()) return saute(Texte_Message::Motif_Sans_Bout);
  if (piece.Bouts.size() > 4) return saute(Texte_Message::Motif_Plus_De_Quatre_Bouts);

  std::vector<Bout> bouts;
  for (const auto& b : piece.Bouts) bouts.push_back({Du_Fichier(b.X, b.Y), Cap_Du_Fichier(b.Angle)});
  const size_t bouts_fichier = bouts.size();

  // Which ends each position joins; a run's end far from every end is a buffer stop.
  struct Liaison {
    int A, B;
    std::vector<int> Positions;
  };
  std::vector<Liaison> liaisons;
  std::vector<int> heurtoirs;
  // The end a run's end lies on: the nearest one when close, or, on a piece of several
  // ends, when it is clearly nearer than any other.
  auto bout_proche = [&](Point p) {
    int meilleur = -1;
    double d = 1e300, second = 1e300;
    for (size_t e = 0; e < bouts_fichier; ++e) {
      const double de = Distance(p, bouts[e].P);
      if (de < d)
        second = d, d = de, meilleur = static_cast<int>(e);
      else if (de < second)
        second = de;
    }
    if (d <= Prise_Bout || (bouts_fichier > 1 && d < second / 2)) return meilleur;
    return -1;
  };
  std::vector<Position_XTP> positions = piece.Positions;
  if (positions.empty() && !piece.Segments.empty()) {
    Position_XTP p;
    p.Parcours.emplace_back();
    for (size_t s = 0; s < piece.Segments.size(); ++s) p.Parcours.back().push_back(static_cast<int>(s) + 1);
    positions.push_back(p);
  }
  for (size_t k = 0; k < positions.size(); ++k)
    for (const auto& run : positions[k].Parcours) {
      if (run.empty()) continue;
      auto [debut, fin] = Bouts_Parcours(piece, run);
      int a = bout_proche(debut), b = bout_proche(fin);
      if ((a < 0) != (b < 0) && bouts_fichier == 1) {
        // The far end of a buffer stop's track.
        Point loin = a < 0 ? debut : fin;
        int h = -1;
        for (int e : heurtoirs)
          if (Distance(bouts[static_cast<size_t>(e)].P, loin) <= Prise_Bout) h = e;
        if (h < 0) {
          if (bouts.size() == 4) return saute(Texte_Message::Motif_Plus_De_Quatre_Bouts);
          h = static_cast<int>(bouts.size());
          // The buffer stop's track runs straight on from the piece's end, as far as
          // the drawing goes.
          const Point o = bouts[0].P;
          const double cap = Normalise(bouts[0].Cap + 180);
          const Point u = Tourne({1, 0}, cap);
          const double longueur = (loin.X - o.X) * u.X + (loin.Z - o.Z) * u.Z;
          if (!(longueur > 0)) return saute(Texte_Message::Motif_Sans_Itineraire);
          bouts.push_back({{o.X + longueur * u.X, o.Z + longueur * u.Z}, cap});
          heurtoirs.push_back(h);
        }
        (a < 0 ? a : b) = h;
      }
      // A drawing that strays from a two-ended piece's ends still joins them.
      if ((a < 0 || b < 0) && bouts_fichier == 2 && bouts.size() == 2) a = 0, b = 1;
      if (a < 0 || b < 0 || a == b) continue;
      if (a > b) std::swap(a, b);
      auto l = std::find_if(liaisons.begin(), liaisons.end(),
                            [&](const Liaison& x) { return x.A == a && x.B == b; });
      if (l == liaisons.end()) liaisons.push_back({a, b, {}}), l = liaisons.end() - 1;
      if (std::find(l->Positions.begin(), l->Positions.end(), int(k) + 1) == l->Positions.end())
        l->Positions.push_back(static_cast<int>(k) + 1);
    }
  if (liaisons.empty()) return saute(Texte_Message::Motif_Sans_Itineraire);
  // End 0 at the origin, its routes leaving with heading 0.
  {
    const Point o = bouts[0].P;
    const double h0 = Normalise(bouts[0].Cap + 180);
    for (auto& b : bouts) {
      b.P = Tourne({b.P.X - o.X, b.P.Z - o.Z}, -h0);
      b.Cap = Normalise(b.Cap - h0);
    }
    bouts[0].P = {0, 0};
  }

  // Fit every route; an arc and a straight need an inner end between them.
  struct Troncon {
    int A, B;  // ends, inner ones numbered after the file's
    Forme F;   // from A
    int Position;
  };
  std::vector<Troncon> troncons;
  std::vector<bool> interne(bouts.size(), false);
  // Switch positions in use, numbered from 1; a route that every position uses (or a
  // piece with one position) is always passable.
  std::map<int, int> numeros;
  for (const auto& l : liaisons)
    if (l.Positions.size() < positions.size())
      for (int p : l.Positions) numeros.emplace(p, 0);
  {
    int n = 0;
    for (auto& [p, num] : numeros) num = ++n;
  }
  for (const auto& l : liaisons) {
    double ecart = 0;
    auto f = Ajuste(bouts[static_cast<size_t>(l.A)], bouts[static_cast<size_t>(l.B)], ecart);
    // Every pair of ends that no turn in one direction joins needs an S.
    if (!f) return saute(Texte_Message::Motif_Contre_Courbe);
    int position = l.Positions.size() < positions.size() ? numeros[l.Positions.front()] : 0;
    if (f->Droite > 0 && f->Rayon != 0) {
      // The inner end between the two parts.
      const Bout& a = bouts[static_cast<size_t>(l.A)];
      const double h0 = Normalise(a.Cap + 180);
      Point p;
      double cap;
      if (f->Droite_D_Abord) {
        p = {f->Droite, 0};
        cap = h0;
      } else {
        const double t = Rad(f->Tour);
        p = {f->Rayon * std::sin(t), f->Rayon * (std::cos(t) - 1)};
        cap = h0 + f->Tour;
      }
      p = Tourne(p, h0);
      const int i = static_cast<int>(bouts.size());
      bouts.push_back({{a.P.X + p.X, a.P.Z + p.Z}, Normalise(cap)});
      interne.push_back(true);
      Forme premier = *f, second = *f;
      if (f->Droite_D_Abord) {
        premier.Rayon = 0, premier.Tour = 0;
        second.Droite = 0;
      } else {
        premier.Droite = 0;
        second.Rayon = 0, second.Tour = 0;
      }
      troncons.push_back({l.A, i, premier, position});
      troncons.push_back({i, l.B, second, position});
    } else {
      troncons.push_back({l.A, l.B, *f, position});
    }
  }
  if (bouts.size() > 4) return saute(Texte_Message::Motif_Plus_De_Quatre_Bouts);
  if (troncons.size() > 4) return saute(Texte_Message::Motif_Plus_De_Quatre_Itineraires);

  // Number the ends from end 0 along the routes; a track that end 0 does not reach
  // starts at a given end.
  const size_t n = bouts.size();
  std::vector<int> numero(n, -1), ordre;
  std::vector<bool> fixe(n, false);
  for (size_t depart = 0; depart < n; ++depart) {
    if (numero[depart] >= 0) continue;
    if (interne[depart]) continue;
    fixe[depart] = depart != 0;
    numero[depart] = static_cast<int>(ordre.size());
    ordre.push_back(static_cast<int>(depart));
    for (size_t k = ordre.size() - 1; k < ordre.size(); ++k) {
      const int e = ordre[k];
      for (const auto& t : troncons) {
        int v = t.A == e ? t.B : t.B == e ? t.A : -1;
        if (v < 0 || numero[static_cast<size_t>(v)] >= 0) continue;
        numero[static_cast<size_t>(v)] = static_cast<int>(ordre.size());
        ordre.push_back(v);
      }
    }
  }
  for (size_t e = 0; e < n; ++e)
    if (numero[e] < 0) return saute(Texte_Message::Motif_Sans_Itineraire);

  Type_Ecrit& t = c.Type;
  for (size_t e = 0; e < n; ++e) {
    const int k = numero[e];
    t.Heurtoir[static_cast<size_t>(k)] =
        std::find(heurtoirs.begin(), heurtoirs.end(), int(e)) != heurtoirs.end();
    t.Interne[static_cast<size_t>(k)] = interne[e];
    t.Fixe[static_cast<size_t>(k)] = fixe[e];
    if (fixe[e]) t.X[static_cast<size_t>(k)] = bouts[e].P.X, t.Z[static_cast<size_t>(k)] = bouts[e].P.Z;
  }
  for (const auto& tr : troncons) {
    // Each route runs from its lower end to its higher one.
    const bool sens = numero[static_cast<size_t>(tr.A)] < numero[static_cast<size_t>(tr.B)];
    const int de = sens ? tr.A : tr.B;
    const Bout& b = bouts[static_cast<size_t>(de)];
    Route_Ecrite r;
    r.A = numero[static_cast<size_t>(de)];
    r.B = numero[static_cast<size_t>(sens ? tr.B : tr.A)];
    r.Position = tr.Position;
    const Forme& f = tr.F;
    // Leaving an ordinary end: into the piece; leaving an inner end: on in the
    // direction the other part arrived with, whichever way this part runs.
    if (interne[static_cast<size_t>(de)]) {
      r.Rotation = sens ? b.Cap : Normalise(b.Cap + 180);
    } else {
      r.Rotation = Normalise(b.Cap + 180);
    }
    if (f.Rayon == 0) {
      r.Droite = true;
      r.Longueur = f.Droite;
    } else {
      r.Droite = false;
      r.Rayon = sens ? f.Rayon : -f.Rayon;
      r.Angle = std::fabs(f.Tour);
    }
    t.Routes.push_back(r);
  }
  // The routes in the order of their ends.
  std::stable_sort(t.Routes.begin(), t.Routes.end(), [](const Route_Ecrite& a, const Route_Ecrite& b) {
    return a.A != b.A ? a.A < b.A : a.B < b.B;
  });
  if (t.Routes.size() == 1 && !t.Heurtoir[1]) {
    const Route_Ecrite& r = t.Routes[0];
    const double longueur = r.Droite ? r.Longueur : std::fabs(r.Rayon) * Rad(r.Angle);
    if (longueur >= Longueur_Mat) t.Mats.push_back({1, longueur / 2, r.Droite || r.Rayon < 0 ? 0 : 180});
  }
  c.Bouts.assign(n, {});
  for (size_t e = 0; e < n; ++e)
    c.Bouts[static_cast<size_t>(numero[e])] = {bouts[e].P.X, bouts[e].P.Z, bouts[e].Cap};

  // The catalogue's own reading and derivation of the piece, against the file's ends.
  Lecteur_Texte lecteur;
  lecteur.Depuis_Texte(Texte_Catalogue({t}));
  std::vector<ModeleVoie> types;
  if (!Lit_Rail(lecteur, types) || types.size() != 2) return saute(Texte_Message::Motif_Sans_Ajustement);
  const ModeleVoie& m = types[1];
  for (size_t k = 0; k < n; ++k) {
    const int e = static_cast<int>(k);
    Vecteur p = Position_Bout_Type(m, e);
    // A number that is not one counts as the largest error.
    const double d = std::hypot(p.x - c.Bouts[k][0], p.z - c.Bouts[k][1]);
    c.Ecart_mm = std::isnan(d) ? HUGE_VAL : std::max(c.Ecart_mm, d);
    if (!t.Interne[k]) {
      const double a = Ecart_Cap(m.Bout_Cap[k], c.Bouts[k][2]);
      c.Ecart_Degres = std::isnan(a) ? HUGE_VAL : std::max(c.Ecart_Degres, a);
    }
    if (k > 0 && !Bout_Existe(m, e)) return saute(Texte_Message::Motif_Bout_Sur_Bout_0);
  }
  if (c.Ecart_mm > Ecart_Max_Bout_mm || c.Ecart_Degres > Ecart_Max_Cap_Degres) {
    auto ecart = c.Ecart_mm;
    c = saute(Texte_Message::Motif_Sans_Ajustement);
    c.Ecart_mm = ecart;
    return c;
  }
  c.Convertie = true;
  return c;
}
