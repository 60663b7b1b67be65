/*
 * Tests code-page conversion both ways, the text reader's items, lines, counts and first-error
 * messages, native paths matched regardless of case, and a write that replaces a file only once it
 * is complete.
 */
#include "base/Texte_Fichier.h"

#include <gtest/gtest.h>

#include "support/Dossier_Temp.h"

TEST(CodePage, AllerEtRetour) {
  const std::string utf8 = "Charge les décors – Paramêtres €";
  std::string octets = Utf8_Vers_Cp1252(utf8);
  EXPECT_EQ(octets,
            "Charge les d\xE9"
            "cors \x96 Param\xEAtres \x80");
  EXPECT_EQ(Cp1252_Vers_Utf8(octets), utf8);
  // A character the code page cannot hold becomes "?".
  EXPECT_EQ(Utf8_Vers_Cp1252("漢"), "?");
}

TEST(LecteurTexte, ItemsSeparesParVirgulesEtFinsDeLigne) {
  Lecteur_Texte l;
  // A quoted item keeps its comma, blanks around items are trimmed, and both CRLF and a bare LF
  // end a line.
  l.Depuis_Texte("2\r\n\"Courbe, R1\",C1,  168, 0 ,0.5\n  Droit ,-3\r\n");
  EXPECT_EQ(l.Lit_Entier(), 2);
  EXPECT_EQ(l.Lit_Texte(), "Courbe, R1");
  EXPECT_EQ(l.Lit_Texte(), "C1");
  EXPECT_FLOAT_EQ(l.Lit_Single(), 168);
  EXPECT_FLOAT_EQ(l.Lit_Single(), 0);
  EXPECT_FLOAT_EQ(l.Lit_Single(), 0.5);
  EXPECT_EQ(l.Lit_Texte(), "Droit");
  EXPECT_EQ(l.Lit_Entier(), -3);
  EXPECT_TRUE(l.Fin());
  EXPECT_FALSE(l.Erreur());
}

TEST(LecteurTexte, NombresSurUneLigneEtLigneVide) {
  // A layout file: numbers separated by blanks, then an empty text line.
  Lecteur_Texte l;
  // Blanks separate numbers, an empty line reads as empty text, and Lit_Ligne keeps the line as
  // is, with its leading space and comma.
  l.Depuis_Texte(" 2  0  0  0 \r\n\r\nS168\r\n 45,5\r\n");
  for (int v : {2, 0, 0, 0}) EXPECT_EQ(l.Lit_Entier(), v);
  EXPECT_EQ(l.Lit_Texte(), "");
  EXPECT_EQ(l.Lit_Texte(), "S168");
  EXPECT_EQ(l.Lit_Ligne(), " 45,5");
  EXPECT_TRUE(l.Fin_Fichier());
}

TEST(LecteurTexte, ErreursGardentLaPremiere) {
  struct {
    const char* contenu;
    const char* attendu;
  } cas[] = {
      {"12, abc, 4", "line 1: \"abc\" is not a number"},
      {"1\r\n2\r\n", "line 3: the file ends early"},
      {"40000", "out of range"},
      {"nan", "is not a number"},
      // Beyond a single's range: named as written, never as another value.
      {"4E40", "line 1: 4E40 is out of range"},
      {"1, -1e400", "line 1: -1e400 is out of range"},
  };
  for (auto& c : cas) {
    Lecteur_Texte l;
    l.Depuis_Texte(c.contenu);
    // Three reads run on each content, but the message keeps the first error, with its line
    // number.
    for (int i = 0; i < 3; ++i) l.Lit_Entier();
    ASSERT_TRUE(l.Erreur()) << c.contenu;
    EXPECT_NE(l.Message_Erreur().find(c.attendu), std::string::npos) << l.Message_Erreur();
  }
}

TEST(LecteurTexte, CompteDesEnregistrements) {
  struct {
    const char* contenu;
    bool lu;
    int16_t n;
    const char* erreur;
  } cas[] = {
      {" 3 \r\n", true, 3, ""},
      {"0", true, 0, ""},
      {"2.5", true, 2, ""},  // halves to even, as every whole number
      {"-1", false, -1, "line 1: the count -1 is negative"},
      {"-1\r\n2\r\n", false, -1, "line 1: the count -1 is negative"},  // its own line, not the next
      {"x", false, 0, "is not a number"},
      {"", false, 0, "the file ends early"},
  };
  for (auto& c : cas) {
    Lecteur_Texte l;
    l.Depuis_Texte(c.contenu);
    // 99 shows whether a failed read touched n.
    int16_t n = 99;
    EXPECT_EQ(l.Lit_Compte(n), c.lu) << c.contenu;
    if (c.lu || std::string(c.erreur).find("negative") != std::string::npos) {
      EXPECT_EQ(n, c.n) << c.contenu;
    }
    EXPECT_NE(l.Message_Erreur().find(c.erreur), std::string::npos) << l.Message_Erreur();
  }
}

TEST(LecteurTexte, SinglesDansLeurPortee) {
  Lecteur_Texte l;
  l.Depuis_Texte("3.4E38, -3.4e38,\r\n 1e39, 5");
  EXPECT_FLOAT_EQ(l.Lit_Single(), 3.4e38f);
  EXPECT_FLOAT_EQ(l.Lit_Single(), -3.4e38f);
  EXPECT_FALSE(l.Erreur());
  EXPECT_EQ(l.Lit_Single(), 0);
  EXPECT_EQ(l.Message_Erreur(), "line 2: 1e39 is out of range");
}

TEST(LecteurTexte, LitLesOctetsDuCodePage) {
  Dossier_Temp d;
  // The file name on disk is UTF-8 while its content is in code-page bytes; the line comes back as
  // UTF-8.
  d.ecrit(
      "Vorbel/Local/Fran\xC3\xA7"
      "ais.txt",
      "Caract\xE8re\r\n");
  Lecteur_Texte l;
  ASSERT_TRUE(l.Ouvre(Chemin_Natif(".\\Vorbel\\Local\\Français.txt")));
  EXPECT_EQ(l.Lit_Ligne(), "Caractère");
}

TEST(Chemins, BarresObliquesInversesEtCasse) {
  Dossier_Temp d;
  d.ecrit("Vorbel/Textures/Traverse light.wall", "x");
  EXPECT_TRUE(std::filesystem::exists(Chemin_Natif(".\\Vorbel\\Textures\\Traverse light.wall")));
  // Chemin_Natif turns backslashes into the native separator and finds the existing name whatever
  // its case.
  EXPECT_TRUE(std::filesystem::exists(Chemin_Natif(".\\vorbel\\textures\\TRAVERSE LIGHT.wall")));
  EXPECT_FALSE(std::filesystem::exists(Chemin_Natif(".\\Vorbel\\Textures\\absent.wall")));
}

TEST(EcritureSure, RemplaceSeulementApresEcriture) {
  Dossier_Temp d;
  d.ecrit("a.res", "ancien");
  Ecrivain_Texte e;
  e.Ligne(" 1 ");
  e.Ligne("décor");
  // An empty string means success. Lines end in CRLF and are written in code-page bytes.
  EXPECT_EQ(Ecrit_Fichier_Sur(d.chemin() / "a.res", e.Octets()), "");
  EXPECT_EQ(d.lit("a.res"),
            " 1 \r\nd\xE9"
            "cor\r\n");
  // A target in a folder that does not exist fails and leaves nothing behind.
  EXPECT_NE(Ecrit_Fichier_Sur(d.chemin() / "absent" / "b.res", "x"), "");
}
