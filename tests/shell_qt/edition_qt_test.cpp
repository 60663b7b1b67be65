// The element editor's window, opened from the view's context menu and used with the
// mouse and the keyboard.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "Application_Test.h"
#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Selection_Vue.h"
#include "layout/Reseau.h"
#include "shell/qt/Edition.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Principale.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"

namespace {

// Opens the main window with two straight pieces and one scenery model in the catalogues, plus a
// timer that plays the user inside the modal editor.
struct Edition_Qt : Etat_Neuf, ::testing::Test {
  Interface_Qt ui;
  std::unique_ptr<Principale> w;
  // Triggering the add action runs the editor modally and does not return until it closes. This
  // timer, firing every 20 ms, is what acts inside that window.
  QTimer utilisateur;
  // What the scripted user does once the window is open; runs once.
  std::function<void(Edition&)> geste;

  void SetUp() override {
    Application_Test();
    // With Index_Edition at 1, Voies and Décors name the two choices; the later lines give the
    // button text, the window title and the prompt row.
    Langue.Lignes = {"", "Voies", "Décors", "Valider", "Ajout d'un élément", "Choisissez"};
    Langue.Index_Edition = 1;
    Installe_Catalogue({Droite_Test("S168", 168), Droite_Test("S10", 10)});
    ModeleDecor arbre;
    arbre.Code = "ARB";
    arbre.Nom = "Arbre";
    Catalogues.Catalogue_Decors.push_back(arbre);
    w = std::make_unique<Principale>(ui);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    utilisateur.setInterval(20);
    QObject::connect(&utilisateur, &QTimer::timeout, [this] {
      auto* e = dynamic_cast<Edition*>(QApplication::activeModalWidget());
      if (!e || !geste) return;
      // The gesture is cleared before it runs, so later ticks, and any editor opened later, do
      // nothing until a new gesture is set.
      auto g = std::exchange(geste, nullptr);
      g(*e);
    });
    utilisateur.start();
  }
  template <class T>
  T* Controle(const std::string& nom) {
    return ui.Controle_De<T>(nom);
  }
};

}  // namespace

TEST_F(Edition_Qt, ValideAjouteLaPieceChoisieSousLaSouris) {
  // With the mouse at 2, 0, 1, the piece added lands at X 200 and Z 100.
  Souris.Souris_Point = {2, 0, 1};
  bool vu = false;
  geste = [&](Edition& e) {
    vu = true;
    EXPECT_TRUE(Controle<QRadioButton>(Controles::Selection(0))->isChecked());
    EXPECT_TRUE(Controle<QComboBox>(Controles::ChoixVoie)->isVisible());
    EXPECT_FALSE(Controle<QComboBox>(Controles::ChoixDecor)->isVisible());
    EXPECT_EQ(e.windowTitle(), "Ajout d'un élément");
    EXPECT_EQ(Controle<QPushButton>(Controles::Valide)->text(), "Valider");
    EXPECT_EQ(Controle<QComboBox>(Controles::ChoixVoie)->itemText(0), "<Choisissez>");
    // The combo holds the prompt row and the two pieces, with the S10 at row 2.
    EXPECT_EQ(Controle<QComboBox>(Controles::ChoixVoie)->count(), 3);
    EXPECT_EQ(Controle<QComboBox>(Controles::ChoixVoie)->itemText(2), "[S10] Droite S10");
    auto* valide = Controle<QPushButton>(Controles::Valide);
    EXPECT_FALSE(valide->isEnabled());
    // The decors, and back: the header row keeps "Valide" disabled.
    QTest::mouseClick(Controle<QRadioButton>(Controles::Selection(1)), Qt::LeftButton);
    EXPECT_TRUE(Controle<QComboBox>(Controles::ChoixDecor)->isVisible());
    EXPECT_FALSE(valide->isEnabled());
    QTest::mouseClick(Controle<QRadioButton>(Controles::Selection(0)), Qt::LeftButton);
    auto* liste = Controle<QComboBox>(Controles::ChoixVoie);
    liste->setFocus();
    // Two steps down from the prompt at row 0 reach the S10, which enables Valide.
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(liste->currentIndex(), 2);
    EXPECT_TRUE(valide->isEnabled());
    EXPECT_NE(e.Apercu()->width(), 0);
    QTest::mouseClick(valide, Qt::LeftButton);
  };
  // This call blocks until the editor closes; the gesture runs in the meantime.
  ui.Controle_De<QAction>(Controles::VUE_Ajoute)->trigger();
  EXPECT_TRUE(vu);
  // The layout holds the fresh layout's slot 0 and the new piece, whose model 2 is the S10.
  ASSERT_EQ(Reseau.Reseau_Voies.size(), 2u);
  EXPECT_EQ(Reseau.Reseau_Voies[1].Modele, 2);
  EXPECT_FLOAT_EQ(Reseau.Reseau_Voies[1].X, 200);
  EXPECT_FLOAT_EQ(Reseau.Reseau_Voies[1].Z, 100);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Closed by its close box, it adds nothing.
  geste = [&](Edition& e) {
    Controle<QComboBox>(Controles::ChoixVoie)->setCurrentIndex(1);
    e.close();
  };
  ui.Controle_De<QAction>(Controles::VUE_Ajoute)->trigger();
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 2u);
}
