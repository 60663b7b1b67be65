// One call puts the whole program back as it starts: the state structs of every
// library and the globals beside them.
#include <gtest/gtest.h>

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Edition_Reseau.h"
#include "editor/Saisie_Train.h"
#include "engine/ClassDirectX.h"
#include "engine/Construit_MeshBuilder.h"
#include "layout/Reseau.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "shell/Demarrage.h"
#include "shell/Dialogue_Driver.h"
#include "shell/Fenetre_Inventaire.h"
#include "shell/Fenetres_Shell.h"
#include "sound/Son.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"
#include "view/Boucle.h"
#include "view/Cameras.h"

namespace {

// This render factory offers no device and makes no renderer, so the shared context can be set up
// with no drawing back end. The reset must uninstall it before this local goes away.
class Fabrique_Vide : public Fabrique_Rendu {
 public:
  std::vector<Description_Device> Devices() override { return {}; }
  int Profondeur_Couleur(Surface_Dessin*) override { return 32; }
  std::unique_ptr<Rendu_Device> Cree_Rendu(Surface_Dessin*, const std::string&, int32_t, int32_t,
                                           int32_t) override {
    return nullptr;
  }
};

// Fixed clocks put in place of the program's time hooks; after the reset, those hooks must point
// elsewhere.
double Heure_Fixe() { return 12; }
uint32_t Compteur_Fixe() { return 12; }

}  // namespace

TEST(Remise_A_Zero, ToutLeProgrammeRepartDuDebut) {
  auto* ui = new Interface_Test;  // installs itself; left installed on purpose
  Fabrique_Vide fabrique;
  Installe_Fabrique_Rendu(&fabrique);
  // The shared context gets a driver number away from its start. The reset builds a new context
  // whose VideoDriver is 1.
  ClassDirectX* partage = &DirectX_Partage();
  partage->VideoDriver = 7;
  App.Mode_Saisie = Mode_De_Saisie::Visualisation;
  App.Nom_Journal = "Vorbel.log";
  Langue.Lignes = {"", "a"};
  Catalogues.Catalogue_Wagons.resize(3);
  Rails.Catalogue_Voies.resize(4);
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  Reseau.Reseau_Voies.resize(5);
  Reseau.Nom_Reseau = "a.res";
  Presse_Papier.PressePapier_Type = 2;
  Train.Train_Vehicules.resize(3);
  // Adding one vertex makes the builder's vertex count nonzero, so the reset has to bring it back
  // to 0.
  Initialise_MeshBuilder();
  Ajoute_Sommet({1, 2, 3});
  Objets_Fixes.Mesh_Roue = std::make_shared<MeshBuilder>();
  Scene.Frames_Voies.resize(2);
  Scene.Mode_Attache = Mode_De_Saisie::Visualisation;
  Sol.Mesh_Sol = std::make_shared<MeshBuilder>();
  Sol.NX = 9;
  Driver_Etat.Page = 2;
  A_Propos.Nom = "Vorbel";
  Fil_De_Fer_Coche = VRAI;
  Heure_Secondes = Heure_Fixe;
  Inventaire_Etat.Lignes = {"Size:160x160 mm"};
  Saisie_Train.Wagon_Affiche = 3;
  // Running the main loop with an empty body touches the loop's state, giving the reset something
  // to clear.
  Boucle_Principale([] {});
  Boucle.Compte_Redimension = 3;
  Compteur_Ms = Compteur_Fixe;
  Cameras.Camera_Azimut = 90;

  // This is the single call under test: every value set above must be back at its start below.
  Remet_Tout_A_Zero();

  // The reset installs another interface in place of the scripted one.
  EXPECT_NE(&UI(), ui);
  delete ui;  // puts the silent interface back, as the reset did
  EXPECT_EQ(Fabrique_Rendu_Installee(), nullptr);
  EXPECT_EQ(DirectX_Partage().VideoDriver, 1);  // a new context, without renderer
  EXPECT_EQ(App.Mode_Saisie, Mode_De_Saisie::Edition);
  EXPECT_EQ(App.Nom_Journal, "");
  // Fresh tables keep a single entry, the slot at 0, while the train's vehicles and the scene's
  // frames come back empty.
  EXPECT_EQ(Langue.Lignes.size(), 1u);
  EXPECT_EQ(Catalogues.Catalogue_Wagons.size(), 1u);
  EXPECT_EQ(Rails.Catalogue_Voies.size(), 1u);
  EXPECT_EQ(Son.DSound, nullptr);
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 1u);
  EXPECT_EQ(Reseau.Nom_Reseau, "");
  EXPECT_EQ(Presse_Papier.PressePapier_Type, 0);
  EXPECT_TRUE(Train.Train_Vehicules.empty());
  EXPECT_EQ(Construit_MB.Nb_Sommets, 0);
  EXPECT_EQ(Objets_Fixes.Mesh_Roue, nullptr);
  EXPECT_TRUE(Scene.Frames_Voies.empty());
  EXPECT_FALSE(Scene.Mode_Attache);
  EXPECT_EQ(Sol.Mesh_Sol, nullptr);
  EXPECT_EQ(Sol.NX, 0);
  EXPECT_EQ(Driver_Etat.Page, 0);
  EXPECT_EQ(A_Propos.Nom, "");
  EXPECT_EQ(Fil_De_Fer_Coche, FAUX);
  EXPECT_NE(Heure_Secondes, &Heure_Fixe);
  EXPECT_TRUE(Inventaire_Etat.Lignes.empty());
  EXPECT_EQ(Saisie_Train.Wagon_Affiche, 0);
  EXPECT_EQ(Boucle.Boucle_Active, FAUX);
  EXPECT_FALSE(Boucle.Reveil) << "no wake-up of a window that may be gone";
  EXPECT_EQ(Boucle.Compte_Redimension, 0);
  EXPECT_NE(Compteur_Ms, &Compteur_Fixe);
  EXPECT_EQ(Cameras.Camera_Azimut, 0);
  // A second reset, on a program already at its start, must go through as well.
  Remet_Tout_A_Zero();
}
