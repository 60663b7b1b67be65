#include "plan/Plan_Papier.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "config/Textes_Plan.h"
#include "layout/Inventaire.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

constexpr double Pas_Courbe = 4;  // mm of layout between two points of a drawn arc

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A route of a placed piece as points of the layout with the heading at each.
struct Point_Trace {
  QPointF p;   // x, z
  double cap;  // degrees
};

std::vector<Point_Trace> points_route(const ElementVoie& v, const ModeleVoie& t, int ro) {
  std::vector<Point_Trace> r;
  const ClassSegment& s = t.Segments[static_cast<size_t>(ro)];
  const float L = s.Segment_Taille();
  const int n = s.Segment_Droit() != 0 ? 1 : std::max(1, int(std::ceil(L / Pas_Courbe)));
  for (int i = 0; i <= n; ++i) {
    const float d = L * float(i) / float(n);
    const Vecteur p = Tourne_Vertical(Point_Route(t, ro, d), v.Rotation * App.Deg_Rad);
    r.push_back({QPointF(p.x + v.X, p.z + v.Z), double(v.Rotation) + double(s.Theta(d))});
  }
  return r;
}

// Unit vector of a heading in the plane (x, z): heading 0 along +x, 90 along -z.
QPointF direction(double cap) {
  const double t = cap * M_PI / 180;
  return {std::cos(t), -std::sin(t)};
}
QPointF normale(double cap) {
  const double t = cap * M_PI / 180;
  return {std::sin(t), std::cos(t)};
}

QPolygonF decalee(const std::vector<Point_Trace>& r, double e) {
  QPolygonF q;
  for (const auto& pt : r) q << pt.p + normale(pt.cap) * e;
  return q;
}

bool route_existe(const ModeleVoie& t, int ro) { return Bout_Depart(t, ro) >= 0; }

// The four ground corners of a placed decor's box.
QPolygonF contour_decor(const ElementDecor& d) {
  const ModeleDecor& t = Modele_Decor(d.Modele);
  const Vecteur a = t.Boite_Min, b = t.Boite_Max;
  const Vecteur coins[4] = {{a.x, 0, a.z}, {b.x, 0, a.z}, {b.x, 0, b.z}, {a.x, 0, b.z}};
  QPolygonF q;
  for (const Vecteur& c : coins) {
    const Vecteur p = Tourne_Vertical(c, float(d.Rotation) * App.Deg_Rad);
    q << QPointF(p.x + d.X, p.z + d.Z);
  }
  return q;
}

// Every end of the placed pieces with its outward heading, and whether it is a buffer
// stop or a free end.
struct Bout_Marque {
  QPointF p;
  double cap;
  bool heurtoir;
};
std::vector<Bout_Marque> bouts_marques() {
  std::vector<Bout_Marque> r;
  const auto& voies = Reseau.Reseau_Voies;
  for (const auto& [i, v, t] : Pieces_Posees(voies)) {
    for (int k = 0; k < 4; ++k) {
      if (!Bout_Existe(t, k)) continue;
      const bool heurtoir = t.Heurtoir[static_cast<size_t>(k)] != 0;
      // An end linked to a slot the catalogue left empty has nothing beside it either.
      const int16_t lien = v.Lien[static_cast<size_t>(k)];
      const bool libre =
          !heurtoir && t.Bout_Interne[static_cast<size_t>(k)] == 0 && !Piece_Presente(voies, lien);
      if (!heurtoir && !libre) continue;
      const Vecteur p = Position_Bout(i, int16_t(k));
      r.push_back(
          {QPointF(p.x, p.z), double(t.Bout_Cap[static_cast<size_t>(k)]) + double(v.Rotation), heurtoir});
    }
  }
  return r;
}

// Text of `hauteur` mm (in the painter's current units) whose baseline starts or is
// centred at `pos`, turned by `angle` degrees.
void texte(QPainter& p, QPointF pos, double hauteur, const QString& t, double angle = 0, bool centre = false,
           bool gras = false) {
  if (t.isEmpty()) return;
  p.save();
  p.translate(pos);
  p.rotate(angle);
  const double base = 100;  // drawn at 100 units, scaled down: any size, any device
  p.scale(hauteur / base, hauteur / base);
  QFont f;
  f.setPixelSize(int(base));
  f.setBold(gras);
  p.setFont(f);
  const QFontMetricsF fm(f, p.device());
  double x = centre ? -fm.horizontalAdvance(t) / 2 : 0;
  p.drawText(QPointF(x, centre ? fm.capHeight() / 2 : 0), t);
  p.restore();
}

