/*
 * Builds the main window: a grey document area in the centre, the parts bar docked on the left,
 * the menus and the tool bar. Every entry and control is registered with the interface under its
 * declared name, and each named window is given an opener: child windows are placed in the
 * document area, and dialogs run modally on the stack. The view window is made on its first
 * opening and then fills the document area as it resizes. Keys go on to the view while it is
 * shown, and closing offers to save before the logic shuts down.
 */
#include "shell/qt/Principale.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "config/Textes.h"
#include "editor/Cadrage_Plan.h"
#include "editor/Edition_Reseau.h"
#include "editor/Historique.h"
#include "editor/Menu_Fichier.h"
#include "editor/Pose_Pieces.h"
#include "editor/Selection_Vue.h"
#include "engine/ClassDirectX.h"
#include "layout/Fichier_Reseau.h"
#include "shell/Demarrage.h"
#include "shell/Exports.h"
#include "shell/Fenetres_Shell.h"
#include "shell/Import_Voies.h"
#include "shell/qt/Barre_Pieces.h"
#include "shell/qt/Edition.h"
#include "shell/qt/Images.h"
#include "shell/qt/Import.h"
#include "shell/qt/Impression_Plan.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Inventaire.h"
#include "shell/qt/Parametres.h"
#include "shell/qt/SaisieTrain.h"
#include "shell/qt/frmAbout.h"
#include "view/Boucle.h"
#include "view/Evenements_Affiche.h"

namespace {

// Runs a routine each time the watched widget changes size.
class Suit_Taille : public QObject {
 public:
  // Parented to the watched widget, so the filter is deleted along with it.
  Suit_Taille(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) f_();
    // Returning false lets the resize reach the widget as usual.
    return false;
  }

 private:
  std::function<void()> f_;
};

}  // namespace

Principale::Principale(Interface_Qt& ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {
  setObjectName(Nom_Qt(Controles::Principale));
  setWindowTitle("Vorbel");
  setWindowIcon(Icone_Vorbel());
  ui_.Enregistre(Controles::Principale, this);
  // Message boxes and dialogs of the interface are parented to this window from here on.
  ui_.Fenetre_Principale(this);

  zone_ = new QMdiArea(this);
  zone_->setBackground(QColor(128, 128, 128));
  setCentralWidget(zone_);

  // Made before the menus: Construit_Menus takes the bar's toggle action.
  barre_ = new Barre_Pieces(ui_, this);
  addDockWidget(Qt::LeftDockWidgetArea, barre_);
  Construit_Menus();
  Construit_Barre();
  // The speed keys reach the train whichever control of the main window has the focus
  // (a list of the tool bar would take them for a search).
  const std::pair<QKeySequence, char> vitesse[] = {{QKeySequence(Qt::Key_Plus), '+'},
                                                   {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), '+'},
                                                   {QKeySequence(Qt::Key_Minus), '-'},
                                                   {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), '-'}};
  // The keypad's plus and minus carry KeypadModifier and would not match the plain sequences,
  // hence the four entries.
  for (const auto& [touche, caractere] : vitesse)
    connect(new QShortcut(touche, this), &QShortcut::activated, [c = caractere] { Affiche_KeyPress(c); });

  // Every opener here ignores the modal flag: dialogs always run with exec, and child windows
  // never block.
  ui_.Enregistre_Fenetre(Controles::Vue, [this](bool) { Montre_Vue(); });
  ui_.Enregistre_Fenetre(Controles::Parametres, [this](bool) { Montre_Parametres(); });
  ui_.Enregistre_Fenetre(Controles::Edition, [this](bool) {
    // The dialog lives on the stack: exec blocks until it closes, and it is destroyed when the
    // lambda returns.
    Edition e(ui_, this);
    e.exec();
  });
  // The view's context menu, where the mouse last was in the drawing area.
  ui_.Enregistre_Fenetre(Controles::MENU_Vue, [this](bool) {
    // The last mouse position is taken as a point in the drawing area and mapped to screen
    // coordinates; before any view exists, the menu opens at the cursor.
    const QPoint ici(Souris.Souris_X, Souris.Souris_Y);
    menu_vue_->exec(affiche_ ? affiche_->mapToGlobal(ici) : QCursor::pos());
  });
  ui_.Enregistre_Fenetre(Controles::frmAbout, [this](bool) {
    frmAbout a(ui_, windowIcon(), this);
    a.exec();
  });
  ui_.Enregistre_Fenetre(Controles::SaisieTrain, [this](bool) {
    SaisieTrain s(ui_, this);
    s.exec();
  });
  ui_.Enregistre_Fenetre(Controles::Inventaire, [this](bool) { Montre_Inventaire(); });
  ui_.Enregistre_Fenetre(Controles::Import, [this](bool) {
    Import_Voies i(ui_, this);
    i.exec();
  });
  ui_.Enregistre_Fenetre(Controles::ImpressionPlan, [this](bool) {
    Impression_Plan d(ui_, this);
    d.exec();
  });
  Relance_Avec_Catalogue = Relance_Vorbel;
  ui_.Enregistre_Fenetre(Controles::Imprimantes, [this](bool) { Configure_Imprimante(); });
  resize(1024, 720);
}

