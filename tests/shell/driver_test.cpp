#include <gtest/gtest.h>

#include "Donnees_Test.h"
#include "base/Etat.h"
#include "base/Fichiers.h"
#include "config/Textes.h"
#include "engine/ClassDirectX.h"
#include "shell/Demarrage.h"
#include "shell/Dialogue_Driver.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

struct Driver_Pages : Etat_Neuf, ::testing::Test {
  Dossier_Temp d;
  Interface_Test ui;
  void SetUp() override {
    Ecrit_Donnees(d);
    Driver_Load();
  }
  bool Visible(const std::string& c) { return ui.controles[c].visible; }
};

}  // namespace

TEST_F(Driver_Pages, ListesRempliesSansExtension) {
  EXPECT_EQ(ui.controles[Controles::ListeLangue].entrees, (std::vector<std::string>{"Alpha", "Zulu"}));
  EXPECT_EQ(ui.controles[Controles::ListeRail].entrees, (std::vector<std::string>{"Voie H0"}));
  EXPECT_TRUE(ui.controles[Controles::ModeTexture].coche_connu);
  EXPECT_FALSE(ui.controles[Controles::ModeTexture].coche);

  App.Pas_Texture_Dynamique = VRAI;
  std::filesystem::remove(d.chemin() / "Vorbel" / "Voie H0.rail");
  Driver_Load();
  EXPECT_TRUE(ui.controles[Controles::ModeTexture].coche);
  EXPECT_TRUE(ui.controles[Controles::ListeRail].entrees.empty());
}

TEST_F(Driver_Pages, SuivantAttendUnChoix) {
  ListeLangue_Click(-1);
  EXPECT_FALSE(ui.controles[Controles::Suivant].visible_connu);
  Suivant_Click();  // nothing chosen: stays on the first page
  EXPECT_EQ(Driver_Etat.Page, 0);

  ListeLangue_Click(1);
  EXPECT_TRUE(Visible(Controles::Suivant));
  Suivant_Click();
  EXPECT_EQ(Driver_Etat.Page, 1);
  EXPECT_FALSE(Visible(Controles::ListeLangue));
  EXPECT_TRUE(Visible(Controles::ListeDriver));
  EXPECT_TRUE(Visible(Controles::ModeTexture));
  EXPECT_TRUE(Visible(Controles::Precedent));
  EXPECT_FALSE(Visible(Controles::Suivant));
  EXPECT_EQ(ui.controles[Controles::Driver].legende, "zulu titre");
  EXPECT_EQ(ui.controles[Controles::OK].legende, "zulu ok");
  EXPECT_EQ(ui.controles[Controles::ModeTexture].legende, "zulu texture");
  EXPECT_EQ(ui.controles[Controles::MENU_Fichier].legende, "zulu menu 1");
  ASSERT_EQ(ui.controles[Controles::ListeDriver].entrees.size(), 1 + DirectX_Partage().dxEnum.size());
  EXPECT_EQ(ui.controles[Controles::ListeDriver].entrees[0], "<zulu choisir>");

  // The prompt is no device.
  ListeDriver_Click(1);
  EXPECT_TRUE(Visible(Controles::Suivant));
  ListeDriver_Click(0);
  EXPECT_FALSE(Visible(Controles::Suivant));
  Suivant_Click();
  EXPECT_EQ(Driver_Etat.Page, 1);
}

TEST_F(Driver_Pages, AllerRetourRechargeLaLangue) {
  ListeLangue_Click(0);
  Suivant_Click();
  ListeDriver_Click(1);
  Suivant_Click();
  EXPECT_EQ(Driver_Etat.Page, 2);
  EXPECT_TRUE(Visible(Controles::ListeRail));
  EXPECT_FALSE(Visible(Controles::ListeDriver));
  ListeRail_Click(0);
  EXPECT_TRUE(Visible(Controles::OK));

  Precedent_Click();  // page 2 -> 1
  EXPECT_EQ(Driver_Etat.Page, 1);
  EXPECT_FALSE(Visible(Controles::ListeRail));
  EXPECT_FALSE(Visible(Controles::OK));
  EXPECT_FALSE(Visible(Controles::Suivant));
  EXPECT_EQ(ui.controles[Controles::ListeDriver].valeur, -1);
  EXPECT_EQ(ui.controles[Controles::ListeRail].valeur, -1);
  ListeDriver_Click(1);
  Precedent_Click();  // page 1 -> 0: ">>" hidden again until a language is clicked
  EXPECT_EQ(Driver_Etat.Page, 0);
  EXPECT_TRUE(Visible(Controles::ListeLangue));
  EXPECT_FALSE(Visible(Controles::Suivant));
  EXPECT_FALSE(Visible(Controles::Precedent));
  EXPECT_FALSE(Visible(Controles::ModeTexture));
  EXPECT_EQ(ui.controles[Controles::ListeLangue].valeur, -1);

  d.ecrit("Vorbel/Local/Alpha.txt", Langue_Test("beta"));
  ListeLangue_Click(0);
  Suivant_Click();
  EXPECT_EQ(ui.controles[Controles::Driver].legende, "beta titre");
  EXPECT_EQ(ui.controles[Controles::ListeDriver].entrees[0], "<beta choisir>");
}

