#include "scene/Sol.h"

#include <algorithm>
#include <cmath>

#include "base/Etat.h"
#include "base/Regles.h"
#include "base/Remise_A_Zero.h"
#include "base/Unites.h"
#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "engine/Construit_MeshBuilder.h"
#include "layout/Pieces_Posees.h"
#include "layout/Reseau.h"
#include "scene/Etat_Scene.h"
#include "scene/Objets_Fixes.h"
#include "scene/Tunnel.h"
#include "track/Catalogue_Voies.h"

Etat_Sol Sol;

namespace {

constexpr uint32_t Vert_Fonce = 0xFF004F00;
constexpr uint32_t Vert_Vif = 0xFF00FF00;
constexpr int32_t Marge = 80;         // layout units around the bounds
constexpr int32_t Case_Normale = 25;  // cell side
// One mesh build holds at most 32768 faces; the skirt takes four.
constexpr int32_t Cases_Max = 32768 - 4;
// A level of relief, in layout units, and the band kept flat along the track.
constexpr float Pas_Niveau = 10;
constexpr float Demi_Largeur_Bande = 16;
constexpr int16_t Non_Fixe = 99;
// The relief's faces are listed by squares of this many cells a side.
constexpr int Cases_Carre = 16;
// The relief's stand-in serves while a cell covers fewer pixels than this.
constexpr float Pixels_Case_Simple = 6;

Hasard_Sol g_hasard;

// A footprint with its corners rounded to whole units, and their box.
struct Quad_Entier {
  std::array<int32_t, 4> x, z;
  int32_t xmin, xmax, zmin, zmax;
};
std::vector<Quad_Entier> g_emprises;  // follows Sol.Emprises, spare entry excluded

[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] {
  Sol = {};
  g_emprises.clear();
  g_hasard.Remet();
});

Quad_Entier Arrondit(const Quadrilatere& q) {
  Quad_Entier r;
  for (size_t n = 0; n < 4; ++n) r.x[n] = Arrondi32(q[n].x), r.z[n] = Arrondi32(q[n].z);
  r.xmin = *std::min_element(r.x.begin(), r.x.end());
  r.xmax = *std::max_element(r.x.begin(), r.x.end());
  r.zmin = *std::min_element(r.z.begin(), r.z.end());
  r.zmax = *std::max_element(r.z.begin(), r.z.end());
  return r;
}

// Non-zero winding, a point on a side counting as inside.
bool Dedans(int32_t px, int32_t pz, const Quad_Entier& q) {
  int enroulement = 0;
  for (size_t n = 0; n < 4; ++n) {
    const int64_t ax = q.x[n], az = q.z[n], bx = q.x[(n + 1) % 4], bz = q.z[(n + 1) % 4];
    const int64_t cote = (bx - ax) * (pz - az) - (px - ax) * (bz - az);
    if (cote == 0 && px >= std::min(ax, bx) && px <= std::max(ax, bx) && pz >= std::min(az, bz) &&
        pz <= std::max(az, bz))
      return true;
    if (az <= pz) {
      if (bz > pz && cote > 0) ++enroulement;
    } else if (bz <= pz && cote < 0) {
      --enroulement;
    }
  }
  return enroulement != 0;
}

bool Chevauche(const Quad_Entier& a, const Quad_Entier& b) {
  if (a.xmax < b.xmin || b.xmax < a.xmin || a.zmax < b.zmin || b.zmax < a.zmin) return false;
  for (size_t n = 0; n < 4; ++n)
    if (Dedans(b.x[n], b.z[n], a)) return true;
  for (size_t n = 0; n < 4; ++n)
    if (Dedans(a.x[n], a.z[n], b)) return true;
  return false;
}

void Marque(int32_t i, int32_t j) {
  if (i >= 0 && i <= Sol.NX && j >= 0 && j <= Sol.NZ) Case_Occupee(i, j) = 1;
}

// Cells of one side of the grid for a layout extent and a cell size.
int32_t Nombre_Cases(int32_t etendue, int32_t c) {
  return Arrondi32((double(etendue) + 2 * Marge + c / 2.0) / c);
}

void Calcule_Grille(int32_t c) {
  const auto& r = Reseau;
  const int32_t ex = int32_t(r.Reseau_Xmax) - r.Reseau_Xmin, ez = int32_t(r.Reseau_Zmax) - r.Reseau_Zmin;
  if (c <= 0) {
    // Wider cells for a layout whose relief would exceed the face limit.
    c = Case_Normale;
    while ((int64_t(Nombre_Cases(ex, c)) + 1) * (Nombre_Cases(ez, c) + 1) > Cases_Max) c += Case_Normale;
  }
  Sol.Taille_Case = c;
  Sol.X0 = float(r.Reseau_Xmin - Marge);
  Sol.Z0 = float(r.Reseau_Zmin - Marge);
  Sol.NX = int16_t(std::min(Nombre_Cases(ex, c), 32766));
  Sol.NZ = int16_t(std::min(Nombre_Cases(ez, c), 32766));
}

