#include "track/Voie_Flexible.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Regles.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Infini = std::numeric_limits<double>::infinity();

double Rad(double d) { return d * Pi / 180; }
double Deg(double r) { return r * 180 / Pi; }

// How far off a limit a value computed in double precision and kept in single may lie.
constexpr double Marge = 1e-5;
// The links are sought within the limits less a tenth of that, so that their pieces,
// once in single precision, keep the limits.
constexpr double Marge_Recherche = 1e-6;

// Catenary masts: a piece this long carries one at its middle, and one more for every
// step beyond, as the catalogue's straights of 171.7, 188.3 and 360 mm and its curves
// of 30 degrees have.
constexpr double Longueur_Mat = 170;
constexpr double Pas_Mats = 360;

// Ends that lie this close to in line are linked by a straight: the straight's far end
// then misses the other end by less than these. Just beyond them, two arcs within
// Flexible_Rayon_Max still link the ends over the last 155 mm (across) or 40 mm (for
// the turn), more than twice the two shortest pieces: Resout_Avec_Droites's halvings
// land there.
constexpr double Ecart_Droit_mm = 0.02;
const double Ecart_Droit_Cap = Rad(0.008);
// One arc links two ends when the arc through them from the first arrives this close
// to the second's heading.
const double Ecart_Arc_Cap = Rad(0.001);
// Nearly in line, where every exact link needs a radius above Flexible_Rayon_Max, a
// straight still does when it misses by less than this: placement joins ends up to 1 mm
// apart, and the turn is not to be seen.
constexpr double Ecart_Droit_Secours_mm = 0.5;
const double Ecart_Droit_Secours_Cap = Rad(0.05);

// A position in the frame of a point and a heading: along the heading, and across it
// towards the side the headings grow to (the right on the plan).
struct Plan {
  double X = 0, Y = 0;
};

Plan Dans_Repere(Vecteur origine, double cap, double x, double z) {
  const double h = Rad(cap), dx = x - origine.x, dz = z - origine.z;
  return {dx * std::cos(h) - dz * std::sin(h), -dx * std::sin(h) - dz * std::cos(h)};
}

// The heading of a turn brought within (-pi, pi].
double Normalise(double a) {
  a = std::remainder(a, 2 * Pi);
  return a <= -Pi ? a + 2 * Pi : a;
}

double Tour(Plan u, Plan v) { return std::atan2(u.X * v.Y - u.Y * v.X, u.X * v.X + u.Y * v.Y); }

// One part of a link, in the frame of end a: a straight, or an arc of signed radius
// (above 0 turning towards growing headings) and turn (radians).
struct Partie {
  double Rayon = 0, Tour = 0, Longueur = 0;
};

Partie Droite(double longueur) { return {0, 0, longueur}; }
Partie Arc(double rayon, double tour) { return {rayon, tour, std::fabs(rayon * tour)}; }
// The arc whose two tangents, from its ends to where they cross, are `tangente` long,
// turning by `tour`: a straight of twice that length when it does not turn.
Partie Arc_Tangentes(double tangente, double tour) {
  if (std::fabs(tour) < 1e-12) return Droite(2 * tangente);
  return Arc(std::copysign(tangente / std::tan(std::fabs(tour) / 2), tour), tour);
}

struct Lien {
  std::vector<Partie> Parties;
  double Courbure = Infini;  // the largest, 1/mm; 0 for straights only
};

// Why a candidate link cannot be laid: it is fine, or a part would be too short, or an
// arc straighter than single precision carries.
enum class Defaut { Aucun, Trop_Court, Trop_Droit };

Defaut Controle(const std::vector<Partie>& parties) {
  Defaut d = Defaut::Aucun;
  for (const Partie& p : parties) {
    if (p.Longueur < Flexible_Longueur_Min * (1 - Marge_Recherche)) return Defaut::Trop_Court;
    if (p.Rayon != 0 && std::fabs(p.Rayon) > Flexible_Rayon_Max) d = Defaut::Trop_Droit;
  }
  return d;
}

double Courbure(const std::vector<Partie>& parties) {
  double k = 0;
  for (const Partie& p : parties)
    if (p.Rayon != 0) k = std::max(k, 1 / std::fabs(p.Rayon));
  return k;
}

