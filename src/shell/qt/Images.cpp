/*
 * Draws the shell's icons and logo in code. Dessine gives each picture a transparent square pixmap
 * and a painter scaled so that the drawing code always works in a 32 by 32 space, whatever the
 * pixel size. The icon functions draw the same picture at several sizes into one QIcon, so Qt can
 * pick the nearest size. The colour constants and the Locomotive helper are shared: the chase
 * button and the logo both draw the locomotive.
 */
#include "shell/qt/Images.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The greens fill the icon's and the logo's backgrounds; Rail and Traverse colour the rails and
// the sleepers.
const QColor Vert(0, 128, 64);
const QColor Vert_Fonce(0, 80, 40);
const QColor Rail(70, 70, 80);
const QColor Traverse(150, 100, 60);

// Draws on a transparent square and hands the painter over with antialiasing on.
template <class F>
QPixmap Dessine(int taille, F&& f) {
  QPixmap p(taille, taille);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // For taille 48 the factor is 1.5, so the point (16, 16) lands on pixel (24, 24); for taille 16
  // everything is halved.
  g.scale(taille / 32.0, taille / 32.0);
  f(g);
  return p;
}

// A little locomotive seen from the side, its wheels on y = bas.
void Locomotive(QPainter& g, double x, double bas, double l, const QColor& couleur) {
  g.setPen(QPen(Qt::black, 0.8));
  g.setBrush(couleur);
  // The height follows the length: for the chase icon's l = 17, h = 7.65 and the boiler is 5.355
  // high. The wheels have radius 1.8 around bas - 1.6, so they reach 0.2 below bas.
  const double h = l * 0.45;
  g.drawRoundedRect(QRectF(x, bas - h - 2, l * 0.62, h * 0.7), 1, 1);  // boiler
  g.drawRect(QRectF(x + l * 0.62, bas - h - 4, l * 0.38, h + 0.5));    // cab
  g.drawRect(QRectF(x + l * 0.12, bas - h - 5, l * 0.1, 3.5));         // chimney
  g.setBrush(Qt::black);
  for (double r : {0.18, 0.45, 0.8}) g.drawEllipse(QPointF(x + l * r, bas - 1.6), 1.8, 1.8);
}

}  // namespace

QPixmap Image_Icone_Vorbel(int taille) {
  return Dessine(taille, [](QPainter& g) {
    g.setPen(Qt::NoPen);
    g.setBrush(Vert);
    g.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // Sleepers and the two rails of a track running up to the horizon.
    g.setPen(QPen(Traverse, 1.6));
    // The sleepers step up by 5.5 and narrow by 2.2 on each side: at i = 0 the sleeper spans x 5
    // to 27 at y 29, and at i = 3 it spans 11.6 to 20.4 at y 12.5.
    for (int i = 0; i < 4; ++i) {
      double y = 29 - i * 5.5, w = 11 - i * 2.2;
      g.drawLine(QPointF(16 - w, y), QPointF(16 + w, y));
    }
    g.setPen(QPen(QColor(230, 230, 235), 1.8));
    // The rails are 14 apart at the bottom (x 9 and 23) and 3 apart at y 12, so they meet the
    // narrowing sleepers in perspective.
    g.drawLine(QPointF(9, 30), QPointF(14.5, 12));
    g.drawLine(QPointF(23, 30), QPointF(17.5, 12));
    g.setPen(QPen(Qt::white, 2.2));
    g.setFont(QFont("DejaVu Sans", 10, QFont::Bold));
    // The letter sits in the top 13 units, above where the rails end at y 12.
    g.drawText(QRectF(0, 0, 32, 13), Qt::AlignCenter, "V");
  });
}

QIcon Icone_Vorbel() {
  QIcon icone;
  // Five sizes, from 16 to 64 pixels, so small title bars and large task bars each get a picture
  // drawn for their size.
  for (int t : {16, 24, 32, 48, 64}) icone.addPixmap(Image_Icone_Vorbel(t));
  return icone;
}

