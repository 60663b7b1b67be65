/*
 * Starts the Qt program. The command line is read into Lancement_Demande and the OpenGL renderer
 * is installed. The start-up dialog and the splash are registered as windows the start-up can
 * open. The main window is then built, and Principale_Load runs the start-up; only when it
 * succeeds is the window shown, the layout named on the command line loaded and the event loop
 * run. The renderer is released after the main window has been destroyed.
 */
#include "shell/qt/Application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "base/Version.h"
#include "engine/gl/Rendu_GL.h"
#include "shell/Demarrage.h"
#include "shell/qt/Driver.h"
#include "shell/qt/Images.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Lancement.h"
#include "shell/qt/Principale.h"

void Enregistre_Fenetres_Demarrage(Interface_Qt& ui) {
  // The choice dialog runs modally inside this call; the bool argument is not used.
  ui.Enregistre_Fenetre(Controles::Driver, [&ui](bool) {
    Driver d(ui);
    d.exec();
  });
  ui.Enregistre_Fenetre(Controles::Lancement, [&ui](bool) {
    // Shown without a modal loop, so the caller goes straight on with loading while the splash
    // stays up.
    auto* l = new Lancement(ui);
    l->show();
    l->raise();
    // Loading keeps the program busy from here on: the splash is painted now, once the
    // display has mapped it.
    QElapsedTimer attente;
    attente.start();
    // Waits at most one second for the window to be exposed, handling events for at most 20 ms per
    // pass. Without a native window handle the wait is skipped.
    while (l->windowHandle() && !l->windowHandle()->isExposed() && attente.elapsed() < 1000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    l->repaint();
  });
}

int Lit_Ligne_Commande(const QStringList& arguments, Demande_Lancement& demande) {
  QCommandLineParser ligne;
  ligne.setApplicationDescription("Vorbel: model-railway layouts in 3D.");
  const QCommandLineOption aide = ligne.addHelpOption();
  const QCommandLineOption version = ligne.addVersionOption();
  const QCommandLineOption langue("language", "The language of the program (start-up dialog, first page).",
                                  "NAME");
  const QCommandLineOption catalogue("catalogue", "The track catalogue (start-up dialog, last page).",
                                     "NAME");
  ligne.addOption(langue);
  ligne.addOption(catalogue);
  ligne.addPositionalArgument("LAYOUT.res", "A layout to open once the program has started.", "[LAYOUT.res]");

  auto ecrit = [](const QString& texte, FILE* sortie) {
    std::fputs(texte.toLocal8Bit().constData(), sortie);
  };
  // A parse error and a second layout argument both exit with status 2; when the parser reported
  // no error, the message names the extra layout.
  if (!ligne.parse(arguments) || ligne.positionalArguments().size() > 1) {
    ecrit((ligne.errorText().isEmpty() ? QString("Only one layout can be opened.") : ligne.errorText()) +
              "\n\n" + ligne.helpText(),
          stderr);
    return 2;
  }
  // Help and version exit with 0 before anything in demande is filled.
  if (ligne.isSet(aide)) {
    ecrit(ligne.helpText(), stdout);
    return 0;
  }
  if (ligne.isSet(version)) {
    ecrit(QString("Vorbel %1\n").arg(Version_Complete), stdout);
    return 0;
  }
  // Options that are not given yield empty strings, and value(0) yields an empty string when no
  // layout was named.
  demande.Langue = ligne.value(langue).toStdString();
  demande.Catalogue = ligne.value(catalogue).toStdString();
  demande.Reseau = ligne.positionalArguments().value(0).toStdString();
  return -1;
}

int Lance_Vorbel(QApplication& app) {
  app.setApplicationName("Vorbel");
  const int fin = Lit_Ligne_Commande(app.arguments(), Lancement_Demande);
  // Statuses 0 and 2 end the program before any window exists.
  if (fin >= 0) return fin;
  app.setWindowIcon(Icone_Vorbel());
  Interface_Qt ui;
  // Without OpenGL 3.3 the program still runs; its views stay black.
  Installe_Rendu_GL();
  Enregistre_Fenetres_Demarrage(ui);
  int code = 0;
  {
    Principale principale(ui);
    // When start-up fails, the event loop never runs and the exit code stays 0.
    if (Principale_Load()) {
      principale.showMaximized();
      // The layout of the command line, once the main window is up.
      QTimer::singleShot(0, [] { Charge_Reseau_Demande(); });
      code = app.exec();
    }
  }
  // Reached after the block above, so the main window is already destroyed when the renderer is
  // released.
  Libere_Rendu_GL();
  return code;
}