// The link of end a, at the origin leaving along +X, to end b at (Bx, By), reached with
// the heading Phi (radians, within (-pi, pi]).
struct Probleme {
  double Bx = 0, By = 0, Phi = 0;
};

// A link that turns one way and then the other: a reverse curve, which a railway lays
// only where nothing else fits.
bool Inversee(const std::vector<Partie>& parties) {
  bool gauche = false, droite = false;
  for (const Partie& p : parties) gauche = gauche || p.Rayon < 0, droite = droite || p.Rayon > 0;
  return gauche && droite;
}

// A link turns by the turn between the two ends, the short way (at most a half turn),
// or the long way round. The long way is looked for only where the short way gives
// nothing, and only up to a half turn and an eighth: enough for a half turn whose ends
// are turned a little too far, short of a loop.
const double Tour_Max_Long = Rad(225);

// What the search found for one way round: the best links, or why there is none.
struct Recherche {
  bool Existe = false;      // some link turning less than half a circle per arc exists
  bool Trop_Droit = false;  // one did, but only with an arc straighter than allowed
  Lien Meilleur;            // the best link that can be laid; no parts when none
  Lien Sans_Inversion;      // the best one without a reverse curve
};

// 0 for a link that turns the short way, 1 the long way, -1 further.
int Sens_Du_Tour(const std::vector<Partie>& parties) {
  double tour = 0;
  for (const Partie& p : parties) tour += p.Tour;
  if (std::fabs(tour) <= Pi + 1e-9) return 0;
  return std::fabs(tour) <= Tour_Max_Long ? 1 : -1;
}

// A better link has a smaller largest curvature; within a ten-thousandth, fewer parts.
void Garde(Lien& m, const std::vector<Partie>& parties, double k) {
  const bool meilleur = m.Parties.empty() || k < m.Courbure * (1 - 1e-4) ||
                        (k <= m.Courbure * (1 + 1e-4) && parties.size() < m.Parties.size());
  if (meilleur) m = {parties, k};
}

// A link with a radius below this (mm) is no track but a half turn on the spot, the
// only links there are between ends that face away from each other.
constexpr double Rayon_Degenere = 10;

// Notes a link found for the way it turns; false when it cannot be laid.
bool Retient(Recherche (&r)[2], const std::vector<Partie>& parties) {
  const int sens = Sens_Du_Tour(parties);
  if (sens < 0 || Courbure(parties) * Rayon_Degenere > 1) return false;
  Recherche& c = r[sens];
  c.Existe = true;
  const Defaut d = Controle(parties);
  if (d == Defaut::Trop_Droit) c.Trop_Droit = true;
  if (d != Defaut::Aucun) return false;
  const double k = Courbure(parties);
  Garde(c.Meilleur, parties, k);
  if (!Inversee(parties)) Garde(c.Sans_Inversion, parties, k);
  return true;
}

// An arc from a, then a straight on to b; or a straight, then the arc. The arc turns
// by the whole turn, the side b lies on deciding a half turn.
void Arc_Et_Droite(const Probleme& q, Recherche (&r)[2]) {
  double t = q.Phi;
  if (std::fabs(t) > Pi - 1e-9) t = std::copysign(Pi, q.By);
  const double un_moins_cos = 1 - std::cos(t), s = std::sin(t);
  if (un_moins_cos < 1e-12) return;
  // Arc then straight: b = R (sin t, 1 - cos t) + l (cos t, sin t).
  {
    const double rayon = (q.Bx * s - q.By * std::cos(t)) / un_moins_cos;
    const double l = (s * q.By - un_moins_cos * q.Bx) / un_moins_cos;
    if (rayon * t > 0 && l > 0) Retient(r, {Arc(rayon, t), Droite(l)});
  }
  // Straight then arc: b = l (1, 0) + R (sin t, 1 - cos t).
  {
    const double rayon = q.By / un_moins_cos;
    const double l = q.Bx - s * rayon;
    if (rayon * t > 0 && l > 0) Retient(r, {Droite(l), Arc(rayon, t)});
  }
}