// The transform from the layout (x, z) to the paper of a tile: the plan's part `b` at
// the top left corner `origine` of the painter's coordinates, `echelle` layout mm per
// painter unit.
QTransform vers_papier(const Bornes_Plan& b, double echelle, QPointF origine) {
  QTransform t;
  t.translate(origine.x(), origine.y());
  t.scale(1 / echelle, -1 / echelle);
  t.translate(-b.Xmin, -b.Zmax);
  return t;
}

// The layout itself, in the layout's units, through the transform `t` onto the painter;
// `echelle` gives line widths and text sizes their size on paper.
void dessine_reseau(QPainter& p, const QTransform& t, double echelle, bool references) {
  const QTransform avant = p.worldTransform();
  p.setWorldTransform(t * avant);
  const double mm = echelle;  // one paper millimetre in layout units
  const QColor gris(150, 150, 150), noir(0, 0, 0), rouge(200, 0, 0), bleu(0, 60, 160);

  // Decors below the track.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(bleu, 0.25 * mm));
  for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i) {
    const ElementDecor& d = Reseau.Reseau_Decors[i];
    if (d.Modele == 0) continue;
    p.drawPolygon(contour_decor(d));
  }

  const auto& voies = Reseau.Reseau_Voies;
  for (const auto& [i, v, m] : Pieces_Posees(voies)) {
    for (int ro = 0; ro < 4; ++ro) {
      if (!route_existe(m, ro)) continue;
      const auto r = points_route(v, m, ro);
      // The sleepers' outline: both long sides and the two ends.
      QPen traverses(gris, 0.15 * mm, Qt::SolidLine, Qt::FlatCap);
      p.setPen(traverses);
      const QPolygonF a = decalee(r, Largeur_Traverses / 2), b = decalee(r, -Largeur_Traverses / 2);
      p.drawPolyline(a);
      p.drawPolyline(b);
      p.drawLine(a.front(), b.front());
      p.drawLine(a.back(), b.back());
      // The rails.
      p.setPen(QPen(noir, 0.3 * mm, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      p.drawPolyline(decalee(r, Ecartement_Rails / 2));
      p.drawPolyline(decalee(r, -Ecartement_Rails / 2));
      // The centre line, thin and dashed.
      QPen axe(noir, 0.1 * mm, Qt::DashDotLine, Qt::FlatCap);
      p.setPen(axe);
      p.drawPolyline(decalee(r, 0));
    }
  }

  // Buffer stops: a thick bar across the track; free ends: an open triangle beyond the
  // end, pointing out.
  for (const Bout_Marque& b : bouts_marques()) {
    const QPointF d = direction(b.cap), n = normale(b.cap);
    if (b.heurtoir) {
      p.setPen(QPen(rouge, 1.2 * mm, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(b.p - d * 0.6 * mm + n * (Largeur_Traverses / 2),
                 b.p - d * 0.6 * mm - n * (Largeur_Traverses / 2));
    } else {
      p.setPen(QPen(rouge, 0.3 * mm));
      const double l = 6 * mm;
      QPolygonF tri;
      tri << b.p + d * 1.5 * mm + n * l / 2 << b.p + d * (1.5 * mm + l) << b.p + d * 1.5 * mm - n * l / 2;
      p.drawPolygon(tri);
    }
  }
  p.setWorldTransform(avant);

  // Texts upright on paper: positions through the transform, sizes in paper mm.
  p.setPen(bleu);
  for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i) {
    const ElementDecor& d = Reseau.Reseau_Decors[i];
    if (d.Modele == 0) continue;
    const QPointF c = t.map(contour_decor(d)).boundingRect().center();
    texte(p, c, 2.5, Q(Modele_Decor(d.Modele).Nom), 0, true);
  }
  if (!references) return;
  p.setPen(noir);
  for (const auto& [i, v, m] : Pieces_Posees(voies)) {
    int ro = 0;
    while (ro < 4 && !route_existe(m, ro)) ++ro;
    if (ro == 4) continue;
    const auto r = points_route(v, m, ro);
    const Point_Trace& milieu = r[r.size() / 2];
    // Heading on paper: z upwards turns headings clockwise, as the painter's angles.
    double angle = std::fmod(milieu.cap, 360.0);
    if (angle < 0) angle += 360;
    if (angle > 90 && angle <= 270) angle -= 180;
    const QPointF pos = t.map(milieu.p + normale(milieu.cap) * (Largeur_Traverses / 2 + 1.5 * mm));
    texte(p, pos, 2.5, Q(m.Reference), angle, true);
  }
}

double rayon_marque() { return 3; }

// A registration mark: a circle with a cross, centred on `c` (paper mm).
void repere(QPainter& p, QPointF c) {
  p.setPen(QPen(Qt::black, 0.15));
  p.setBrush(Qt::NoBrush);
  const double r = rayon_marque();
  p.drawEllipse(c, r, r);
  p.drawLine(c - QPointF(r + 1, 0), c + QPointF(r + 1, 0));
  p.drawLine(c - QPointF(0, r + 1), c + QPointF(0, r + 1));
}

// The parts list as the inventory window shows it, from the top left corner down.
void liste_pieces(QPainter& p, QPointF coin, double largeur) {
  p.setPen(Qt::black);
  texte(p, coin + QPointF(0, 5), 5, Q(Textes_Plan(Plan_Liste_Pieces)), 0, false, true);
  double y = coin.y() + 12;
  for (const std::string& l : Compte_Inventaire().Lignes) {
    texte(p, QPointF(coin.x(), y), 3.5, Q(l));
    y += 5;
  }
  (void)largeur;
}

void dessine_tuile(QPainter& p, const Mise_En_Page& m, const Reglage_Plan& reglage, int rangee, int colonne) {
  const double o = Recouvrement_Pages;
  const Bornes_Plan b = m.Tuile(rangee, colonne);
  // The label above, the plan below it.
  const QString etiquette = Q(Etiquette_Page(rangee, colonne));
  const QString echelle = Q(Textes_Plan(Plan_Echelle) + " " + Texte_Echelle(m));
  const std::string nom = std::filesystem::path(Reseau.Nom_Reseau).filename().string();
  p.setPen(Qt::black);
  texte(p, QPointF(0, 8), 8, etiquette, 0, false, true);
  texte(p, QPointF(22, 4), 3.5, echelle);
  texte(p, QPointF(22, 9), 3, Q(nom));
  p.save();
  p.translate(0, Entete_Page);
  const QRectF zone(QPointF(0, 0), m.Zone_Plan());
  p.save();
  p.setClipRect(zone);
  dessine_reseau(p, vers_papier(b, m.Echelle, {0, 0}), m.Echelle, reglage.References);
  p.restore();

  // Crop lines and registration marks in the strips shared with the neighbours; the
  // marks lie at the same place of the plan on both pages.
  const double w = b.Largeur() / m.Echelle, h = b.Hauteur() / m.Echelle;
  p.setPen(QPen(Qt::black, 0.15, Qt::DashLine));
  const bool gauche = colonne > 0, droite = colonne + 1 < m.Colonnes, haut = rangee > 0,
             bas = rangee + 1 < m.Rangees;
  if (gauche) p.drawLine(QPointF(o, 0), QPointF(o, h));
  if (droite) p.drawLine(QPointF(w - o, 0), QPointF(w - o, h));
  if (haut) p.drawLine(QPointF(0, o), QPointF(w, o));
  if (bas) p.drawLine(QPointF(0, h - o), QPointF(w, h - o));
  for (double f : {0.25, 0.75}) {
    if (gauche) repere(p, {o / 2, h * f});
    if (droite) repere(p, {w - o / 2, h * f});
    if (haut) repere(p, {w * f, o / 2});
    if (bas) repere(p, {w * f, h - o / 2});
  }
  // Corner crop marks on the printed plan's edges.
  p.setPen(QPen(Qt::black, 0.15));
  for (QPointF c : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h)}) {
    const double sx = c.x() == 0 ? 1 : -1, sy = c.y() == 0 ? 1 : -1;
    p.drawLine(c, c + QPointF(5 * sx, 0));
    p.drawLine(c, c + QPointF(0, 5 * sy));
  }

  p.restore();
}