TEST_F(Driver_Pages, OKChoisitEtJournalise) {
  Ouvre_Journal("Vorbel.log", VRAI);
  ListeLangue_Click(0);
  Suivant_Click();
  ModeTexture_Click(true);
  ModeTexture_Click(false);
  EXPECT_EQ(App.Pas_Texture_Dynamique, FAUX);
  EXPECT_EQ(App.Parametres_Modifies, VRAI);
  ListeDriver_Click(1);
  Suivant_Click();
  OK_Click();  // no catalogue chosen yet
  EXPECT_TRUE(ui.fenetres.empty());
  ListeRail_Click(0);
  OK_Click();
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");
  EXPECT_EQ(DirectX_Partage().VideoDriver, 1);
  EXPECT_EQ(ui.fenetres, (std::vector<std::string>{"-Driver"}));
  EXPECT_GE(ui.evenements, 1);
  std::string log = d.lit("Vorbel.log");
  const auto liste = DirectX_Partage().dxEnum;
  const auto& p = liste[0];
  for (const auto& m : {p.Description, p.Identifiant, p.Nom})
    EXPECT_NE(log.find(" 1 " + m + "\r\n"), std::string::npos) << m;
}

TEST_F(Driver_Pages, LigneDeCommandeNomsInconnusOuIncomplets) {
  struct Cas {
    Demande_Lancement demande;
    std::vector<std::string> messages;
    int langue, rail;  // chosen in advance in the dialog, -1 none
  };
  const Cas cas[] = {
      {{"", "", ""}, {}, -1, -1},
      {{"Klingon", "Voie N", ""},
       {"Unknown language \"Klingon\" on the command line.\rKnown languages: Alpha, Zulu.",
        "Unknown track catalogue \"Voie N\" on the command line.\rKnown track catalogues: Voie H0."},
       -1,
       -1},
      {{"Zulu", "Voie N", ""},
       {"Unknown track catalogue \"Voie N\" on the command line.\rKnown track catalogues: Voie H0."},
       1,
       -1},
      {{"Zulu", "", ""}, {}, 1, -1},
      {{"", "Voie H0", ""}, {}, -1, 0},
  };
  for (const auto& c : cas) {
    ui.controles.clear();
    ui.messages.clear();
    App.Fichier_Rail.clear();
    Lancement_Demande = c.demande;
    EXPECT_FALSE(Driver_Repond());
    std::vector<std::string> messages;
    for (const auto& m : ui.messages) messages.push_back(m.texte);
    EXPECT_EQ(messages, c.messages) << c.demande.Langue << "/" << c.demande.Catalogue;
    EXPECT_TRUE(App.Fichier_Rail.empty());

    // The dialog then shows, with what the command line named rightly chosen already.
    Driver_Load();
    EXPECT_EQ(Driver_Etat.Langue_Choisie, c.langue) << c.demande.Langue;
    if (c.langue >= 0) {
      EXPECT_EQ(ui.controles[Controles::ListeLangue].valeur, c.langue);
      EXPECT_TRUE(Visible(Controles::Suivant));
    } else {
      ListeLangue_Click(0);
    }
    Suivant_Click();
    ListeDriver_Click(1);
    Suivant_Click();
    EXPECT_EQ(Driver_Etat.Rail, c.rail) << c.demande.Catalogue;
    if (c.rail >= 0) {
      EXPECT_EQ(ui.controles[Controles::ListeRail].valeur, c.rail);
      EXPECT_TRUE(Visible(Controles::OK));
    }
  }
}