// A point of the ground at layout position (x, z) and height h, in the ground frame.
Vecteur Sommet_Sol(float x, float z, float h) { return {Vers_Scene(x), Vers_Scene(z), Vers_Scene(-h)}; }

void Ajoute_Plan(float h, uint32_t couleur, float x1, float z1) {
  const float x0 = Sol.X0, z0 = Sol.Z0;
  Ajoute_Quadrangle(Sommet_Sol(x0, z1, h), Sommet_Sol(x1, z1, h), Sommet_Sol(x1, z0, h),
                    Sommet_Sol(x0, z0, h), -1, couleur);
}

void Ajoute_Jupe(float x1, float z1) {
  const float x0 = Sol.X0, z0 = Sol.Z0, b = -50;
  auto q = [](Vecteur a, Vecteur b, Vecteur c, Vecteur d) { Ajoute_Quadrangle(a, b, c, d, -1, Vert_Fonce); };
  q(Sommet_Sol(x0, z1, 0), Sommet_Sol(x0, z1, b), Sommet_Sol(x1, z1, b), Sommet_Sol(x1, z1, 0));
  q(Sommet_Sol(x0, z0, 0), Sommet_Sol(x1, z0, 0), Sommet_Sol(x1, z0, b), Sommet_Sol(x0, z0, b));
  q(Sommet_Sol(x0, z1, 0), Sommet_Sol(x0, z0, 0), Sommet_Sol(x0, z0, b), Sommet_Sol(x0, z1, b));
  q(Sommet_Sol(x1, z1, 0), Sommet_Sol(x1, z1, b), Sommet_Sol(x1, z0, b), Sommet_Sol(x1, z0, 0));
}

// The footprint band of a piece type, made once per catalogue.
ClassTunnel* Bande(int16_t type) {
  auto& t = Rails.Tunnels_Voies;
  if (type < 1 || size_t(type) >= Rails.Catalogue_Voies.size()) return nullptr;
  if (t.size() < Rails.Catalogue_Voies.size()) t.resize(Rails.Catalogue_Voies.size());
  auto& b = t[size_t(type)];
  if (!b) {
    b = std::make_shared<ClassTunnel>();
    b->Cree_Couche(type, Demi_Largeur_Bande);
  }
  return b.get();
}

float Hauteur_Noeud(int a, int b) { return Pas_Niveau * float(Hauteur(a, b)) - 0.1f; }

// The shade of each cell: mid grey where something stands, lighter with height.
std::vector<uint32_t> Couleurs_Cases() {
  const int nx = Sol.NX, nz = Sol.NZ;
  std::vector<uint32_t> c(size_t(nx + 1) * size_t(nz + 1));
  const uint32_t gris = CreateColorRGBA(0.5f, 0.5f, 0.5f, 1);
  const float niveaux = float(Sol.Niveau_Sol);
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      float v = float(Hauteur(i, j)) / niveaux / 2 + 0.5f;
      c[size_t(j) * size_t(nx + 1) + size_t(i)] =
          Case_Occupee(i, j) == 1 ? gris : CreateColorRGBA(v, v, v, 1);
    }
  return c;
}

// A face of the relief: the cells [i, in) x [j, jn), which lie in one plane, with
// colour k.
struct Face_Sol {
  int i, j, in, jn;
  uint32_t k;
};

// The square of Cases_Carre cells a side that holds cell (i, j), as the pair that
// orders the squares.
std::pair<int, int> Carre(int i, int j) { return {i / Cases_Carre, j / Cases_Carre}; }

