/*
 * Checks Lit_Ligne_Commande against a table of command lines. Each case gives the arguments, the
 * value returned, and the language, catalogue and layout the request should hold. Accepted lines
 * return -1, --help and --version return 0, and an unknown option, a missing value or a second
 * layout returns 2.
 */
#include <gtest/gtest.h>

#include "shell/Demarrage.h"
#include "shell/qt/Application.h"

TEST(Ligne_Commande, LectureDesArguments) {
  struct Cas {
    QStringList arguments;
    int fin;
    Demande_Lancement demande;
  };
  const Cas cas[] = {
      {{"Vorbel"}, -1, {}},
      {{"Vorbel", "--language", "Fran\u00e7ais", "--catalogue", "Voie H0", "/home/u/Mon ovale.res"},
       -1,
       {"Fran\xC3\xA7"
        "ais",
        "Voie H0", "/home/u/Mon ovale.res"}},
      {{"Vorbel", "a.res", "--language=English"}, -1, {"English", "", "a.res"}},
      {{"Vorbel", "a.res", "b.res"}, 2, {}},
      {{"Vorbel", "--colour", "vert"}, 2, {}},
      {{"Vorbel", "--catalogue"}, 2, {}},
      {{"Vorbel", "--help"}, 0, {}},
      {{"Vorbel", "--version"}, 0, {}},
  };
  for (const auto& c : cas) {
    Demande_Lancement d;
    EXPECT_EQ(Lit_Ligne_Commande(c.arguments, d), c.fin) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(d.Langue, c.demande.Langue);
    EXPECT_EQ(d.Catalogue, c.demande.Catalogue);
    EXPECT_EQ(d.Reseau, c.demande.Reseau);
  }
}
