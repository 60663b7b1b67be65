#include "shell/Demarrage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Donnees_Test.h"
#include "base/Etat.h"
#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Menu_Fichier.h"
#include "engine/ClassDirectX.h"
#include "engine/Objet_Wall.h"
#include "engine/Simplifie.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Reseau.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "shell/Dialogue_Driver.h"
#include "sound/Son.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"

namespace fs = std::filesystem;

namespace {

double g_heure = 0;

struct Demarrage : Etat_Neuf, ::testing::Test {
  Dossier_Temp d;
  Interface_Test ui;
  int clics_texture = 0;

  void SetUp() override {
    Ecrit_Donnees(d);
    // Sound is mixed into memory: the log is the same whether this machine has an
    // output device or not.
    Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
    // Each reading of the clock is 1.5 s after the previous one.
    Heure_Secondes = [] { return g_heure += 1.5; };
    // The user of the start-up choice dialog.
    ui.pendant_fenetre = [this](const std::string& f) {
      if (f != Controles::Driver) return;
      Driver_Load();
      ListeLangue_Click(1);
      Suivant_Click();
      for (int i = 0; i < clics_texture; ++i) ModeTexture_Click(i % 2 == 0);
      ListeDriver_Click(1);
      Suivant_Click();
      ListeRail_Click(0);
      OK_Click();
    };
  }

  std::vector<std::string> Messages_Journal() {
    std::vector<std::string> m;
    std::istringstream in(Cp1252_Vers_Utf8(d.lit("Vorbel.log")));
    for (std::string l; std::getline(in, l);) {
      // date, blank, time, blank, then the code and the message
      EXPECT_EQ(l.back(), '\r');
      l.pop_back();
      auto p = l.find(' ');
      m.push_back(l.substr(l.find(' ', p + 1) + 1));
    }
    return m;
  }
};

}  // namespace

// Quit in the start-up dialog ends the program before anything is loaded.
TEST_F(Demarrage, QuitterDansLeDialogue) {
  ui.pendant_fenetre = [](const std::string& f) {
    if (f != Controles::Driver) return;
    Driver_Load();
    Quitter_Click();
  };
  EXPECT_FALSE(Principale_Load());
  EXPECT_EQ(ui.fenetres, (std::vector<std::string>{"+Driver*", "-Driver"}));
  EXPECT_TRUE(App.Fichier_Rail.empty());
  EXPECT_EQ(Rails.Catalogue_Voies.size(), 1u);
}

