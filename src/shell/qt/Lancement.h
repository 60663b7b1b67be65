// The splash window shown while the program loads; a key or a click closes it.
#pragma once

#include <QWidget>

class Interface_Qt;

class Lancement : public QWidget {
 public:
  explicit Lancement(Interface_Qt& ui, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};
