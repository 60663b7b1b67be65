// The turns of the main loop: the frame time and the caption, the pacing of the turns,
// the train's travel per turn, the sounds, and the view window's Resize.
#include <cmath>
#include <fstream>

#include "Fixture_Vue.h"
#include "base/Fichiers.h"
#include "layout/Placement.h"
#include "sound/Fixtures_Son.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"

namespace {

class Boucle_Test : public Fixture_Vue {
 protected:
  // A turn whose frame ends d milliseconds after the previous one.
  void Tour(uint32_t d) {
    Horloge_Test::Maintenant += d;
    Tour_Boucle();
  }
};

// A closed circle of four quarter curves (radius 1000) and a train of one motor
// wagon, ready to run from piece 1.
void Cercle_Et_Train() {
  Installe_Catalogue({Courbe_Test("C", 1000, 90)});
  for (int i = 1; i <= 4; ++i) {
    ElementVoie v;
    v.Modele = 1;
    Reseau.Reseau_Voies.push_back(v);
    if (i > 1) Relie_Bouts(int16_t(i - 1), 1, int16_t(i), 0);
  }
  Reseau.Voie_Origine = 1;
  Calcule_Reseau();
  ASSERT_TRUE(Est_Vrai(Reseau.Reseau_Ferme));
  ModeleWagon w;
  w.Code = "LOC";
  w.Moteur = VRAI;
  w.Entraxe = 100;
  w.Longueur_Wagon = 160;
  Catalogues.Catalogue_Wagons.push_back(w);
  Reseau.Composition_Train.push_back(WagonTrain{1, {}});
  Cree_Train_Vehicules();
  ASSERT_EQ(Prepare_Visualisation(), Depart_Train::Pret);
}

}  // namespace

TEST_F(Boucle_Test, LaFrequenceDeLaLegende) {
  struct {
    int32_t duree;
    const char* texte;
  } cas[] = {{250, "250 ms"}, {201, "201 ms"}, {200, "5 fps"},
             {40, "25 fps"},  {3, "333 fps"},  {1, "1000 fps"}};
  for (const auto& c : cas) EXPECT_EQ(Texte_Frequence(c.duree), c.texte) << c.duree;
}

TEST_F(Boucle_Test, LaLegendeToutesLesVingtImages) {
  Lit_Langue({"[VUE]", "Vue du réseau"}, Langue);
  Cercle_Et_Train();
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  Boucle_Principale(nullptr);
  for (int i = 1; i < 20; ++i) Tour(40);
  EXPECT_EQ(ui.controles[Controles::Vue].legende, "") << "not before the 20th turn";
  Tour(40);
  EXPECT_EQ(ui.controles[Controles::Vue].legende, "Vue du réseau, 25 fps");
  EXPECT_EQ(Boucle.Compteur_Tours, 0);
  for (int i = 1; i < 20; ++i) Tour(40);
  Tour(250);
  EXPECT_EQ(ui.controles[Controles::Vue].legende, "Vue du réseau, 250 ms");

  // Editing draws on a change only: the caption shows no rate, from the first turn.
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  for (int i = 1; i < 5; ++i) Tour(40);
  EXPECT_EQ(ui.controles[Controles::Vue].legende, "Vue du réseau");
  for (int i = 1; i <= 20; ++i) Tour(40);
  EXPECT_EQ(ui.controles[Controles::Vue].legende, "Vue du réseau");
}

TEST_F(Boucle_Test, LaDureeDUneImage) {
  Boucle_Principale(nullptr);
  Tour(0);
  EXPECT_EQ(Boucle.Duree_Image, 1) << "two turns in the same millisecond count 1 ms";
  // The counter wraps round at 2^32.
  Horloge_Test::Maintenant = 0xFFFFFFF0u;
  Boucle_Principale(nullptr);
  Tour(32);
  EXPECT_EQ(Horloge_Test::Maintenant, 0x10u);
  EXPECT_EQ(Boucle.Duree_Image, 32);
}

TEST_F(Boucle_Test, EnVisuUnTourParRafraichissement) {
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  EXPECT_EQ(Delai_Tour(16), -1) << "the loop has not started";
  Boucle_Principale(nullptr);
  Tour_Boucle();
  Horloge_Test::Maintenant += 10;
  EXPECT_EQ(Delai_Tour(16), 6);
  Horloge_Test::Maintenant += 30;
  EXPECT_EQ(Delai_Tour(16), 0) << "a late turn runs at once";
  Arrete_Boucle();
  EXPECT_EQ(Delai_Tour(16), -1);
}

TEST_F(Boucle_Test, EnEditionUnTourSeulementQuandLaVueChange) {
  int reveils = 0;
  Boucle_Principale([&reveils] { ++reveils; });
  EXPECT_EQ(reveils, 1);
  EXPECT_EQ(Delai_Tour(16), 0) << "the first picture";
  EXPECT_EQ(Delai_Tour(16), 0) << "asking changes nothing";
  Horloge_Test::Pas = 3;  // every reading of the counter 3 ms later
  Tour_Boucle();
  EXPECT_EQ(Delai_Tour(16), -1) << "nothing changed: the loop rests";
  EXPECT_EQ(Delai_Tour(16), -1);
  // Ten seconds later something changes: the picture is drawn, and the frame time is
  // the turn's own, not the wait.
  Horloge_Test::Maintenant += 10000;
  Demande_Dessin();
  EXPECT_EQ(reveils, 2);
  EXPECT_EQ(Delai_Tour(16), 0);
  Tour_Boucle();
  EXPECT_EQ(Boucle.Duree_Image, 3);
  EXPECT_EQ(Delai_Tour(16), -1);
}

