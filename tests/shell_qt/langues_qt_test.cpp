// Every window in every shipped language: no text on screen that belongs to another
// language and not to the one chosen (a text left in the code shows so), and every
// caption whole at the window's size.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <set>

#include "Application_Test.h"
#include "base/Interface.h"
#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "editor/Historique.h"
#include "shell/Demarrage.h"
#include "shell/Fenetres_Shell.h"
#include "shell/Import_Voies.h"
#include "shell/qt/Driver.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Lancement.h"
#include "shell/qt/Principale.h"
#include "support/Etat_Neuf.h"

namespace {

namespace fs = std::filesystem;

QString Normal(QString t) { return t.remove('&').trimmed(); }

// Every text of every shipped language file, by language.
std::map<QString, std::set<QString>> Textes_Des_Langues() {
  std::map<QString, std::set<QString>> langues;
  for (const auto& e : fs::directory_iterator(fs::path(VORBEL_SOURCE_DIR) / "data" / "Vorbel" / "Local")) {
    Lecteur_Texte l;
    if (e.path().extension() != ".txt" || !l.Ouvre(e.path())) continue;
    auto& t = langues[QString::fromStdString(e.path().stem().string())];
    while (!l.Fin_Fichier()) {
      const QString ligne = QString::fromStdString(l.Lit_Ligne());
      if (!ligne.startsWith('[')) t.insert(Normal(ligne));
    }
  }
  return langues;
}

// The texts a window shows: its caption, its controls' captions and tool tips, the
// place-holders of its drop-down lists, and the entries of its menus.
QStringList Textes_Montres(QWidget* fenetre) {
  QStringList t{fenetre->windowTitle()};
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (auto* c = qobject_cast<QComboBox*>(w)) t << c->placeholderText();
    // The program's menus; the system menu of a window inside the main one is Qt's.
    if (auto* m = qobject_cast<QMenu*>(w); m && m->objectName().startsWith("MENU_")) {
      t << m->title();
      for (QAction* a : m->actions()) t << a->text() << a->toolTip();
    }
    if (!w->isVisible()) continue;
    t << w->toolTip();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
    if (auto* s = qobject_cast<QMdiSubWindow*>(w)) t << s->windowTitle();
  }
  if (auto* p = qobject_cast<QMainWindow*>(fenetre))
    for (QAction* a : p->menuBar()->actions()) t << a->text();
  return t;
}

// Each caption of a button or a one-line label is shown whole: the control is at least
// as wide as its text wants.
void Verifie_Place(QWidget* fenetre, const QString& quoi) {
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
    QString texte;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texte = b->text();
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) texte = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texte = g->title();
    if (texte.isEmpty()) continue;
    // A push button's hint holds the style's least width of a button; its text wants the
    // text's width and the margins.
    const QStyle* s = w->style();
    const QSize voulu = qobject_cast<QPushButton*>(w)
                            ? QSize(w->fontMetrics().horizontalAdvance(QString(texte).remove('&')) +
                                        s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                                        2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w),
                                    0)
                        : qobject_cast<QGroupBox*>(w) ? w->minimumSizeHint()
                                                      : w->sizeHint();
    EXPECT_GE(w->width(), voulu.width()) << quoi.toStdString() << ": \"" << texte.toStdString() << "\" is "
                                         << w->width() << " pixels wide, its text wants " << voulu.width();
  }
  if (auto* p = qobject_cast<QMainWindow*>(fenetre)) {
    for (QAction* a : p->menuBar()->actions())
      EXPECT_TRUE(p->menuBar()->rect().contains(p->menuBar()->actionGeometry(a)))
          << quoi.toStdString() << ": the menu " << a->text().toStdString() << " is out of the menu bar";
  }
}

struct Langues_Qt : ::testing::Test {
  Dossier_Temp d;
  std::map<QString, std::set<QString>> langues = Textes_Des_Langues();
  QString langue;

  void SetUp() override {
    Application_Test();
    Copie_Donnees_Livrees(d);
  }

  // A text shown that the language lacks while another one has it was left in the code.
  void Verifie_Langue(const QStringList& montres, const QString& fenetre) {
    const auto& siens = langues.at(langue);
    for (const QString& m : montres) {
      const QString t = Normal(m);
      if (t.isEmpty() || siens.count(t)) continue;
      for (const auto& [autre, textes] : langues)
        if (textes.count(t))
          ADD_FAILURE() << langue.toStdString() << ", " << fenetre.toStdString() << ": \"" << t.toStdString()
                        << "\" is a text of " << autre.toStdString() << " only";
    }
  }

  void Verifie(QWidget* fenetre, const QString& nom, bool place = true) {
    // Captions just set have asked their layouts to place them again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Verifie_Langue(Textes_Montres(fenetre), nom);
    if (place) Verifie_Place(fenetre, langue + ", " + nom);
  }

