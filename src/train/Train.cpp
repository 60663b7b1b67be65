/*
 * Keeps the running train as a chain of track points in Train.Train_Vehicules: the head in slot 0,
 * each wagon's axles in composition order, then the tail. Cree_Train_Vehicules numbers the axles
 * into each wagon's Essieux and gives every point its Ecart, the distance from the point before
 * it. Prepare_Visualisation checks the composition, sets the switches, places the head and calls
 * Avance_Train once. Avance_Train moves the end point that leads and re-places every other point
 * from its neighbour on that side through positionne.
 */
#include "train/Train.h"

#include <cmath>

#include "base/Etat.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Reseau.h"

Etat_Train Train;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Train = {}; });

// Overhang of a wagon type beyond its outer axles, both ends together.
float porte_a_faux(const ModeleWagon& w) {
  // Example: length 200, Entraxe 120 and both wheelbases 20 give 200 - 120 - 10 - 10 = 60, so 30
  // at each end.
  return w.Longueur_Wagon - w.Entraxe - w.Empattement_A / 2 - w.Empattement_B / 2;
}

void positionne(int16_t i, float s, int16_t r) {
  auto& v = Train.Train_Vehicules;
  Vehicule& p = v[static_cast<size_t>(i)];
  // Only the PositionVoie part is copied, so point i keeps its own Ecart, Position and sound
  // channel.
  static_cast<PositionVoie&>(p) = static_cast<const PositionVoie&>(v[static_cast<size_t>(r)]);
  bool inverse = false;
  if (s < 0) {
    p.Sens = static_cast<int16_t>(-p.Sens);
    inverse = true;
    s = -s;
  }
  float q = s;
  Avance_Sur_Reseau(p, q);
  Vecteur a, b;
  float cap;
  Point_Sur_Voie(v[static_cast<size_t>(r)], a, cap);
  Point_Sur_Voie(p, b, cap);
  float c = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
  // On a curve the chord is shorter than the arc: lengthen the arc by the difference.
  if (std::fabs(s - c) > 1) {
    q = s - c;
    Avance_Sur_Reseau(p, q);
  }
  if (inverse) p.Sens = static_cast<int16_t>(-p.Sens);
}

}  // namespace

void Cree_Train_Vehicules() {
  auto& comp = Reseau.Composition_Train;
  int n = 0;
  for (size_t i = 1; i < comp.size(); ++i) {
    const ModeleWagon& w = Modele_Wagon(comp[i].Modele);
    const float ecarts[2] = {w.Empattement_A, w.Empattement_B};
    // Points are numbered in 16 bits: wagons beyond that many axles are left out.
    if (n + 6 > 32767) {
      comp[i].Essieux.fill(-1);
      continue;
    }
    // j 0 is the front running gear and j 1 the rear one. A zero wheelbase means a single axle, so
    // its second slot is -1 and n grows by 1 instead of 2.
    for (int j = 0; j < 2; ++j) {
      comp[i].Essieux[static_cast<size_t>(2 * j)] = static_cast<int16_t>(n + 1);
      if (ecarts[j] != 0) {
        comp[i].Essieux[static_cast<size_t>(2 * j + 1)] = static_cast<int16_t>(n + 2);
        n += 2;
      } else {
        comp[i].Essieux[static_cast<size_t>(2 * j + 1)] = -1;
        n += 1;
      }
    }
  }
  auto& v = Train.Train_Vehicules;
  // This holds n axles, plus the head at 0 and the tail at n + 1.
  v.assign(static_cast<size_t>(n) + 2, Vehicule{});
  for (auto& p : v) p.Sens = 0;
  float a_precedent = 0;
  for (size_t i = 1; i < comp.size(); ++i) {
    const ModeleWagon& w = Modele_Wagon(comp[i].Modele);
    const float a = porte_a_faux(w);
    const auto& e = comp[i].Essieux;
    if (e[0] < 0) continue;
    // The first axle sits half the wagon's overhang behind the head. Between coupled wagons, it
    // sits half the sum of both wagons' overhangs.
    v[static_cast<size_t>(e[0])].Ecart = i == 1 ? a / 2 : (a + a_precedent) / 2;
    if (e[1] > 0) v[static_cast<size_t>(e[1])].Ecart = w.Empattement_A;
    // From the last front axle to the first rear axle: the running gears' centres
    // stand Entraxe apart.
    v[static_cast<size_t>(e[2])].Ecart = w.Entraxe - (w.Empattement_A + w.Empattement_B) / 2;
    if (e[3] > 0) v[static_cast<size_t>(e[3])].Ecart = w.Empattement_B;
    a_precedent = a;
  }
  // The tail is half the last placed wagon's overhang behind its last axle.
  if (comp.size() > 1) v.back().Ecart = a_precedent / 2;
}

