/*
 * Builds the modal start-up dialog in which the user picks a language, a 3D device and a track
 * catalogue, one list per page, with Quit, previous, next and OK buttons below. Every control gets
 * the object name of its declared control and is registered with Interface_Qt under that name, so
 * the shared start-up code reaches them by name. Each list's selection change passes the chosen
 * row (-1 for none) to its click handler. Enter or a double click passes the row to Liste_Activee.
 * Driver_Load runs only after every control is registered and connected, and a close from the
 * window system turns into Quit.
 */
#include "shell/qt/Driver.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/Dialogue_Driver.h"
#include "shell/qt/Images.h"
#include "shell/qt/Interface_Qt.h"

namespace {

// The object name set here is the key the constructor later registers the list under, so it must
// be a declared control name.
QListWidget* Liste(const Nom_Controle& nom) {
  auto* l = new QListWidget;
  l->setObjectName(Nom_Qt(nom));
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  return l;
}

// With single selection there is at most one selected item; an empty selection, as after
// Valeur(-1) or Liste, gives -1.
int Ligne_Choisie(QListWidget* l) {
  auto s = l->selectedItems();
  return s.isEmpty() ? -1 : l->row(s.front());
}

// A button that keeps its place in the row while it is hidden.
QPushButton* Bouton(const Nom_Controle& nom, const QString& texte) {
  // Buttons start hidden; of the four, the constructor makes only Quit visible.
  auto* b = new QPushButton(texte);
  b->setObjectName(Nom_Qt(nom));
  b->setMinimumWidth(80);
  // Enter belongs to the lists: it chooses their entry and goes on.
  b->setAutoDefault(false);
  // Without this, hiding "<<" would let the stretch take its room and shift ">>" and OK sideways
  // from page to page.
  QSizePolicy p = b->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  b->setSizePolicy(p);
  b->setVisible(false);
  return b;
}

// A list the page shows takes the keyboard, so that the arrows and Enter choose in it
// at once.
class Clavier_Au_Montre : public QObject {
 public:
  using QObject::QObject;
  // The filter returns false, so the Show event still reaches the list; it only moves the focus.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) static_cast<QWidget*>(o)->setFocus();
    return false;
  }
};

}  // namespace

// With CustomizeWindowHint only the listed hints apply, so the window asks for a title bar and no
// default system buttons.
Driver::Driver(Interface_Qt& ui, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(Nom_Qt(Controles::Driver));
  setWindowTitle("Driver");
  setWindowIcon(Icone_Vorbel());
  setModal(true);

  auto* explication = new QLabel;
  explication->setObjectName(Nom_Qt(Controles::Explication));
  explication->setWordWrap(true);

  auto* logo = new QLabel;
  logo->setPixmap(Logo_Vorbel(64));
  logo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* langue = Liste(Controles::ListeLangue);
  auto* peripherique = Liste(Controles::ListeDriver);
  auto* rail = Liste(Controles::ListeRail);
  // Only the language list is visible at first; the device and rail lists start hidden.
  peripherique->setVisible(false);
  rail->setVisible(false);
  auto* texture = new QCheckBox("Pas de texture dynamique");
  texture->setObjectName(Nom_Qt(Controles::ModeTexture));
  // Like the buttons, the check box keeps its room when hidden, so the rows above do not move when
  // it appears.
  QSizePolicy pt = texture->sizePolicy();
  pt.setRetainSizeWhenHidden(true);
  texture->setSizePolicy(pt);
  texture->setVisible(false);
  auto* precedent = Bouton(Controles::Precedent, "<<");
  auto* suivant = Bouton(Controles::Suivant, ">>");
  auto* ok = Bouton(Controles::OK, "OK");
  auto* quitter = Bouton(Controles::Quitter, "Quit");
  quitter->setVisible(true);

  // What the page's list is for above it; the three lists share one place, the device
  // list spans the whole dialog.
  auto* g = new QGridLayout(this);
  g->setContentsMargins(14, 14, 14, 12);
  g->setHorizontalSpacing(14);
  g->addWidget(explication, 0, 0, 1, 2);
  g->addWidget(logo, 1, 0);
  g->addWidget(langue, 1, 1);
  g->addWidget(rail, 1, 1);
  // The device list spans both columns of row 1, so unlike the other two lists it also covers the
  // logo's cell.
  g->addWidget(peripherique, 1, 0, 1, 2);
  g->addWidget(texture, 2, 0, 1, 2);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(quitter);
  boutons->addStretch(1);
  boutons->addWidget(precedent);
  boutons->addWidget(suivant);
  boutons->addSpacing(12);
  boutons->addWidget(ok);
  g->addLayout(boutons, 3, 0, 1, 2);
  // Spare room goes to column 1 and row 1, so within the fixed size the lists grow rather than the
  // logo or the buttons.
  g->setColumnStretch(1, 1);
  g->setRowStretch(1, 1);

  // The keys are read back from objectName(), which Nom_Qt built from the declared names, so
  // Nom_Connu accepts every one of them.
  ui.Enregistre(Controles::Driver, this);
  for (QWidget* w : std::initializer_list<QWidget*>{explication, langue, peripherique, rail, texture,
                                                    precedent, suivant, ok, quitter})
    ui.Enregistre(w->objectName().toStdString(), w);

  // Clearing the selection also emits this signal and reports -1; Interface_Qt's Valeur and Liste
  // block the list's signals, so filling or setting a list from code calls no handler.
  connect(langue, &QListWidget::itemSelectionChanged, [langue] { ListeLangue_Click(Ligne_Choisie(langue)); });
  connect(peripherique, &QListWidget::itemSelectionChanged,
          [peripherique] { ListeDriver_Click(Ligne_Choisie(peripherique)); });
  connect(rail, &QListWidget::itemSelectionChanged, [rail] { ListeRail_Click(Ligne_Choisie(rail)); });
  connect(texture, &QCheckBox::clicked, [](bool c) { ModeTexture_Click(c); });
  connect(suivant, &QPushButton::clicked, [] { Suivant_Click(); });
  connect(precedent, &QPushButton::clicked, [] { Precedent_Click(); });
  connect(ok, &QPushButton::clicked, [] { OK_Click(); });
  connect(quitter, &QPushButton::clicked, [] { Quitter_Click(); });
  // Enter and a double click choose the entry and go on.
  auto* clavier = new Clavier_Au_Montre(this);
  for (QListWidget* l : {langue, peripherique, rail}) {
    l->installEventFilter(clavier);
    // itemActivated gives the row of the activated item, not the selection, so it works even if
    // the selection signal came first.
    connect(l, &QListWidget::itemActivated, [l](QListWidgetItem* e) { Liste_Activee(l->row(e)); });
  }

  // Driver_Load fills and shows the controls through the names registered above, so it has to run
  // after the registration loop.
  Driver_Load();

  // The size is fixed at 460 by 330 and then centred in the primary screen's free area; with no
  // screen the window stays where the window system puts it.
  setFixedSize(460, 330);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect r = s->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
}

// A close request from the window system quits, as the Quit button does.
void Driver::closeEvent(QCloseEvent* e) {
  // Ignoring the event keeps the dialog open, so it closes only through OK or Quit. Quitter_Click
  // runs only while neither has happened, which keeps a late close from quitting twice.
  e->ignore();
  if (!Driver_Etat.Choisi && !Driver_Etat.Quitte) Quitter_Click();
}
