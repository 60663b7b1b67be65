/*
 * Collects generated faces in the shared Construit_MB buffers, then hands them to a mesh builder
 * in one AddFaces call. Each added face gets its own new vertices, a count-then-indices record in
 * Donnees_Faces, and a FaceConstruite entry. Construit_MeshBuilder colours and textures the
 * created faces by position, then optimizes. Colore_Face and Texture_Face index Faces_Creees, so
 * they only work after a build.
 */
#include "engine/Construit_MeshBuilder.h"

#include "base/Remise_A_Zero.h"
#include "engine/Moteur.h"

Etat_Construit_MeshBuilder Construit_MB;

namespace {
// Registers a reset that returns the buffers to their defaults, with Donnees_Faces holding only
// its ending 0.
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Construit_MB = {}; });
}  // namespace

void Initialise_MeshBuilder() {
  auto& c = Construit_MB;
  c.Liste_Sommets.clear();
  c.Nb_Sommets = 0;
  c.Donnees_Faces.assign(1, 0);
  c.Nb_Donnees = 0;
  c.Liste_Faces.clear();
  c.Derniere_Face = -1;
  c.Faces_Creees.clear();
  c.Faces_Refusees = 0;
}

int32_t Ajoute_Sommet(Vecteur p) {
  auto& c = Construit_MB;
  c.Liste_Sommets.push_back(p);
  return c.Nb_Sommets++;
}

namespace {
bool Place_Libre() {
  // Derniere_Face is the last face's index, so indices 0 to 32767 are admitted and the int16_t
  // never overflows.
  if (Construit_MB.Derniere_Face < 32767) return true;
  ++Construit_MB.Faces_Refusees;
  return false;
}
void Ajoute_Face(std::initializer_list<Vecteur> points, int16_t texture, uint32_t couleur, int32_t placage) {
  auto& c = Construit_MB;
  // A first triangle turns {0} into {3,0,1,2} with Nb_Donnees 4, then {3,0,1,2,0}.
  c.Donnees_Faces.pop_back();  // the ending 0
  c.Donnees_Faces.push_back(int32_t(points.size()));
  for (Vecteur p : points) c.Donnees_Faces.push_back(Ajoute_Sommet(p));
  c.Nb_Donnees = int32_t(c.Donnees_Faces.size());
  c.Donnees_Faces.push_back(0);
  c.Liste_Faces.push_back({texture, placage, couleur});
  ++c.Derniere_Face;
}
}  // namespace

void Ajoute_Quadrangle(Vecteur p1, Vecteur p2, Vecteur p3, Vecteur p4, int16_t texture, uint32_t couleur) {
  if (Place_Libre()) Ajoute_Face({p1, p2, p3, p4}, texture, couleur, 2);
}

void Ajoute_Triangle(Vecteur p1, Vecteur p2, Vecteur p3, int16_t texture, uint32_t couleur) {
  if (Place_Libre()) Ajoute_Face({p1, p2, p3}, texture, couleur, 0);
}

void Colore_Face(int32_t n, uint32_t couleur) { Construit_MB.Faces_Creees.at(size_t(n)).SetColor(couleur); }

void Texture_Face(int32_t n, int32_t placage, const std::shared_ptr<Texture>& texture) {
  // An empty texture leaves the face untextured; a layout other than 0 or 2 sets the texture
  // without coordinates.
  if (!texture) return;
  Face& f = Construit_MB.Faces_Creees.at(size_t(n));
  if (placage == 0) {
    f.SetTextureCoordinates(0, 0, 1);
    f.SetTextureCoordinates(1, 0, 0);
    f.SetTextureCoordinates(2, 1, 0);
  } else if (placage == 2) {
    f.SetTextureCoordinates(0, 0, 1);
    f.SetTextureCoordinates(1, 0, 0);
    f.SetTextureCoordinates(2, 1, 0);
    f.SetTextureCoordinates(3, 1, 1);
  }
  f.SetTexture(texture);
}

void Construit_MeshBuilder(MeshBuilder& builder, const Table_Textures& textures) {
  auto& c = Construit_MB;
  c.Faces_Creees = builder.AddFaces(c.Liste_Sommets, c.Donnees_Faces);
  builder.SetPerspective(true);
  if (!c.Faces_Creees.empty()) {
    // Faces match Liste_Faces by position, bounded by both the recorded count and what AddFaces
    // returned.
    for (int32_t n = 0; n <= c.Derniere_Face && size_t(n) < c.Faces_Creees.size(); ++n) {
      const FaceConstruite& f = c.Liste_Faces[size_t(n)];
      Colore_Face(n, f.Couleur);
      if (f.Texture != -1) {
        std::shared_ptr<Texture> t;
        if (f.Texture >= 0 && size_t(f.Texture) < textures.size()) t = textures[size_t(f.Texture)];
        Texture_Face(n, f.Placage, t);
      }
    }
  }
  builder.Optimize();
}
