/*
 * Checks the helpers of Interface_Qt and two small windows. It covers the conversion of program
 * text to Qt text, control states set by the program, the stop on a name no window knows, the
 * start-up splash that closes on a key, and the About box filled from A_Propos. Controls are
 * reached by the names the windows register them under.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <functional>

#include "Application_Test.h"
#include "base/Etat.h"
#include "shell/Fenetres_Shell.h"
#include "shell/qt/Images.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Lancement.h"
#include "shell/qt/frmAbout.h"
#include "support/Etat_Neuf.h"

TEST(Interface_Qt_Textes, RetourChariotSeulEstUnSautDeLigne) {
  // A lone carriage return and a CR LF pair each become one newline, and UTF-8 letters come
  // through unchanged.
  EXPECT_EQ(Texte_Qt("This file a.ini\rdoesn't exist..."), "This file a.ini\ndoesn't exist...");
  EXPECT_EQ(Texte_Qt("un\r\ndeux\rtrois"), "un\ndeux\ntrois");
  EXPECT_EQ(Texte_Qt("Paramètres"), QString::fromUtf8("Paramètres"));
}

TEST(Interface_Qt_Etats, EtatsPosesSansDeclencher) {
  Application_Test();
  Interface_Qt ui;
  QSlider s;
  int changements = 0;
  QObject::connect(&s, &QSlider::valueChanged, [&] { ++changements; });
  ui.Enregistre(Controles::RegleVitesse, &s);
  // Valeur moves the slider without emitting valueChanged, so a value set by the program does not
  // run the handlers.
  ui.Valeur(Controles::RegleVitesse, 12);
  EXPECT_EQ(s.value(), 12);
  EXPECT_EQ(changements, 0);
  ui.Active(Controles::RegleVitesse, false);
  EXPECT_FALSE(s.isEnabled());
  // A destroyed control, as that of a window closed, is ignored.
  {
    QLabel l;
    // The label is destroyed at the end of this block. The registry must then return null for that
    // name and ignore any state sent to it.
    ui.Enregistre(Controles::VitesseRotatif, &l);
  }
  ui.Legende(Controles::VitesseRotatif, "3");
  EXPECT_EQ(ui.Controle(Controles::VitesseRotatif), nullptr);
}

// A name that the windows do not know, given by the program or registered by a window,
// stops a debug build and says the name; a release build only logs it.
TEST(Interface_Qt_EtatsDeathTest, NomInconnuArreteLeProgramme) {
#ifdef NDEBUG
  GTEST_SKIP() << "a release build goes on without the name";
#else
  // The check runs in a program of its own, started afresh (Qt has threads running).
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each case gives what is tried, the gesture, and the expected message as a regular expression,
  // which is why the parentheses are escaped.
  const struct {
    const char* quoi;
    std::function<void(Interface_Qt&)> geste;
    const char* message;
  } cas[] = {
      {"state", [](Interface_Qt& ui) { ui.Active("MENU_Colle", false); },
       "Unknown control name \"MENU_Colle\""},
      {"index out of its row", [](Interface_Qt& ui) { ui.Legende("ModeSaisie(2)", "x"); },
       "Unknown control name \"ModeSaisie\\(2\\)\""},
      {"registration",
       [](Interface_Qt& ui) {
         QLabel l;
         ui.Enregistre("VitesseRotative", &l);
       },
       "Unknown control name \"VitesseRotative\""},
      {"window", [](Interface_Qt& ui) { ui.Montre_Fenetre(Controles::MENU_Parametre, false); },
       "Unknown window name \"MENU_Parametre\""},
  };
  // Each case builds its application and interface inside the child process that is expected to
  // die.
  for (const auto& c : cas)
    EXPECT_DEATH(
        {
          Application_Test();
          Interface_Qt ui;
          c.geste(ui);
        },
        c.message)
        << c.quoi;
#endif
}

TEST(Fenetres_Qt, LancementSeFermeAuClavier) {
  Application_Test();
  Interface_Qt ui;
  // The splash is watched through a QPointer, which becomes null once the window deletes itself on
  // closing.
  auto* l = new Lancement(ui);
  QPointer<Lancement> garde(l);
  l->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(l));
  EXPECT_EQ(ui.Controle_De<QLabel>(Controles::lblVersionProduit)->text(), "Version 0.2.2");
  EXPECT_EQ(ui.Controle_De<QLabel>(Controles::lblTitreProduit)->text(), "Vorbel");
  // Space closes the splash; the wait passes only once the window is gone.
  QTest::keyClick(l, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));
}

TEST(Fenetres_Qt, APropos) {
  Application_Test();
  Etat_Neuf neuf;
  Interface_Qt ui;
  // The four fields are the title, the description, a contact text holding a carriage return, and
  // the disclaimer. The version label shows the contact on two lines, followed by the version.
  A_Propos = {"Vorbel: A propos", "Description", "Pour nous écrire :\rAtelier", "Sans garantie"};
  frmAbout a(ui, Icone_Vorbel());
  EXPECT_EQ(a.windowTitle(), "Vorbel: A propos");
  EXPECT_EQ(ui.Controle_De<QLabel>(Controles::lblVersion)->text(),
            QString::fromUtf8("Pour nous écrire :\nAtelier\nVersion 0.2.2"));
  EXPECT_EQ(ui.Controle_De<QLabel>(Controles::lblDisclaimer)->text(), "Sans garantie");
  a.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
  auto* ok = ui.Controle_De<QPushButton>(Controles::cmdOK);
  // OK is the default button of the box.
  EXPECT_TRUE(ok->isDefault());
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(a.isVisible());
}
