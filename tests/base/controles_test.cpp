// The names of the windows and their controls: which names the list declares, and a
// name it does not declare failing the test that uses it.
#include "base/Controles.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

TEST(Noms_Controles, TexteCommeLesFenetresLeConnaissent) {
  EXPECT_EQ(std::string(Controles::MENU_Coller), "MENU_Coller");
  EXPECT_EQ(std::string(Controles::ModeSaisie(1)), "ModeSaisie(1)");
  EXPECT_EQ(std::string(Controles::RegleVitesse.Bulle()), "RegleVitesse.ToolTip");
  EXPECT_EQ(std::string(Controles::ModeVue(2).Bulle()), "ModeVue(2).ToolTip");
  // The train composition's list and the element editor's option buttons share a word.
  EXPECT_EQ(std::string(Controles::Selection_Train), "Selection");
  EXPECT_EQ(std::string(Controles::Selection(0)), "Selection(0)");
}

TEST(Noms_Controles, Declares) {
  const struct {
    const char* nom;
    bool fenetre, declare;
  } cas[] = {
      {"MENU_Coller", false, true},
      {"MENU_Colle", false, false},
      {"", false, false},
      {"ModeSaisie(0)", false, true},
      {"ModeSaisie(1)", false, true},
      {"ModeSaisie(2)", false, false},  // the row has two
      {"ModeSaisie", false, false},     // a control of a row goes by its index
      {"MENU_Coller(0)", false, false},
      {"ModeSaisie(01)", false, false},
      {"ModeSaisie(-1)", false, false},
      {"ModeSaisie()", false, false},
      {"ModeSaisie(1", false, false},
      {"MENU_NomFichier(3)", false, true},
      {"RegleVitesse.ToolTip", false, true},
      {"ModeVue(3).ToolTip", false, true},
      {"RegleVitesse.Tooltip", false, false},
      {"Selection", false, true},
      {"Selection(1)", false, true},
      {"Principale", false, true},  // a window is a control for its caption
      {"Principale", true, true},
      {"Parametres", true, true},
      {"Imprimantes", true, true},
      {"MENU_Imprimantes", true, false},  // the menu entry, not the printer setup
      {"MENU_Vue", true, true},           // the view's context menu opens as a window
      {"ChoixElement(0)", true, false},
      {"Vue.ToolTip", true, false},
  };
  for (const auto& c : cas) EXPECT_EQ(Nom_Declare(c.nom, c.fenetre), c.declare) << c.nom << " " << c.fenetre;
}

TEST(Noms_Controles, ListeDesNoms) {
  const auto noms = Noms_Declares();
  const auto fenetres = Noms_Declares(true);
  auto a = [](const std::vector<std::string>& l, const char* n) { return std::count(l.begin(), l.end(), n); };
  EXPECT_EQ(a(noms, "ModeVue(3)"), 1);
  EXPECT_EQ(a(noms, "ModeVue"), 0);
  EXPECT_EQ(a(noms, "Selection"), 1);
  EXPECT_EQ(a(noms, "Principale"), 1);
  EXPECT_EQ(a(fenetres, "Principale"), 1);
  EXPECT_EQ(a(fenetres, "MENU_Coller"), 0);
  for (const auto& n : noms) EXPECT_TRUE(Nom_Declare(n)) << n;
  for (const auto& n : fenetres) EXPECT_TRUE(Nom_Declare(n, true)) << n;
}

namespace {
Etat_Controle& Etat_Lu(const std::string& nom) { return static_cast<Interface_Test&>(UI()).controles[nom]; }
}  // namespace

// The tests' scripted windows know the same names as the program's: a name that is not
// in the list fails the test, whether the program gives it or the test reads it back.
TEST(Noms_Controles, NomInconnuFaitEchouerLeTest) {
  Etat_Neuf neuf;
  Interface_Test ui;
  EXPECT_NONFATAL_FAILURE(UI().Active("MENU_Colle", true), "unknown control name \"MENU_Colle\"");
  EXPECT_NONFATAL_FAILURE(UI().Legende("ChoixElement(2)", "x"), "unknown control name \"ChoixElement(2)\"");
  EXPECT_NONFATAL_FAILURE(UI().Montre_Fenetre("MENU_Parametre", false),
                          "unknown window name \"MENU_Parametre\"");
  EXPECT_NONFATAL_FAILURE(UI().Ferme_Fenetre("Principal"), "unknown window name \"Principal\"");
  EXPECT_NONFATAL_FAILURE(Etat_Lu("ModeSaisie"), "unknown control name \"ModeSaisie\"");
  // Declared names pass, and what they set is read back.
  UI().Active(Controles::MENU_Coller, false);
  UI().Montre_Fenetre(Controles::Parametres, false);
  EXPECT_FALSE(ui.controles[Controles::MENU_Coller].actif);
  EXPECT_EQ(ui.fenetres.back(), "+Parametres");
}
