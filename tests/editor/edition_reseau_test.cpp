// The editing commands, the mouse gestures on the layout's data, undo and redo, and
// the question before a changed layout is dropped.
#include "editor/Edition_Reseau.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Gestes.h"
#include "editor/Historique.h"
#include "editor/Menu_Fichier.h"
#include "editor/Selection_Vue.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {

enum { S168 = 1, BUTOIR = 2, R360 = 3, AIG = 4, S10 = 5 };
enum { ARBRE = 1 };

struct Edition : Etat_Neuf, ::testing::Test {
  Dossier_Temp dossier;
  Interface_Test ui;

  void SetUp() override {
    Langue.Lignes.assign(30, "");
    Langue.Index_Principale = 1;
    Langue.Lignes[10] = "Angle ?";
    Langue.Lignes[11] = "Rotation";
    Langue.Lignes[7] = "Nouveau ?";
    Langue.Lignes[18] = "Enregistrer les modifications ?";
    Langue.Lignes[19] = "Plus de place";
    Langue.Index_Inventaire = 20;
    Langue.Lignes[23] = "réseau";
    ModeleDecor arbre;
    arbre.Code = "ARBRE";
    arbre.Boite_Min = {-50, 0, -50};
    arbre.Boite_Max = {50, 300, 50};
    Catalogues.Catalogue_Decors.push_back(arbre);
    Installe_Catalogue({Droite_Test("S168", 168), Heurtoir_Test("H100", 100), Courbe_Test("R360", 360, 30),
                        Aiguille_Test("A230", 230, 360, 30), Droite_Test("S10", 10)});
  }

  // The mouse over a point of the plan, in layout units.
  static void pointe(float x, float z) {
    Souris.Souris_Point_Avant = Souris.Souris_Point;
    Souris.Souris_Point = {x / 100, 0, z / 100};
  }
  // The mouse over a point, and the pick found this element there.
  static void survole(const std::string& genre, int16_t n, float x, float z) {
    pointe(x, z);
    Applique_Selection(Souris.Souris_Point, true, genre, n);
  }
  static int16_t ajoute(int16_t type, float x, float z, float rotation = 0) {
    pointe(x, z);
    return Ajoute_Voie(type, rotation);
  }
  // Clicks on an end where it lies.
  static void clique_bout(int16_t n, int16_t k) {
    Vecteur e = Position_Bout(n, k);
    survole("Voie", n, e.x, e.z);
    Souris_Clic(1);
  }
  // A drag of the element from one point to another, in a few moves.
  static void glisse(const std::string& genre, int16_t n, float x0, float z0, float x1, float z1,
                     int16_t shift = 0) {
    survole(genre, n, x0, z0);
    for (int i = 1; i <= 4; ++i) {
      pointe(x0 + (x1 - x0) * i / 4, z0 + (z1 - z0) * i / 4);
      Glisse_Selection(shift, Souris.Souris_Point_Avant, Souris.Souris_Point);
    }
    Fin_Glissement();
  }
  static const ElementVoie& voie(int i) { return Reseau.Reseau_Voies.at(static_cast<size_t>(i)); }
  static const ElementDecor& decor(int i) { return Reseau.Reseau_Decors.at(static_cast<size_t>(i)); }
  bool actif(const std::string& c) { return ui.controles[c].actif; }
  // The rows of the main window's element choice, refilled after an add or a remove.
  size_t choix() { return ui.controles[Controles::ChoixElement(0)].entrees.size(); }
  std::string legende() { return ui.controles[Controles::Principale].legende; }
};

}  // namespace