// Two arcs (a biarc): from a along t1 = (1, 0) to a joint J, then on to b, arriving
// along t2. Each arc is given by the length of its tangents, a at a's side and b at
// b's: the two tangents' crossing points Q1 = a + a t1 and Q2 = b - b t2 lie a + b
// apart, J between them at a from Q1. With d = b - a, c = t1.t2, that is
//   |d - a t1 - b t2| = a + b,  so  b = (d.d - 2 a d.t1) / (2 (d.t2 + a (1 - c))),
// one link for every a. Both lengths above 0 is both arcs turning less than a half
// turn; where no a gives that, the ends face away from each other. Of these links the
// ones kept have the smallest largest curvature (the largest smallest radius, what a
// train cares about), of all and of those without a reverse curve: the largest
// curvature over a is sampled, and the best sample's neighbourhood narrowed by golden
// sections. A link that is really an arc and a straight is found exactly by
// Arc_Et_Droite.
struct Biarc {
  Probleme Q;
  double Dd = 0, D_t1 = 0, D_t2 = 0, C = 0;
  Plan T2;

  explicit Biarc(const Probleme& q) : Q(q), T2{std::cos(q.Phi), std::sin(q.Phi)} {
    Dd = q.Bx * q.Bx + q.By * q.By;
    D_t1 = q.Bx;
    D_t2 = q.Bx * T2.X + q.By * T2.Y;
    C = T2.X;
  }

  // The a for which b stays above 0: false when there is none.
  bool Intervalle(double& bas, double& haut) const {
    bas = 0;
    haut = Infini;
    if (1 - C > 1e-12)
      bas = std::max(bas, -D_t2 / (1 - C));
    else if (D_t2 <= 0)
      return false;
    if (D_t1 > 0) haut = Dd / (2 * D_t1);
    return bas < haut;
  }

  // The link of tangent length a; false when there is none (an arc of a half circle
  // has no tangents that cross: the one arc or the arc and straight give it).
  bool Parties(double a, std::vector<Partie>& parties) const {
    const double den = 2 * (D_t2 + a * (1 - C));
    if (!(a > 0) || !(den > 0)) return false;
    const double b = (Dd - 2 * a * D_t1) / den;
    if (!(b > 0)) return false;
    const Plan v{Q.Bx - a - b * T2.X, Q.By - b * T2.Y};
    const double n = std::hypot(v.X, v.Y);
    if (!(n > 0)) return false;
    const Plan u{v.X / n, v.Y / n};
    const double t1 = Tour({1, 0}, u), t2 = Tour(u, T2);
    if (std::fabs(t1) > Pi - 1e-9 || std::fabs(t2) > Pi - 1e-9) return false;
    parties = {Arc_Tangentes(a, t1), Arc_Tangentes(b, t2)};
    return true;
  }

  // For each way round, the best link, and the best without a reverse curve.
  void Cherche(Recherche (&r)[2]) const {
    double bas, haut;
    if (!Intervalle(bas, haut)) return;
    const double echelle = std::sqrt(Dd);
    auto a_de = [&](double s) {
      return std::isfinite(haut) ? bas + s * (haut - bas) : bas + echelle * s / (1 - s);
    };
    std::vector<Partie> p;
    for (int sens : {0, 1})
      for (bool sans_inversion : {false, true}) {
        // A link the long way round turns one way only.
        if (sens == 1 && sans_inversion) continue;
        // The largest curvature of the link at s, infinite where it is not one sought.
        auto note = [&](double s) {
          if (!Parties(a_de(s), p) || Sens_Du_Tour(p) != sens || Courbure(p) * Rayon_Degenere > 1)
            return Infini;
          r[sens].Existe = true;
          const Defaut d = Controle(p);
          if (d == Defaut::Trop_Droit) r[sens].Trop_Droit = true;
          if (d != Defaut::Aucun || (sans_inversion && Inversee(p))) return Infini;
          return Courbure(p);
        };
        const double s = Minimise(note);
        if (s > 0 && Parties(a_de(s), p)) Retient(r, p);
      }
  }