TEST_F(Demarrage, SequenceEtJournal) {
  App.Elevation_Niveau = 2;
  App.Catenaire_Visible = FAUX;
  d.ecrit("Vorbel.log", "old run\r\n");
  EXPECT_TRUE(Principale_Load());

  EXPECT_EQ(ui.fenetres,
            (std::vector<std::string>{"+Driver*", "-Driver", "+Lancement", "-Lancement", "+Vue"}));
  EXPECT_FALSE(ui.controles[Controles::MENU_Vue].visible);
  EXPECT_EQ(ui.controles[Controles::MENU_NomFichier(0)].legende, "&1 ./a.res");
  EXPECT_EQ(ui.controles[Controles::FMode].legende, "zulu mode");
  EXPECT_EQ(ui.controles[Controles::ModeSaisie(0)].legende, "zulu edition");
  EXPECT_EQ(ui.controles[Controles::ModeSaisie(1)].legende, "zulu visu");
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");
  EXPECT_EQ(App.Elevation_Niveau, 5);
  EXPECT_EQ(App.Catenaire_Visible, VRAI);
  EXPECT_EQ(App.Plan_Champ, 250);
  EXPECT_EQ(App.Plan_Y, 500.0f);

  // Every line in order; the loading time is two readings of the clock 1.5 s apart,
  // which rounds to 2.
  const auto p = DirectX_Partage().dxEnum.at(0);
  // With dynamic textures (the settings' option is 0), one line per piece type and three
  // pictures each; the texture sizes depend on the pieces, only the start of their lines
  // counts here.
  const size_t types = Rails.Catalogue_Voies.size() - 1;
  auto messages = Messages_Journal();
  for (auto& m : messages)
    if (m.rfind("0 Taille de la texture:", 0) == 0) m = "0 Taille de la texture:";
  std::vector<std::string> attendu{"0 Lancement application",
                                   "1 " + p.Description,
                                   "1 " + p.Identifiant,
                                   "1 " + p.Nom,
                                   "0 Creation DSound",
                                   "0 Charge les Wall de base",
                                   "0 Charge les voies",
                                   "0 Creation du moteur de rendue dynamique",
                                   "1024 Width",
                                   "1024 Height"};
  for (size_t t = 1; t <= types; ++t) {
    attendu.push_back(std::to_string(t) + " Creation voie");
    for (int k = 0; k < 3; ++k)
      attendu.insert(attendu.end(),
                     {"0 Taille de la texture:", "0 StretchBlt de la surface", "0 CreateTextureFromSurface"});
  }
  attendu.insert(attendu.end(),
                 {"0 Destruction moteur rendue dynamique", "0 Charge les wagons", "0 Charge les décors",
                  "0 Creation objects DirectX", "2 Lancement de l'application"});
  EXPECT_EQ(messages, attendu);
  // Every fixed object was found and loaded; the marked ones are in scene units.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().texte;
  for (const auto& t : Objets_Fixes.Traverses) EXPECT_GT(t->GetFaceCount(), 0);
  ASSERT_TRUE(Objets_Fixes.Texture_Verdure);
  std::string erreur;
  const auto brut = Charge_Objet(".\\Vorbel\\Textures\\Roue2.wall", erreur)->GetBox();
  const auto roue = Objets_Fixes.Mesh_Roue->GetBox();
  EXPECT_FLOAT_EQ(roue.max.y - roue.min.y, (brut.max.y - brut.min.y) * 0.01f);
  const auto heurtoir = Objets_Fixes.Mesh_Heurtoir->GetBox();
  const auto heurtoir_brut = Charge_Objet(".\\Vorbel\\Textures\\Heurtoir.wall", erreur)->GetBox();
  EXPECT_FLOAT_EQ(heurtoir.max.x - heurtoir.min.x, heurtoir_brut.max.x - heurtoir_brut.min.x);
  // A mast from afar: its outline in few faces, in scene units and its place, then
  // farther still the stand-in of gathered vertices.
  const auto& mat = Objets_Fixes.Mesh_Catenaire;
  const auto& loin = mat->GetSimple();
  ASSERT_TRUE(loin && loin->GetSimple());
  EXPECT_LT(loin->GetFaceCount() * 2, mat->GetFaceCount());
  EXPECT_LT(loin->GetSimple()->GetFaceCount(), loin->GetFaceCount());
  EXPECT_EQ(mat->GetEchelleSimple(), 1);
  EXPECT_EQ(loin->GetEchelleSimple(), Echelle_Simplifie);
  EXPECT_FALSE(loin->GetSimple()->GetSimple()) << "the farthest stand-in comes after the outline";
  const Boite bm = mat->GetBox(), bl = loin->GetBox();
  for (float e : {bl.min.x - bm.min.x, bl.max.x - bm.max.x, bl.min.y - bm.min.y, bl.max.y - bm.max.y,
                  bl.min.z - bm.min.z, bl.max.z - bm.max.z})
    EXPECT_NEAR(e, 0, 0.02f);

  // The chosen catalogue is read; the layout is empty.
  EXPECT_GT(Rails.Catalogue_Voies.size(), 1u);
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
  // Every piece type has its three meshes; every wagon and decor type its mesh, each
  // decor with its box in layout units.
  for (size_t t = 1; t <= types; ++t)
    for (const auto& m : Rails.Catalogue_Voies[t].Mesh_Voie) EXPECT_GT(m->GetFaceCount(), 0);
  ASSERT_GT(Catalogues.Catalogue_Wagons.size(), 1u);
  // Far away, every wagon goes first through its finer stand-in, decors through the
  // coarse one alone.
  for (size_t i = 1; i < Catalogues.Catalogue_Wagons.size(); ++i) {
    const auto& caisse = Catalogues.Catalogue_Wagons[i].Mesh_Caisse;
    EXPECT_GT(caisse->GetFaceCount(), 0);
    ASSERT_TRUE(caisse->GetSimple());
    EXPECT_EQ(caisse->GetEchelleSimple(), Echelle_Simplifie_Fin);
    EXPECT_TRUE(caisse->GetSimple()->GetSimple());
  }
  ASSERT_GT(Catalogues.Catalogue_Decors.size(), 1u);
  for (size_t i = 1; i < Catalogues.Catalogue_Decors.size(); ++i)
    if (const auto& simple = Catalogues.Catalogue_Decors[i].Mesh_Objet->GetSimple()) {
      EXPECT_FALSE(simple->GetSimple());
    }
  const ModeleDecor& decor = Catalogues.Catalogue_Decors[1];
  const Boite b = decor.Mesh_Objet->GetBox();
  EXPECT_NEAR(decor.Boite_Max.x - decor.Boite_Min.x, (b.max.x - b.min.x) * 100, 1e-2);
  EXPECT_GT(decor.Boite_Max.x - decor.Boite_Min.x, 1);

  // The scene of the empty layout: the ground in editing mode, the head and tail of
  // the train.
  ASSERT_TRUE(Frame_Sol());
  EXPECT_EQ(Frame_Sol()->GetVisuals().size(), 1u);
  EXPECT_EQ(Train.Train_Vehicules.size(), 2u);

  // Shut-down releases them.
  Principale_Unload();
  EXPECT_TRUE(Scene.Frames_Voies.empty());
  EXPECT_FALSE(Sol.Mesh_Sol);
  EXPECT_FALSE(Objets_Fixes.Mesh_Roue);
  EXPECT_FALSE(Objets_Fixes.Mesh_Selection[0]);
  EXPECT_FALSE(Rails.Catalogue_Voies[1].Mesh_Voie[0]);
  EXPECT_FALSE(Rails.Catalogue_Voies[1].Texture_Voie[0]);
  EXPECT_FALSE(Catalogues.Catalogue_Wagons[1].Mesh_Caisse);
  EXPECT_FALSE(Catalogues.Catalogue_Decors[1].Mesh_Objet);
}