int16_t Avance_Train(float d) {
  // Occupancy is cleared before the points move again, and Restaure_Aiguillages reads it
  // afterwards.
  for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i) Reseau.Reseau_Voies[i].Occupee = FAUX;
  auto& v = Train.Train_Vehicules;
  if (v.empty()) return VRAI;
  const auto n = static_cast<int16_t>(v.size() - 1);
  int16_t resultat;
  if (d >= 0) {
    float q = d;
    resultat = Avance_Sur_Reseau(v[0], q);
    // Each point goes back by its own Ecart from the point before it.
    for (int16_t i = 1; i <= n; ++i) Positionne_Bogie_Suivante(i, -v[static_cast<size_t>(i)].Ecart);
  } else {
    Vehicule& queue = v[static_cast<size_t>(n)];
    queue.Sens = static_cast<int16_t>(-queue.Sens);
    float q = -d;
    resultat = Avance_Sur_Reseau(queue, q);
    queue.Sens = static_cast<int16_t>(-queue.Sens);
    for (int16_t i = static_cast<int16_t>(n - 1); i >= 0; --i)
      Positionne_Bogie_Precedente(i, v[static_cast<size_t>(i) + 1].Ecart);
  }
  return resultat;
}

void Positionne_Bogie_Suivante(int16_t i, float s) {
  if (i >= 1 && static_cast<size_t>(i) < Train.Train_Vehicules.size())
    positionne(i, s, static_cast<int16_t>(i - 1));
}

void Positionne_Bogie_Precedente(int16_t i, float s) {
  if (i >= 0 && static_cast<size_t>(i) + 1 < Train.Train_Vehicules.size())
    positionne(i, s, static_cast<int16_t>(i + 1));
}

void Restaure_Aiguillages() {
  for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i) {
    ElementVoie& p = Reseau.Reseau_Voies[i];
    // Switches under the train keep their present position.
    if (p.Occupee == 0) p.Aiguillage = p.Aiguillage_Choisi;
  }
}

void Positionne_Vehicules() {
  float cap;
  for (auto& p : Train.Train_Vehicules) Point_Sur_Voie(p, p.Position, cap);
}

std::string Texte_Depart(Depart_Train d) {
  switch (d) {
    case Depart_Train::Composition_Vide:
      return Textes(Langue.Index_Principale + 7);
    case Depart_Train::Sans_Moteur:
      return Textes(Langue.Index_Principale + 8);
    case Depart_Train::Pret:
      break;
  }
  return {};
}

Depart_Train Prepare_Visualisation() {
  const auto& comp = Reseau.Composition_Train;
  if (comp.size() <= 1) return Depart_Train::Composition_Vide;
  bool moteur = false;
  Train.Catenaire_Affichee = FAUX;
  for (size_t i = 1; i < comp.size(); ++i) {
    const ModeleWagon& w = Modele_Wagon(comp[i].Modele);
    if (w.Moteur == 0) continue;
    moteur = true;
    if (w.Electrique != 0) Train.Catenaire_Affichee = VRAI;
  }
  // The catenary shows only when a motor vehicle is electric and the application shows catenary.
  if (App.Catenaire_Visible == 0) Train.Catenaire_Affichee = FAUX;
  if (!moteur) return Depart_Train::Sans_Moteur;
  for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i)
    Reseau.Reseau_Voies[i].Aiguillage = Reseau.Reseau_Voies[i].Aiguillage_Choisi;
  if (Train.Train_Vehicules.empty()) Cree_Train_Vehicules();
  Vehicule& tete = Train.Train_Vehicules[0];
  tete.Voie = Reseau.Voie_Origine;
  tete.Itineraire = 1;
  tete.Distance = 0;
  tete.Sens = Est_Vrai(App.Sens_Inverse) ? -1 : 1;
  // The whole chain at once, so that a first turn backwards finds a placed tail.
  Avance_Train(0);
  return Depart_Train::Pret;
}
