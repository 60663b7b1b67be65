/*
 * Builds the parameters child window: a relief check box with a vertical level bar and its value
 * label, a separator line, then the catenary and reversed-start check boxes. The window and its
 * five controls are registered by name, and each control forwards the user's change straight to
 * its handler. Parametres_Load runs last and sets the controls from the current parameters.
 */
#include "shell/qt/Parametres.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/Fenetres_Shell.h"
#include "shell/qt/Interface_Qt.h"

Parametres::Parametres(Interface_Qt& ui, QWidget* parent)
    : QMdiSubWindow(
          parent, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(Nom_Qt(Controles::Parametres));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Paramêtres");

  auto* corps = new QWidget;
  auto* v = new QVBoxLayout(corps);
  v->setContentsMargins(12, 10, 12, 12);
  v->setSpacing(8);

  auto* relief = new QGridLayout;
  auto* celev = new QCheckBox("Elevation");
  celev->setObjectName(Nom_Qt(Controles::CElevation));
  auto* selev = new QScrollBar(Qt::Vertical);
  selev->setObjectName(Nom_Qt(Controles::SElevation));
  // Levels 1 to 9; a page step of 1 makes a click in the track move a single level, like an arrow
  // click.
  selev->setRange(1, 9);
  selev->setPageStep(1);
  selev->setFixedSize(18, 96);
  auto* lelev = new QLabel;
  lelev->setObjectName(Nom_Qt(Controles::LElevation));
  lelev->setAlignment(Qt::AlignCenter);
  // The minimum width keeps the window from changing width as the label's text changes.
  lelev->setMinimumWidth(48);
  QFont f = lelev->font();
  f.setBold(true);
  lelev->setFont(f);
  relief->addWidget(celev, 0, 0, 1, 2);
  relief->addWidget(selev, 1, 0, Qt::AlignLeft);
  relief->addWidget(lelev, 1, 1, Qt::AlignCenter);
  relief->setColumnStretch(1, 1);
  relief->setContentsMargins(0, 0, 0, 0);
  v->addLayout(relief);

  auto* ligne = new QFrame;
  ligne->setFrameShape(QFrame::HLine);
  ligne->setFrameShadow(QFrame::Sunken);
  v->addWidget(ligne);

  auto* ccat = new QCheckBox("Catenaire");
  ccat->setObjectName(Nom_Qt(Controles::CCatenaire));
  auto* csens = new QCheckBox("Inverse sens de départ");
  csens->setObjectName(Nom_Qt(Controles::CSens));
  v->addWidget(ccat);
  v->addWidget(csens);
  setWidget(corps);

  ui.Enregistre(Controles::Parametres, this);
  // The element type is spelled out because a braced list of different pointer types deduces no
  // common type. Each name comes from the object name set above.
  for (QWidget* w : std::initializer_list<QWidget*>{celev, selev, lelev, ccat, csens})
    ui.Enregistre(w->objectName().toStdString(), w);

  // clicked fires only on the user's click or key, never on a programmatic setChecked.
  connect(celev, &QCheckBox::clicked, [](bool c) { CElevation_Click(c); });
  // valueChanged fires on every step, whether by arrow, track click or drag, and also when the
  // value is set from code.
  connect(selev, &QScrollBar::valueChanged, [](int x) { SElevation_Change(x); });
  connect(ccat, &QCheckBox::clicked, [](bool c) { CCatenaire_Click(c); });
  connect(csens, &QCheckBox::clicked, [](bool c) { CSens_Click(c); });

  // After registration and wiring, so the logic can set every control by its name.
  Parametres_Load();
}