  // Where over (0, 1) f is smallest, 0 when it is infinite everywhere.
  template <class F>
  static double Minimise(F&& f) {
    constexpr int Echantillons = 256;
    int meilleur = -1;
    double k_meilleur = Infini;
    for (int i = 1; i < Echantillons; ++i) {
      const double k = f(double(i) / Echantillons);
      if (k < k_meilleur) k_meilleur = k, meilleur = i;
    }
    if (meilleur < 0) return 0;
    double g = double(meilleur - 1) / Echantillons, d = double(meilleur + 1) / Echantillons;
    double s_meilleur = double(meilleur) / Echantillons;
    const double nombre_d_or = (std::sqrt(5.0) - 1) / 2;
    double s1 = d - nombre_d_or * (d - g), s2 = g + nombre_d_or * (d - g);
    double k1 = f(s1), k2 = f(s2);
    for (int i = 0; i < 60; ++i) {
      if (k1 < k_meilleur) k_meilleur = k1, s_meilleur = s1;
      if (k2 < k_meilleur) k_meilleur = k2, s_meilleur = s2;
      if (k1 <= k2) {
        d = s2, s2 = s1, k2 = k1;
        s1 = d - nombre_d_or * (d - g);
        k1 = f(s1);
      } else {
        g = s1, s1 = s2, k1 = k2;
        s2 = g + nombre_d_or * (d - g);
        k2 = f(s2);
      }
    }
    return s_meilleur;
  }
};

enum class Issue { Trouve, Opposes, Trop_Droit, Trop_Court };

struct Solution {
  Issue Etat = Issue::Opposes;
  std::vector<Partie> Parties;
};

// The link kept: the short way round if it gives one that keeps the smallest radius,
// else the long way; of a way, the best link without a reverse curve when it keeps the
// smallest radius, else the best link (refused later when it does not keep it either).
Solution Resout(const Probleme& q, double rayon_min) {
  // In line: one straight.
  if (std::fabs(q.By) <= Ecart_Droit_mm && std::fabs(q.Phi) <= Ecart_Droit_Cap && q.Bx > 0) {
    if (q.Bx < Flexible_Longueur_Min * (1 - Marge_Recherche)) return {Issue::Trop_Court, {}};
    return {Issue::Trouve, {Droite(q.Bx)}};
  }
  Recherche r[2];
  // One arc: the arc from a through b arrives with the heading b needs.
  const double balayage = 2 * std::atan2(q.By, q.Bx);
  if (std::fabs(balayage) <= Pi + 1e-9 && std::fabs(Normalise(balayage - q.Phi)) <= Ecart_Arc_Cap &&
      Retient(r, {Arc((q.Bx * q.Bx + q.By * q.By) / (2 * q.By), balayage)}))
    return {Issue::Trouve, r[0].Meilleur.Parties};
  Arc_Et_Droite(q, r);
  Biarc(q).Cherche(r);
  auto tient = [&](const Lien& l) {
    return !l.Parties.empty() && l.Courbure * rayon_min * (1 - Marge_Recherche) <= 1;
  };
  for (const Recherche& c : r) {
    if (tient(c.Sans_Inversion)) return {Issue::Trouve, c.Sans_Inversion.Parties};
    if (tient(c.Meilleur)) return {Issue::Trouve, c.Meilleur.Parties};
  }
  for (const Recherche& c : r)
    if (!c.Meilleur.Parties.empty()) return {Issue::Trouve, c.Meilleur.Parties};
  if (!r[0].Existe && !r[1].Existe) return {Issue::Opposes, {}};
  return {r[0].Trop_Droit || r[1].Trop_Droit ? Issue::Trop_Droit : Issue::Trop_Court, {}};
}

// Nearly in line, every exact link needs an arc straighter than single precision
// carries: a straight is laid first, half of the way, and the rest looked for again,
// until the rest is short enough for its arcs to be tight enough. Should none be, a
// straight that misses by little still does.
Solution Resout_Avec_Droites(const Probleme& q, double rayon_min) {
  Solution s = Resout(q, rayon_min);
  if (s.Etat != Issue::Trop_Droit) return s;
  Probleme reste = q;
  for (int essai = 0; essai < 40 && s.Etat == Issue::Trop_Droit; ++essai) {
    if (reste.Bx / 2 < Flexible_Longueur_Min) break;
    reste.Bx /= 2;
    s = Resout(reste, rayon_min);
  }
  if (s.Etat == Issue::Trouve) {
    const double avance = q.Bx - reste.Bx;
    if (s.Parties.front().Rayon == 0)
      s.Parties.front().Longueur += avance;
    else
      s.Parties.insert(s.Parties.begin(), Droite(avance));
    return s;
  }
  if (std::fabs(q.By) <= Ecart_Droit_Secours_mm && std::fabs(q.Phi) <= Ecart_Droit_Secours_Cap &&
      q.Bx >= Flexible_Longueur_Min)
    return {Issue::Trouve, {Droite(q.Bx)}};
  return {Issue::Trop_Court, {}};
}

