/*
 * Builds the About box: icon, large bold title, description, logo, version and an italic note
 * beside OK, set in a grid with etched lines between the groups of rows. The named labels and the
 * button are registered with the interface, then frmAbout_Load runs, and the box is fixed at the
 * size its contents ask for after that. OK hands its click to cmdOK_Click.
 */
#include "shell/qt/frmAbout.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "shell/Fenetres_Shell.h"
#include "shell/qt/Images.h"
#include "shell/qt/Interface_Qt.h"

namespace {

// A sunken horizontal line placed across both columns as a separator.
QFrame* Ligne_Gravee() {
  auto* l = new QFrame;
  l->setFrameShape(QFrame::HLine);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

}  // namespace

frmAbout::frmAbout(Interface_Qt& ui, const QIcon& icone, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(Nom_Qt(Controles::frmAbout));
  setWindowIcon(icone);

  auto* pic = new QLabel;
  pic->setObjectName(Nom_Qt(Controles::picIcon));
  pic->setPixmap(icone.pixmap(48, 48));
  pic->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  auto* titre = new QLabel;
  titre->setObjectName(Nom_Qt(Controles::lblTitle));
  QFont ft = titre->font();
  // 1.8 times the default: a 9-point font becomes 16.2 points.
  ft.setPointSizeF(ft.pointSizeF() * 1.8);
  ft.setBold(true);
  titre->setFont(ft);
  auto* version = new QLabel;
  version->setObjectName(Nom_Qt(Controles::lblVersion));
  auto* description = new QLabel;
  description->setObjectName(Nom_Qt(Controles::lblDescription));
  description->setWordWrap(true);
  auto* avertissement = new QLabel;
  avertissement->setObjectName(Nom_Qt(Controles::lblDisclaimer));
  avertissement->setWordWrap(true);
  QFont fa = avertissement->font();
  fa.setItalic(true);
  avertissement->setFont(fa);
  // The logo label gets no object name and is not registered with the interface.
  auto* image = new QLabel;
  image->setPixmap(Logo_Vorbel(96));
  image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  auto* ok = new QPushButton("OK");
  ok->setObjectName(Nom_Qt(Controles::cmdOK));
  ok->setDefault(true);
  // As the default button, OK takes Enter wherever the focus is in the box.
  ok->setAutoDefault(true);
  ok->setMinimumWidth(90);

  auto* g = new QGridLayout(this);
  g->setContentsMargins(16, 16, 16, 12);
  g->setHorizontalSpacing(16);
  g->addWidget(pic, 0, 0);
  g->addWidget(titre, 0, 1);
  g->addWidget(description, 1, 1);
  g->addWidget(Ligne_Gravee(), 2, 0, 1, 2);
  g->addWidget(image, 3, 0);
  g->addWidget(version, 3, 1);
  g->addWidget(Ligne_Gravee(), 4, 0, 1, 2);
  auto* bas = new QHBoxLayout;
  // The note takes all spare width; OK keeps its own size at the bottom of the row.
  bas->addWidget(avertissement, 1);
  bas->addWidget(ok, 0, Qt::AlignBottom);
  g->addLayout(bas, 5, 0, 1, 2);
  // Gives the word-wrapped labels a width of at least 360 to wrap to.
  g->setColumnMinimumWidth(1, 360);

  for (QWidget* w : std::initializer_list<QWidget*>{pic, titre, version, description, avertissement, ok})
    ui.Enregistre(w->objectName().toStdString(), w);
  ui.Enregistre(Controles::frmAbout, this);
  // Escape closes the box like OK (reject), so OK is the cancel button as well.
  connect(ok, &QPushButton::clicked, [] { cmdOK_Click(); });

  frmAbout_Load();
  // After frmAbout_Load, so the size takes in whatever the controls hold by then; the box cannot
  // be resized.
  setFixedSize(sizeHint());
}