// The first page of a plan over several pages: the assembly map and the parts list.
void dessine_assemblage_page(QPainter& p, const Mise_En_Page& m, const Reglage_Plan& reglage) {
  const std::string nom = std::filesystem::path(Reseau.Nom_Reseau).filename().string();
  p.setPen(Qt::black);
  texte(p, {0, 7}, 7, Q(nom.empty() ? std::string("Vorbel") : nom), 0, false, true);
  texte(p, {0, 15}, 4,
        Q(Textes_Plan(Plan_Echelle) + " " + Texte_Echelle(m) + "   " + Textes_Plan(Plan_Pages) + " " +
          std::to_string(m.Pages())));
  texte(p, {0, 25}, 5, Q(Textes_Plan(Plan_Assemblage)), 0, false, true);
  const int lignes = int(Compte_Inventaire().Lignes.size());
  const double hauteur_liste = 12 + 5 * lignes + 5;
  const QRectF carte(0, 29, m.Zone.width(), std::max(40.0, m.Zone.height() - 29 - hauteur_liste - 5));
  Dessine_Assemblage(p, carte, m, reglage);
  liste_pieces(p, QPointF(0, carte.bottom() + 8), m.Zone.width());
}

}  // namespace

Bornes_Plan Mise_En_Page::Tuile(int rangee, int colonne) const {
  const double o = Recouvrement_Pages * Echelle;
  const double pw = (Zone_Plan().width() - Recouvrement_Pages) * Echelle,
               ph = (Zone_Plan().height() - Recouvrement_Pages) * Echelle;
  Bornes_Plan b;
  b.Xmin = Plan.Xmin + colonne * pw;
  b.Xmax = b.Xmin + pw + o;
  b.Zmax = Plan.Zmax - rangee * ph;
  b.Zmin = b.Zmax - ph - o;
  return b;
}

