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

// Why a piece is left out by its kind or its count of ends, before anything is fitted.
std::optional<Texte_Message> Refus_D_Emblee(const Piece_XTP& piece) {
  const std::string nom = piece.Fabricant + " " + piece.Description;
  if (piece.Ajustable) return Texte_Message::Motif_Ajustable;
  // The name says what a piece of many ends is; a track of one or two ends named after
  // a turntable is the plain track that leads to one (a position track, a connector).
  if (piece.Bouts.size() > 2) {
    if (Contient(nom, {"turntable", "drehscheibe", "plaque tournante"}))
      return Texte_Message::Motif_Plaque_Tournante;
    if (Contient(nom, {"transfer table", "traverser", "schiebeb", "sector plate"}))
      return Texte_Message::Motif_Pont_Transbordeur;
  }
  if (piece.Bouts.empty()) return Texte_Message::Motif_Sans_Bout;
  if (piece.Bouts.size() > 4) return Texte_Message::Motif_Plus_De_Quatre_Bouts;
  return std::nullopt;
}

// Two ends that switch positions (numbered from 1) join.
struct Liaison {
  int A, B;
  std::vector<int> Positions;
};

// A part of a route: a straight or an arc between two ends.
struct Troncon {
  int A, B;  // ends, inner ones numbered after the file's
  Forme F;   // from A
  int Position;
};

// The piece as its conversion goes, step by step.
struct Piece_En_Cours {
  // The file's ends in the catalogue's plane, then the far ends of buffer stops' tracks
  // and the inner ends between an arc and a straight.
  std::vector<Bout> bouts;
  size_t bouts_fichier = 0;
  std::vector<int> heurtoirs;
  std::vector<bool> interne;
  size_t positions = 0;  // the file's switch positions, or one of all its segments
  std::vector<Liaison> liaisons;
  std::vector<Troncon> troncons;
  // Per end, its number in the piece type, and whether a track starts there at a
  // given place.
  std::vector<int> numero;
  std::vector<bool> fixe;
};

// The end a run's end lies on: the nearest one when close, or, on a piece of several
// ends, when it is clearly nearer than any other; -1 when none.
int Bout_Proche(const Piece_En_Cours& w, Point p) {
  int meilleur = -1;
  double d = 1e300, second = 1e300;
  for (size_t e = 0; e < w.bouts_fichier; ++e) {
    const double de = Distance(p, w.bouts[e].P);
    if (de < d)
      second = d, d = de, meilleur = static_cast<int>(e);
    else if (de < second)
      second = de;
  }
  if (d <= Prise_Bout || (w.bouts_fichier > 1 && d < second / 2)) return meilleur;
  return -1;
}

// Which ends each position joins, from where its runs of segments start and end; a
// run's end far from every end of a piece of one end is a buffer stop, at the end of a
// track straight on from that end.
std::optional<Texte_Message> Relie_Positions(const Piece_XTP& piece, Piece_En_Cours& w) {
  for (const auto& b : piece.Bouts) w.bouts.push_back({Du_Fichier(b.X, b.Y), Cap_Du_Fichier(b.Angle)});
  w.bouts_fichier = w.bouts.size();
  std::vector<Position_XTP> positions = piece.Positions;
  if (positions.empty() && !piece.Segments.empty()) {
    Position_XTP p;
    p.Parcours.emplace_back();
    for (size_t s = 0; s < piece.Segments.size(); ++s) p.Parcours.back().push_back(static_cast<int>(s) + 1);
    positions.push_back(p);
  }
  w.positions = positions.size();
  auto& bouts = w.bouts;
  for (size_t k = 0; k < positions.size(); ++k)
    for (const auto& run : positions[k].Parcours) {
      if (run.empty()) continue;
      auto [debut, fin] = Bouts_Parcours(piece, run);
      int a = Bout_Proche(w, debut), b = Bout_Proche(w, fin);
      if ((a < 0) != (b < 0) && w.bouts_fichier == 1) {
        // The far end of a buffer stop's track.
        Point loin = a < 0 ? debut : fin;
        int h = -1;
        for (int e : w.heurtoirs)
          if (Distance(bouts[static_cast<size_t>(e)].P, loin) <= Prise_Bout) h = e;
        if (h < 0) {
          if (bouts.size() == 4) return Texte_Message::Motif_Plus_De_Quatre_Bouts;
          h = static_cast<int>(bouts.size());
          // The buffer stop's track runs straight on from the piece's end, as far as
          // the drawing goes.
          const Point o = bouts[0].P;
          const double cap = Normalise(bouts[0].Cap + 180);
          const Point u = Tourne({1, 0}, cap);
          const double longueur = (loin.X - o.X) * u.X + (loin.Z - o.Z) * u.Z;
          if (!(longueur > 0)) return Texte_Message::Motif_Sans_Itineraire;
          bouts.push_back({{o.X + longueur * u.X, o.Z + longueur * u.Z}, cap});
          w.heurtoirs.push_back(h);
        }
        (a < 0 ? a : b) = h;
      }
      // A drawing that strays from a two-ended piece's ends still joins them.
      if ((a < 0 || b < 0) && w.bouts_fichier == 2 && bouts.size() == 2) a = 0, b = 1;
      if (a < 0 || b < 0 || a == b) continue;
      if (a > b) std::swap(a, b);
      auto l = std::find_if(w.liaisons.begin(), w.liaisons.end(),
                            [&](const Liaison& x) { return x.A == a && x.B == b; });
      if (l == w.liaisons.end()) w.liaisons.push_back({a, b, {}}), l = w.liaisons.end() - 1;
      if (std::find(l->Positions.begin(), l->Positions.end(), int(k) + 1) == l->Positions.end())
        l->Positions.push_back(static_cast<int>(k) + 1);
    }
  if (w.liaisons.empty()) return Texte_Message::Motif_Sans_Itineraire;
  return std::nullopt;
}

