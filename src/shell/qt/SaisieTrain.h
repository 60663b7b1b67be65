// The train composition window: the wagon catalogue, the train, the two buttons and
// the turning preview of the type last clicked. Opened modally by the main window.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <memory>

#include "shell/qt/Zone_Apercu.h"

class ClassWagon;
class Interface_Qt;
class QTimer;

class SaisieTrain : public QDialog {
 public:
  explicit SaisieTrain(Interface_Qt& ui, QWidget* parent = nullptr);
  ~SaisieTrain() override;

  ClassWagon* Apercu() const { return apercu_.get(); }
  Zone_Apercu* VueWagon() const { return vue_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Rafraichir_Timer();

  std::unique_ptr<ClassWagon> apercu_;
  Zone_Apercu* vue_ = nullptr;
  QTimer* rafraichir_ = nullptr;
  bool en_cours_ = false;
};