Bornes_Plan Bornes_Du_Plan() {
  bool vu = false;
  Bornes_Plan b;
  auto ajoute = [&](QPointF q) {
    if (!vu) {
      b = {q.x(), q.x(), q.y(), q.y()};
      vu = true;
    }
    b.Xmin = std::min(b.Xmin, q.x()), b.Xmax = std::max(b.Xmax, q.x());
    b.Zmin = std::min(b.Zmin, q.y()), b.Zmax = std::max(b.Zmax, q.y());
  };
  for (const auto& [i, v, m] : Pieces_Posees(Reseau.Reseau_Voies)) {
    for (int ro = 0; ro < 4; ++ro) {
      if (!route_existe(m, ro)) continue;
      for (const auto& pt : points_route(v, m, ro)) {
        ajoute(pt.p + normale(pt.cap) * (Largeur_Traverses / 2));
        ajoute(pt.p - normale(pt.cap) * (Largeur_Traverses / 2));
      }
    }
  }
  for (const Bout_Marque& e : bouts_marques()) ajoute(e.p + direction(e.cap) * 8);
  for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i)
    if (Reseau.Reseau_Decors[i].Modele != 0)
      for (QPointF q : contour_decor(Reseau.Reseau_Decors[i])) ajoute(q);
  if (!vu) return {-50, 50, -50, 50};
  const double marge = 10;
  return {b.Xmin - marge, b.Xmax + marge, b.Zmin - marge, b.Zmax + marge};
}

Mise_En_Page Calcule_Mise_En_Page(const Reglage_Plan& reglage, QSizeF zone, const Bornes_Plan& plan) {
  Mise_En_Page m;
  m.Zone = zone;
  const QSizeF z = m.Zone_Plan();
  if (reglage.Echelle <= 0) {
    m.Ajuste = true;
    m.Echelle = std::max(plan.Largeur() / z.width(), plan.Hauteur() / z.height());
    if (!(m.Echelle > 0)) m.Echelle = 1;
  } else {
    m.Echelle = reglage.Echelle;
  }
  // Each tile shows the page's width less the strip it shares with the next; a plan
  // of one page's size or less takes one page. A hair of rounding is forgiven.
  const double o = Recouvrement_Pages, eps = 1e-6;
  const double w = plan.Largeur() / m.Echelle, h = plan.Hauteur() / m.Echelle;
  auto compte = [&](double l, double page) {
    return l <= page + eps ? 1 : 1 + int(std::ceil((l - page) / (page - o) - eps));
  };
  m.Colonnes = m.Ajuste ? 1 : compte(w, z.width());
  m.Rangees = m.Ajuste ? 1 : compte(h, z.height());
  m.Assemblage = m.Colonnes * m.Rangees > 1;
  // The plan centred on the grid of its pages.
  const double gw = (m.Colonnes * (z.width() - o) + o) * m.Echelle;
  const double gh = (m.Rangees * (z.height() - o) + o) * m.Echelle;
  const double dx = (gw - plan.Largeur()) / 2, dz = (gh - plan.Hauteur()) / 2;
  m.Plan = {plan.Xmin - dx, plan.Xmax + dx, plan.Zmin - dz, plan.Zmax + dz};
  return m;
}