void Principale::Construit_Menus() {
  // Names and registers an entry before returning it, so callers only add a shortcut and a
  // connection.
  auto entree = [this](QMenu* m, const Nom_Controle& nom, const QString& texte) {
    QAction* a = m->addAction(texte);
    a->setObjectName(Nom_Qt(nom));
    ui_.Enregistre(nom, a);
    return a;
  };
  // A menu is registered through its menu action, so showing or enabling it by name acts on its
  // entry in the parent. With barre false, the menu is owned by the window without being in the
  // bar, ready as a submenu or a pop-up.
  auto menu = [this](const Nom_Controle& nom, const QString& texte, bool barre = true) {
    QMenu* m = barre ? menuBar()->addMenu(texte) : new QMenu(texte, this);
    m->setObjectName(Nom_Qt(nom));
    ui_.Enregistre(nom, m->menuAction());
    return m;
  };

  QMenu* fichier = menu(Controles::MENU_Fichier, "Fichier");
  QAction* nouveau = entree(fichier, Controles::MENU_Nouveau, "Nouveau");
  nouveau->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(nouveau, &QAction::triggered, [] { MENU_Nouveau(); });
  QAction* charger = entree(fichier, Controles::MENU_Charger, "Charger");
  charger->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(charger, &QAction::triggered, [] { MENU_Charger(); });
  QAction* enregistrer = entree(fichier, Controles::MENU_Enregistrer, "Enregistrer");
  enregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(enregistrer, &QAction::triggered, [] { MENU_Enregistrer(); });
  connect(entree(fichier, Controles::MENU_Exporter, "Exporter l'image..."), &QAction::triggered,
          [] { MENU_Exporter_Click(); });
  connect(entree(fichier, Controles::MENU_Importer, "Importer une bibliothèque de voies…"),
          &QAction::triggered, [] { MENU_Importer_Click(); });
  connect(entree(fichier, Controles::MENU_Imprimer_Plan, "Imprimer le plan..."), &QAction::triggered,
          [] { MENU_Imprimer_Plan_Click(); });
  QMenu* exporter = menu(Controles::MENU_Exporter_Vers, "Exporter", false);
  // The free-standing submenu becomes an entry of Fichier here.
  fichier->addMenu(exporter);
  connect(entree(exporter, Controles::MENU_Export_XTrackCAD, "Réseau XTrackCAD..."), &QAction::triggered,
          [] { Exporte_XTrackCAD_Click(); });
  connect(entree(exporter, Controles::MENU_Export_GLTF, "Scène 3D (glTF)..."), &QAction::triggered,
          [] { Exporte_GLTF_Click(); });
  connect(entree(fichier, Controles::MENU_Visualisation, "Visualisation"), &QAction::triggered,
          [] { MENU_Visualisation_Click(); });
  connect(entree(fichier, Controles::MENU_Parametre, "Paramêtres"), &QAction::triggered,
          [] { MENU_Parametre_Click(); });
  connect(entree(fichier, Controles::MENU_Imprimantes, "Imprimantes"), &QAction::triggered,
          [] { MENU_Imprimantes_Click(); });
  fichier->addSeparator();
  // One hidden, empty entry per slot of MENU_NomFichier; each lambda keeps its own slot index i.
  for (int i = 0; i < Controles::MENU_NomFichier.Nombre(); ++i) {
    const Nom_Controle nom = Controles::MENU_NomFichier(i);
    QAction* a = fichier->addAction(QString());
    a->setObjectName(Nom_Qt(nom));
    a->setVisible(false);
    ui_.Enregistre(nom, a);
    connect(a, &QAction::triggered, [i] { MENU_NomFichier(i); });
  }
  // Named and hidden like the slots, so the logic can show this separator along with the file
  // list.
  QAction* moins1 = fichier->addSeparator();
  moins1->setObjectName(Nom_Qt(Controles::MENU_Fichier_Moins1));
  moins1->setVisible(false);
  ui_.Enregistre(Controles::MENU_Fichier_Moins1, moins1);
  QAction* quitter = entree(fichier, Controles::MENU_Quitter, "Quitter");
  quitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(quitter, &QAction::triggered, [] { MENU_Quitter_Click(); });

  QMenu* edition = menu(Controles::MENU_Edition, "Edition");
  QAction* annuler = entree(edition, Controles::MENU_Annuler, "Annuler");
  annuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  annuler->setEnabled(false);
  connect(annuler, &QAction::triggered, [] { Annule_Pose(); });
  QAction* retablir = entree(edition, Controles::MENU_Retablir, "Rétablir");
  retablir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  retablir->setEnabled(false);
  connect(retablir, &QAction::triggered, [] { MENU_Retablir(); });
  edition->addSeparator();
  connect(entree(edition, Controles::MENU_Train, "Zazov"), &QAction::triggered, [] { MENU_Train_Click(); });
  const std::pair<Nom_Controle, const char*> presse[] = {{Controles::MENU_Couper, "Couper"},
                                                         {Controles::MENU_Copier, "Copier"},
                                                         {Controles::MENU_Coller, "Coller"}};
  const QKeySequence touches[] = {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C),
                                  QKeySequence(Qt::CTRL | Qt::Key_V)};
  // The three arrays run in parallel by index: 0 Cut, 1 Copy, 2 Paste.
  void (*const commandes[])() = {MENU_Couper, MENU_Copier, MENU_Coller};
  for (int i = 0; i < 3; ++i) {
    QAction* a = entree(edition, presse[i].first, presse[i].second);
    a->setShortcut(touches[i]);
    a->setEnabled(false);
    // Connected to the plain function; the signal's checked argument is dropped.
    connect(a, &QAction::triggered, commandes[i]);
  }
  connect(entree(edition, Controles::MENU_Inventaire, "Inventaire"), &QAction::triggered,
          [] { MENU_Inventaire_Click(); });
  edition->addSeparator();
  // Home and R are the view's own keys (the other windows keep theirs): the menu only
  // shows them.
  QAction* cadrer = entree(edition, Controles::MENU_Cadrer, "Voir tout le réseau");
  cadrer->setShortcut(QKeySequence(Qt::Key_Home));
  // A widget context makes the key live only while the menu itself has the focus, so Home pressed
  // elsewhere is not taken by the entry and reaches the view.
  cadrer->setShortcutContext(Qt::WidgetShortcut);
  connect(cadrer, &QAction::triggered, [] { MENU_Cadrer(); });
  QAction* tourner = entree(edition, Controles::MENU_Tourner, "Tourner la pièce");
  tourner->setShortcut(QKeySequence(Qt::Key_R));
  tourner->setShortcutContext(Qt::WidgetShortcut);
  connect(tourner, &QAction::triggered, [] { Tourne_Piece(); });
  // Shows or hides the parts bar.
  QAction* barre = barre_->toggleViewAction();
  // The dock's own toggle action, so its caption is the dock's title; it is named and registered
  // like the other entries.
  barre->setObjectName(Nom_Qt(Controles::MENU_Barre_Pieces));
  ui_.Enregistre(Controles::MENU_Barre_Pieces, barre);
  edition->addAction(barre);
  QAction* fil = entree(edition, Controles::MENU_Fil_De_Fer, "Fil de fer");
  fil->setCheckable(true);
  // The handler sets the check mark itself.
  connect(fil, &QAction::triggered, [fil] {
    // Qt has already flipped the mark when triggered fires; flipping it back lets
    // MENU_Fil_De_Fer_Click see the state from before the click.
    fil->setChecked(!fil->isChecked());
    MENU_Fil_De_Fer_Click();
  });

  // Pop-up only: it is opened by the MENU_Vue opener registered in the constructor.
  menu_vue_ = menu(Controles::MENU_Vue, "Menu Vue", false);
  connect(entree(menu_vue_, Controles::VUE_Ajoute, "Ajoute"), &QAction::triggered, [] { VUE_Ajoute(); });
  connect(entree(menu_vue_, Controles::VUE_Supprime, "Supprime"), &QAction::triggered,
          [] { VUE_Supprime(); });
  connect(entree(menu_vue_, Controles::VUE_Origine, "Origine"), &QAction::triggered, [] { VUE_Origine(); });
  connect(entree(menu_vue_, Controles::VUE_Rotation, "Rotation"), &QAction::triggered,
          [] { VUE_Rotation(); });

  QMenu* aide = menu(Controles::MENU_Interrogation, "?");
  QAction* a_propos = entree(aide, Controles::MENU_A_Propos, "A propos");
  a_propos->setShortcut(QKeySequence(Qt::Key_F1));
  connect(a_propos, &QAction::triggered, [] { MENU_A_Propos_Click(); });

  // Whatever an entry did, by mouse or by its key, the next picture shows it: an undo
  // by Ctrl+Z changes the layout with no mouse move to ask for one. The entries'
  // handlers ask for none themselves.
  for (QWidget* m : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(menu_vue_)})
    for (QAction* a : m->findChildren<QAction*>()) connect(a, &QAction::triggered, [] { Demande_Dessin(); });
}

