/*
 * Keeps the last picture handed in and paints it stretched over the whole area, black before the
 * first; Affiche only schedules the repaint.
 */
#include "shell/qt/Zone_Apercu.h"

#include <QPainter>

Zone_Apercu::Zone_Apercu(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Zone_Apercu::Affiche(const QImage& image) {
  image_ = image;
  update();
}

void Zone_Apercu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_.isNull())
    p.fillRect(rect(), Qt::black);
  else
    p.drawImage(rect(), image_);
}