// End 0 at the origin, its routes leaving with heading 0.
void Place_Bout_0(Piece_En_Cours& w) {
  const Point o = w.bouts[0].P;
  const double h0 = Normalise(w.bouts[0].Cap + 180);
  for (auto& b : w.bouts) {
    b.P = Tourne({b.P.X - o.X, b.P.Z - o.Z}, -h0);
    b.Cap = Normalise(b.Cap - h0);
  }
  w.bouts[0].P = {0, 0};
}

// Fits every route between two joined ends; an arc and a straight need an inner end
// between them.
std::optional<Texte_Message> Ajuste_Routes(Piece_En_Cours& w) {
  auto& bouts = w.bouts;
  w.interne.assign(bouts.size(), false);
  // Switch positions in use, numbered from 1; a route that every position uses (or a
  // piece with one position) is always passable.
  std::map<int, int> numeros;
  for (const auto& l : w.liaisons)
    if (l.Positions.size() < w.positions)
      for (int p : l.Positions) numeros.emplace(p, 0);
  {
    int n = 0;
    for (auto& [p, num] : numeros) num = ++n;
  }
  for (const auto& l : w.liaisons) {
    double ecart = 0;
    auto f = Ajuste(bouts[static_cast<size_t>(l.A)], bouts[static_cast<size_t>(l.B)], ecart);
    // Every pair of ends that no turn in one direction joins needs an S.
    if (!f) return Texte_Message::Motif_Contre_Courbe;
    int position = l.Positions.size() < w.positions ? numeros[l.Positions.front()] : 0;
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
      w.interne.push_back(true);
      Forme premier = *f, second = *f;
      if (f->Droite_D_Abord) {
        premier.Rayon = 0, premier.Tour = 0;
        second.Droite = 0;
      } else {
        premier.Droite = 0;
        second.Rayon = 0, second.Tour = 0;
      }
      w.troncons.push_back({l.A, i, premier, position});
      w.troncons.push_back({i, l.B, second, position});
    } else {
      w.troncons.push_back({l.A, l.B, *f, position});
    }
  }
  if (bouts.size() > 4) return Texte_Message::Motif_Plus_De_Quatre_Bouts;
  if (w.troncons.size() > 4) return Texte_Message::Motif_Plus_De_Quatre_Itineraires;
  return std::nullopt;
}

// Numbers the ends from end 0 along the routes; a track that end 0 does not reach
// starts at a given end.
std::optional<Texte_Message> Numerote_Bouts(Piece_En_Cours& w) {
  const size_t n = w.bouts.size();
  w.numero.assign(n, -1);
  w.fixe.assign(n, false);
  std::vector<int> ordre;
  for (size_t depart = 0; depart < n; ++depart) {
    if (w.numero[depart] >= 0) continue;
    if (w.interne[depart]) continue;
    w.fixe[depart] = depart != 0;
    w.numero[depart] = static_cast<int>(ordre.size());
    ordre.push_back(static_cast<int>(depart));
    for (size_t k = ordre.size() - 1; k < ordre.size(); ++k) {
      const int e = ordre[k];
      for (const auto& t : w.troncons) {
        int v = t.A == e ? t.B : t.B == e ? t.A : -1;
        if (v < 0 || w.numero[static_cast<size_t>(v)] >= 0) continue;
        w.numero[static_cast<size_t>(v)] = static_cast<int>(ordre.size());
        ordre.push_back(v);
      }
    }
  }
  for (size_t e = 0; e < n; ++e)
    if (w.numero[e] < 0) return Texte_Message::Motif_Sans_Itineraire;
  return std::nullopt;
}