// Two sizes per button; any mode other than 0, 1 or 2 draws the chase picture.
QIcon Image_ModeVue(int mode) {
  QIcon icone;
  for (int t : {24, 48}) {
    icone.addPixmap(Dessine(t, [mode](QPainter& g) {
      g.setPen(QPen(Qt::black, 1.2));
      switch (mode) {
        case 0: {  // full screen: a screen with arrows to its four corners
          g.setBrush(QColor(200, 225, 250));
          g.drawRect(QRectF(4, 6, 24, 20));
          g.setPen(QPen(QColor(20, 60, 140), 2));
          // For each corner the signs point outwards: for (1, -1) the shaft runs from (18, 14.5)
          // to (24, 10), and the two 4-unit strokes back from (24, 10) to (20, 10) and (24, 14)
          // form its head.
          for (auto [sx, sy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            QPointF c(16 + sx * 8, 16 + sy * 6);
            g.drawLine(QPointF(16 + sx * 2, 16 + sy * 1.5), c);
            g.drawLine(c, c - QPointF(sx * 4, 0));
            g.drawLine(c, c - QPointF(0, sy * 4));
          }
          break;
        }
        case 1: {  // top view: an eye over a piece of track
          g.setPen(QPen(Traverse, 2));
          // Five sleepers, at x 6, 11, 16, 21 and 26, under two rails at y 21 and 27.
          for (int x = 6; x <= 26; x += 5) g.drawLine(QPointF(x, 19), QPointF(x, 29));
          g.setPen(QPen(Rail, 1.8));
          g.drawLine(QPointF(3, 21), QPointF(29, 21));
          g.drawLine(QPointF(3, 27), QPointF(29, 27));
          // Two quadratic curves between (5, 9) and (27, 9). With control points at y 0 and y 18,
          // the curves reach y 4.5 and 13.5 at their middles, giving an eye 9 units tall.
          QPainterPath oeil;
          oeil.moveTo(5, 9);
          oeil.quadTo(16, 0, 27, 9);
          oeil.quadTo(16, 18, 5, 9);
          g.setPen(QPen(Qt::black, 1.2));
          g.setBrush(Qt::white);
          g.drawPath(oeil);
          g.setBrush(QColor(30, 90, 170));
          g.drawEllipse(QPointF(16, 9), 3.6, 3.6);
          g.setBrush(Qt::black);
          g.drawEllipse(QPointF(16, 9), 1.5, 1.5);
          break;
        }
        case 2: {  // on board: the cab window with the track running ahead
          g.setBrush(QColor(120, 120, 130));
          g.drawRoundedRect(QRectF(2, 3, 28, 26), 3, 3);
          g.setBrush(QColor(170, 215, 250));
          g.drawRect(QRectF(6, 7, 20, 18));
          g.setPen(Qt::NoPen);
          g.setBrush(QColor(90, 170, 80));
          g.drawRect(QRectF(6, 16, 20, 9));
          g.setPen(QPen(Rail, 1.4));
          g.drawLine(QPointF(9, 25), QPointF(15, 16));
          g.drawLine(QPointF(23, 25), QPointF(17, 16));
          break;
        }
        default: {  // chase: a camera following a locomotive
          g.setPen(QPen(Rail, 1.4));
          g.drawLine(QPointF(1, 27.5), QPointF(31, 27.5));
          // The locomotive runs from x 14 to 31 (boiler 0.62 of 17 and cab 0.38), so its cab ends
          // at the picture's right edge.
          Locomotive(g, 14, 27, 17, QColor(200, 40, 40));
          g.setPen(QPen(Qt::black, 1));
          g.setBrush(QColor(60, 60, 60));
          g.drawRect(QRectF(2, 8, 8, 6));
          // A trapezoid lens on the camera body, with a dashed sight line from the lens towards
          // the locomotive.
          QPolygonF objectif({QPointF(10, 10), QPointF(13, 8), QPointF(13, 14), QPointF(10, 12)});
          g.drawPolygon(objectif);
          g.setPen(QPen(QColor(20, 60, 140), 1.2, Qt::DashLine));
          g.drawLine(QPointF(13, 11), QPointF(20, 15));
          break;
        }
      }
    }));
  }
  return icone;
}

QPixmap Logo_Vorbel(int taille) {
  return Dessine(taille, [](QPainter& g) {
    g.setPen(QPen(QColor(240, 240, 200), 1.2));
    g.setBrush(Vert_Fonce);
    g.drawEllipse(QRectF(1, 1, 30, 30));
    g.setPen(QPen(QColor(200, 200, 205), 1.2));
    g.drawLine(QPointF(4, 23.5), QPointF(28, 23.5));
    // Here bas = 23 and l = 18, so the chimney's top is at y 9.9 around x 9.2 to 11. The two
    // translucent puffs below start just above it.
    Locomotive(g, 7, 23, 18, QColor(230, 190, 40));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 180));
    g.drawEllipse(QPointF(10.5, 9.5), 2.2, 1.6);
    g.drawEllipse(QPointF(13, 6.5), 2.8, 2);
  });
}

QIcon Image_Cadrer() {
  QIcon icone;
  for (int t : {24, 48}) {
    icone.addPixmap(Dessine(t, [](QPainter& g) {
      // A curve of track,
      QPainterPath voie(QPointF(7, 24));
      voie.cubicTo(QPointF(10, 10), QPointF(20, 8), QPointF(25, 9));
      // The same path is stroked twice: a 5-unit band in the sleeper colour, then a 1.5-unit rail
      // over it. Flat caps make both end flush at the path's ends.
      g.strokePath(voie, QPen(Traverse, 5, Qt::SolidLine, Qt::FlatCap));
      g.strokePath(voie, QPen(Rail, 1.5, Qt::SolidLine, Qt::FlatCap));
      // within the corners of the picture.
      g.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
      const QPointF coins[] = {{2, 2}, {30, 2}, {30, 30}, {2, 30}};
      for (const QPointF& c : coins) {
        // The signs point inwards from each corner: (2, 2) gives +1, +1 and (30, 30) gives -1, -1,
        // so each corner gets two 7-unit strokes along the frame's edges.
        const double sx = c.x() < 16 ? 1 : -1, sy = c.y() < 16 ? 1 : -1;
        g.drawLine(c, c + QPointF(7 * sx, 0));
        g.drawLine(c, c + QPointF(0, 7 * sy));
      }
    }));
  }
  return icone;
}
