// The one QApplication of the widget tests, and the data folder of the run folder (the
// shipped files and the generated ones) copied into a temporary working folder.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "support/Dossier_Temp.h"

inline QApplication& Application_Test() {
  static int argc = 1;
  static char nom[] = "test_app_qt";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

inline void Copie_Donnees_Livrees(const Dossier_Temp& d) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(VORBEL_RUN_DIR) / "Vorbel", d.chemin() / "Vorbel", fs::copy_options::recursive);
}

// Clicks a list entry as the user does, on the entry's place in the list.
inline void Clique_Entree(QListWidget* l, int ligne) {
  QListWidgetItem* e = l->item(ligne);
  l->scrollToItem(e);
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(e).center());
}

// Clicks a check box on its box (the middle of a wide check box is outside its
// clickable part).
inline void Clique_Case(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }

// Finds the entry by its text.
inline int Ligne_De(QListWidget* l, const QString& texte) {
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->text() == texte) return i;
  return -1;
}