TEST_F(Edition, AjoutsReutilisentLaCaseVideLaPlusHaute) {
  EXPECT_EQ(ajoute(S168, 0, 0), 1);
  EXPECT_EQ(ajoute(S168, 500, 0, 90), 2);
  EXPECT_EQ(ajoute(S168, 1000, 0), 3);
  // Each add is an undo step and refills the element choice.
  EXPECT_EQ(Historique.Annulations.size(), 3u);
  EXPECT_EQ(choix(), 4u);  // the centre and three pieces
  EXPECT_FLOAT_EQ(voie(2).X, 500);
  EXPECT_EQ(voie(2).Rotation, 90);
  EXPECT_EQ(voie(2).Aiguillage_Choisi, 1);
  EXPECT_EQ(Reseau.Voie_Origine, 1);  // the first piece of an empty layout
  EXPECT_EQ(Presse_Papier.PressePapier_Type, 1);
  EXPECT_TRUE(actif(Controles::MENU_Coller));

  survole("Voie", 2, 550, 0);
  Supprime_Element();
  EXPECT_EQ(voie(2).Modele, 0);
  EXPECT_FLOAT_EQ(voie(2).X, 500);  // the empty slot keeps its place
  EXPECT_EQ(Presse_Papier.PressePapier_Rotation, 90);
  EXPECT_EQ(Souris.Selection_Vue[0].Genre, "");  // nothing selected until the mouse moves
  EXPECT_FALSE(actif(Controles::MENU_Couper));
  EXPECT_EQ(choix(), 3u);
  EXPECT_EQ(ajoute(S168, 0, 900), 2);
  EXPECT_EQ(choix(), 4u);

  survole("Voie", 1, 50, 0);
  Supprime_Element();
  survole("Voie", 2, 50, 900);
  Supprime_Element();
  EXPECT_EQ(ajoute(S168, 0, 0), 2);
  EXPECT_EQ(ajoute(S168, 0, 0), 1);
  EXPECT_EQ(ajoute(S168, 0, 0), 4);
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 5u);

  // Decors the same way, with whole degrees.
  pointe(120, -40);
  EXPECT_EQ(Ajoute_Decor(ARBRE, 44.5f), 1);
  EXPECT_FLOAT_EQ(decor(1).X, 120);
  EXPECT_FLOAT_EQ(decor(1).Z, -40);
  EXPECT_EQ(decor(1).Rotation, 44);
  EXPECT_EQ(Presse_Papier.PressePapier_Type, 2);
  EXPECT_EQ(Presse_Papier.PressePapier_Rotation, 44.5f);
}