// The parts as pieces, a part longer than a piece cut into equal pieces.
std::vector<Forme_Flexible> Formes(const std::vector<Partie>& parties) {
  std::vector<Forme_Flexible> f;
  for (const Partie& p : parties) {
    const int n = std::max(1, int(std::ceil(p.Longueur / Flexible_Longueur_Max - Marge)));
    for (int i = 0; i < n; ++i)
      f.push_back(p.Rayon == 0 ? Forme_Flexible::Droite(float(p.Longueur / n))
                               : Forme_Flexible{0, float(p.Rayon), float(Deg(std::fabs(p.Tour)) / n)});
  }
  return f;
}

}  // namespace

double Forme_Flexible::Developpee() const {
  if (Est_Droite()) return Longueur;
  return std::fabs(double(Rayon)) * Rad(Angle);
}

Refus_Flexible Controle_Forme(const Forme_Flexible& f, float rayon_min) {
  if (!std::isfinite(f.Longueur) || !std::isfinite(f.Rayon) || !std::isfinite(f.Angle))
    return Refus_Flexible::Invalide;
  if (!f.Est_Droite()) {
    if (!(f.Angle > 0 && f.Angle < 360)) return Refus_Flexible::Angle_Hors_Limites;
    const double r = std::fabs(f.Rayon);
    if (r < rayon_min * (1 - Marge)) return Refus_Flexible::Rayon_Trop_Petit;
    if (r > Flexible_Rayon_Max * (1 + Marge)) return Refus_Flexible::Rayon_Trop_Grand;
  }
  const double l = f.Developpee();
  if (l < Flexible_Longueur_Min * (1 - Marge)) return Refus_Flexible::Trop_Courte;
  if (l > Flexible_Longueur_Max * (1 + Marge)) return Refus_Flexible::Trop_Longue;
  return Refus_Flexible::Aucun;
}

float Rayon_Min_Catalogue(std::span<const ModeleVoie> types) {
  float courbes = HUGE_VALF, routes = HUGE_VALF;
  for (const ModeleVoie& m : types) {
    int n = 0;
    float rayon = HUGE_VALF;
    for (int r = 0; r < 4; ++r) {
      if (Bout_Depart(m, r) < 0) continue;
      ++n;
      const ClassSegment& s = m.Segments[static_cast<size_t>(r)];
      if (Est_Vrai(s.Segment_Droit()) || s.Segment_Taille() <= 0) continue;
      rayon = std::fabs(s.Rayon());
      routes = std::min(routes, rayon);
    }
    bool simple = n == 1;
    for (int e = 0; e < 4; ++e) simple = simple && m.Heurtoir[e] == 0 && m.Bout_Interne[e] == 0;
    if (simple) courbes = std::min(courbes, rayon);
  }
  if (std::isfinite(courbes)) return courbes;
  if (std::isfinite(routes)) return routes;
  return Flexible_Rayon_Min_Sans_Courbe;
}

ModeleVoie Modele_Flexible(const Forme_Flexible& f, const std::string& reference,
                           const std::string& libelle) {
  ModeleVoie m;
  m.Reference = reference;
  m.Libelle = libelle;
  // Every segment set as the catalogue's reader sets it: the unused ones are straights
  // of no length.
  for (ClassSegment& s : m.Segments) {
    s.Longueur(0);
    s.Rayon(0);
    s.Angle(0);
  }
  ClassSegment& s = m.Segments[0];
  if (f.Est_Droite()) {
    s.Longueur(f.Longueur);
  } else {
    s.Rayon(f.Rayon);
    s.Angle(f.Angle);
  }
  m.Bout_Fixe[0] = 1;
  m.Itineraire[0][1] = m.Itineraire[1][0] = 1;
  const double longueur = s.Segment_Taille();
  if (longueur >= Longueur_Mat) {
    const int n = std::clamp(int(std::lround(longueur / Pas_Mats)), 1, 4);
    for (size_t k = 0; k < size_t(n); ++k) {
      m.Mat_Itineraire[k] = 1;
      m.Mat_Distance[k] = float(longueur * (double(k) + 0.5) / n);
      m.Mat_Rotation[k] = f.Rayon > 0 ? 180 : 0;
    }
  }
  Derive_Modele(m);
  return m;
}

