#include "view/Boucle.h"

#include <chrono>
#include <cstdlib>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Unites.h"
#include "config/Textes.h"
#include "editor/Pose_Pieces.h"
#include "engine/ClassDirectX.h"
#include "layout/Reseau.h"
#include "sound/Son.h"
#include "train/Train.h"
#include "view/Vue_MAJ.h"

Etat_Boucle Boucle;

namespace {

uint32_t Compteur_Systeme() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

constexpr float Silence = -10000;

// The train moves by the slider's value times the frame time, at most
// Duree_Image_Max of it: v layout units per 100 ms.
void Avance_Du_Tour() {
  const int32_t duree = Boucle.Duree_Image < Duree_Image_Max ? Boucle.Duree_Image : Duree_Image_Max;
  const int32_t produit = int32_t(Boucle.RegleVitesse) * duree;
  const float d = static_cast<float>(static_cast<double>(produit) / 100.0);
  Boucle.Tete_Libre = Avance_Train(d);
}

// The frame time, on the wrapping millisecond counter.
void Mesure_Duree() {
  const uint32_t maintenant = Compteur_Ms();
  Boucle.Duree_Image = static_cast<int32_t>(maintenant - Boucle.Horodatage);
  Boucle.Horodatage = maintenant;
  if (Boucle.Duree_Image == 0) Boucle.Duree_Image = 1;
}

// The frame rate in the caption every 20 turns while the train runs; editing draws
// only on a change, where no rate means anything: the caption is the window's title.
void Montre_Frequence() {
  if (App.Mode_Saisie != Mode_De_Saisie::Visualisation) {
    Boucle.Compteur_Tours = 0;
    UI().Legende(Controles::Vue, Textes(Langue.Index_Vue));
    return;
  }
  if (++Boucle.Compteur_Tours < 20) return;
  Boucle.Compteur_Tours = 0;
  UI().Legende(Controles::Vue, Textes(Langue.Index_Vue) + ", " + Texte_Frequence(Boucle.Duree_Image));
}

}  // namespace

uint32_t (*Compteur_Ms)() = Compteur_Systeme;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] {
  Boucle = {};
  Compteur_Ms = Compteur_Systeme;
});
}  // namespace

void Boucle_Principale(std::function<void()> reveil) {
  Boucle.Reveil = std::move(reveil);
  Boucle.Boucle_Active = VRAI;
  Boucle.Compteur_Tours = 0;
  Boucle.Horodatage = Compteur_Ms();
  Boucle.Debut_Tour = Boucle.Horodatage;
  Boucle.Tete_Libre = FAUX;
  Boucle.Au_Repos = false;
  Demande_Dessin();
}

void Tour_Boucle() {
  Boucle.Debut_Tour = Compteur_Ms();
  if (Boucle.Au_Repos) {
    // The wait for a change is no frame: the time starts again with this turn.
    Boucle.Au_Repos = false;
    Boucle.Horodatage = Boucle.Debut_Tour;
  }
  Boucle.Dessin_Demande = false;
  const bool visu = App.Mode_Saisie == Mode_De_Saisie::Visualisation;
  if (visu) Avance_Du_Tour();
  Vue_MAJ();
  if (App.Mode_Saisie == Mode_De_Saisie::Visualisation) {
    Restaure_Aiguillages();
    Place_Sons_Train(Boucle.Tete_Libre);
  } else {
    Coupe_Sons_Train();
    // The parts bar names the chosen end as the picture shows it.
    MAJ_Ligne_Barre();
  }
  Mesure_Duree();
  Montre_Frequence();
  // Editing mode with nothing more to draw: the loop rests until something changes.
  Boucle.Au_Repos = App.Mode_Saisie != Mode_De_Saisie::Visualisation && !Boucle.Dessin_Demande;
}

int32_t Delai_Tour(int32_t periode) {
  if (!Est_Vrai(Boucle.Boucle_Active)) return -1;
  if (App.Mode_Saisie == Mode_De_Saisie::Visualisation) {
    const int32_t ecoule = static_cast<int32_t>(Compteur_Ms() - Boucle.Debut_Tour);
    return ecoule >= periode ? 0 : periode - ecoule;
  }
  return Boucle.Dessin_Demande ? 0 : -1;
}

void Demande_Dessin() {
  Boucle.Dessin_Demande = true;
  if (Boucle.Reveil) Boucle.Reveil();
}

void Arrete_Boucle() { Boucle.Boucle_Active = FAUX; }

std::string Texte_Frequence(int32_t duree) {
  if (duree <= 200) return CStr(duree > 0 ? 1000 / duree : 0) + " fps";
  return CStr(duree) + " ms";
}

void Place_Sons_Train(int16_t tete_libre) {
  ClassDirectX& dx = DirectX_Partage();
  ClassDirectSound& son = DSound();
  const Vecteur P = Vers_Reseau(dx.dxCamera->GetPosition(dx.dxScene.get()));
  Vecteur devant, haut;
  dx.dxCamera->GetOrientation(dx.dxScene.get(), devant, haut);
  son.dsListener.SetOrientation(devant, haut, Application_3D::Immediate);
  // The sources come nearer as the train goes faster: 0..200 for the slider's 0..40.
  const auto m = static_cast<float>(static_cast<double>(std::abs(int32_t(Boucle.RegleVitesse)) * 200) / 40);
  for (const Vehicule& v : Train.Train_Vehicules) {
    float volume = Silence;
    if (m != 0 && Est_Vrai(tete_libre)) {
      const Vecteur s = (v.Position - P) * (1.0f / m);
      son.SetPosition(v.Canal_Son, s.x, s.y, s.z);
      volume = 0;
    }
    son.SetVolume(v.Canal_Son, volume);
  }
}

void Coupe_Sons_Train() {
  ClassDirectSound& son = DSound();
  for (const Vehicule& v : Train.Train_Vehicules) son.SetVolume(v.Canal_Son, Silence);
}

void Vue_Resize(Surface_Dessin* affiche, bool minimise, int largeur, int hauteur) {
  if (minimise) return;
  if (Boucle.Compte_Redimension < 32767) ++Boucle.Compte_Redimension;
  if (Boucle.Compte_Redimension == 1) return;
  Boucle.Largeur_Vue = Arrondi16(largeur);
  Boucle.Hauteur_Vue = Arrondi16(hauteur);
  Ecrit_Journal(Boucle.Compte_Redimension, "Taille:" + Str(Boucle.Largeur_Vue) + Str(Boucle.Hauteur_Vue));
  DirectX_Partage().Create_3DRM(affiche, Boucle.Largeur_Vue, Boucle.Hauteur_Vue, 1);
  Demande_Dessin();
}
