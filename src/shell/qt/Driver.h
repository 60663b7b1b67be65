// The start-up choice dialog: language, 3D device and track catalogue. It closes only
// through its OK button.
#pragma once

#include <QDialog>

class Interface_Qt;

class Driver : public QDialog {
 public:
  explicit Driver(Interface_Qt& ui, QWidget* parent = nullptr);

  void reject() override {}  // no way out but OK

 protected:
  void closeEvent(QCloseEvent* e) override;
};