// Each page says what its list is for; Enter or a double click on an entry chooses it
// and goes on; Quit closes the dialog with nothing chosen.
TEST_F(Driver_Pages, ExplicationsEntreeEtQuitter) {
  EXPECT_EQ(ui.controles[Controles::Explication].legende, "Choose the language of the program.");
  EXPECT_TRUE(Visible(Controles::Quitter));
  Liste_Activee(1);
  EXPECT_EQ(Driver_Etat.Page, 1);
  EXPECT_EQ(ui.controles[Controles::MENU_Fichier].legende, "zulu menu 1");
  EXPECT_EQ(ui.controles[Controles::Quitter].legende, "zulu menu 7");
  // Zulu has none of the sections of our own, and no English file is beside it: the
  // program's own English texts.
  EXPECT_EQ(ui.controles[Controles::Explication].legende, "Choose the 3D device that draws the layout.");
  Liste_Activee(0);  // the prompt is no device
  EXPECT_EQ(Driver_Etat.Page, 1);
  Liste_Activee(1);
  EXPECT_EQ(Driver_Etat.Page, 2);
  EXPECT_EQ(ui.controles[Controles::Explication].legende,
            "Choose the track catalogue: the pieces you build with.");
  Liste_Activee(0);
  EXPECT_TRUE(Driver_Etat.Choisi);
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");
  EXPECT_EQ(ui.fenetres, (std::vector<std::string>{"-Driver"}));

  Driver_Load();
  ui.fenetres.clear();
  Quitter_Click();
  EXPECT_TRUE(Driver_Etat.Quitte);
  EXPECT_FALSE(Driver_Etat.Choisi);
  EXPECT_EQ(ui.fenetres, (std::vector<std::string>{"-Driver"}));
}