std::string Etiquette_Page(int rangee, int colonne) {
  std::string lettres;
  for (int r = rangee + 1; r > 0; r = (r - 1) / 26) lettres.insert(lettres.begin(), char('A' + (r - 1) % 26));
  return lettres + std::to_string(colonne + 1);
}

std::string Texte_Echelle(const Mise_En_Page& m) {
  if (!m.Ajuste) return "1:" + std::to_string(int(std::lround(m.Echelle)));
  char t[32];
  std::snprintf(t, sizeof t, "1:%.1f", m.Echelle);
  const std::string ajuste = Textes_Plan(Plan_Ajuste);
  return ajuste.empty() ? std::string(t) : ajuste + " (" + t + ")";
}

Mise_En_Page Mise_En_Page_Pour(const QPageLayout& page, const Reglage_Plan& reglage) {
  return Calcule_Mise_En_Page(reglage, page.paintRect(QPageLayout::Millimeter).size(), Bornes_Du_Plan());
}

void Dessine_Assemblage(QPainter& p, const QRectF& cible, const Mise_En_Page& m,
                        const Reglage_Plan& reglage) {
  (void)reglage;
  // The whole grid, reduced into the rectangle and centred.
  Bornes_Plan tout = m.Plan;
  const Bornes_Plan dernier = m.Tuile(m.Rangees - 1, m.Colonnes - 1);
  tout.Xmax = dernier.Xmax;
  tout.Zmin = dernier.Zmin;
  const double e = std::max(tout.Largeur() / cible.width(), tout.Hauteur() / cible.height());
  const QPointF origine(cible.left() + (cible.width() - tout.Largeur() / e) / 2,
                        cible.top() + (cible.height() - tout.Hauteur() / e) / 2);
  const QTransform t = vers_papier(tout, e, origine);
  dessine_reseau(p, t, e, false);
  p.setBrush(Qt::NoBrush);
  for (int r = 0; r < m.Rangees; ++r)
    for (int c = 0; c < m.Colonnes; ++c) {
      const Bornes_Plan b = m.Tuile(r, c);
      const QRectF cadre(t.map(QPointF(b.Xmin, b.Zmax)), t.map(QPointF(b.Xmax, b.Zmin)));
      p.setPen(QPen(QColor(0, 110, 0), 0.3));
      p.drawRect(cadre);
      p.setPen(QColor(0, 110, 0));
      if (m.Colonnes * m.Rangees > 1)
        texte(p, cadre.center(), std::min(6.0, cadre.height() / 4), Q(Etiquette_Page(r, c)), 0, true, true);
    }
}

bool Imprime_Plan(QPagedPaintDevice& device, const Reglage_Plan& reglage) {
  const Mise_En_Page m = Mise_En_Page_Pour(device.pageLayout(), reglage);
  QPainter p;
  if (!p.begin(&device)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  // Painter units: millimetres from the printable area's top left corner.
  const double par_mm = device.logicalDpiX() / 25.4;
  p.scale(par_mm, device.logicalDpiY() / 25.4);
  bool premiere = true;
  auto page = [&]() {
    if (premiere) {
      premiere = false;
      return true;
    }
    return device.newPage();
  };
  if (m.Assemblage) {
    page();
    dessine_assemblage_page(p, m, reglage);
  }
  for (int r = 0; r < m.Rangees; ++r)
    for (int c = 0; c < m.Colonnes; ++c) {
      if (!page()) {
        p.end();
        return false;
      }
      dessine_tuile(p, m, reglage, r, c);
    }
  return p.end();
}