TEST_F(Edition, AjoutAuDelaDesIndexRefuse) {
  ElementVoie plein;
  plein.Modele = S168;
  Reseau.Reseau_Voies.assign(static_cast<size_t>(Index_Maximum) + 1, plein);
  Reseau.Reseau_Voies[0] = ElementVoie{};
  EXPECT_EQ(ajoute(S168, 0, 0), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte, "Plus de place");
  EXPECT_EQ(ui.messages[0].icone, Icone::Avertissement);
  EXPECT_EQ(Reseau.Reseau_Voies.size(), static_cast<size_t>(Index_Maximum) + 1);
  EXPECT_EQ(choix(), 0u);
  EXPECT_TRUE(Historique.Annulations.empty());

  Reseau.Reseau_Decors.assign(static_cast<size_t>(Index_Maximum) + 1, ElementDecor{ARBRE, 0, 0, 0, 0});
  pointe(0, 0);
  EXPECT_EQ(Ajoute_Decor(ARBRE, 0), 0);
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(Edition, SuppressionDelieLesVoisinsEtOuvreLeReseau) {
  for (int i = 1; i <= 12; ++i) ajoute(R360, 0, 0);
  for (int16_t i = 1; i <= 12; ++i) Relie_Bouts(i, 1, static_cast<int16_t>(i % 12 + 1), 0);
  Calcule_Reseau();
  ASSERT_EQ(Reseau.Reseau_Ferme, VRAI);
  survole("Voie", 5, voie(5).X, voie(5).Z);
  Supprime_Element();
  EXPECT_EQ(voie(4).Lien[1], 0);
  EXPECT_EQ(voie(4).Lien_Bout[1], 0);
  EXPECT_EQ(voie(6).Lien[0], 0);
  EXPECT_EQ(voie(5).Lien, (std::array<int16_t, 4>{}));
  EXPECT_EQ(Reseau.Reseau_Ferme, FAUX);
  EXPECT_FALSE(actif(Controles::ModeSaisie(1)));
  EXPECT_EQ(Presse_Papier.PressePapier_Modele, R360);

  // Pasting it back where it was joins both ends again and closes the ring.
  const float x = voie(5).X, z = voie(5).Z, r = voie(5).Rotation;
  ui.messages.clear();
  pointe(x, z);
  Presse_Papier.PressePapier_Rotation = r;
  MENU_Coller();
  EXPECT_EQ(voie(5).Modele, R360);
  EXPECT_EQ(ui.messages.size(), 2u);  // two joins
  EXPECT_EQ(Reseau.Reseau_Ferme, VRAI);
  EXPECT_TRUE(actif(Controles::ModeSaisie(1)));
}

TEST_F(Edition, CouperCopierColler) {
  ajoute(S168, 0, 0);
  ajoute(AIG, 500, 0, 30);
  Relie_Bouts(1, 1, 2, 0);
  Calcule_Reseau();
  const float rotation = voie(2).Rotation;  // as placement turned it
  survole("Voie", 2, voie(2).X + 100, voie(2).Z);
  MENU_Couper();
  EXPECT_EQ(Presse_Papier.PressePapier_Rotation, rotation);
  EXPECT_EQ(voie(2).Modele, 0);
  EXPECT_EQ(voie(1).Lien[1], 0);
  // Pasted elsewhere: a new unlinked piece of the same type and rotation.
  pointe(-800, 600);
  MENU_Coller();
  EXPECT_EQ(voie(2).Modele, AIG);
  EXPECT_EQ(voie(2).Lien, (std::array<int16_t, 4>{}));
  EXPECT_FLOAT_EQ(voie(2).X, -800);
  EXPECT_FLOAT_EQ(voie(2).Z, 600);
  // The same heading (placement turns a heading of 0 into 360).
  EXPECT_EQ(std::fmod(voie(2).Rotation, 360.f), std::fmod(rotation, 360.f));

  pointe(300, 300);
  Ajoute_Decor(ARBRE, 0);
  VUE_Supprime();  // nothing selected: nothing happens
  EXPECT_EQ(decor(1).Modele, ARBRE);
  Reseau.Reseau_Decors[1].Rotation = 75;
  survole("Decor", 1, 300, 300);
  MENU_Copier();
  EXPECT_EQ(Presse_Papier.PressePapier_Type, 2);
  pointe(900, -100);
  MENU_Coller();
  ASSERT_EQ(Reseau.Reseau_Decors.size(), 3u);
  EXPECT_EQ(decor(2).Rotation, 75);
  EXPECT_FLOAT_EQ(decor(2).X, 900);
  EXPECT_FLOAT_EQ(decor(2).Z, -100);

  // Running: paste, cut and the context menu change nothing.
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  const std::string avant = Texte_Reseau(Reseau);
  pointe(0, 1500);
  MENU_Coller();
  survole("Decor", 2, 900, -100);
  MENU_Couper();
  EXPECT_EQ(Texte_Reseau(Reseau), avant);
  EXPECT_FALSE(actif(Controles::MENU_Copier));  // Cut and Copy only serve while editing
  EXPECT_FALSE(Prepare_Menu_Vue());
}

TEST_F(Edition, RotationDUnDecor) {
  pointe(0, 0);
  Ajoute_Decor(ARBRE, 0);
  survole("Decor", 1, 0, 0);
  struct {
    const char* reponse;
    int16_t rotation;
  } cas[] = {{"450", 90}, {"-30", -30}, {"", -30}, {"\x18", -30}, {"abc", 0}, {" 44.5", 44}, {"-725", -5}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.reponse);
    ui.saisies.push_back(c.reponse);
    VUE_Rotation();
    EXPECT_EQ(decor(1).Rotation, c.rotation);
  }
  // A track piece selected: no question.
  ajoute(S168, 1000, 0);
  survole("Voie", 1, 1050, 0);
  ui.saisies.push_back("90");
  VUE_Rotation();
  EXPECT_EQ(ui.saisies.size(), 1u);
}

