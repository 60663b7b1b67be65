/*
 * Tests the Qt main window built on an Interface_Qt: its starting menus, keys and tool bar, the
 * recent-files entries, the camera buttons, the question asked before quitting a modified layout,
 * the wire-frame entry and the parameters window. Controls are reached by name through
 * ui.Controle_De. Message boxes are answered by a QTimer that polls
 * QApplication::activeModalWidget while the action that opened them blocks. A last test runs the
 * whole start-up twice from the shipped data to check that the settings file is rewritten only
 * once a setting has been touched.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "Application_Test.h"
#include "base/Etat.h"
#include "base/Fichiers_Recents.h"
#include "config/Textes.h"
#include "editor/Historique.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "layout/Reseau.h"
#include "shell/Demarrage.h"
#include "shell/Fenetres_Shell.h"
#include "shell/qt/Application.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Principale.h"
#include "sound/Son.h"
#include "support/Etat_Neuf.h"

namespace fs = std::filesystem;

namespace {

// Fixture: a fresh state, a temporary folder and a main window that is built but not shown; tests
// needing visibility or geometry show it themselves.
struct Principale_Qt : Etat_Neuf, ::testing::Test {
  Dossier_Temp d;
  Interface_Qt ui;
  std::unique_ptr<Principale> w;
  void SetUp() override {
    Application_Test();
    w = std::make_unique<Principale>(ui);
  }
  QAction* Action(const std::string& nom) { return ui.Controle_De<QAction>(nom); }
};

}  // namespace

TEST_F(Principale_Qt, EtatDeDepart) {
  EXPECT_EQ(w->windowTitle(), "Vorbel");
  // The menu bar: File, Edit and "?"; the view menu is no part of it.
  QStringList barre;
  for (QAction* a : w->menuBar()->actions()) barre << a->text();
  // No language file is read here, so these are the captions the window starts with.
  EXPECT_EQ(barre, (QStringList{"Fichier", "Edition", "?"}));
  // Cut, Copy and Paste start disabled, though Copy already carries its shortcut.
  for (const Nom_Controle& nom : {Controles::MENU_Couper, Controles::MENU_Copier, Controles::MENU_Coller})
    EXPECT_FALSE(Action(nom)->isEnabled()) << nom;
  EXPECT_EQ(Action(Controles::MENU_Copier)->shortcut(), QKeySequence("Ctrl+C"));
  // The usual keys of a desktop program.
  const std::pair<Nom_Controle, const char*> touches[] = {{Controles::MENU_Nouveau, "Ctrl+N"},
                                                          {Controles::MENU_Charger, "Ctrl+O"},
                                                          {Controles::MENU_Enregistrer, "Ctrl+S"},
                                                          {Controles::MENU_Quitter, "Ctrl+Q"},
                                                          {Controles::MENU_A_Propos, "F1"}};
  for (const auto& [nom, touche] : touches) EXPECT_EQ(Action(nom)->shortcut(), QKeySequence(touche)) << nom;
  EXPECT_TRUE(Action(Controles::MENU_Enregistrer)->isEnabled());
  EXPECT_TRUE(Action(Controles::MENU_Fil_De_Fer)->isCheckable());
  EXPECT_FALSE(Action(Controles::MENU_Fil_De_Fer)->isChecked());
  for (const Nom_Controle& nom :
       {Controles::VUE_Ajoute, Controles::VUE_Supprime, Controles::VUE_Origine, Controles::VUE_Rotation})
    EXPECT_TRUE(w->Menu_Vue()->actions().contains(Action(nom))) << nom;

  // The speed slider is centred on 0 and runs from -40 to 40.
  auto* vitesse = ui.Controle_De<QSlider>(Controles::RegleVitesse);
  EXPECT_EQ(vitesse->minimum(), -40);
  EXPECT_EQ(vitesse->maximum(), 40);
  EXPECT_EQ(vitesse->value(), 0);
  // The distance slider starts at 500 in 300..2000 and stays hidden; BoutonsDeCamera shows it only
  // in view mode 1.
  auto* recul = ui.Controle_De<QSlider>(Controles::RegleRecul);
  EXPECT_EQ(recul->minimum(), 300);
  EXPECT_EQ(recul->maximum(), 2000);
  EXPECT_EQ(recul->value(), 500);
  EXPECT_TRUE(recul->isHidden());
  EXPECT_TRUE(ui.Controle_De<QPushButton>(Controles::ModeSaisie(0))->isChecked());
  EXPECT_FALSE(ui.Controle_De<QPushButton>(Controles::ModeSaisie(1))->isEnabled());
  // Index i of this array is the tool tip of ModeVue(i).
  const char* bulles[] = {"Plein écran", "Vue dessus", "A bord", "Poursuite"};
  for (int i = 0; i < 4; ++i) {
    auto* b = ui.Controle_De<QToolButton>(Controles::ModeVue(i));
    // Every camera button starts disabled, and only mode 0 is checked.
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->isChecked(), i == 0);
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(b->toolTip(), bulles[i]);
  }

  // Moving the speed slider shows its value.
  vitesse->setValue(-17);
  // The label next to the slider shows the value as a plain integer.
  EXPECT_EQ(ui.Controle_De<QLabel>(Controles::VitesseRotatif)->text(), "-17");
  // The language file sets the tool tips.
  ui.Legende(Controles::ModeVue(2).Bulle(), "On board");
  EXPECT_EQ(ui.Controle_De<QToolButton>(Controles::ModeVue(2))->toolTip(), "On board");
}

TEST_F(Principale_Qt, FichiersRecents) {
  auto* fichier = w->findChild<QMenu*>(Nom_Qt(Controles::MENU_Fichier));
  ASSERT_TRUE(fichier);
  auto entree = [&](int i) { return Action(Controles::MENU_NomFichier(i)); };
  // Four slots, each hidden while empty; the separator after them is hidden too when no slot is
  // shown.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(entree(i)->isVisible());
  EXPECT_FALSE(Action(Controles::MENU_Fichier_Moins1)->isVisible());

  // Only slot 2 filled: one entry, access key 3, and the separator.
  App.Fichiers_Recents = {"", "", "/home/x/Gare.res", ""};
  MAJ_MenuNomFichier();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(entree(i)->isVisible(), i == 2) << i;
  EXPECT_EQ(entree(2)->text(), "&3 /home/x/Gare.res");
  EXPECT_TRUE(Action(Controles::MENU_Fichier_Moins1)->isVisible());
  EXPECT_TRUE(Action(Controles::MENU_Fichier_Moins1)->isSeparator());
  // The entries stand between the printers entry and "Quitter".
  auto actions = fichier->actions();
  // The recent entries lie after the printers entry, the separator follows them, and Quitter ends
  // the menu.
  EXPECT_LT(actions.indexOf(Action(Controles::MENU_Imprimantes)), actions.indexOf(entree(0)));
  EXPECT_LT(actions.indexOf(entree(3)), actions.indexOf(Action(Controles::MENU_Fichier_Moins1)));
  EXPECT_EQ(actions.last(), Action(Controles::MENU_Quitter));

  App.Fichiers_Recents = {"a.res", "b.res", "c.res", "d.res"};
  // On a full list, e.res goes first and the others move down, so d.res falls off and slot 3 shows
  // c.res. The call returns true and marks the settings as modified.
  EXPECT_TRUE(MAJ_NomFichier("e.res"));
  MAJ_MenuNomFichier();
  EXPECT_EQ(entree(0)->text(), "&1 e.res");
  EXPECT_EQ(entree(3)->text(), "&4 c.res");
  EXPECT_EQ(App.Parametres_Modifies, VRAI);
  App.Parametres_Modifies = FAUX;
  // A name already in the list returns false and leaves the modified flag as it was.
  EXPECT_FALSE(MAJ_NomFichier("c.res"));
  EXPECT_EQ(entree(0)->text(), "&1 e.res");
  EXPECT_EQ(App.Parametres_Modifies, FAUX);

  // With an empty list, the separator is hidden again.
  App.Fichiers_Recents = {};
  MAJ_MenuNomFichier();
  EXPECT_FALSE(Action(Controles::MENU_Fichier_Moins1)->isVisible());
}

TEST_F(Principale_Qt, BoutonsDeCamera) {
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // The camera buttons are enabled by the switch to viewing mode.
  for (int i = 0; i < 4; ++i) ui.Active(Controles::ModeVue(i), true);
  struct {
    int mode;
    bool liste0, liste1, recul;
  } cas[] = {
      {3, true, true, false}, {1, true, false, true}, {2, true, false, false}, {0, false, false, false}};
  for (auto& c : cas) {
    auto* b = ui.Controle_De<QToolButton>(Controles::ModeVue(c.mode));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(App.Mode_Vue, c.mode);
    EXPECT_EQ(ui.Controle_De<QComboBox>(Controles::ChoixElement(0))->isVisible(), c.liste0) << c.mode;
    EXPECT_EQ(ui.Controle_De<QComboBox>(Controles::ChoixElement(1))->isVisible(), c.liste1) << c.mode;
    EXPECT_EQ(ui.Controle_De<QSlider>(Controles::RegleRecul)->isVisible(), c.recul) << c.mode;
  }
}

TEST_F(Principale_Qt, QuitterDemandeDEnregistrerUnReseauModifie) {
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // Undo starts disabled, with nothing in the history.
  EXPECT_FALSE(Action(Controles::MENU_Annuler)->isEnabled());
  EXPECT_EQ(Action(Controles::MENU_Annuler)->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(Action(Controles::MENU_Retablir)->shortcut(), QKeySequence("Ctrl+Y"));
  ElementVoie v;
  v.Modele = 1;
  Reseau.Reseau_Voies.push_back(v);
  // Once the layout has an added element, the refreshed caption begins with "* ".
  MAJ_Legende_Principale();
  EXPECT_EQ(w->windowTitle(), "* Vorbel");

  // The question has Yes, No and Cancel; Cancel keeps the program open, No closes it.
  QMessageBox::StandardButton reponse = QMessageBox::Cancel;
  QMessageBox::StandardButtons boutons;
  int questions = 0;
  QTimer utilisateur;
  utilisateur.setInterval(20);
  // Whatever message box is modal gets its buttons recorded and the current answer clicked.
  QObject::connect(&utilisateur, &QTimer::timeout, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++questions;
      boutons = m->standardButtons();
      QTest::mouseClick(m->button(reponse), Qt::LeftButton);
    }
  });
  utilisateur.start();
  Action(Controles::MENU_Quitter)->trigger();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(boutons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_TRUE(w->isVisible());
  // Cancel leaves the window open and the layout as it was.
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 2u);
  reponse = QMessageBox::No;
  Action(Controles::MENU_Quitter)->trigger();
  EXPECT_EQ(questions, 2);
  // No closes the window without a further question.
  EXPECT_FALSE(w->isVisible());
}

TEST_F(Principale_Qt, FilDeFer) {
  QAction* fil = Action(Controles::MENU_Fil_De_Fer);
  // Each trigger flips the checked state.
  fil->trigger();
  EXPECT_TRUE(fil->isChecked());
  fil->trigger();
  EXPECT_FALSE(fil->isChecked());
}

TEST_F(Principale_Qt, Parametres) {
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  Action(Controles::MENU_Parametre)->trigger();
  auto* fenetre = ui.Controle_De<QMdiSubWindow>(Controles::Parametres);
  ASSERT_TRUE(fenetre);
  // The parameters window is a sub-window of the main window's MDI area.
  EXPECT_EQ(fenetre->mdiArea(), w->Zone());
  auto* barre = ui.Controle_De<QScrollBar>(Controles::SElevation);
  auto* niveau = ui.Controle_De<QLabel>(Controles::LElevation);
  auto* relief = ui.Controle_De<QCheckBox>(Controles::CElevation);
  EXPECT_EQ(barre->orientation(), Qt::Vertical);
  // Level 5 is shown as " 50%", with a leading space.
  EXPECT_EQ(niveau->text(), " 50%");
  EXPECT_TRUE(relief->isChecked());

  // Top of the scroll bar: level 9; bottom: level 1.
  QTest::keyClick(barre, Qt::Key_Home);
  EXPECT_EQ(barre->value(), 1);
  EXPECT_EQ(niveau->text(), " 90%");
  EXPECT_EQ(App.Elevation_Niveau, 9);
  QTest::keyClick(barre, Qt::Key_End);
  EXPECT_EQ(niveau->text(), " 10%");
  EXPECT_EQ(App.Elevation_Niveau, 1);

  // Unticking relief turns elevation off and disables the bar and its label, but the level stays
  // 1.
  Clique_Case(relief);
  EXPECT_EQ(App.Elevation_Active, FAUX);
  EXPECT_FALSE(barre->isEnabled());
  EXPECT_FALSE(niveau->isEnabled());
  EXPECT_EQ(App.Elevation_Niveau, 1);

  // The direction box sets Sens_Inverse.
  Clique_Case(ui.Controle_De<QCheckBox>(Controles::CSens));
  EXPECT_EQ(App.Sens_Inverse, VRAI);

  // Closed and opened again, it shows the parameters as they were left.
  QPointer<QMdiSubWindow> ancienne(fenetre);
  fenetre->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ancienne.isNull(); }));
  Action(Controles::MENU_Parametre)->trigger();
  EXPECT_FALSE(ui.Controle_De<QCheckBox>(Controles::CElevation)->isChecked());
  EXPECT_FALSE(ui.Controle_De<QScrollBar>(Controles::SElevation)->isEnabled());
  EXPECT_EQ(ui.Controle_De<QLabel>(Controles::LElevation)->text(), " 10%");
  EXPECT_TRUE(ui.Controle_De<QCheckBox>(Controles::CSens)->isChecked());
}

namespace {

// Runs the whole start-up with the shipped data folder, the user choosing French and
// clicking the texture option `clics` times, then closes the main window. Each run
// starts from a fresh program.
void Demarre_Et_Quitte(int clics) {
  Etat_Neuf neuf;
  Interface_Qt ui;
  // An in-memory sound device is used, so the start-up needs no sound hardware.
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  // The start-up windows are registered before Principale_Load opens them.
  Enregistre_Fenetres_Demarrage(ui);
  Principale w(ui);
  QTimer utilisateur;
  utilisateur.setInterval(20);
  // The timer plays the user inside each modal loop Principale_Load opens.
  QObject::connect(&utilisateur, &QTimer::timeout, [&] {
    // A message box nobody expects fails the test instead of waiting forever.
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << m->text().toStdString();
      m->done(QMessageBox::Cancel);
      return;
    }
    auto* langues = ui.Controle_De<QListWidget>(Controles::ListeLangue);
    // The timer waits until the language list shows. Once an entry is selected the dialog has been
    // answered, so later ticks do nothing.
    if (!langues || !langues->isVisible()) return;
    if (langues->selectedItems().size()) return;  // already chosen
    Clique_Entree(langues, Ligne_De(langues, "Français"));
    QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Suivant), Qt::LeftButton);
    // Two clicks leave the texture option as it was, but it has still been touched.
    for (int i = 0; i < clics; ++i) Clique_Case(ui.Controle_De<QCheckBox>(Controles::ModeTexture));
    // The user picks the second device and the first catalogue, then confirms with OK.
    Clique_Entree(ui.Controle_De<QListWidget>(Controles::ListeDriver), 1);
    QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::Suivant), Qt::LeftButton);
    Clique_Entree(ui.Controle_De<QListWidget>(Controles::ListeRail), 0);
    QTest::mouseClick(ui.Controle_De<QPushButton>(Controles::OK), Qt::LeftButton);
  });
  utilisateur.start();
  // The start-up dialog is modal, so this returns only once the timer has answered it.
  Principale_Load();
  w.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // French was chosen, so the captions come from the French language file, access key included.
  EXPECT_EQ(ui.Controle_De<QAction>(Controles::MENU_Fichier)->text(), "&Fichier");
  EXPECT_EQ(ui.Controle_De<QPushButton>(Controles::ModeSaisie(1))->text(), "Visu.");
  EXPECT_EQ(ui.Controle_De<QToolButton>(Controles::ModeVue(3))->toolTip(), "Poursuite");
  ASSERT_TRUE(w.Vue());
  EXPECT_TRUE(w.Vue()->isVisible());
  // The view fills the window from its top-left corner.
  EXPECT_EQ(w.Vue()->pos(), QPoint(0, 0));
  EXPECT_EQ(ui.Controle(Controles::Lancement), nullptr);  // the splash is gone
  ui.Controle_De<QAction>(Controles::MENU_Quitter)->trigger();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace

TEST(Demarrage_Qt, QuitterSansChangementLaisseLesReglages) {
  Application_Test();
  Dossier_Temp d;
  Copie_Donnees_Livrees(d);
  // The settings file is backdated by 48 hours, so any rewrite shows in its time even within the
  // same second.
  const fs::path ini = d.chemin() / "Vorbel" / "Zazov.ini";
  const std::string avant = d.lit("Vorbel/Zazov.ini");
  const auto ancienne = fs::file_time_type::clock::now() - std::chrono::hours(48);
  fs::last_write_time(ini, ancienne);
  Demarre_Et_Quitte(0);
  // A start-up with no change leaves the file's time and text as they were.
  EXPECT_EQ(fs::last_write_time(ini), ancienne);
  EXPECT_EQ(d.lit("Vorbel/Zazov.ini"), avant);
  const std::string journal = d.lit("Vorbel.log");
  // Once its first 19 characters are skipped, the log's first line is the start entry.
  EXPECT_EQ(journal.substr(0, journal.find("\r\n")).substr(19), " 0 Lancement application");

  // After two clicks on the texture option the file is written again: its time changes, but its
  // text stays the same.
  Demarre_Et_Quitte(2);
  EXPECT_NE(fs::last_write_time(ini), ancienne);
  EXPECT_EQ(d.lit("Vorbel/Zazov.ini"), avant);
}
