// A small drawing area for a window's own rendering context (the wagon preview, the
// element editor's preview): it shows the last finished picture, black until the
// first, and shows it again as it was when the window is uncovered.
#pragma once

#include <QImage>
#include <QWidget>

#include "engine/gl/Surface_Dessin.h"

class Zone_Apercu : public QWidget, public Surface_Dessin {
 public:
  explicit Zone_Apercu(QWidget* parent = nullptr);
  void Affiche(const QImage& image) override;
  int Profondeur_Couleur() const override { return depth(); }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage image_;
};
