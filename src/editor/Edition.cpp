/*
 * Runs the window that previews a catalogue track piece or decor before it is added to the layout.
 * Edition_Load fills the two lists and the captions. Edition_Resize builds the preview's own 3D
 * context and selects the track list. Each click or paint then redraws the chosen line through
 * Affiche_Voie or Affiche_Decor, which put that one mesh into the scene for a single picture.
 * Valide_Click adds the chosen item and closes the window, and Edition_Unload frees the context.
 * Editeur holds the kind shown (0 track, 1 decor) and the chosen line of each list.
 */
#include "editor/Edition.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Remise_A_Zero.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "editor/Dialogues.h"
#include "editor/Edition_Reseau.h"
#include "scene/Messages_Moteur.h"
#include "track/Catalogue_Voies.h"

Etat_Edition Editeur;

namespace {

// Registered so that the program-wide reset returns Editeur to its defaults, which also destroys
// the preview context.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Editeur = {}; });

std::string entete() { return "<" + Textes(Langue.Index_Edition + 4) + ">"; }

// Shows one mesh in the preview's scene for one picture, with the camera placed by
// `place` from the mesh's box; the scene is empty again afterwards.
template <typename F>
void dessine(const std::shared_ptr<MeshBuilder>& mesh, F place) {
  // Without a context (before Edition_Resize or after Edition_Unload) nothing is drawn. A null
  // mesh still renders the empty scene with a zero box, which clears the preview.
  ClassDirectX* dx = Editeur.dx.get();
  Boite b{};
  if (dx && mesh) {
    dx->dxScene->AddVisual(mesh);
    b = mesh->GetBox();
  }
  if (!dx) return;
  place(*dx, b);
  Montre_Avis(Avis_Moteur(dx->Render(FAUX)));
  // Removing the mesh leaves the scene empty, so the next call shows only its own mesh.
  if (mesh) dx->dxScene->DeleteVisual(mesh);
}

}  // namespace

void Edition_Load() {
  const int E = Langue.Index_Edition;
  UI().Legende(Controles::Edition, Textes(E + 3));
  UI().Legende(Controles::Selection(0), Textes(E));
  UI().Legende(Controles::Selection(1), Textes(E + 1));
  UI().Legende(Controles::Valide, Textes(E + 2));
  std::vector<std::string> voies{entete()};
  // Catalogue entry 0 is not listed, so list line k is catalogue index k.
  for (size_t k = 1; k < Rails.Catalogue_Voies.size(); ++k) {
    const ModeleVoie& m = Rails.Catalogue_Voies[k];
    voies.push_back("[" + m.Reference + "] " + m.Libelle);
  }
  UI().Liste(Controles::ChoixVoie, voies);
  std::vector<std::string> decors{entete()};
  for (size_t k = 1; k < Catalogues.Catalogue_Decors.size(); ++k) {
    const ModeleDecor& d = Catalogues.Catalogue_Decors[k];
    decors.push_back("[" + d.Code + "] " + d.Nom);
  }
  UI().Liste(Controles::ChoixDecor, decors);
  // Back to the track kind with no line chosen; Valide stays disabled until a valid line is
  // picked.
  Editeur.Genre = 0;
  Editeur.Ligne_Voie = Editeur.Ligne_Decor = 0;
  UI().Active(Controles::Valide, false);
}

void Edition_Resize(Surface_Dessin* zone, int16_t largeur, int16_t hauteur) {
  if (!Editeur.dx) Editeur.dx = std::make_unique<ClassDirectX>();
  ClassDirectX& dx = *Editeur.dx;
  dx.Create_3DRM(zone, largeur, hauteur, 0);
  dx.dxViewport->SetFront(0.01f);
  dx.dxViewport->SetBack(100);
  dx.dxViewport->SetField(0.005f);
  // A resize also puts both lists back on the header line and shows the track list again.
  Editeur.Ligne_Voie = Editeur.Ligne_Decor = 0;
  UI().Valeur(Controles::ChoixVoie, 0);
  UI().Valeur(Controles::ChoixDecor, 0);
  UI().Coche(Controles::Selection(0), true);
  Edition_Selection_Click(0);
}

void Edition_Unload() { Editeur.dx.reset(); }