// The faces of the relief's grid, or of its grid of blocks of pas x pas cells (block
// (i, j) covers the cells from (pas i, pas j) up to the next block or the grid's end),
// of colour couleurs (one per cell or block): each one, or one face for a rectangle of
// flat ones of one level and colour, or for a strip of ones of one colour sloping the
// same way along one axis (the picture is the same, the texture being laid by
// position), never across the border of a square of Cases_Carre cells and leaving out
// those marked in exclus (when given). The faces, in nodes of the grid, go square by
// square, so that a renderer can skip the squares the camera cannot see and draw each
// far square through the stand-in's; squares do not overlap, so their order changes no
// pixel.
std::vector<Face_Sol> Faces_Relief(int pas, const std::vector<uint32_t>& couleurs,
                                   const std::vector<uint8_t>& exclus = {}, bool par_carres = true) {
  const int nx = (Sol.NX + pas) / pas - 1, nz = (Sol.NZ + pas) / pas - 1;
  const int carre = par_carres ? Cases_Carre / pas : std::max(nx, nz) + 1;
  auto noeud_x = [&](int a) { return std::min(a * pas, Sol.NX + 1); };
  auto noeud_z = [&](int b) { return std::min(b * pas, Sol.NZ + 1); };
  auto hauteur = [&](int a, int b) { return Hauteur(noeud_x(a), noeud_z(b)); };
  auto couleur = [&](int i, int j) { return couleurs[size_t(j) * size_t(nx + 1) + size_t(i)]; };
  auto plate = [&](int i, int j) {
    int16_t h = hauteur(i, j);
    return hauteur(i + 1, j) == h && hauteur(i, j + 1) == h && hauteur(i + 1, j + 1) == h;
  };
  std::vector<uint8_t> fait = exclus.empty() ? std::vector<uint8_t>(size_t(nx + 1) * size_t(nz + 1)) : exclus;
  auto deja = [&](int i, int j) -> uint8_t& { return fait[size_t(j) * size_t(nx + 1) + size_t(i)]; };
  std::vector<Face_Sol> faces;
  auto rectangle = [&](int i, int j, int in, int jn, uint32_t k) {
    for (int a = i; a < in; ++a)
      for (int b = j; b < jn; ++b) deja(a, b) = 1;
    faces.push_back({noeud_x(i), noeud_z(j), noeud_x(in), noeud_z(jn), k});
  };
  for (int i = 0; i <= nx; ++i) {
    const int fin_x = std::min((i / carre + 1) * carre, nx + 1);
    for (int j = 0; j <= nz; ++j) {
      if (deja(i, j)) continue;
      const int fin_z = std::min((j / carre + 1) * carre, nz + 1);
      const uint32_t k = couleur(i, j);
      int in = i + 1, jn = j + 1;
      if (!Sol.Fusion_Cases) {
        rectangle(i, j, in, jn, k);
      } else if (!plate(i, j)) {
        const int16_t h00 = hauteur(i, j), h10 = hauteur(i + 1, j), h01 = hauteur(i, j + 1),
                      h11 = hauteur(i + 1, j + 1);
        if (h00 == h01 && h10 == h11) {
          while (jn < fin_z && !deja(i, jn) && couleur(i, jn) == k && hauteur(i, jn + 1) == h00 &&
                 hauteur(i + 1, jn + 1) == h10)
            ++jn;
        } else if (h00 == h10 && h01 == h11) {
          while (in < fin_x && !deja(in, j) && couleur(in, j) == k && hauteur(in + 1, j) == h00 &&
                 hauteur(in + 1, j + 1) == h01)
            ++in;
        }
        rectangle(i, j, in, jn, k);
      } else {
        const int16_t niveau = hauteur(i, j);
        auto pareille = [&](int a, int b) {
          return !deja(a, b) && couleur(a, b) == k && hauteur(a, b) == niveau && plate(a, b);
        };
        while (jn < fin_z && pareille(i, jn)) ++jn;
        for (; in < fin_x; ++in) {
          bool ligne = true;
          for (int b = j; b < jn && ligne; ++b) ligne = pareille(in, b);
          if (!ligne) break;
        }
        rectangle(i, j, in, jn, k);
      }
    }
  }
  std::stable_sort(faces.begin(), faces.end(),
                   [](const Face_Sol& a, const Face_Sol& b) { return Carre(a.i, a.j) < Carre(b.i, b.j); });
  return faces;
}

// The mean shade of each block of two cells a side (Faces_Relief's blocks).
std::vector<uint32_t> Couleurs_Blocs(const std::vector<uint32_t>& couleurs) {
  const int nx = (Sol.NX + 2) / 2 - 1, nz = (Sol.NZ + 2) / 2 - 1;
  std::vector<uint32_t> moyennes(size_t(nx + 1) * size_t(nz + 1));
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      uint32_t somme[3] = {}, n = 0;
      for (int b = 2 * j; b < std::min(2 * j + 2, Sol.NZ + 1); ++b)
        for (int a = 2 * i; a < std::min(2 * i + 2, Sol.NX + 1); ++a, ++n) {
          const uint32_t k = couleurs[size_t(b) * size_t(Sol.NX + 1) + size_t(a)];
          for (int q = 0; q < 3; ++q) somme[q] += (k >> (16 - 8 * q)) & 255;
        }
      uint32_t& k = moyennes[size_t(j) * size_t(nx + 1) + size_t(i)];
      k = 0xFF000000;
      for (int q = 0; q < 3; ++q) k |= ((somme[q] + n / 2) / n) << (16 - 8 * q);
    }
  return moyennes;
}

