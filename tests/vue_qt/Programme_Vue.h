// The whole program started with the shipped data folder, for the tests of the view
// window: the scripted user answers the start-up dialog in English, and every message
// box is recorded and closed.
#pragma once

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "Application_Test.h"
#include "engine/gl/Rendu_GL.h"
#include "shell/Demarrage.h"
#include "shell/qt/Application.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Principale.h"
#include "support/Etat_Neuf.h"

// Runs the whole start-up with the shipped data folder in English; the scripted user
// answers the start-up dialog, and every message box is recorded and closed.
struct Programme {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Interface_Qt ui;
  std::unique_ptr<Principale> w;
  QTimer utilisateur;
  QStringList messages;

  Programme() {
    // As the program does once its application exists.
    Installe_Rendu_GL();
    Copie_Donnees_Livrees(d);
    Enregistre_Fenetres_Demarrage(ui);
    w = std::make_unique<Principale>(ui);
    utilisateur.setInterval(20);
    QObject::connect(&utilisateur, &QTimer::timeout, [this] {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << m->text();
        // Asked whether to save a changed layout: no.
        m->done(m->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
        return;
      }
      auto* langues = ui.Controle_De<QListWidget>(Controles::ListeLangue);
      if (!langues || !langues->isVisible() || langues->selectedItems().size()) return;
      Clique_Entree(langues, Ligne_De(langues, "English"));
      QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Suivant), Qt::LeftButton);
      Clique_Entree(ui.Controle_De<QListWidget>(Controles::ListeDriver), 1);
      QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Suivant), Qt::LeftButton);
      Clique_Entree(ui.Controle_De<QListWidget>(Controles::ListeRail), 0);
      QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::OK), Qt::LeftButton);
    });
    utilisateur.start();
    Principale_Load();
    w->showMaximized();
  }
  ~Programme() {
    if (w->isVisible()) w->close();
    w.reset();
  }
  template <class T>
  T* c(const std::string& nom) {
    return ui.Controle_De<T>(nom);
  }
  void Clique(const std::string& nom) { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton); }
  // Lets the event loop run until the condition holds (at most 10 s).
  bool Attend(const std::function<bool()>& condition) {
    for (int i = 0; i < 500 && !condition(); ++i) QTest::qWait(20);
    return condition();
  }
};