void Principale::Construit_Barre() {
  // Each control that may change what the view shows asks for a picture once its
  // handler has run.
  QToolBar* barre = addToolBar("Outils");
  // An object name for Qt alone; the bar is not registered with the interface.
  barre->setObjectName("Barre");
  barre->setMovable(false);
  barre->setFloatable(false);
  // The bar cannot be hidden from Qt's menus, and with NoContextMenu a right click on the bars
  // shows no toolbar list either.
  barre->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);

  auto* bande = new QWidget;
  auto* h = new QHBoxLayout(bande);
  h->setContentsMargins(4, 2, 4, 2);
  h->setSpacing(8);

  auto* fmode = new QGroupBox("Mode actuelle");
  fmode->setObjectName(Nom_Qt(Controles::FMode));
  ui_.Enregistre(Controles::FMode, fmode);
  auto* hm = new QHBoxLayout(fmode);
  hm->setContentsMargins(6, 2, 6, 4);
  // A button group is exclusive by default: checking one button unchecks the other.
  auto* groupe_saisie = new QButtonGroup(this);
  const char* saisies[] = {"Edition", "Visu."};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(saisies[i]);
    const Nom_Controle nom = Controles::ModeSaisie(i);
    b->setObjectName(Nom_Qt(nom));
    b->setCheckable(true);
    b->setMinimumWidth(72);
    groupe_saisie->addButton(b, i);
    connect(b, &QPushButton::clicked, [i] {
      ModeSaisie_Click(i);
      Demande_Dessin();
    });
    hm->addWidget(b);
    ui_.Enregistre(nom, b);
  }
  // The window starts in editing, with the viewing button disabled.
  groupe_saisie->button(0)->setChecked(true);
  groupe_saisie->button(1)->setEnabled(false);
  h->addWidget(fmode);

  auto* vitesse = new QSlider(Qt::Horizontal);
  vitesse->setObjectName(Nom_Qt(Controles::RegleVitesse));
  // Speeds run from -40 to 40; ticks every 10 give nine marks.
  vitesse->setRange(-40, 40);
  vitesse->setValue(0);
  vitesse->setTickPosition(QSlider::TicksBelow);
  vitesse->setTickInterval(10);
  vitesse->setFixedWidth(180);
  ui_.Enregistre(Controles::RegleVitesse, vitesse);
  auto* valeur = new QLabel("0");
  valeur->setObjectName(Nom_Qt(Controles::VitesseRotatif));
  valeur->setMinimumWidth(28);
  valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Nothing here writes this label; it is reached only through its registered name.
  ui_.Enregistre(Controles::VitesseRotatif, valeur);
  connect(vitesse, &QSlider::valueChanged, [](int v) { RegleVitesse_Change(v); });
  h->addWidget(vitesse);
  h->addWidget(valeur);

  auto* sep = new QFrame;
  sep->setFrameShape(QFrame::VLine);
  sep->setFrameShadow(QFrame::Sunken);
  h->addWidget(sep);

  const char* bulles[] = {"Plein écran", "Vue dessus", "A bord", "Poursuite"};
  auto* groupe_vue = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton;
    const Nom_Controle nom = Controles::ModeVue(i);
    b->setObjectName(Nom_Qt(nom));
    b->setCheckable(true);
    b->setIcon(Image_ModeVue(i));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(bulles[i]);
    // Every view-mode button starts disabled, with the first one checked.
    b->setEnabled(false);
    groupe_vue->addButton(b, i);
    h->addWidget(b);
    ui_.Enregistre(nom, b);
    connect(b, &QToolButton::clicked, [i] {
      ModeVue_Click(i);
      Demande_Dessin();
    });
  }
  groupe_vue->button(0)->setChecked(true);

  auto* cadrer = new QToolButton;
  cadrer->setObjectName(Nom_Qt(Controles::Cadrer));
  cadrer->setIcon(Image_Cadrer());
  cadrer->setIconSize(QSize(24, 24));
  cadrer->setToolTip("Voir tout le réseau");
  ui_.Enregistre(Controles::Cadrer, cadrer);
  connect(cadrer, &QToolButton::clicked, [] {
    MENU_Cadrer();
    Demande_Dessin();
  });
  h->addWidget(cadrer);

  auto* recul = new QSlider(Qt::Horizontal);
  recul->setObjectName(Nom_Qt(Controles::RegleRecul));
  // Range 300 to 2000, starting at 500; hidden until the logic shows it by name.
  recul->setRange(300, 2000);
  recul->setValue(500);
  recul->setFixedWidth(110);
  recul->setVisible(false);
  ui_.Enregistre(Controles::RegleRecul, recul);
  connect(recul, &QSlider::valueChanged, [](int v) {
    RegleRecul_Change(v);
    Demande_Dessin();
  });
  h->addWidget(recul);

  for (int k = 0; k < 2; ++k) {
    auto* c = new QComboBox;
    const Nom_Controle nom = Controles::ChoixElement(k);
    c->setObjectName(Nom_Qt(nom));
    // The placeholder shows while no row is current.
    c->setPlaceholderText("Choix élément");
    c->setMinimumWidth(150);
    c->setVisible(false);
    h->addWidget(c);
    ui_.Enregistre(nom, c);
    // activated fires only on the user's choice, not on setCurrentIndex; k tells the handler which
    // of the two boxes was used.
    connect(c, &QComboBox::activated, [k](int ligne) {
      ChoixElement_Click(k, ligne);
      Demande_Dessin();
    });
  }
  // The stretch keeps the controls at the bar's left end.
  h->addStretch(1);
  barre->addWidget(bande);
}

