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
// editing mode a turn only when something shown has changed (Demande_Dessin wakes it),
// and no turn while a modal window or a menu is open (a menu opened at the mouse runs
// its own event loop inside the handler that opened it). It asks for no picture
// itself: the code that changed what the view shows does, once.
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
  void keyReleaseEvent(QKeyEvent* e) override;
  // A piece of the parts bar dragged over the view and dropped.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  mutable QImage image_;
  unsigned texture_ = 0;  // the renderer's texture holding the picture, 0: image_
  int largeur_texture_ = 0, hauteur_texture_ = 0;
  // The program's buttons held: 1 left, 2 right, 4 middle, the left one counting as
  // the middle one while the space bar is held.
  int16_t Boutons_Tenus(Qt::MouseButtons b) const;

  int roulette_ = 0;     // wheel movement short of a notch
  bool espace_ = false;  // the space bar is held
};

class Pilote_Boucle : public QObject {
 public:
  Pilote_Boucle();
  // The activation of the view window: the loop starts (Boucle_Principale) with this
  // driver as the one that wakes up for its turns.
  void Demarre();
  // Turns run so far by this driver.
  long Tours() const { return tours_; }

 private:
  // The timer set for the next turn the loop says is due, unless one is set already.
  void Planifie();
  void Tour();
  // The period of the display the main window is on, in milliseconds.
  int32_t Periode() const;

  QTimer minuterie_;
  long tours_ = 0;
};