void Edition_Selection_Click(int16_t index) {
  // Any other index is ignored, and the kind stays as it was.
  if (index != 0 && index != 1) return;
  Editeur.Genre = index;
  UI().Visible(Controles::ChoixVoie, index == 0);
  UI().Visible(Controles::ChoixDecor, index == 1);
  if (index == 0)
    Affiche_Voie();
  else
    Affiche_Decor();
}

void ChoixVoie_Click(int16_t ligne) {
  Editeur.Ligne_Voie = ligne;
  Affiche_Voie();
}

void ChoixDecor_Click(int16_t ligne) {
  Editeur.Ligne_Decor = ligne;
  Affiche_Decor();
}

void VueVoie_Paint() {
  if (Editeur.Genre == 0)
    Affiche_Voie();
  else
    Affiche_Decor();
}

void Affiche_Voie() {
  const int16_t k = Editeur.Ligne_Voie;
  // The header line, or a line past the catalogue, shows an empty preview and disables Valide.
  const bool choisi = k >= 1 && static_cast<size_t>(k) < Rails.Catalogue_Voies.size();
  UI().Active(Controles::Valide, choisi);
  std::shared_ptr<MeshBuilder> mesh;
  // Only the piece's first mesh, Mesh_Voie[0], is previewed.
  if (choisi) mesh = Rails.Catalogue_Voies[static_cast<size_t>(k)].Mesh_Voie[0];
  dessine(mesh, [](ClassDirectX& dx, const Boite& b) {
    const float ex = b.max.x - b.min.x, ez = b.max.z - b.min.z;
    // The height is 1.1 times the larger side, and at least 2: a 10 by 4 box gives 11, and a 1 by
    // 1 box gives 2.
    const float h = std::max(1.1f * std::max(ex, ez), 2.0f);
    // Straight down on the middle of the piece, +Z at the top.
    dx.dxCamera->SetPosition(dx.dxScene.get(), b.min.x + ex / 2, h, b.min.z + ez / 2);
    dx.dxCamera->SetOrientation(dx.dxScene.get(), {0, -1, 0}, {0, 0, 1});
  });
}

void Affiche_Decor() {
  const int16_t k = Editeur.Ligne_Decor;
  const bool choisi = k >= 1 && static_cast<size_t>(k) < Catalogues.Catalogue_Decors.size();
  UI().Active(Controles::Valide, choisi);
  std::shared_ptr<MeshBuilder> mesh;
  if (choisi) mesh = Catalogues.Catalogue_Decors[static_cast<size_t>(k)].Mesh_Objet;
  dessine(mesh, [](ClassDirectX& dx, const Boite& b) {
    const float ex = b.max.x - b.min.x, ey = b.max.y - b.min.y, ez = b.max.z - b.min.z;
    // The distance is twice the largest side, and at least 2: a 3 by 5 by 2 box gives 10.
    const float d = std::max(2 * std::max({ex, ey, ez}), 2.0f);
    // From the middle of the box, backed off by d and looking slightly down at it.
    dx.dxCamera->SetPosition(dx.dxScene.get(), b.min.x + ex / 2, b.min.y + ey / 2, b.min.z + ez / 2);
    dx.dxCamera->SetOrientation(dx.dxScene.get(), {0, 0, 1}, {0, 1, 0});
    // With Combine_Before the tilt and then the backing off act in the camera's own frame, so the
    // camera retreats along its tilted line of sight and still faces the box's middle.
    dx.dxCamera->AddRotation(Combine_Before, {1, 0, 0}, 15 * App.Deg_Rad);
    dx.dxCamera->AddTranslation(Combine_Before, 0, 0, -d);
  });
}

void Valide_Click() {
  if (Editeur.Genre == 0) {
    // The same range check as in Affiche_Voie, so a click with no valid line chosen adds nothing
    // and leaves the window open.
    if (Editeur.Ligne_Voie < 1 || static_cast<size_t>(Editeur.Ligne_Voie) >= Rails.Catalogue_Voies.size())
      return;
    Ajoute_Voie(Editeur.Ligne_Voie, 0);
  } else {
    if (Editeur.Ligne_Decor < 1 ||
        static_cast<size_t>(Editeur.Ligne_Decor) >= Catalogues.Catalogue_Decors.size())
      return;
    Ajoute_Decor(Editeur.Ligne_Decor, 0);
  }
  // Reached only after an item was added.
  UI().Ferme_Fenetre(Controles::Edition);
}