void Principale::Montre_Vue() {
  if (!vue_) {
    affiche_ = new Affiche_Vue;
    // No close button in the hints: the view cannot be closed from its title bar.
    vue_ = zone_->addSubWindow(affiche_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    vue_->setObjectName(Nom_Qt(Controles::Vue));
    // Until the main loop shows its frame rate there, the caption is the view's text.
    const std::string& titre = Textes(Langue.Index_Vue);
    // An empty text falls back to a fixed caption.
    vue_->setWindowTitle(titre.empty() ? QString("Vue du réseau") : QString::fromStdString(titre));
    vue_->setWindowIcon(windowIcon());
    ui_.Enregistre(Controles::Vue, vue_);
    ui_.Enregistre(Controles::Affiche, affiche_);
    // The window is made at its first size (416 x 300), which is its first Resize;
    // the size it is shown at follows.
    Vue_Resize(affiche_, false, 416, 300);
    // The view fills the main window's document area and follows its size.
    new Suit_Taille(zone_->viewport(), [this] { Remplit_Zone(); });
    // Coming back to the view from another window restarts the loop's own state.
    connect(zone_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      // w is null when no child window is active.
      if (w && w == vue_) pilote_.Demarre();
    });
  }
  // A view shrunk to its caption comes back whole.
  if (vue_->isMinimized() || vue_->isMaximized()) vue_->showNormal();
  vue_->show();
  // Fills the area at once; the watcher covers only later resizes.
  Remplit_Zone();
  zone_->setActiveSubWindow(vue_);
  affiche_->setFocus();
  // Start-up has read the catalogues by now.
  barre_->Remplit();
  // The activation of the view runs the loop.
  pilote_.Demarre();
}