TEST_F(Demarrage, ReglagesEcritsSeulementSiModifies) {
  const fs::path ini = d.chemin() / "Vorbel" / "Zazov.ini";
  const auto ancienne = fs::file_time_type::clock::now() - std::chrono::hours(24);

  // Nothing changed: neither the content nor the date moves.
  fs::last_write_time(ini, ancienne);
  Principale_Load();
  Principale_Unload();
  EXPECT_EQ(fs::last_write_time(ini), ancienne);
  EXPECT_EQ(d.lit("Vorbel/Zazov.ini"), "0\r\n./a.res\r\n\r\n\r\n\r\n");

  // The texture option clicked twice: same value, but the file is written.
  App = Etat_Application{};
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  clics_texture = 2;
  Principale_Load();
  EXPECT_EQ(App.Pas_Texture_Dynamique, FAUX);
  Principale_Unload();
  EXPECT_NE(fs::last_write_time(ini), ancienne);
  EXPECT_EQ(d.lit("Vorbel/Zazov.ini"), "0\r\n./a.res\r\n\r\n\r\n\r\n");

  // Shut-down runs once.
  fs::last_write_time(ini, ancienne);
  Principale_Unload();
  EXPECT_EQ(fs::last_write_time(ini), ancienne);
}

TEST_F(Demarrage, ReglagesAbsentsAnnuler) {
  fs::remove(d.chemin() / "Vorbel" / "Zazov.ini");
  ui.reponses = {Reponse::Annuler};
  EXPECT_THROW(Principale_Load(), Programme_Termine);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte, "This file .\\Vorbel\\Zazov.ini\rdoesn't exist...");
  EXPECT_TRUE(ui.fenetres.empty());
}

TEST_F(Demarrage, LigneDeCommande) {
  // The names answer the start-up dialog, which is not shown; the layout waits for the
  // end of start-up.
  const std::string ovale = (d.chemin() / "Mon ovale.res").string();
  fs::copy_file(d.chemin() / "Vorbel/Reseaux/Ovale.res", ovale);
  Lancement_Demande = {"Alpha", "Voie H0", ovale};
  Principale_Load();
  EXPECT_EQ(ui.fenetres, (std::vector<std::string>{"-Driver", "+Lancement", "-Lancement", "+Vue"}));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().texte;
  EXPECT_EQ(ui.controles[Controles::FMode].legende, "alpha mode");
  EXPECT_EQ(App.Fichier_Rail, "Vorbel\\Voie H0.rail");
  EXPECT_EQ(DirectX_Partage().VideoDriver, 1);
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);

  Charge_Reseau_Demande();
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().texte;
  EXPECT_EQ(Reseau.Nom_Reseau, ovale);
  EXPECT_GT(Reseau.Reseau_Voies.size(), 10u);
  EXPECT_EQ(App.Fichiers_Recents[0], ovale);
  EXPECT_EQ(App.Fichiers_Recents[1], "./a.res");
  // Once only.
  Reseau.Reseau_Voies.resize(1);
  Charge_Reseau_Demande();
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);

  // A file that is not there: the user is told, gives up, and the list stays.
  Lancement_Demande.Reseau = (d.chemin() / "absent.res").string();
  ui.reponses = {Reponse::Annuler};
  Charge_Reseau_Demande();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].texte.find("absent.res"), std::string::npos);
  EXPECT_EQ(App.Fichiers_Recents[0], ovale);
  Principale_Unload();
}
