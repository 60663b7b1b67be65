#include "shell/qt/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "engine/gl/Rendu_GL.h"
#include "shell/Demarrage.h"
#include "shell/qt/Driver.h"
#include "shell/qt/Images.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Lancement.h"
#include "shell/qt/Principale.h"

void Enregistre_Fenetres_Demarrage(Interface_Qt& ui) {
  ui.Enregistre_Fenetre("Driver", [&ui](bool) {
    Driver d(ui);
    d.exec();
  });
  ui.Enregistre_Fenetre("Lancement", [&ui](bool) {
    auto* l = new Lancement(ui);
    l->show();
    l->raise();
    // Loading keeps the program busy from here on: the splash is painted now, once the
    // display has mapped it.
    QElapsedTimer attente;
    attente.start();
    while (l->windowHandle() && !l->windowHandle()->isExposed() && attente.elapsed() < 1000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    l->repaint();
  });
}

int Lance_Vorbel(QApplication& app) {
  app.setApplicationName("Vorbel");
  app.setWindowIcon(Icone_Vorbel());
  Interface_Qt ui;
  // Without OpenGL 3.3 the program still runs; its views stay black.
  Installe_Rendu_GL();
  Enregistre_Fenetres_Demarrage(ui);
  int code = 0;
  {
    Principale principale(ui);
    Principale_Load();
    principale.showMaximized();
    code = app.exec();
  }
  Libere_Rendu_GL();
  return code;
}