// Whether the block of two cells a side starting at cell a (of a grid of n cells)
// touches the border of its square.
bool Bloc_Au_Bord(int a, int n) {
  return a % Cases_Carre == 0 || a + 2 >= std::min((a / Cases_Carre + 1) * Cases_Carre, n);
}

// A point of the relief at node (a, b) of the grid.
Vecteur Noeud_Sol(int a, int b) {
  const float c = float(Sol.Taille_Case);
  return Sommet_Sol(Sol.X0 + c * float(a), Sol.Z0 + c * float(b), Hauteur_Noeud(a, b));
}

void Ajoute_Face_Sol(const Face_Sol& f) {
  Ajoute_Quadrangle(Noeud_Sol(f.i, f.jn), Noeud_Sol(f.in, f.jn), Noeud_Sol(f.in, f.j), Noeud_Sol(f.i, f.j),
                    -1, f.k);
}

// A face of a square's stand-in: the nodes around it in the faces' turning order
// (a fan from the first), with its shade.
struct Polygone_Sol {
  std::vector<std::pair<int, int>> noeuds;
  uint32_t k;
};

// The blocks along the border of the square whose cells are [i0, i1) x [j0, j1), in
// its stand-in (the others go through Faces_Relief): each block also passes by the
// nodes between its corners on the square's border, so that it meets the neighbouring
// square's border node for node, in whichever form that square is drawn: no crack
// opens between them. Such a block is a fan from a corner off those sides (or from
// its middle node).
std::vector<Polygone_Sol> Bord_Simple(int i0, int i1, int j0, int j1, const std::vector<uint32_t>& couleurs,
                                      const std::vector<uint32_t>& blocs) {
  auto couleur = [&](int i, int j) { return couleurs[size_t(j) * size_t(Sol.NX + 1) + size_t(i)]; };
  const int nbx = (Sol.NX + 2) / 2;
  std::vector<Polygone_Sol> faces;
  for (int a = i0; a < i1; a += 2) {
    const int a2 = std::min(a + 2, i1);
    for (int b = j0; b < j1; b += 2) {
      const int b2 = std::min(b + 2, j1);
      if (a != i0 && a2 != i1 && b != j0 && b2 != j1) continue;
      const uint32_t k = blocs[size_t(b / 2) * size_t(nbx) + size_t(a / 2)];
      // The sides that pass by a node between their corners: top, right, bottom, left.
      const bool milieu[4] = {b2 == j1 && a2 - a == 2, a2 == i1 && b2 - b == 2, b == j0 && a2 - a == 2,
                              a == i0 && b2 - b == 2};
      // The ring from the top-left corner, turning as a cell's face: corners 0, 1, 2, 3
      // (top-left, top-right, bottom-right, bottom-left), each followed by its side's
      // middle node.
      const std::pair<int, int> coins[4] = {{a, b2}, {a2, b2}, {a2, b}, {a, b}};
      const std::pair<int, int> milieux[4] = {{a + 1, b2}, {a2, b + 1}, {a + 1, b}, {a, b + 1}};
      std::vector<std::pair<int, int>> anneau;
      std::vector<size_t> place_coin;
      for (int c = 0; c < 4; ++c) {
        place_coin.push_back(anneau.size());
        anneau.push_back(coins[c]);
        if (milieu[c]) anneau.push_back(milieux[c]);
      }
      if (anneau.size() == 4) {
        faces.push_back({anneau, k});
        continue;
      }
      // Corner c lies on sides c (after it) and c - 1 (before it).
      int libre = -1;
      for (int c = 0; c < 4 && libre < 0; ++c)
        if (!milieu[c] && !milieu[(c + 3) % 4]) libre = c;
      if (libre >= 0) {
        std::rotate(anneau.begin(), anneau.begin() + long(place_coin[size_t(libre)]), anneau.end());
        for (size_t t = 1; t + 1 < anneau.size(); ++t)
          faces.push_back({{anneau[0], anneau[t], anneau[t + 1]}, k});
      } else if (a2 - a == 2 && b2 - b == 2) {
        const std::pair<int, int> centre{a + 1, b + 1};
        for (size_t t = 0; t < anneau.size(); ++t)
          faces.push_back({{centre, anneau[t], anneau[(t + 1) % anneau.size()]}, k});
      } else {
        for (int j = b; j < b2; ++j)
          for (int i = a; i < a2; ++i)
            faces.push_back({{{i, j + 1}, {i + 1, j + 1}, {i + 1, j}, {i, j}}, couleur(i, j)});
      }
    }
  }
  return faces;
}

