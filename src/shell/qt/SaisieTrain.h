// The train composition window: the wagon catalogue, the train, the two buttons and
// the turning preview of the type last clicked. Opened modally by the main window.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <memory>

#include "engine/gl/Surface_Dessin.h"

class ClassWagon;
class Interface_Qt;
class QTimer;

// The preview's drawing area: shows every finished picture, black until the first.
class Vue_Wagon : public QWidget, public Surface_Dessin {
 public:
  explicit Vue_Wagon(QWidget* parent = nullptr);
  void Affiche(const QImage& image) override;
  int Profondeur_Couleur() const override { return depth(); }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage image_;
};

class SaisieTrain : public QDialog {
 public:
  explicit SaisieTrain(Interface_Qt& ui, QWidget* parent = nullptr);
  ~SaisieTrain() override;

  ClassWagon* Apercu() const { return apercu_.get(); }
  Vue_Wagon* VueWagon() const { return vue_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Rafraichir_Timer();

  std::unique_ptr<ClassWagon> apercu_;
  Vue_Wagon* vue_ = nullptr;
  QTimer* rafraichir_ = nullptr;
  bool en_cours_ = false;
};
