/*
 * Drives the Qt start-up dialog with real clicks and keys across three pages. The language page
 * comes first, then a page with the 3D devices and the texture option, then the track catalogue
 * page that ends with OK. Each control is found by the name under which the dialog registers it in
 * the Interface_Qt it is given. Choosing an entry shows the button that goes on, and going back
 * clears the choice on the page that is left. The fixture copies the shipped data into a temporary
 * folder, so the lists have languages and catalogues to show.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "Application_Test.h"
#include "base/Etat.h"
#include "config/Textes.h"
#include "shell/Dialogue_Driver.h"
#include "shell/qt/Driver.h"
#include "shell/qt/Interface_Qt.h"
#include "support/Etat_Neuf.h"

namespace {

struct Driver_Qt : Etat_Neuf, ::testing::Test {
  Dossier_Temp d;
  // The single QApplication must exist before any widget is made.
  void SetUp() override {
    Application_Test();
    Copie_Donnees_Livrees(d);
  }
};

}  // namespace

TEST_F(Driver_Qt, PagesDuDialogue) {
  Interface_Qt ui;
  Driver dlg(ui);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  auto* langues = ui.Controle_De<QListWidget>(Controles::ListeLangue);
  auto* peripheriques = ui.Controle_De<QListWidget>(Controles::ListeDriver);
  auto* rails = ui.Controle_De<QListWidget>(Controles::ListeRail);
  auto* suivant = ui.Controle_De<QPushButton>(Controles::Suivant);
  auto* precedent = ui.Controle_De<QPushButton>(Controles::Precedent);
  auto* ok = ui.Controle_De<QPushButton>(Controles::OK);
  auto* texture = ui.Controle_De<QCheckBox>(Controles::ModeTexture);
  ASSERT_TRUE(langues && peripheriques && rails && suivant && precedent && ok && texture);

  EXPECT_EQ(dlg.windowTitle(), "Driver");
  EXPECT_TRUE(langues->isVisible());
  // At first only the language list shows; every button waits for a choice.
  for (QWidget* w : std::initializer_list<QWidget*>{peripheriques, rails, texture, precedent, suivant, ok})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

  // The entry is clicked at its own place in the list, as a user would click it.
  Clique_Entree(langues, Ligne_De(langues, "English"));
  EXPECT_TRUE(suivant->isVisible());
  QTest::mouseClick(suivant, Qt::LeftButton);
  EXPECT_EQ(dlg.windowTitle(), "Starting Vorbel");
  // Page 1 already speaks the language just chosen, in its title and in the texture option.
  EXPECT_EQ(texture->text(), "No dynamic textures");
  EXPECT_FALSE(langues->isVisible());
  EXPECT_TRUE(peripheriques->isVisible() && texture->isVisible() && precedent->isVisible());
  EXPECT_FALSE(suivant->isVisible());
  ASSERT_GE(peripheriques->count(), 2);
  // Entry 0 is a prompt, not a device, and choosing it shows no >>.
  EXPECT_EQ(peripheriques->item(0)->text(), "<Choose a 3D device>");

  // A device shows ">>"; the prompt entry hides it again.
  Clique_Entree(peripheriques, 1);
  EXPECT_TRUE(suivant->isVisible());
  Clique_Entree(peripheriques, 0);
  EXPECT_FALSE(suivant->isVisible());

  // Back to the languages and forward in French: the language is loaded again.
  QTest::mouseClick(precedent, Qt::LeftButton);
  EXPECT_TRUE(langues->isVisible());
  // Going back drops the language that was chosen, so >> stays hidden until a language is chosen
  // again.
  EXPECT_TRUE(langues->selectedItems().isEmpty());
  EXPECT_FALSE(suivant->isVisible() || precedent->isVisible() || peripheriques->isVisible());
  Clique_Entree(langues, Ligne_De(langues, "Français"));
  QTest::mouseClick(suivant, Qt::LeftButton);
  // The French texts replace the English ones once the page is left again.
  EXPECT_EQ(dlg.windowTitle(), "Démarrage de Vorbel");
  EXPECT_EQ(peripheriques->item(0)->text(), "<Choisissez un périphérique 3D>");
  EXPECT_EQ(ok->text(), "OK");

  Clique_Entree(peripheriques, 1);
  QTest::mouseClick(suivant, Qt::LeftButton);
  EXPECT_TRUE(rails->isVisible());
  EXPECT_FALSE(peripheriques->isVisible() || ok->isVisible());
  // The catalogue entries bear the names of their files, and OK shows only once one is chosen.
  Clique_Entree(rails, Ligne_De(rails, "Voie H0"));
  EXPECT_TRUE(ok->isVisible());

  // Page 2 back to 1: the catalogue choice and OK are gone, no device is selected.
  QTest::mouseClick(precedent, Qt::LeftButton);
  EXPECT_FALSE(rails->isVisible() || ok->isVisible() || suivant->isVisible());
  EXPECT_TRUE(peripheriques->selectedItems().isEmpty());
  Clique_Entree(peripheriques, 1);
  QTest::mouseClick(suivant, Qt::LeftButton);
  // Each forward step starts its page with nothing selected.
  EXPECT_TRUE(rails->selectedItems().isEmpty());
  Clique_Entree(rails, 0);

  // Escape does not end the dialog; OK does.
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // The chosen catalogue is kept as a path under the Vorbel folder, written with a backslash.
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");
}

// Enter and a double click on an entry choose it and go on; the page says what its
// list is for.
TEST_F(Driver_Qt, EntreeEtDoubleClicChoisissent) {
  Interface_Qt ui;
  Driver dlg(ui);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  auto* langues = ui.Controle_De<QListWidget>(Controles::ListeLangue);
  auto* peripheriques = ui.Controle_De<QListWidget>(Controles::ListeDriver);
  auto* rails = ui.Controle_De<QListWidget>(Controles::ListeRail);
  auto* explication = ui.Controle_De<QLabel>(Controles::Explication);
  ASSERT_TRUE(langues && peripheriques && rails && explication);
  // Each page's label says what its list is for, starting from the language page.
  EXPECT_EQ(explication->text(), "Choose the language of the program.");

  langues->setFocus();
  langues->setCurrentRow(Ligne_De(langues, "English"));
  // Return on the current entry does what >> does.
  QTest::keyClick(langues, Qt::Key_Return);
  EXPECT_TRUE(peripheriques->isVisible());
  EXPECT_EQ(explication->text(), "Choose the 3D device that draws the layout.");
  peripheriques->setFocus();
  peripheriques->setCurrentRow(1);
  // The keypad's Enter, sent with its keypad modifier, is taken the same way as Return.
  QTest::keyClick(peripheriques, Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_TRUE(rails->isVisible());
  EXPECT_EQ(explication->text(), "Choose the track catalogue: the pieces you build with.");

  const QPoint centre = rails->visualItemRect(rails->item(Ligne_De(rails, "Voie H0"))).center();
  // The test's double click is the second click's event alone: the first comes before.
  QTest::mouseClick(rails->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(rails->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_FALSE(dlg.isVisible());
  // The dialog was ended by a choice, not by Quit.
  EXPECT_TRUE(Driver_Etat.Choisi);
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");
}

// Quit, by its button or by the window system's close, ends the dialog with nothing
// chosen.
TEST_F(Driver_Qt, QuitterFermeLeDialogue) {
  // The dialog is ended once by the Quit button and once by the window's own close.
  for (bool bouton : {true, false}) {
    // Each pass starts from a fresh program state, so Quitte cannot be left over from the first
    // pass.
    Etat_Neuf neuf;
    Interface_Qt ui;
    Driver dlg(ui);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* quitter = ui.Controle_De<QPushButton>(Controles::Quitter);
    ASSERT_TRUE(quitter && quitter->isVisible());
    if (bouton)
      QTest::mouseClick(quitter, Qt::LeftButton);
    else
      dlg.close();
    EXPECT_FALSE(dlg.isVisible()) << bouton;
    EXPECT_TRUE(Driver_Etat.Quitte) << bouton;
    EXPECT_FALSE(Driver_Etat.Choisi) << bouton;
  }
}