// The relief's cells: their shades (Couleurs_Cases) and their faces (Faces_Relief),
// made once for the ground and its stand-in.
struct Cases_Relief {
  std::vector<uint32_t> couleurs;
  std::vector<Face_Sol> faces;
};

// The relief's faces, square by square, each square one part of the mesh; for the
// stand-in (simple), each square through blocks of two cells a side of their mean
// shade (merged as the cells are, those along its border by Bord_Simple) where that
// takes fewer triangles and faces than the square's own faces. blocs: the blocks'
// shades (Couleurs_Blocs), for the stand-in. The first face of each part goes to
// parties.
void Ajoute_Cases(bool simple, const Cases_Relief& cases, const std::vector<uint32_t>& blocs,
                  std::vector<int32_t>& parties) {
  const std::vector<uint32_t>& couleurs = cases.couleurs;
  const std::vector<Face_Sol>& faces = cases.faces;
  std::vector<Face_Sol> interieurs;  // the stand-in's blocks off the squares' borders
  if (simple) {
    const int nbx = (Sol.NX + 2) / 2, nbz = (Sol.NZ + 2) / 2;
    std::vector<uint8_t> bords(size_t(nbx) * size_t(nbz));
    for (int j = 0; j < nbz; ++j)
      for (int i = 0; i < nbx; ++i)
        bords[size_t(j) * size_t(nbx) + size_t(i)] =
            Bloc_Au_Bord(2 * i, Sol.NX + 1) || Bloc_Au_Bord(2 * j, Sol.NZ + 1);
    interieurs = Faces_Relief(2, blocs, bords);
  }
  size_t s = 0;
  for (size_t f = 0; f < faces.size();) {
    const auto carre = Carre(faces[f].i, faces[f].j);
    size_t fin = f;
    while (fin < faces.size() && Carre(faces[fin].i, faces[fin].j) == carre) ++fin;
    parties.push_back(Construit_MB.Derniere_Face + 1);
    std::vector<Polygone_Sol> reduit;
    while (s < interieurs.size() && Carre(interieurs[s].i, interieurs[s].j) < carre) ++s;
    const size_t debut_s = s;
    if (simple) {
      const int i0 = carre.first * Cases_Carre, j0 = carre.second * Cases_Carre;
      reduit = Bord_Simple(i0, std::min(i0 + Cases_Carre, Sol.NX + 1), j0,
                           std::min(j0 + Cases_Carre, Sol.NZ + 1), couleurs, blocs);
      while (s < interieurs.size() && Carre(interieurs[s].i, interieurs[s].j) == carre) ++s;
      size_t triangles = 2 * (s - debut_s);
      for (const auto& p : reduit) triangles += p.noeuds.size() - 2;
      if (triangles >= 2 * (fin - f) || reduit.size() + (s - debut_s) > fin - f) reduit.clear(), s = debut_s;
    }
    if (reduit.empty() && s == debut_s) {
      for (; f < fin; ++f) Ajoute_Face_Sol(faces[f]);
      continue;
    }
    f = fin;
    for (size_t k = debut_s; k < s; ++k) Ajoute_Face_Sol(interieurs[k]);
    for (const auto& p : reduit) {
      auto n = [&](size_t k) { return Noeud_Sol(p.noeuds[k].first, p.noeuds[k].second); };
      if (p.noeuds.size() == 4)
        Ajoute_Quadrangle(n(0), n(1), n(2), n(3), -1, p.k);
      else
        Ajoute_Triangle(n(0), n(1), n(2), -1, p.k);
    }
  }
}

