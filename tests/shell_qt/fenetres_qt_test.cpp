#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "Application_Test.h"
#include "base/Etat.h"
#include "shell/Fenetres_Shell.h"
#include "shell/qt/Images.h"
#include "shell/qt/Interface_Qt.h"
#include "shell/qt/Lancement.h"
#include "shell/qt/frmAbout.h"
#include "support/Etat_Neuf.h"

TEST(Interface_Qt_Textes, RetourChariotSeulEstUnSautDeLigne) {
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
  ui.Enregistre("RegleVitesse", &s);
  ui.Valeur("RegleVitesse", 12);
  EXPECT_EQ(s.value(), 12);
  EXPECT_EQ(changements, 0);
  ui.Active("RegleVitesse", false);
  EXPECT_FALSE(s.isEnabled());
  // An unknown or destroyed control is ignored.
  {
    QLabel l;
    ui.Enregistre("VitesseRotatif", &l);
  }
  ui.Legende("VitesseRotatif", "3");
  ui.Legende("Inconnu", "x");
  EXPECT_EQ(ui.Controle("VitesseRotatif"), nullptr);
}

TEST(Fenetres_Qt, LancementSeFermeAuClavier) {
  Application_Test();
  Interface_Qt ui;
  auto* l = new Lancement(ui);
  QPointer<Lancement> garde(l);
  l->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(l));
  EXPECT_EQ(ui.Controle_De<QLabel>("lblVersionProduit")->text(), "Version 0.2.2");
  EXPECT_EQ(ui.Controle_De<QLabel>("lblTitreProduit")->text(), "Vorbel");
  QTest::keyClick(l, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));
}

TEST(Fenetres_Qt, APropos) {
  Application_Test();
  Etat_Neuf neuf;
  Interface_Qt ui;
  A_Propos = {"Vorbel: A propos", "Description", "Pour nous écrire :\rAtelier", "Sans garantie"};
  frmAbout a(ui, Icone_Vorbel());
  EXPECT_EQ(a.windowTitle(), "Vorbel: A propos");
  EXPECT_EQ(ui.Controle_De<QLabel>("lblVersion")->text(),
            QString::fromUtf8("Pour nous écrire :\nAtelier\nVersion 0.2.2"));
  EXPECT_EQ(ui.Controle_De<QLabel>("lblDisclaimer")->text(), "Sans garantie");
  a.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
  auto* ok = ui.Controle_De<QPushButton>("cmdOK");
  EXPECT_TRUE(ok->isDefault());
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(a.isVisible());
}
