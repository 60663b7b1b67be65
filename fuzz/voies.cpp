// Track catalogues (*.rail), read as start-up reads the chosen one; then the meshes of
// the piece types, built as start-up builds them with the setting "no dynamic
// textures" (variants 0 and 1, and the overhead wire), with the three variants the
// plan pictures are drawn from besides. Drawing those pictures is left out: it only
// renders the meshes checked here. The meshes are built for every type whose shape
// this run has not built yet: a type's meshes depend only on the numbers read for it
// (its names play no part), so a type already built gives the same meshes again and
// the building runs once per new shape, not once per input.
#include <string>
#include <vector>

#include "Banc.h"
#include "Table_Fixe.h"
#include "base/Etat.h"
#include "engine/Moteur.h"
#include "scene/Objets_Fixes.h"
#include "scene/Voies_3D.h"
#include "track/Catalogue_Voies.h"

namespace {

Table_Fixe<char> formes_construites(18);

template <class T>
void Ajoute(std::string& cle, const T& valeur) {
  cle.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

// Every number the file gives a type, as bytes.
std::string Forme(const ModeleVoie& m) {
  std::string cle;
  for (const ClassSegment& s : m.Segments) {
    Ajoute(cle, s.Longueur());
    Ajoute(cle, s.Rayon());
    Ajoute(cle, s.Angle());
    Ajoute(cle, s.Rotation());
  }
  Ajoute(cle, m.Heurtoir);
  Ajoute(cle, m.Bout_Interne);
  Ajoute(cle, m.Bout_Fixe);
  Ajoute(cle, m.Bout_X);
  Ajoute(cle, m.Bout_Z);
  Ajoute(cle, m.Itineraire);
  Ajoute(cle, m.Position_Aiguille);
  Ajoute(cle, m.Mat_Itineraire);
  Ajoute(cle, m.Mat_Distance);
  Ajoute(cle, m.Mat_Rotation);
  return cle;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare_Banc();
  // The sleepers and the buffer stop, loaded by start-up before the catalogue.
  Objets_Voie objets = Lit_Objets_Voie();
  Objets_Fixes.Traverses = objets.Traverses;
  Objets_Fixes.Mesh_Heurtoir = objets.Heurtoir;
  if (UI_Banc().messages) Echec_Banc("the shipped sleepers do not load: " + UI_Banc().dernier);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string nom = Ecrit_Entree("Essai/Voies.rail", donnees, taille);
  Rails = Etat_Rails{};
  App.Pas_Texture_Dynamique = VRAI;
  if (!Charge_Rail(nom).Vide()) return 0;
  // The types of new shapes, alone in the catalogue, go through start-up's building.
  std::vector<ModeleVoie> nouveaux(1);
  for (size_t t = 1; t < Rails.Catalogue_Voies.size(); ++t)
    if (formes_construites.Ajoute(Empreinte(Forme(Rails.Catalogue_Voies[t])), 0))
      nouveaux.push_back(Rails.Catalogue_Voies[t]);
  if (nouveaux.size() == 1) return 0;
  Rails.Tunnels_Voies.assign(nouveaux.size(), nullptr);
  Rails.Catalogue_Voies = std::move(nouveaux);
  Construit_Voies();
  const Objets_Voie objets = Objets_Voie_Charges();
  for (auto& m : Rails.Catalogue_Voies) {
    for (const auto& mesh : m.Mesh_Voie)
      if (mesh) Verifie_Maillage(*mesh);
    for (int16_t variante : {2, 3, 4}) Verifie_Maillage(*Construit_Voie(m, variante, objets));
  }
  Libere_Voies();
  return 0;
}