// Seen from afar, each square of the relief is drawn through its stand-in (a third of
// the faces or fewer) while a cell at its nearest point covers fewer than
// Pixels_Case_Simple pixels; and while one at the ground's nearest point does, the
// whole ground through the stand-in's own stand-in: the blocks merged across the
// squares, with no part (no border to meet). The grass and the skirt are laid as on
// the ground itself.
void Donne_Relief_Simple(float x1, float z1, int16_t nx, int16_t nz, const Cases_Relief& cases) {
  const Boite boite = Sol.Mesh_Sol->GetBox();
  auto termine = [&](MeshBuilder& m) {
    Ajoute_Jupe(x1, z1);
    Construit_MeshBuilder(m, Table_Textures{});
    DirectX_Partage().Wrap_Texture(m, Objets_Fixes.Texture_Verdure, Wrap_Box, nx, nz, &boite);
  };
  auto simple = DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  Initialise_MeshBuilder();
  const std::vector<uint32_t> blocs = Couleurs_Blocs(cases.couleurs);
  std::vector<int32_t> parties;
  Ajoute_Cases(true, cases, blocs, parties);
  parties.push_back(Construit_MB.Derniere_Face + 1);
  termine(*simple);
  simple->SetParties(std::move(parties));
  auto entier = DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  Initialise_MeshBuilder();
  for (const Face_Sol& f : Faces_Relief(2, blocs, {}, false)) Ajoute_Face_Sol(f);
  termine(*entier);
  // A part measured by the diagonal of a whole square (a square's box is at least
  // that), the whole ground by its own.
  const float cote = Vers_Scene(float(Sol.Taille_Case));
  simple->SetSimple(entier, cote * Pixels_Detail / Pixels_Case_Simple / Diagonale(boite));
  Sol.Mesh_Sol->SetSimple(simple,
                          cote * Pixels_Detail / Pixels_Case_Simple / (cote * Cases_Carre * std::sqrt(2.0f)));
}

// The relief's faces, after its grid and heights; its cells go to the stand-in.
Cases_Relief Ajoute_Relief(std::vector<int32_t>& parties) {
  Prepare_Grille();
  const float x0 = Sol.X0, z0 = Sol.Z0;
  for (size_t a = 1; a < Rails.Catalogue_Voies.size(); ++a) Bande(int16_t(a));
  for (const auto& piece : Pieces_Posees(Reseau.Reseau_Voies)) Marque_Voie(piece.Numero, x0, z0);
  for (size_t i = 1; i < Reseau.Reseau_Decors.size(); ++i)
    if (Reseau.Reseau_Decors[i].Modele != 0) Marque_Decor(int16_t(i), x0, z0);
  Marque_Mats(x0, z0);
  Calcule_Hauteurs();
  Cases_Relief cases;
  cases.couleurs = Couleurs_Cases();
  cases.faces = Faces_Relief(1, cases.couleurs);
  Ajoute_Cases(false, cases, {}, parties);
  return cases;
}

}  // namespace

void Prepare_Grille(int32_t taille_case) {
  Calcule_Grille(taille_case);
  Sol.Cases_Occupees.assign(size_t(Sol.NX + 1) * size_t(Sol.NZ + 1), 0);
  Sol.Hauteurs.assign(size_t(Sol.NX + 2) * size_t(Sol.NZ + 2), 0);
  Sol.Emprises.assign(1, Quadrilatere{});
  g_emprises.clear();
}

void Cree_Sol() {
  const bool visu = App.Mode_Saisie == Mode_De_Saisie::Visualisation;
  const bool relief = visu && Est_Vrai(App.Elevation_Active);
  Sol.Mesh_Sol = DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  Initialise_MeshBuilder();
  // The relief's squares, then the skirt, each one part.
  std::vector<int32_t> parties;
  Cases_Relief cases;
  if (relief) {
    cases = Ajoute_Relief(parties);
  } else {
    // The flat forms use no cell tables: they are emptied with the grid's change.
    Calcule_Grille(Case_Normale);
    Sol.Cases_Occupees.clear();
    Sol.Hauteurs.clear();
  }
  const float x1 = Sol.X0 + float(Sol.Taille_Case * (Sol.NX + 1));
  const float z1 = Sol.Z0 + float(Sol.Taille_Case * (Sol.NZ + 1));
  if (!visu)
    Ajoute_Plan(-1, Vert_Fonce, x1, z1);
  else if (!relief)
    Ajoute_Plan(0, Vert_Vif, x1, z1);
  if (relief) parties.push_back(Construit_MB.Derniere_Face + 1);
  if (visu) Ajoute_Jupe(x1, z1);
  Sol.Faces_Sol = Construit_MB.Derniere_Face + 1;
  Construit_MeshBuilder(*Sol.Mesh_Sol, Table_Textures{});
  Sol.Mesh_Sol->SetParties(std::move(parties));
  if (visu) {
    const auto& r = Reseau;
    const auto nx = int16_t((int32_t(r.Reseau_Xmax) - r.Reseau_Xmin + 2 * Marge) / 256);
    const auto nz = int16_t((int32_t(r.Reseau_Zmax) - r.Reseau_Zmin + 2 * Marge) / 256);
    DirectX_Partage().Wrap_Texture(*Sol.Mesh_Sol, Objets_Fixes.Texture_Verdure, Wrap_Box, nx, nz);
    if (relief) Donne_Relief_Simple(x1, z1, nx, nz, cases);
  }
}

