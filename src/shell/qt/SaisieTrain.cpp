/*
 * Builds the train composition dialog: two lists with the two arrow buttons and a preview area
 * between them, placed in twips, each registered with the interface under its object name. Row
 * changes, clicks and button presses hand the selected row (-1 when none) to the shared handlers.
 * A 100 ms timer redraws the preview of Saisie_Train.Wagon_Affiche, but only once the first resize
 * has created the preview object. SaisieTrain_Load runs last, after every control is registered.
 */
#include "shell/qt/SaisieTrain.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "editor/Dialogues.h"
#include "editor/Saisie_Train.h"
#include "scene/ClassWagon.h"
#include "shell/qt/Interface_Qt.h"

namespace {

// The window is laid out in twips, 15 to a pixel.
QRect Twips(int x, int y, int largeur, int hauteur) {
  // Integer division truncates: the lists' 3135 by 2595 twips become 209 by 173 pixels.
  return QRect(x / 15, y / 15, largeur / 15, hauteur / 15);
}

// The selected line of a list, -1 when none is selected.
int Ligne_Choisie(const QListWidget* l) {
  const auto choix = l->selectedItems();
  // The row of the first selected item, whatever the current row is.
  return choix.isEmpty() ? -1 : l->row(choix.first());
}

}  // namespace

SaisieTrain::SaisieTrain(Interface_Qt& ui, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(Nom_Qt(Controles::SaisieTrain));

  auto* disponible = new QListWidget(this);
  disponible->setObjectName(Nom_Qt(Controles::Disponible));
  disponible->setGeometry(Twips(0, 0, 3135, 2595));
  auto* retire = new QPushButton("<<", this);
  retire->setObjectName(Nom_Qt(Controles::Retire));
  retire->setGeometry(Twips(3360, 120, 735, 375));
  // Not auto-default, so a focused arrow button does not take Enter from the dialog.
  retire->setAutoDefault(false);
  auto* ajoute = new QPushButton(">>", this);
  ajoute->setObjectName(Nom_Qt(Controles::Ajoute));
  ajoute->setGeometry(Twips(4800, 120, 735, 375));
  ajoute->setAutoDefault(false);
  vue_ = new Zone_Apercu(this);
  vue_->setObjectName(Nom_Qt(Controles::VueWagon));
  vue_->setGeometry(Twips(3240, 600, 2415, 1935));
  auto* selection = new QListWidget(this);
  selection->setObjectName(Nom_Qt(Controles::Selection_Train));
  selection->setGeometry(Twips(5760, 0, 3135, 2595));
  // 8910 by 2595 twips: a fixed 594 by 173 pixels, the width of both lists and the middle column.
  setFixedSize(Twips(0, 0, 8910, 2595).size());

  ui.Enregistre(Controles::SaisieTrain, this);
  // The controls are found again by their object names as plain strings.
  for (QWidget* w : std::initializer_list<QWidget*>{disponible, retire, ajoute, vue_, selection})
    ui.Enregistre(w->objectName().toStdString(), w);

  // A line chosen with the mouse or the keys.
  connect(disponible, &QListWidget::currentRowChanged,
          [disponible] { Disponible_Click(Ligne_Choisie(disponible)); });
  // A click on the line already current emits no currentRowChanged; itemClicked below covers that
  // case.
  connect(selection, &QListWidget::currentRowChanged,
          [selection] { Selection_Click(Ligne_Choisie(selection)); });
  connect(disponible, &QListWidget::itemClicked,
          [disponible] { Disponible_Click(Ligne_Choisie(disponible)); });
  connect(selection, &QListWidget::itemClicked, [selection] { Selection_Click(Ligne_Choisie(selection)); });
  // Adding reads the catalogue's selection, removing reads the train's.
  connect(ajoute, &QPushButton::clicked, [disponible] { Ajoute_Click(Ligne_Choisie(disponible)); });
  connect(retire, &QPushButton::clicked, [selection] { Retire_Click(Ligne_Choisie(selection)); });

  rafraichir_ = new QTimer(this);
  rafraichir_->setObjectName("Rafraichir");
  rafraichir_->setInterval(100);
  connect(rafraichir_, &QTimer::timeout, this, &SaisieTrain::Rafraichir_Timer);
  // Ticks before the first resize return at once, since apercu_ is still empty.
  rafraichir_->start();

  SaisieTrain_Load();
}

SaisieTrain::~SaisieTrain() {
  // The timer stops first, so no tick reaches a preview being released.
  rafraichir_->stop();
  apercu_.reset();
}

void SaisieTrain::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Created once; each later resize only loads it again with the new size.
  if (!apercu_) apercu_ = std::make_unique<ClassWagon>();
  apercu_->Charge(vue_, static_cast<int16_t>(vue_->width()), static_cast<int16_t>(vue_->height()));
}

void SaisieTrain::Rafraichir_Timer() {
  // A message shown while drawing must not start another picture behind it.
  if (!apercu_ || en_cours_) return;
  // The flag is set before Rafraichir, so a tick delivered while a message is up returns at once.
  en_cours_ = true;
  Montre_Avis(apercu_->Rafraichir(Saisie_Train.Wagon_Affiche));
  en_cours_ = false;
}
