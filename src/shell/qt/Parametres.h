// The parameters window: relief on or off and its level, catenary, reversed start. A
// child window of the main window; it acts on the parameters at once.
#pragma once

#include <QMdiSubWindow>

class Interface_Qt;

class Parametres : public QMdiSubWindow {
 public:
  explicit Parametres(Interface_Qt& ui, QWidget* parent = nullptr);
};