void Marque_Case(float gx, float gz) {
  Marque(Arrondi32(gx) / Sol.Taille_Case, Arrondi32(gz) / Sol.Taille_Case);
}

void Marque_Segment(Vecteur P1, Vecteur P2) {
  const int32_t c = Sol.Taille_Case;
  const float xmin = P1.x < P2.x ? P1.x : P2.x, xmax = P1.x < P2.x ? P2.x : P1.x;
  const float zmin = P1.z < P2.z ? P1.z : P2.z, zmax = P1.z < P2.z ? P2.z : P1.z;
  const int32_t xlo = Arrondi32(xmin) / c, xhi = Arrondi32(xmax / float(c) + 0.5f);
  const int32_t zlo = Arrondi32(zmin) / c, zhi = Arrondi32(zmax / float(c) + 0.5f);
  Marque_Case(P1.x, P1.z);
  const int32_t xs = c * xlo, xe = c * xhi - c, zs = c * zlo, ze = c * zhi - c;
  if (xe < xs) return;
  for (int32_t t = xs; t <= xe; t += c) {
    for (int32_t z = zs; z <= ze; z += c) {
      if (t != xs && Coupe_Ligne_X(P1, P2, z, z + c, t)) {
        Marque(t / c, z / c);
        Marque(t / c - 1, z / c);
      }
      if (z != zs && Coupe_Ligne_Z(P1, P2, t, t + c, z)) {
        Marque(t / c, z / c);
        Marque(t / c, z / c - 1);
      }
    }
  }
}

bool Coupe_Ligne(Axe_Sol axe, Vecteur P1, Vecteur P2, int32_t lo, int32_t hi, int32_t c) {
  const float fl = float(lo), fh = float(hi), fc = float(c);
  // u across the edge, v along it.
  const bool x = axe == Axe_Sol::X;
  const float u1 = x ? P1.x : P1.z, u2 = x ? P2.x : P2.z;
  const float v1 = x ? P1.z : P1.x, v2 = x ? P2.z : P2.x;
  if (u1 == u2) return fc == u1 && v1 <= fl && v2 >= fh;
  if (v1 == v2) {
    if (v1 <= fl || v1 >= fh) return false;
    return (u1 < fc && fc < u2) || (u2 < fc && fc < u1);
  }
  // The segment's line z = s x + b, met at x = c or at z = c.
  const float s = (P2.z - P1.z) / (P2.x - P1.x);
  const float b = P1.z - s * P1.x;
  const float w = x ? fc * s + b : (fc - b) / s;
  return fl < w && w < fh;
}

void Marque_Voie(int16_t i, float x0, float z0) {
  if (i < 1 || size_t(i) >= Reseau.Reseau_Voies.size()) return;
  const ElementVoie& v = Reseau.Reseau_Voies[size_t(i)];
  ClassTunnel* bande = Bande(v.Modele);
  if (!bande) return;  // an empty slot, or a type the catalogue lacks
  const float angle = v.Rotation * App.Deg_Rad;
  for (int16_t n = 1; n <= bande->NbLRectangle(); ++n) {
    Quadrilatere R;
    bande->Liste_Rectangle(n, R[0], R[1], R[2], R[3]);
    for (auto& p : R) {
      p = Tourne_Vertical(p, angle);
      p.x = p.x + v.X - x0;
      p.z = p.z + v.Z - z0;
    }
    Marque_Segment(R[0], R[1]);
    Marque_Segment(R[2], R[3]);
    Marque_Segment(R[0], R[2]);
    Marque_Segment(R[1], R[3]);
    Ajoute_Emprise(R);
  }
}