TEST_F(Edition, OrigineDUnAutreGroupe) {
  ajoute(S168, 0, 0);
  ajoute(S168, 168, 0);  // joined to piece 1 by placement
  ajoute(R360, 2000, 500, 45);
  ajoute(S168, 5000, 5000);
  Relie_Bouts(3, 1, 4, 0);
  Calcule_Reseau();
  const Vecteur avant = {voie(4).X, 0, voie(4).Z};
  survole("Voie", 3, 2050, 500);
  ASSERT_TRUE(Prepare_Menu_Vue());
  EXPECT_TRUE(actif(Controles::VUE_Origine));
  EXPECT_TRUE(actif(Controles::VUE_Supprime));
  EXPECT_FALSE(actif(Controles::VUE_Rotation));
  const size_t pas = Historique.Annulations.size();
  VUE_Origine();
  EXPECT_EQ(Reseau.Voie_Origine, 3);
  EXPECT_EQ(Historique.Annulations.size(), pas + 1);
  EXPECT_NEAR(voie(4).X, avant.x, 1e-3);  // placement waits for the next change
  Calcule_Reseau();
  EXPECT_EQ(Reseau.Voie_Origine, 3);
  EXPECT_FLOAT_EQ(voie(3).X, 2000);
  EXPECT_NEAR(voie(4).X, avant.x, 1e-3);
  EXPECT_NEAR(voie(4).Z, avant.z, 1e-3);
}

TEST_F(Edition, CouleursDesBouts) {
  ajoute(S168, 0, 0);
  ajoute(BUTOIR, 168, 0);  // joined: end 1 of piece 1 with end 0 of piece 2
  ajoute(S10, 0, 1000);
  ASSERT_EQ(voie(1).Lien[1], 2);
  struct {
    int16_t n;
    float x, z;
    int16_t bout;
    int32_t couleur;
  } cas[] = {
      {1, 0, 5, 0, Couleur_Verte},     // a free end, 5 units away
      {1, 168, 0, 1, Couleur_Rouge},   // already linked
      {2, 268, 9, 1, Couleur_Rouge},   // a buffer stop
      {1, 84, 0, -1, Couleur_Aucune},  // the middle of the piece
      {3, 5, 1000, 1, Couleur_Verte},  // both ends in reach: the later one
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.n * 1000 + c.x);
    survole("Voie", c.n, c.x, c.z);
    EXPECT_EQ(Souris.Selection_Vue[0].Bout, c.bout);
    EXPECT_EQ(Souris.Selection_Vue[0].Couleur, c.couleur);
    EXPECT_TRUE(actif(Controles::MENU_Copier));
    EXPECT_TRUE(actif(Controles::MENU_Couper));
  }
  // A decor or the ground: no marker; over a decor the end stays as it was.
  pointe(-500, -500);
  Ajoute_Decor(ARBRE, 0);
  survole("Decor", 1, -500, -500);
  EXPECT_EQ(Souris.Selection_Vue[0].Bout, 1);
  EXPECT_EQ(Souris.Selection_Vue[0].Couleur, Couleur_Aucune);
  pointe(4000, 4000);
  Applique_Selection(Souris.Souris_Point, false);
  EXPECT_EQ(Souris.Selection_Vue[0].Genre, "");
  EXPECT_EQ(Souris.Selection_Vue[0].Bout, -1);
  EXPECT_FALSE(actif(Controles::MENU_Copier));

  // Holding end 0 of piece 1: it shows blue, and no end of its own piece is green.
  clique_bout(1, 0);
  EXPECT_EQ(Souris.Selection_Vue[1].Numero, 1);
  survole("Voie", 1, 0, 0);
  EXPECT_EQ(Souris.Selection_Vue[1].Couleur, Couleur_Bleue);
  EXPECT_EQ(Souris.Selection_Vue[0].Couleur, Couleur_Aucune);
  // A red end cannot be held.
  Lache_Bout();
  clique_bout(1, 1);
  EXPECT_EQ(Souris.Selection_Vue[1].Genre, "");
}

