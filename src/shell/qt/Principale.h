// The main window: a multiple-document frame with the menus, the tool bar with the
// mode buttons, the speed slider and the camera controls, and the child windows.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

#include "shell/qt/Vue.h"

class Barre_Pieces;
class Interface_Qt;
class QMdiArea;
class QMenu;

class Principale : public QMainWindow {
 public:
  // Builds the window in its start state and registers its controls and the windows it
  // opens (Parametres, frmAbout, Vue) with the interface.
  explicit Principale(Interface_Qt& ui, QWidget* parent = nullptr);

  QMdiArea* Zone() const { return zone_; }
  // The view window's context menu.
  QMenu* Menu_Vue() const { return menu_vue_; }
  QMdiSubWindow* Vue() const { return vue_; }
  // The view's drawing area (none before the view is first shown).
  Affiche_Vue* Affiche() const { return affiche_; }
  const Pilote_Boucle& Pilote() const { return pilote_; }
  // The parts bar, docked beside the view.
  Barre_Pieces* Barre() const { return barre_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  // A key no control of the window took (the focus on the window itself, on the parts
  // bar or on the view's frame) goes to the view: Home, R and the arrows work the plan
  // whatever was clicked last.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Construit_Menus();
  void Construit_Barre();
  void Montre_Vue();
  // The view's place: the whole document area.
  void Remplit_Zone();
  void Montre_Parametres();
  void Montre_Inventaire();
  void Configure_Imprimante();

  Interface_Qt& ui_;
  QMdiArea* zone_ = nullptr;
  QMenu* menu_vue_ = nullptr;
  Barre_Pieces* barre_ = nullptr;
  QPointer<QMdiSubWindow> vue_;
  QPointer<Affiche_Vue> affiche_;
  Pilote_Boucle pilote_;
  QPointer<QMdiSubWindow> parametres_;
  QPointer<QMdiSubWindow> inventaire_;
};