// The piece type in the catalogue's terms: its ends, its routes in the order of their
// ends, the mast of a long plain track (as long as H0's 170 mm at the scale); and the
// file's ends in the type's order.
void Ecrit_Type(const Piece_En_Cours& w, Echelle echelle, Conversion_XTP& c) {
  const size_t n = w.bouts.size();
  const auto& bouts = w.bouts;
  Type_Ecrit& t = c.Type;
  for (size_t e = 0; e < n; ++e) {
    const int k = w.numero[e];
    t.Heurtoir[static_cast<size_t>(k)] =
        std::find(w.heurtoirs.begin(), w.heurtoirs.end(), int(e)) != w.heurtoirs.end();
    t.Interne[static_cast<size_t>(k)] = w.interne[e];
    t.Fixe[static_cast<size_t>(k)] = w.fixe[e];
    if (w.fixe[e]) t.X[static_cast<size_t>(k)] = bouts[e].P.X, t.Z[static_cast<size_t>(k)] = bouts[e].P.Z;
  }
  for (const auto& tr : w.troncons) {
    // Each route runs from its lower end to its higher one.
    const bool sens = w.numero[static_cast<size_t>(tr.A)] < w.numero[static_cast<size_t>(tr.B)];
    const int de = sens ? tr.A : tr.B;
    const Bout& b = bouts[static_cast<size_t>(de)];
    Route_Ecrite r;
    r.A = w.numero[static_cast<size_t>(de)];
    r.B = w.numero[static_cast<size_t>(sens ? tr.B : tr.A)];
    r.Position = tr.Position;
    const Forme& f = tr.F;
    // Leaving an ordinary end: into the piece; leaving an inner end: on in the
    // direction the other part arrived with, whichever way this part runs.
    if (w.interne[static_cast<size_t>(de)]) {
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
    if (longueur >= A_L_Echelle(echelle, Longueur_Mat))
      t.Mats.push_back({1, longueur / 2, r.Droite || r.Rayon < 0 ? 0 : 180});
  }
  c.Bouts.assign(n, {});
  for (size_t e = 0; e < n; ++e)
    c.Bouts[static_cast<size_t>(w.numero[e])] = {bouts[e].P.X, bouts[e].P.Z, bouts[e].Cap};
}

// The catalogue's own reading and derivation of the piece, against the file's ends:
// the largest distance and turn between them, refused beyond the tolerance.
std::optional<Texte_Message> Compare_Au_Catalogue(Conversion_XTP& c) {
  const Type_Ecrit& t = c.Type;
  Lecteur_Texte lecteur;
  lecteur.Depuis_Texte(Texte_Catalogue({t}));
  std::vector<ModeleVoie> types;
  if (!Lit_Rail(lecteur, types) || types.size() != 2) return Texte_Message::Motif_Sans_Ajustement;
  const ModeleVoie& m = types[1];
  for (size_t k = 0; k < c.Bouts.size(); ++k) {
    const int e = static_cast<int>(k);
    Vecteur p = Position_Bout_Type(m, e);
    // A number that is not one counts as the largest error.
    const double d = std::hypot(p.x - c.Bouts[k][0], p.z - c.Bouts[k][1]);
    c.Ecart_mm = std::isnan(d) ? HUGE_VAL : std::max(c.Ecart_mm, d);
    if (!t.Interne[k]) {
      const double a = Ecart_Cap(m.Bout_Cap[k], c.Bouts[k][2]);
      c.Ecart_Degres = std::isnan(a) ? HUGE_VAL : std::max(c.Ecart_Degres, a);
    }
    if (k > 0 && !Bout_Existe(m, e)) return Texte_Message::Motif_Bout_Sur_Bout_0;
  }
  if (c.Ecart_mm > Ecart_Max_Bout_mm || c.Ecart_Degres > Ecart_Max_Cap_Degres)
    return Texte_Message::Motif_Sans_Ajustement;
  return std::nullopt;
}

}  // namespace

Conversion_XTP Convertit_Piece_XTP(const Piece_XTP& piece, Echelle echelle) {
  Conversion_XTP c;
  c.Type.Reference = piece.Reference;
  c.Type.Libelle = Propre(piece.Description);
  Piece_En_Cours w;
  std::optional<Texte_Message> refus = Refus_D_Emblee(piece);
  if (!refus) refus = Relie_Positions(piece, w);
  if (!refus) {
    Place_Bout_0(w);
    refus = Ajuste_Routes(w);
  }
  if (!refus) refus = Numerote_Bouts(w);
  if (!refus) {
    Ecrit_Type(w, echelle, c);
    refus = Compare_Au_Catalogue(c);
  }
  c.Convertie = !refus;
  if (refus) c.Raison = Message_Texte(*refus);
  return c;
}