// The reach of an end: its own 10 units, or what the view says 8 pixels measure
// where that is more; on the ground beside a piece the nearest end within reach is
// taken, on a decor the decor stays.
TEST_F(Edition, LaPorteeDUnBout) {
  ajoute(S168, 0, 0);
  const Vecteur e = Position_Bout(1, 1);
  struct {
    const char* genre;  // what the pick found, "" for nothing
    float dx, portee;
    int16_t numero, bout;
  } cas[] = {
      {"Voie", -8, 0, 1, 1}, {"Voie", -15, 0, 1, -1},  {"Voie", -15, 0.2f, 1, 1}, {"", 15, 0, 0, -1},
      {"", 15, 0.2f, 1, 1},  {"Fond", 15, 0.2f, 1, 1}, {"", 25, 0.2f, 0, -1},     {"Decor", 5, 0.2f, 1, -1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.genre) + " " + std::to_string(c.dx) + " " + std::to_string(c.portee));
    pointe(e.x + c.dx, e.z);
    const bool touche = *c.genre != 0;
    Applique_Selection(Souris.Souris_Point, touche, c.genre, touche ? 1 : 0, c.portee);
    EXPECT_EQ(Souris.Selection_Vue[0].Numero, c.numero);
    EXPECT_EQ(Souris.Selection_Vue[0].Bout, c.bout);
  }
  EXPECT_EQ(Souris.Selection_Vue[0].Genre, "Decor");
}

TEST_F(Edition, DeuxClicsRelientDeuxBouts) {
  ajoute(S168, 0, 0);
  ajoute(S168, 500, 300, 90);
  clique_bout(1, 1);
  EXPECT_EQ(Souris.Selection_Vue[1].Genre, "Voie");
  EXPECT_EQ(Souris.Selection_Vue[1].Bout, 1);
  // A click on the ground drops the hold without linking.
  pointe(2000, 2000);
  Applique_Selection(Souris.Souris_Point, false);
  Souris_Clic(1);
  EXPECT_EQ(Souris.Selection_Vue[1].Genre, "");
  EXPECT_EQ(Souris.Selection_Vue[1].Bout, -1);
  // The right button neither holds nor links.
  Vecteur e = Position_Bout(1, 1);
  survole("Voie", 1, e.x, e.z);
  Souris_Clic(2);
  EXPECT_EQ(Souris.Selection_Vue[1].Genre, "");

  const size_t pas = Historique.Annulations.size();
  clique_bout(1, 1);
  clique_bout(2, 0);
  EXPECT_EQ(voie(1).Lien[1], 2);
  EXPECT_EQ(voie(2).Lien[0], 1);
  EXPECT_EQ(Souris.Selection_Vue[1].Genre, "");
  // Placement brought piece 2 against its partner.
  EXPECT_NEAR(voie(2).X, 168, 1e-3);
  EXPECT_NEAR(voie(2).Z, 0, 1e-3);
  EXPECT_EQ(Historique.Annulations.size(), pas + 1);
}

TEST_F(Edition, GlissementDUnGroupeDUnePieceEtDUnDecor) {
  ajoute(S168, 0, 0);
  ajoute(S168, 168, 0);
  ajoute(S168, 336, 0);
  pointe(0, 500);
  Ajoute_Decor(ARBRE, 0);
  ASSERT_EQ(voie(3).Lien[0], 2);
  const size_t pas = Historique.Annulations.size();

  // The middle piece takes its group along; the origin stays piece 1.
  glisse("Voie", 2, 250, 0, 250, 400);
  EXPECT_NEAR(voie(1).Z, 400, 1e-3);
  EXPECT_NEAR(voie(3).Z, 400, 1e-3);
  EXPECT_NEAR(voie(3).X, 336, 1e-3);
  EXPECT_EQ(Reseau.Voie_Origine, 1);
  EXPECT_EQ(Historique.Annulations.size(), pas + 1);  // one drag, one step

  // With Ctrl it leaves its neighbours behind.
  glisse("Voie", 2, 250, 400, 250, 1000, 2);
  EXPECT_NEAR(voie(2).Z, 1000, 1e-3);
  EXPECT_NEAR(voie(1).Z, 400, 1e-3);
  EXPECT_NEAR(voie(3).Z, 400, 1e-3);
  EXPECT_EQ(voie(2).Lien, (std::array<int16_t, 4>{}));
  EXPECT_EQ(voie(1).Lien[1], 0);

  glisse("Decor", 1, 0, 500, -300, 700);
  EXPECT_NEAR(decor(1).X, -300, 1e-3);
  EXPECT_NEAR(decor(1).Z, 700, 1e-3);
  EXPECT_EQ(Historique.Annulations.size(), pas + 3);

  // Running, nothing moves.
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  glisse("Decor", 1, -300, 700, 0, 0);
  EXPECT_NEAR(decor(1).X, -300, 1e-3);
}

