/*
 * Builds the splash window: a frameless, always-on-top box with the logo on the left, the title,
 * platform and version beside it, and two publisher lines and a warning across the bottom. Its six
 * labels are registered under their object names, so Lancement_Load can fill their texts by name.
 * The window is then fixed at 480 x 270 and centred on the primary screen. Any key or mouse press
 * hands control to Lancement_KeyPress.
 */
#include "shell/qt/Lancement.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/Fenetres_Shell.h"
#include "shell/qt/Images.h"
#include "shell/qt/Interface_Qt.h"

namespace {

// Every label gets its control's name, a bold or italic Arial font at the given point size, and a
// translucent background so the green window colour shows through.
QLabel* Etiquette(const Nom_Controle& nom, double points, bool gras, bool italique, Qt::Alignment a) {
  auto* l = new QLabel;
  l->setObjectName(Nom_Qt(nom));
  QFont f("Arial");
  f.setPointSizeF(points);
  f.setBold(gras);
  f.setItalic(italique);
  l->setFont(f);
  // Callers pass only the horizontal alignment; every label is centred vertically.
  l->setAlignment(a | Qt::AlignVCenter);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

}  // namespace

Lancement::Lancement(Interface_Qt& ui, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(Nom_Qt(Controles::Lancement));
  setAttribute(Qt::WA_DeleteOnClose);
  // Without auto-fill the palette's Window colour would not be painted behind the frame.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 128, 64));
  p.setColor(QPalette::WindowText, QColor(255, 255, 230));
  setPalette(p);

  auto* cadre = new QFrame;
  cadre->setFrameShape(QFrame::Box);
  cadre->setFrameShadow(QFrame::Raised);
  cadre->setLineWidth(2);
  auto* logo = new QLabel;
  logo->setPixmap(Logo_Vorbel(120));
  logo->setAlignment(Qt::AlignCenter);
  auto* titre = Etiquette(Controles::lblTitreProduit, 32.25, true, false, Qt::AlignLeft);
  auto* plateforme = Etiquette(Controles::lblPlateforme, 15.75, true, false, Qt::AlignRight);
  plateforme->setText("Windows 95");
  auto* version = Etiquette(Controles::lblVersionProduit, 12, true, false, Qt::AlignRight);
  auto* editeur0 = Etiquette(Controles::lblEditeur(0), 9.75, true, false, Qt::AlignHCenter);
  auto* editeur1 = Etiquette(Controles::lblEditeur(1), 8.25, false, true, Qt::AlignHCenter);
  auto* avertissement = Etiquette(Controles::lblAvertissement, 8.25, false, true, Qt::AlignRight);

  auto* g = new QGridLayout(cadre);
  g->setContentsMargins(18, 14, 18, 12);
  // The logo spans rows 0 to 3; row 3 stretches, so the title, platform and version stay at the
  // top beside it.
  g->addWidget(logo, 0, 0, 4, 1);
  g->addWidget(titre, 0, 1);
  g->addWidget(plateforme, 1, 1);
  g->addWidget(version, 2, 1);
  g->setRowStretch(3, 1);
  g->addWidget(editeur0, 4, 0, 1, 2);
  g->addWidget(editeur1, 5, 0, 1, 2);
  g->addWidget(avertissement, 6, 0, 1, 2);
  // Column 1 takes the extra width, pushing the right-aligned labels to the frame's right edge.
  g->setColumnStretch(1, 1);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(6, 6, 6, 6);
  v->addWidget(cadre);

  ui.Enregistre(Controles::Lancement, this);
  // Registers each label under its object name, which depends on Nom_Qt keeping the control name's
  // text, so it matches the name the logic addresses.
  for (QLabel* l : {titre, plateforme, version, editeur0, editeur1, avertissement})
    ui.Enregistre(l->objectName().toStdString(), l);

  // Runs after registration, so the logic can set the labels' texts.
  Lancement_Load();

  // The size is set after Lancement_Load, so the texts it sets do not grow the window.
  setFixedSize(480, 270);
  // With no primary screen the window stays where it was placed. Example: an available area from
  // (0,0) to (1919,1039) has centre (959,519); minus (240,135) the window goes to (719,384).
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect r = s->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
}

// The event itself is not inspected: any key counts.
void Lancement::keyPressEvent(QKeyEvent*) { Lancement_KeyPress(); }
void Lancement::mousePressEvent(QMouseEvent*) { Lancement_KeyPress(); }
