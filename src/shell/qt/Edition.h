// The element editor's window: the two kinds, the two type lists in one place, the
// preview drawn by the window's own rendering context, and "Valide".
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include "shell/qt/Zone_Apercu.h"

class Interface_Qt;

class Edition : public QDialog {
 public:
  // Loads the window (captions and lists) and registers its controls.
  Edition(Interface_Qt& ui, QWidget* parent = nullptr);
  ~Edition() override;
  Zone_Apercu* Apercu() const { return apercu_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Elargit_Colonne();
  Zone_Apercu* apercu_ = nullptr;
};