TEST_F(Edition, AiguillageBasculeEnVisualisation) {
  ajoute(AIG, 0, 0);
  ajoute(S168, 1000, 0);
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  survole("Voie", 1, 100, 0);
  const int16_t attendu[] = {2, 1, 2};
  for (int16_t a : attendu) {
    Souris_Clic(1);
    EXPECT_EQ(voie(1).Aiguillage_Choisi, a);
  }
  Reseau.Reseau_Voies[1].Occupee = VRAI;  // under the train
  Souris_Clic(1);
  EXPECT_EQ(voie(1).Aiguillage_Choisi, 2);
  survole("Voie", 2, 1100, 0);
  Souris_Clic(1);
  EXPECT_EQ(voie(2).Aiguillage_Choisi, 1);           // a plain piece
  EXPECT_TRUE(Historique.Annulations.size() == 2u);  // no step: the layout did not change
}

// Every kind of change, undone back to the empty layout and redone to the end: each
// state, as written to a file and as placed in memory, comes back exactly.
TEST_F(Edition, AnnulerEtRetablirRendentChaqueEtat) {
  struct Etat {
    std::string fichier;
    std::vector<std::array<float, 3>> places;
  };
  auto etat = [] {
    Etat e{Texte_Reseau(Reseau), {}};
    for (const auto& v : Reseau.Reseau_Voies) e.places.push_back({v.X, v.Z, v.Rotation});
    for (const auto& d : Reseau.Reseau_Decors) e.places.push_back({d.X, d.Z, static_cast<float>(d.Rotation)});
    return e;
  };
  auto pareil = [](const Etat& a, const Etat& b) { return a.fichier == b.fichier && a.places == b.places; };

  const std::vector<std::function<void()>> changes = {
      [] { ajoute(S168, 0, 0); },
      [] { ajoute(S168, 500, 300, 90); },
      [] {
        clique_bout(1, 1);
        clique_bout(2, 0);
      },
      [] { ajoute(R360, 1000, 1000); },
      [] { glisse("Voie", 3, 1000, 1000, 1200, 800); },
      [] { glisse("Voie", 2, 250, 0, 250, -500, 2); },
      [] {
        pointe(-400, 250);
        Ajoute_Decor(ARBRE, 0);
      },
      [&] {
        survole("Decor", 1, -400, 250);
        ui.saisies.push_back("450");
        VUE_Rotation();
      },
      [] { glisse("Decor", 1, -400, 250, -100, 100); },
      [] {
        survole("Voie", 3, voie(3).X, voie(3).Z);
        VUE_Origine();
      },
      [] {
        survole("Voie", 1, 10, 0);
        MENU_Couper();
      },
      [] {
        pointe(50, -600);
        MENU_Coller();
      },
      [] {
        survole("Decor", 1, -100, 100);
        MENU_Copier();
        pointe(700, 700);
        MENU_Coller();
      },
      [] {
        survole("Decor", 1, -100, 100);
        VUE_Supprime();
      },
  };
  std::vector<Etat> etats{etat()};
  for (const auto& c : changes) {
    c();
    etats.push_back(etat());
    ASSERT_FALSE(pareil(etats.back(), etats[etats.size() - 2])) << "change " << etats.size() - 1;
  }
  ASSERT_EQ(Historique.Annulations.size(), changes.size());
  EXPECT_TRUE(actif(Controles::MENU_Annuler));
  EXPECT_FALSE(actif(Controles::MENU_Retablir));

  for (size_t i = changes.size(); i-- > 0;) {
    MENU_Annuler();
    EXPECT_TRUE(pareil(etat(), etats[i])) << "undo to " << i;
  }
  EXPECT_FALSE(actif(Controles::MENU_Annuler));
  MENU_Annuler();  // nothing left
  EXPECT_TRUE(pareil(etat(), etats[0]));
  for (size_t i = 1; i <= changes.size(); ++i) {
    MENU_Retablir();
    EXPECT_TRUE(pareil(etat(), etats[i])) << "redo to " << i;
  }
  EXPECT_FALSE(actif(Controles::MENU_Retablir));

  // A new change after an undo drops what could be redone.
  MENU_Annuler();
  MENU_Annuler();
  ajoute(S168, -2000, 0);
  EXPECT_FALSE(actif(Controles::MENU_Retablir));
  EXPECT_TRUE(Historique.Retablissements.empty());

  // Running, undo does nothing and is disabled.
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  MAJ_Menus_Historique();
  EXPECT_FALSE(actif(Controles::MENU_Annuler));
  const std::string avant = Texte_Reseau(Reseau);
  MENU_Annuler();
  EXPECT_EQ(Texte_Reseau(Reseau), avant);
  App.Mode_Saisie = Mode_De_Saisie::Edition;

  // New empties the history; the file written holds no trace of it.
  ui.reponses.push_back(Reponse::Non);
  MENU_Nouveau();
  EXPECT_TRUE(Historique.Annulations.empty());
  EXPECT_FALSE(actif(Controles::MENU_Annuler));
  ajoute(S168, 0, 0);
  ui.fichiers.push_back((dossier.chemin() / "un.res").string());
  MENU_Enregistrer();
  EXPECT_EQ(dossier.lit("un.res"), Texte_Reseau(Reseau));
  ui.fichiers.push_back((dossier.chemin() / "un.res").string());
  MENU_Charger();
  EXPECT_TRUE(Historique.Annulations.empty());
}

