// The inventory window: the layout's parts list and size, and the button that prints
// them. A child window of the main window; its list is made when it opens.
#pragma once

#include <QMdiSubWindow>

class Interface_Qt;

class Inventaire : public QMdiSubWindow {
 public:
  explicit Inventaire(Interface_Qt& ui, QWidget* parent = nullptr);
};