TEST_F(Boucle_Test, LeTrainAvanceSelonLaVitesseEtLaDureeDesImages) {
  Cercle_Et_Train();
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  Boucle.RegleVitesse = 10;
  Boucle_Principale(nullptr);
  const Vehicule& tete = Train.Train_Vehicules[0];
  Tour(40);
  EXPECT_FLOAT_EQ(tete.Distance, 0) << "no frame time yet";
  Tour(500);
  EXPECT_FLOAT_EQ(tete.Distance, 4) << "10 x 40 ms / 100";
  // A stalled turn of 500 ms moves the train by 100 ms only; the caption keeps the
  // real time.
  Tour(40);
  EXPECT_FLOAT_EQ(tete.Distance, 14);
  // Backwards, the tail leading: the head goes back 16, onto the last quarter circle.
  Boucle.RegleVitesse = -40;
  Tour(40);
  EXPECT_EQ(tete.Voie, 4);
  EXPECT_NEAR(tete.Distance, 1000 * 3.1415927f / 2 - 2, 0.05);
  EXPECT_EQ(Boucle.Tete_Libre, VRAI);
  // In editing mode the train stays.
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  const float avant = tete.Distance;
  Tour(40);
  EXPECT_FLOAT_EQ(tete.Distance, avant);
}

TEST_F(Boucle_Test, LesSonsDuTrain) {
  Dossier_Temp dossier;
  Ecrit_Sinus(dossier.chemin() / "Vorbel" / "Roule.wav", 0.5);
  Cercle_Et_Train();
  ClassDirectSound& son = DSound();
  const int16_t n = son.Add(".\\Vorbel\\Roule.wav");
  for (Vehicule& v : Train.Train_Vehicules) {
    v.Canal_Son = son.Play3D(n, 0, 0, 0, 1, 0, 0, 0);
    son.SetVolume(v.Canal_Son, -10000);
  }
  auto entendu = [&] {
    son.Rend(4096);
    return Efficace(son.Rend(4096), 2, 0) + Efficace(son.Rend(4096), 2, 1) > 100;
  };
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  Boucle_Principale(nullptr);
  Boucle.RegleVitesse = 20;
  Tour(40);
  Tour(40);
  EXPECT_TRUE(entendu()) << "running";
  // The listener turns with the camera (mode 0 at tilt 0 looks straight down).
  EXPECT_NEAR(son.dsListener.GetFront().y, -1, 1e-5);
  EXPECT_NEAR(son.dsListener.GetTop().z, 1, 1e-5);

  Place_Sons_Train(FAUX);
  EXPECT_FALSE(entendu()) << "the leading point stands at an open end";
  Place_Sons_Train(VRAI);
  EXPECT_TRUE(entendu());
  Boucle.RegleVitesse = 0;
  Tour(40);
  EXPECT_FALSE(entendu()) << "speed 0";
  Boucle.RegleVitesse = 40;
  Tour(40);
  EXPECT_TRUE(entendu());
  App.Mode_Saisie = Mode_De_Saisie::Edition;
  Tour(40);
  EXPECT_FALSE(entendu()) << "editing mode";
}

TEST_F(Boucle_Test, LePremierRedimensionnementEstIgnore) {
  Dossier_Temp dossier;
  Ouvre_Journal("Vorbel.log", VRAI);
  Vue_Resize(nullptr, false, 416, 300);
  EXPECT_EQ(Boucle.Compte_Redimension, 1);
  EXPECT_EQ(Boucle.Largeur_Vue, 0);
  Vue_Resize(nullptr, true, 100, 50);
  EXPECT_EQ(Boucle.Compte_Redimension, 1) << "a minimised window changes nothing";
  EXPECT_EQ(dossier.lit("Vorbel.log"), "");
  Boucle_Principale(nullptr);
  Tour_Boucle();
  ASSERT_EQ(Delai_Tour(16), -1) << "drawn: nothing wanted";
  Vue_Resize(nullptr, false, 640, 480);
  EXPECT_EQ(Boucle.Compte_Redimension, 2);
  EXPECT_EQ(Boucle.Largeur_Vue, 640);
  EXPECT_EQ(Boucle.Hauteur_Vue, 480);
  EXPECT_EQ(dx().dxDevice->GetWidth(), 640);
  EXPECT_EQ(dx().dxDevice->GetHeight(), 480);
  EXPECT_EQ(Delai_Tour(16), 0) << "the new size is drawn";
  // One line: the date and time, the code and the message.
  const std::string journal = dossier.lit("Vorbel.log");
  ASSERT_GE(journal.size(), 19u + 20u);
  EXPECT_EQ(journal.substr(19), " 2 Taille: 640 480\r\n");
  App.Nom_Journal.clear();
}