TEST_F(Edition, MarqueDeModificationEtQuestionAvantAbandon) {
  Change_Legende_Principale("Vorbel");
  EXPECT_EQ(legende(), "Vorbel");
  ajoute(S168, 0, 0);
  EXPECT_EQ(legende(), "* Vorbel");
  MENU_Annuler();
  EXPECT_EQ(legende(), "Vorbel");
  MENU_Retablir();
  EXPECT_EQ(legende(), "* Vorbel");

  const std::string un = (dossier.chemin() / "un.res").string();
  ui.fichiers.push_back(un);
  ASSERT_TRUE(MENU_Enregistrer());
  EXPECT_EQ(legende(), "./un.res :réseau");
  EXPECT_TRUE(Confirme_Abandon_Reseau());  // nothing changed: no question
  EXPECT_TRUE(ui.messages.empty());
  ajoute(S168, 0, 1000);
  EXPECT_EQ(legende(), "* ./un.res :réseau");
  // Only the origin's group has its place in the file: dragging another group leaves
  // nothing to save.
  ui.fichiers.push_back(un);
  MENU_Enregistrer();
  glisse("Voie", 2, 50, 1000, 50, 1500);
  EXPECT_EQ(legende(), "./un.res :réseau");
  ajoute(S168, 0, 3000);
  EXPECT_EQ(legende(), "* ./un.res :réseau");
  const std::string trois_pieces = Texte_Reseau(Reseau);

  // Cancel keeps the layout, whichever command asked.
  ui.reponses = {Reponse::Annuler, Reponse::Annuler, Reponse::Annuler};
  App.Fichiers_Recents[0] = un;
  MENU_Nouveau();
  MENU_Charger();
  MENU_NomFichier(0);
  ASSERT_EQ(ui.messages.size(), 3u);
  for (const auto& m : ui.messages) {
    EXPECT_EQ(m.texte, "Enregistrer les modifications ?");
    EXPECT_EQ(m.boutons, Boutons::Oui_Non_Annuler);
  }
  EXPECT_EQ(ui.demandes.size(), 2u);  // only the saves above: no file dialog
  EXPECT_EQ(Texte_Reseau(Reseau), trois_pieces);

  // Yes, and the save dialog cancelled: nothing is dropped either.
  ui.reponses = {Reponse::Oui};
  ui.fichiers = {""};
  MENU_Charger();
  EXPECT_EQ(ui.demandes.size(), 3u);
  EXPECT_EQ(Texte_Reseau(Reseau), trois_pieces);

  // Yes, saved under a new name, then the file chosen is opened.
  ui.reponses = {Reponse::Oui};
  ui.fichiers = {(dossier.chemin() / "deux.res").string(), un};
  MENU_Charger();
  EXPECT_EQ(dossier.lit("deux.res"), trois_pieces);
  EXPECT_EQ(Reseau.Nom_Reseau, "./un.res");
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 3u);
  EXPECT_EQ(legende(), "./un.res :réseau");

  // No: New goes on without saving and asks nothing more.
  ajoute(S168, 0, 1000);
  ui.messages.clear();
  ui.reponses = {Reponse::Non};
  MENU_Nouveau();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
  EXPECT_EQ(legende(), "Vorbel") << "a new layout has no file of its own";
  // An unchanged layout gets New's own question.
  ui.reponses = {Reponse::Annuler};
  MENU_Nouveau();
  EXPECT_EQ(ui.messages.back().texte, "Nouveau ?");
}