void Marque_Decor(int16_t i, float x0, float z0) {
  if (i < 1 || size_t(i) >= Reseau.Reseau_Decors.size()) return;
  const ElementDecor& d = Reseau.Reseau_Decors[size_t(i)];
  if (d.Modele == 0) return;
  const ModeleDecor& type = Modele_Decor(d.Modele);
  const Vecteur a = type.Boite_Min, b = type.Boite_Max;
  Quadrilatere c{Vecteur{a.x, a.y, a.z}, Vecteur{b.x, a.y, a.z}, Vecteur{b.x, b.y, b.z},
                 Vecteur{a.x, b.y, b.z}};
  const float angle = float(d.Rotation) * App.Deg_Rad;
  for (auto& p : c) {
    p = Tourne_Vertical(p, angle);
    p.x = p.x + d.X - x0;
    p.z = p.z + d.Z - z0;
  }
  Ajoute_Emprise(c);
  // Lines across the footprint, no further apart than a cell.
  const float dx = c[2].x - c[1].x, dz = c[2].z - c[1].z;
  const float L = std::sqrt(dx * dx + dz * dz);
  const int32_t n = Arrondi32(L) / Sol.Taille_Case + 1;
  const Vecteur pas{dx / float(n), 0, dz / float(n)};
  Vecteur p0 = c[0], p1 = c[1];
  for (int32_t k = 0; k <= n; ++k) {
    Marque_Segment(p0, p1);
    p0 += pas;
    p1 += pas;
  }
}

void Marque_Mats(float x0, float z0) {
  // The mast's square, in its frame's axes (scene units).
  static const Quadrilatere m{Vecteur{0.10f, 0, -0.45f}, Vecteur{0.10f, 0, -0.25f},
                              Vecteur{-0.10f, 0, -0.25f}, Vecteur{-0.10f, 0, -0.45f}};
  for (const auto& [i, v, type] : Pieces_Posees(Reseau.Reseau_Voies)) {
    if (size_t(i) >= Scene.Frames_Voies.size()) break;
    for (size_t k = 0; k < 4; ++k) {
      const auto& f = Scene.Frames_Voies[size_t(i)][Frame_Voie_Mat + k];
      if (type.Mat_Itineraire[k] == 0 || !f) continue;
      const Matrice monde = f->World();
      Quadrilatere w;
      for (size_t n = 0; n < 4; ++n) {
        Vecteur p = monde.Point(m[n]);
        w[n] = {Vers_Reseau(p.x) - x0, p.y, Vers_Reseau(p.z) - z0};
      }
      v.Mat_Visible[k] = Emprise_Chevauche(w) ? FAUX : VRAI;
      Marque_Segment(w[0], w[1]);
      Marque_Segment(w[2], w[3]);
    }
  }
}

void Calcule_Hauteurs() {
  g_hasard.Remet();
  const int nx = Sol.NX, nz = Sol.NZ;
  std::fill(Sol.Hauteurs.begin(), Sol.Hauteurs.end(), int16_t(0));
  for (int b = 1; b <= nz; ++b)
    for (int a = 1; a <= nx; ++a) Hauteur(a, b) = Non_Fixe;
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i)
      if (Case_Occupee(i, j) == 1)
        Hauteur(i, j) = Hauteur(i + 1, j) = Hauteur(i, j + 1) = Hauteur(i + 1, j + 1) = 0;
  // Each pass sets the nodes next to the current level: one step up with a chance of
  // Elevation_Niveau in ten. A level is at most its distance to the border, far
  // below the 99 that marks an unset node for any grid within the face limit.
  const float seuil = float(10 - App.Elevation_Niveau);
  Sol.Niveau_Sol = 0;
  for (;;) {
    bool reste = false;
    const int16_t niveau = Sol.Niveau_Sol;
    for (int b = 1; b <= nz; ++b) {
      for (int a = 1; a <= nx; ++a) {
        int16_t& h = Hauteur(a, b);
        if (h != Non_Fixe) continue;
        reste = true;
        const int16_t m =
            std::min({Non_Fixe, Hauteur(a, b - 1), Hauteur(a + 1, b), Hauteur(a, b + 1), Hauteur(a - 1, b)});
        if (m == niveau)
          h = g_hasard.Tire() * 10 > seuil ? int16_t(niveau + 1) : niveau;
        else if (m < niveau)
          h = int16_t(m + 1);
      }
    }
    ++Sol.Niveau_Sol;
    if (!reste) break;
  }
}

void Ajoute_Emprise(const Quadrilatere& q) {
  Sol.Emprises.back() = q;
  Sol.Emprises.emplace_back();
  g_emprises.push_back(Arrondit(q));
}

bool Emprise_Chevauche(const Quadrilatere& q) {
  // The rounded copies follow the list; rebuilt if it was changed from outside.
  if (g_emprises.size() + 1 != Sol.Emprises.size()) {
    g_emprises.clear();
    for (size_t n = 0; n + 1 < Sol.Emprises.size(); ++n) g_emprises.push_back(Arrondit(Sol.Emprises[n]));
  }
  const Quad_Entier a = Arrondit(q);
  for (const auto& e : g_emprises)
    if (Chevauche(e, a)) return true;
  return false;
}
