/*
 * Builds the inventory child window: a single-selection list above an Export and a Print button,
 * both disabled at first. The window and its three controls are registered with the interface
 * under their declared names, and the buttons are wired to the logic's handlers. Inventaire_Load
 * runs last, so the logic finds every control it addresses by name already registered.
 */
#include "shell/qt/Inventaire.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "shell/Exports.h"
#include "shell/Fenetre_Inventaire.h"
#include "shell/qt/Interface_Qt.h"

Inventaire::Inventaire(Interface_Qt& ui, QWidget* parent)
    : QMdiSubWindow(
          parent, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(Nom_Qt(Controles::Inventaire));
  // Closing destroys the window; the interface holds it only weakly, so its registration drops out
  // with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Inventaire des éléments du réseau");

  auto* corps = new QWidget;
  auto* v = new QVBoxLayout(corps);
  v->setContentsMargins(8, 8, 8, 8);
  auto* liste = new QListWidget;
  liste->setObjectName(Nom_Qt(Controles::ListeInventaire));
  liste->setSelectionMode(QAbstractItemView::SingleSelection);
  v->addWidget(liste, 1);
  auto* imprime = new QPushButton("&Imprimer");
  imprime->setObjectName(Nom_Qt(Controles::Imprime));
  // Both start disabled; the Enter shortcut below checks isEnabled, so Enter does nothing until
  // the logic turns the button on.
  imprime->setEnabled(false);
  imprime->setMinimumWidth(100);
  auto* exporte = new QPushButton("Exporter...");
  exporte->setObjectName(Nom_Qt(Controles::Exporte));
  exporte->setEnabled(false);
  exporte->setMinimumWidth(100);
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  bas->addWidget(exporte);
  bas->addWidget(imprime);
  v->addLayout(bas);
  setWidget(corps);

  // Registered before any handler can run and before Inventaire_Load, which may address these
  // names.
  ui.Enregistre(Controles::Inventaire, this);
  ui.Enregistre(Controles::ListeInventaire, liste);
  ui.Enregistre(Controles::Imprime, imprime);
  ui.Enregistre(Controles::Exporte, exporte);
  connect(exporte, &QPushButton::clicked, [] { Exporte_Inventaire_Click(); });
  connect(imprime, &QPushButton::clicked, [] { Imprime_Click(); });
  // Ctrl+P prints, beside the button's own mnemonic that its caption brings.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, imprime,
          &QPushButton::click);
  // The default button: Enter prints.
  for (auto touche : {Qt::Key_Return, Qt::Key_Enter}) {
    // WidgetWithChildrenShortcut ties the key to the window's body: Enter prints only while the
    // focus is inside this window, not in another child window of the main one. Return is the main
    // keyboard's key, Enter the keypad's.
    auto* s = new QShortcut(QKeySequence(touche), corps, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, [imprime] {
      if (imprime->isEnabled()) imprime->click();
    });
  }

  // Last step, once the layout and every registration are in place.
  Inventaire_Load();
}
