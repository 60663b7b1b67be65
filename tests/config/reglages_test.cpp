#include "config/Reglages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Etat.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {
struct Reglages : Etat_Neuf, ::testing::Test {
  Dossier_Temp d;
  Interface_Test ui;
};
}  // namespace

TEST_F(Reglages, OptionEtListeVides) {
  d.ecrit("Vorbel/Zazov.ini", "0\r\n\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(Charge_Ini().Vide());
  EXPECT_EQ(App.Pas_Texture_Dynamique, FAUX);
  EXPECT_EQ(App.Fichiers_Recents, (std::array<std::string, 4>{}));
  EXPECT_FALSE(ui.controles[Controles::MENU_Fichier_Moins1].visible_connu)
      << "the File menu shows the list, not the settings";
}

// Start-up waits for the file; should it be gone all the same, the settings stay as
// they were and the message names the file.
TEST_F(Reglages, FichierAbsent) {
  App.Fichiers_Recents[0] = "./a.res";
  const Avis a = Charge_Ini();
  EXPECT_EQ(a.Texte, "This file .\\Vorbel\\Zazov.ini\rdoesn't exist...");
  EXPECT_EQ(App.Fichiers_Recents[0], "./a.res");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Reglages, PremiereLigne) {
  struct {
    const char* l1;
    int16_t attendu;
  } cas[] = {{" 1 ", VRAI}, {"2", VRAI}, {"0", FAUX}, {"oui", FAUX}, {"", FAUX}};
  for (auto& c : cas) {
    d.ecrit("Vorbel/Zazov.ini", std::string(c.l1) + "\r\n\r\n\r\n\r\n\r\n");
    Charge_Ini();
    EXPECT_EQ(App.Pas_Texture_Dynamique, c.attendu) << c.l1;
  }
  d.ecrit("Vorbel/Zazov.ini", "2\r\n\r\n\r\n\r\n\r\n");
  Charge_Ini();
  ASSERT_TRUE(Sauve_Ini().Vide());
  EXPECT_EQ(d.lit("Vorbel/Zazov.ini"), "1\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(Reglages, CheminsAvecVirgulesEtGuillemetsRelus) {
  d.ecrit("Vorbel/Zazov.ini", "0\r\n\r\n\r\n\r\n\r\n");
  App.Fichiers_Recents = {"./a, \"b\".res", "C:\\Réseaux\\x.res", "", "/tmp/z.res"};
  ASSERT_TRUE(Sauve_Ini().Vide());
  EXPECT_EQ(d.lit("Vorbel/Zazov.ini"), "0\r\n./a, \"b\".res\r\nC:\\R\xE9seaux\\x.res\r\n\r\n/tmp/z.res\r\n");
  auto avant = App.Fichiers_Recents;
  App = Etat_Application{};
  Charge_Ini();
  EXPECT_EQ(App.Fichiers_Recents, avant);
}

TEST_F(Reglages, FichierCourtOuFinsDeLigneUnix) {
  d.ecrit("Vorbel/Zazov.ini", "1\n./a.res\n");
  Charge_Ini();
  EXPECT_EQ(App.Pas_Texture_Dynamique, VRAI);
  EXPECT_EQ(App.Fichiers_Recents, (std::array<std::string, 4>{"./a.res", "", "", ""}));
  d.ecrit("Vorbel/Zazov.ini", "");
  Charge_Ini();
  EXPECT_EQ(App.Pas_Texture_Dynamique, FAUX);
}

TEST_F(Reglages, EchecDEcritureSignale) {
  std::filesystem::create_directories(d.chemin() / "Vorbel" / "Zazov.ini" / "bloque");
  const Avis a = Sauve_Ini();
  EXPECT_NE(a.Texte.find("The settings could not be saved."), std::string::npos);
  EXPECT_EQ(a.Genre, Icone::Critique);
  EXPECT_TRUE(ui.messages.empty());  // shown by whoever saved
}