void Principale::Remplit_Zone() {
  // A minimized or maximized view is left alone; otherwise the view takes the viewport's whole
  // rectangle.
  if (vue_ && !vue_->isMinimized() && !vue_->isMaximized()) vue_->setGeometry(zone_->viewport()->rect());
}

void Principale::Montre_Parametres() {
  // A closed window is on its way out; a new one is made.
  if (parametres_ && parametres_->isVisible()) {
    zone_->setActiveSubWindow(parametres_);
    return;
  }
  // Made with no parent; addSubWindow puts it inside the document area.
  parametres_ = new Parametres(ui_);
  zone_->addSubWindow(parametres_);
  QSize t = parametres_->sizeHint();
  // Fixed at its preferred size, so it cannot be resized.
  parametres_->setFixedSize(t);
  QRect r = zone_->viewport()->rect();
  // Top right, 16 pixels in. Example: viewport 800 wide, window 250 wide gives x = 534; if the
  // viewport is narrower than the window plus 16, x is 0.
  parametres_->move(std::max(0, r.width() - t.width() - 16), 16);
  parametres_->show();
}

void Principale::Montre_Inventaire() {
  // The list is made when the window opens: an open one is only brought forward.
  if (inventaire_ && inventaire_->isVisible()) {
    zone_->setActiveSubWindow(inventaire_);
    return;
  }
  inventaire_ = new Inventaire(ui_);
  inventaire_->setWindowIcon(windowIcon());
  zone_->addSubWindow(inventaire_);
  const QSize t(420, 340);
  inventaire_->setFixedSize(t);
  QRect r = zone_->viewport()->rect();
  // Centred, never above or left of the origin. Example: a 1000 x 600 viewport gives (290, 130).
  inventaire_->move(std::max(0, (r.width() - t.width()) / 2), std::max(0, (r.height() - t.height()) / 2));
  inventaire_->show();
}

