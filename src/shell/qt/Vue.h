// The view window's drawing area and the driver of the main loop.
//
// Affiche_Vue is the drawing area Affiche: the shared rendering context hands it every
// finished picture, which it shows stretched to its size; its mouse and keys go to the
// view's handlers (view/Evenements_Affiche.h) in the program's own codes. It draws with
// OpenGL: when the program's contexts share their objects (Qt::AA_ShareOpenGLContexts,
// set by main), the picture comes as the renderer's texture and is copied on the
// graphics card, never read back; otherwise it comes as a QImage.
//
// Pilote_Boucle runs the turns of the main loop from Qt's event loop, so that every
// handler runs between two turns: in viewing mode one turn per display refresh, in
// editing mode a turn only when something shown has changed, and no turn while a
// modal window is open. Mouse clicks, keys and wheel moves anywhere in the program ask
// for a new picture, since any handler they start may change what the view shows.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QOpenGLWidget>
#include <QTimer>

#include "engine/gl/Surface_Dessin.h"

class Affiche_Vue : public QOpenGLWidget, public Surface_Dessin {
 public:
  explicit Affiche_Vue(QWidget* parent = nullptr);
  ~Affiche_Vue() override;
  void Affiche(const QImage& image) override;
  bool Affiche_Texture(unsigned texture, int largeur, int hauteur) override;
  int Profondeur_Couleur() const override;
  // The last picture shown (read back from the renderer when it came as a texture).
  const QImage& Image() const;

 protected:
  void paintGL() override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  mutable QImage image_;
  unsigned texture_ = 0;  // the renderer's texture holding the picture, 0: image_
  int largeur_texture_ = 0, hauteur_texture_ = 0;
  int roulette_ = 0;  // wheel movement short of a notch
};

class Pilote_Boucle : public QObject {
 public:
  Pilote_Boucle();
  ~Pilote_Boucle() override;
  // Turns run so far by this driver.
  long Tours() const { return tours_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Planifie();
  void Tour();
  static void Reveil();
  // The period of the display the main window is on, in milliseconds.
  int32_t Periode() const;

  QTimer minuterie_;
  bool modal_ = false;
  long tours_ = 0;
};
