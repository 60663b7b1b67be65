// The element editor's window: the two kinds, the two type lists in one place, the
// preview drawn by the window's own rendering context, and "Valide".
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include "engine/gl/Surface_Dessin.h"

class Interface_Qt;

// The preview "VueVoie": shows the last picture of the window's context.
class Apercu_Edition : public QWidget, public Surface_Dessin {
 public:
  explicit Apercu_Edition(QWidget* parent = nullptr);
  void Affiche(const QImage& image) override;
  int Profondeur_Couleur() const override { return depth(); }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage image_;
};

class Edition : public QDialog {
 public:
  // Loads the window (captions and lists) and registers its controls.
  Edition(Interface_Qt& ui, QWidget* parent = nullptr);
  ~Edition() override;
  Apercu_Edition* Apercu() const { return apercu_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Apercu_Edition* apercu_ = nullptr;
};