// A language file whose window sections are missing or come short is not offered, and
// one message names each with its fault; a file lacking only sections of our own is.
TEST_F(Driver_Pages, LanguesAbimeesNonProposees) {
  std::string coupee = Langue_Test("coupe");
  coupee.resize(coupee.find("[DRIVER]") + 30);  // two texts into DRIVER
  std::string sans_menus = Langue_Test("court");
  sans_menus.erase(sans_menus.find("court menu 3"),
                   sans_menus.find("[PRINCIPALE]") - sans_menus.find("court menu 3"));
  d.ecrit("Vorbel/Local/Coupee.txt", coupee);
  d.ecrit("Vorbel/Local/Vide.txt", "");
  d.ecrit("Vorbel/Local/Bruit.txt", std::string("\x8f\x00[\xff\r\n\x01\x02[DRIVER]\n\xfe", 18));
  d.ecrit("Vorbel/Local/Court.txt", sans_menus);
  ui.messages.clear();
  Driver_Load();
  EXPECT_EQ(ui.controles[Controles::ListeLangue].entrees, (std::vector<std::string>{"Alpha", "Zulu"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte,
            "These language files cannot be used and are not offered:"
            "\rBruit.txt: the section [PRINCIPALE] is missing."
            "\rCoupee.txt: the section [DRIVER] has 2 texts where 4 are needed."
            "\rCourt.txt: it has 2 menu texts before its first section where 22 are needed."
            "\rVide.txt: the section [PRINCIPALE] is missing.");
  // Said once a run, though the command line's answer fills the lists first.
  Driver_Load();
  EXPECT_EQ(ui.messages.size(), 1u);

  // With no language left, the page says so and Quit alone stays.
  for (const char* f : {"Alpha", "Zulu"})
    std::filesystem::remove(d.chemin() / "Vorbel" / "Local" / (std::string(f) + ".txt"));
  Driver_Load();
  EXPECT_EQ(ui.controles[Controles::Explication].legende,
            "No language file that Vorbel can use was found in the folder Vorbel\\Local.");
  EXPECT_FALSE(Visible(Controles::ListeLangue));
  EXPECT_TRUE(Visible(Controles::Quitter));
}

// No catalogue: the catalogue page says so and leaves Quit alone. A catalogue that
// does not read is refused at OK with its message, and the page waits for another.
TEST_F(Driver_Pages, CataloguesAbsentOuAbime) {
  const auto rail = d.chemin() / "Vorbel" / "Voie H0.rail";
  std::string texte = d.lit("Vorbel/Voie H0.rail");
  d.ecrit("Vorbel/Coupe.rail", texte.substr(0, texte.size() / 2));
  Driver_Load();
  ListeLangue_Click(0);
  Suivant_Click();
  ListeDriver_Click(1);
  Suivant_Click();
  ASSERT_EQ(Driver_Etat.Rails, (std::vector<std::string>{"Coupe", "Voie H0"}));
  ListeRail_Click(0);
  OK_Click();
  EXPECT_FALSE(Driver_Etat.Choisi);
  EXPECT_TRUE(ui.fenetres.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte.rfind("The track catalogue Vorbel\\Coupe.rail is damaged:\rline ", 0), 0u)
      << ui.messages[0].texte;
  EXPECT_EQ(ui.controles[Controles::ListeRail].valeur, -1);
  EXPECT_FALSE(Visible(Controles::OK));
  EXPECT_TRUE(Visible(Controles::ListeRail));
  ListeRail_Click(1);
  OK_Click();
  EXPECT_TRUE(Driver_Etat.Choisi);
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");

  // Named on the command line, the damaged catalogue leaves the dialog to be shown.
  ui.messages.clear();
  Lancement_Demande = {"Alpha", "Coupe", ""};
  EXPECT_FALSE(Driver_Repond());
  EXPECT_EQ(ui.messages.size(), 1u);

  std::filesystem::remove(rail);
  std::filesystem::remove(d.chemin() / "Vorbel" / "Coupe.rail");
  Lancement_Demande = {};
  Driver_Load();
  ListeLangue_Click(0);
  Suivant_Click();
  ListeDriver_Click(1);
  Suivant_Click();
  EXPECT_EQ(
      ui.controles[Controles::Explication].legende,
      "No track catalogue (.rail file) was found in the folder Vorbel. Vorbel cannot start without one.");
  for (const Nom_Controle& c :
       {Controles::ListeRail, Controles::Precedent, Controles::OK, Controles::Suivant})
    EXPECT_FALSE(Visible(c)) << c;
  EXPECT_TRUE(Visible(Controles::Quitter));
}

TEST_F(Driver_Pages, LigneDeCommandeRepondSansDialogue) {
  Lancement_Demande = {"Alpha", "Voie H0", ""};
  EXPECT_TRUE(Driver_Repond());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.controles[Controles::MENU_Fichier].legende, "alpha menu 1");
  EXPECT_EQ(DirectX_Partage().VideoDriver, 1);
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");
}

// The language the dialog loads gives the main window its captions.
TEST(Legendes_Langue, MenusEtBulles) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Interface_Test ui;
  std::string f = "[MENUS]\r\n";
  for (int i = 1; i <= 22; ++i) f += "menu" + std::to_string(i) + "\r\n";
  f += "[PRINCIPALE]\r\n";
  for (int i = 0; i <= 14; ++i) f += "p" + std::to_string(i) + "\r\n";
  f += "\r\n";  // a final empty line is a text too
  d.ecrit(
      "Vorbel/Local/Fran\xC3\xA7"
      "ais.txt",
      f);
  Charge_Langue(".\\Vorbel\\Local\\Français.txt");
  Legendes_Langue();
  EXPECT_EQ(Langue.Lignes.size(), 1u + 22 + 15 + 1);
  EXPECT_EQ(ui.controles[Controles::MENU_Fichier].legende, "menu1");
  EXPECT_EQ(ui.controles[Controles::MENU_Parametre].legende, "menu22");
  EXPECT_EQ(ui.controles[Controles::VUE_Rotation].legende, "menu20");
  // A file without the window texts of our own, and no English file beside it: the
  // program's own English texts.
  EXPECT_EQ(ui.controles[Controles::MENU_Fil_De_Fer].legende, "Wireframe");
  EXPECT_EQ(ui.controles[Controles::ChoixElement(1)].legende, "Choose an element");
  EXPECT_EQ(ui.controles[Controles::RegleVitesse.Bulle()].legende, "Speed of the train (keys + and -)");
  EXPECT_EQ(ui.controles[Controles::ModeVue(0).Bulle()].legende, "p11");
  EXPECT_EQ(ui.controles[Controles::ModeVue(3).Bulle()].legende, "p14");
  // A file older than the plan's section gives its entry the program's own caption.
  EXPECT_EQ(ui.controles[Controles::MENU_Imprimer_Plan].legende, "Imprimer le plan...");
}

// The window texts of our own section reach the main window.
TEST(Legendes_Langue, TextesDesFenetres) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  Interface_Test ui;
  d.ecrit("Vorbel/Local/Deutsch.txt",
          "[MENUS]\r\nDatei\r\n[FENETRES]\r\nDrahtgitter\r\nElement w\xE4hlen\r\n");
  Charge_Langue(".\\Vorbel\\Local\\Deutsch.txt");
  Legendes_Langue();
  EXPECT_EQ(ui.controles[Controles::MENU_Fil_De_Fer].legende, "Drahtgitter");
  EXPECT_EQ(ui.controles[Controles::ChoixElement(0)].legende, "Element w\xC3\xA4hlen");
  EXPECT_EQ(ui.controles[Controles::ChoixElement(1)].legende, "Element w\xC3\xA4hlen");
}