Bout_Flexible Fin_Forme(const Forme_Flexible& f, Vecteur depart, float cap) {
  double x = f.Longueur, y = 0, tour = 0;
  if (!f.Est_Droite()) {
    const double c = Rad(f.Angle);
    x = std::fabs(double(f.Rayon)) * std::sin(c);
    y = f.Rayon * (1 - std::cos(c));
    tour = f.Rayon > 0 ? f.Angle : -f.Angle;
  }
  const double h = Rad(cap);
  return {depart.x + x * std::cos(h) - y * std::sin(h), depart.z - x * std::sin(h) - y * std::cos(h),
          double(cap) + tour};
}

Pose_Flexible Forme_Depuis_Bout(Vecteur bout, float cap, Vecteur point, float rayon_min, float tolerance) {
  const Plan p = Dans_Repere(bout, cap, point.x, point.z);
  Pose_Flexible pose;
  if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
    pose.Forme = Forme_Flexible::Droite(Flexible_Longueur_Min);
    pose.Refus = Refus_Flexible::Invalide;
    return pose;
  }
  // The arc through the point: its chord from the end turns half its angle.
  const double rayon = (p.X * p.X + p.Y * p.Y) / (2 * p.Y);
  if (std::fabs(p.Y) <= tolerance || !(std::fabs(rayon) <= Flexible_Rayon_Max)) {
    pose.Forme =
        Forme_Flexible::Droite(float(std::clamp<double>(p.X, Flexible_Longueur_Min, Flexible_Longueur_Max)));
    return pose;
  }
  pose.Forme = {0, float(rayon), float(Deg(2 * std::atan2(std::fabs(p.Y), p.X)))};
  pose.Refus = Controle_Forme(pose.Forme, rayon_min);
  return pose;
}

Raccord_Flexible Raccorde_Bouts(Vecteur bout_a, float cap_a, Vecteur bout_b, float cap_b, float rayon_min) {
  Raccord_Flexible r;
  const Plan b = Dans_Repere(bout_a, cap_a, bout_b.x, bout_b.z);
  // The link arrives at b against b's own heading.
  const Probleme q{b.X, b.Y, Normalise(Rad(double(cap_b) + 180 - double(cap_a)))};
  if (!std::isfinite(q.Bx) || !std::isfinite(q.By) || !std::isfinite(q.Phi)) {
    r.Refus = Refus_Flexible::Invalide;
    return r;
  }
  if (std::hypot(q.Bx, q.By) < Flexible_Longueur_Min * (1 - Marge)) {
    r.Refus = Refus_Flexible::Trop_Courte;
    return r;
  }
  const Solution s = Resout_Avec_Droites(q, rayon_min);
  switch (s.Etat) {
    case Issue::Trouve:
      break;
    case Issue::Opposes:
      r.Refus = Refus_Flexible::Bouts_Opposes;
      return r;
    case Issue::Trop_Droit:
    case Issue::Trop_Court:
      r.Refus = Refus_Flexible::Trop_Courte;
      return r;
  }
  const double k = Courbure(s.Parties);
  r.Rayon = k > 0 ? float(1 / k) : 0;
  if (k * rayon_min * (1 - Marge_Recherche) > 1) {
    r.Refus = Refus_Flexible::Rayon_Trop_Petit;
    return r;
  }
  r.Formes = Formes(s.Parties);
  for (const Forme_Flexible& f : r.Formes) {
    r.Refus = Controle_Forme(f, rayon_min);
    if (r.Refus != Refus_Flexible::Aucun) {
      r.Formes.clear();
      break;
    }
  }
  return r;
}
