// The start-up choice dialog: language, 3D device and track catalogue. It closes
// through its OK button, or through Quit (its button, or the window system's close).
#pragma once

#include <QDialog>

class Interface_Qt;

class Driver : public QDialog {
 public:
  explicit Driver(Interface_Qt& ui, QWidget* parent = nullptr);

  void reject() override {}  // Escape does not close it

 protected:
  void closeEvent(QCloseEvent* e) override;
};