void Principale::Configure_Imprimante() {
  // Choosing the printer and its paper; nothing is printed from here, and whatever the
  // dialog cannot do (no printer installed) is left at that.
  QPrintDialog d(&ui_.Imprimante(), this);
  if (auto* entree = ui_.Controle_De<QAction>(Controles::MENU_Imprimantes)) {
    // The dialog's title is the entry's text without its mnemonic marks and trailing dots:
    // "&Imprimantes..." gives "Imprimantes".
    QString titre = entree->text().remove('&');
    while (titre.endsWith('.')) titre.chop(1);
    d.setWindowTitle(titre);
  }
  // Only Qt's own dialog has a button box to find; a native dialog has none and keeps its own
  // caption.
  if (auto* boutons = d.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = boutons->button(QDialogButtonBox::Ok))
      ok->setText(QString::fromStdString(Texte_Fenetre(Fenetre_OK, "OK")));
  // The result is not used: accepting or cancelling both end here.
  d.exec();
}

void Principale::keyPressEvent(QKeyEvent* e) {
  // Not the space bar: its release would not follow it there.
  if (affiche_ && affiche_->isVisible() && e->key() != Qt::Key_Space) {
    // Delivered at once to the view, and not handed to QMainWindow.
    QApplication::sendEvent(affiche_, e);
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void Principale::closeEvent(QCloseEvent* e) {
  // A changed layout is offered for saving; Cancel keeps the program open. A restart
  // with an imported catalogue asked already.
  if (!property("sans_question").toBool() && !Principale_QueryUnload()) {
    e->ignore();
    return;
  }
  // The view goes first, back to editing; then the program shuts down.
  if (vue_) Vue_Unload();
  Principale_Unload();
  e->accept();
}