// The Edit menu names the step Undo and Redo take; a join that placement makes is shown
// by the editor, once, with the viewing button following the layout's closure.
TEST_F(Edition, PasNommesEtJonctionsMontrees) {
  Langue.Lignes.assign(40, "");
  Langue.Lignes[16] = "Undo";
  Langue.Lignes[17] = "Redo";
  Langue.Index_Vue = 25;
  Langue.Lignes[26] = "Join";
  Langue.Lignes[27] = "with";
  Langue.Lignes[28] = "Gap";
  Langue.Index_Commandes = 30;
  const char* noms[] = {"Add", "Cut", "Paste", "Delete", "Link", "Move", "Origin", "Rotation"};
  for (int k = 0; k < 8; ++k) Langue.Lignes[static_cast<size_t>(30 + k)] = noms[k];

  ajoute(S168, 0, 0);
  EXPECT_EQ(ui.controles[Controles::MENU_Annuler].legende, "Undo Add");
  glisse("Voie", 1, 50, 0, 50, 300);
  EXPECT_EQ(ui.controles[Controles::MENU_Annuler].legende, "Undo Move");
  MENU_Annuler();
  EXPECT_EQ(ui.controles[Controles::MENU_Annuler].legende, "Undo Add");
  EXPECT_EQ(ui.controles[Controles::MENU_Retablir].legende, "Redo Move");
  MENU_Retablir();
  EXPECT_EQ(ui.controles[Controles::MENU_Retablir].legende, "Redo");
  EXPECT_TRUE(ui.messages.empty());

  // Piece 1 now ends at (168, 300): a piece put 0.4 beyond is joined to it.
  ajoute(S168, 168.4f, 300);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].texte, "Join 1 with 2\rGap=0.400");
  EXPECT_EQ(ui.messages[0].icone, Icone::Information);
  EXPECT_EQ(voie(1).Lien[1], 2);
  EXPECT_TRUE(ui.controles[Controles::ModeSaisie(1)].actif_connu);
  EXPECT_FALSE(ui.controles[Controles::ModeSaisie(1)].actif);
  // Linked now: the next change joins nothing more.
  ajoute(S168, 3000, 3000);
  EXPECT_EQ(ui.messages.size(), 1u);
}