  // Opens a modal window through `ouvre`, checks it once it shows and closes it.
  void Verifie_Modal(const QString& nom, const std::function<void()>& ouvre, bool place = true) {
    bool vu = false;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
      QWidget* f = QApplication::activeModalWidget();
      if (!f || vu || !f->isVisible()) return;
      vu = true;
      Verifie(f, nom, place);
      if (auto* dlg = qobject_cast<QDialog*>(f)) dlg->reject();
    });
    t.start();
    ouvre();
    EXPECT_TRUE(vu) << langue.toStdString() << ": " << nom.toStdString() << " did not open";
  }
};

}  // namespace

TEST_F(Langues_Qt, ChaqueFenetreDansChaqueLangue) {
  ASSERT_EQ(langues.size(), 6u);
  for (const auto& l : langues) {
    langue = l.first;
    SCOPED_TRACE(langue.toStdString());
    Etat_Neuf neuf;
    Interface_Qt ui;
    Principale w(ui);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // The start-up dialog, as the user answers it: the language, the device, the catalogue.
    {
      Driver dlg(ui);
      dlg.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
      auto* liste = ui.Controle_De<QListWidget>(Controles::ListeLangue);
      const int ligne = Ligne_De(liste, langue);
      ASSERT_GE(ligne, 0) << "the start-up dialog does not list " << langue.toStdString();
      Clique_Entree(liste, ligne);
      QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Suivant), Qt::LeftButton);
      Verifie(&dlg, "start-up dialog, devices");
      auto* peripheriques = ui.Controle_De<QListWidget>(Controles::ListeDriver);
      ASSERT_GE(peripheriques->count(), 2);
      Clique_Entree(peripheriques, 1);
      QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Suivant), Qt::LeftButton);
      Clique_Entree(ui.Controle_De<QListWidget>(Controles::ListeRail), 0);
      Verifie(&dlg, "start-up dialog, catalogues");
    }
    Legendes_Barre();
    {
      Lancement splash(ui);
      splash.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
      Verifie(&splash, "splash");
    }
    // The Edit menu names the step to undo and to redo.
    Memorise_Reseau(Commande::Deplacement);
    Historique.Retablissements.push_back(Instantane(Commande::Rotation));
    MAJ_Menus_Historique();
    Verifie(&w, "main window");
    Vide_Historique();
    // Every control of the tool bar, shown or not yet, says what it does.
    QStringList bulles;
    for (QWidget* c : w.findChild<QToolBar*>("Barre")->findChildren<QWidget*>()) {
      const bool controle = qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSlider*>(c) ||
                            qobject_cast<QComboBox*>(c) ||
                            c->objectName() == Nom_Qt(Controles::VitesseRotatif);
      if (!controle || c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
      EXPECT_FALSE(c->toolTip().isEmpty()) << c->objectName().toStdString() << " has no tool tip";
      bulles << c->toolTip();
    }
    EXPECT_GE(bulles.size(), 11);
    Verifie_Langue(bulles, "tool bar");

    MENU_Parametre_Click();
    MENU_Inventaire_Click();
    for (auto* s : w.findChildren<QMdiSubWindow*>()) Verifie(s, s->objectName());

    Verifie_Modal("train composition", [] { UI().Montre_Fenetre(Controles::SaisieTrain, true); });
    Verifie_Modal("element editor", [] { UI().Montre_Fenetre(Controles::Edition, true); });
    Verifie_Modal("About", [] { MENU_A_Propos_Click(); });
    Verifie_Modal(
        "File > New's question", [&] { ui.Controle_De<QAction>(Controles::MENU_Nouveau)->trigger(); }, false);
    Verifie_Modal(
        "File > Open's dialog", [&] { ui.Controle_De<QAction>(Controles::MENU_Charger)->trigger(); }, false);
    Verifie_Modal(
        "File > Import's dialog", [&] { ui.Controle_De<QAction>(Controles::MENU_Importer)->trigger(); },
        false);
    Verifie_Modal(
        "File > Print plan's message on an empty layout",
        [&] { ui.Controle_De<QAction>(Controles::MENU_Imprimer_Plan)->trigger(); }, false);
    Verifie_Modal("print plan dialog", [] { UI().Montre_Fenetre(Controles::ImpressionPlan, true); });
    Verifie_Modal(
        "File > Export > XTrackCAD's dialog",
        [&] { ui.Controle_De<QAction>(Controles::MENU_Export_XTrackCAD)->trigger(); }, false);
    Import_Rapport = {};
    Import_Rapport.Lignes = {"G231  converted"};
    Import_Rapport.Convertis = 1;
    Verifie_Modal("import report", [] { UI().Montre_Fenetre(Controles::Import, true); });

    // Every window has been open: every name of the list is one a window registers, but
    // the view's drawing area, made with the view (the view's tests open it).
    for (const std::string& nom : Noms_Declares())
      if (nom != Controles::Affiche)
        EXPECT_TRUE(ui.Noms_Enregistres().count(nom)) << nom << " is registered by no window";
  }
}
