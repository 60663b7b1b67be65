/*
 * Builds the catalogue meshes by laying sample objects along routes. Construit_Voie walks each
 * route of a piece type, places copies under one root frame and gathers them into a builder.
 * Construit_Voies calls it for every type from index 1 and adds the overhead wire from a
 * ClassTunnel band. With dynamic textures it renders flat variants into plan pictures through a
 * temporary off-screen context, then chains simpler forms with SetSimple. Libere_Voies drops what
 * Construit_Voies stored.
 */
#include "scene/Voies_3D.h"

#include <algorithm>

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Regles.h"
#include "engine/ClassDirectX.h"
#include "engine/Construit_MeshBuilder.h"
#include "engine/Objet_Wall.h"
#include "engine/Texture_Plan.h"
#include "scene/Messages_Moteur.h"
#include "scene/Objets_Fixes.h"
#include "scene/Tunnel.h"
#include "track/Catalogue_Voies.h"

// The returned pointers are copies of Objets_Fixes' shared pointers, so the objects themselves are
// shared, not duplicated.
Objets_Voie Objets_Voie_Charges() {
  Objets_Voie o;
  o.Traverses = Objets_Fixes.Traverses;
  o.Rails_Loin = Objets_Fixes.Rails_Loin;
  o.Heurtoir = Objets_Fixes.Mesh_Heurtoir;
  return o;
}

Objets_Voie Lit_Objets_Voie() {
  const std::string dossier = std::string(Dossier_Donnees) + "Textures\\";
  const char* traverses[] = {"Traverse.wall", "Traverse light.wall", "Traverse couche 0.wall",
                             "Traverse couche 1.wall", "Traverse couche 2.wall"};
  Objets_Voie o;
  std::string erreur;
  for (size_t k = 0; k < 5; ++k) o.Traverses[k] = Charge_Objet(dossier + traverses[k], erreur);
  o.Rails_Loin = Charge_Objet(dossier + Fichier_Rails_Loin, erreur);
  o.Heurtoir = Charge_Objet(dossier + "Heurtoir.wall", erreur);
  return o;
}

std::shared_ptr<MeshBuilder> Construit_Voie(ModeleVoie& m, int16_t k, const Objets_Voie& objets) {
  auto& rm = *DirectX_Partage().dxD3Drm;
  Derive_Modele(m);
  auto racine = rm.CreateFrame(nullptr);
  std::array<std::shared_ptr<Frame>, 4> bouts;
  // Only ends 1 to 3 get a frame: buffer stops go to a route's finish end j, which is always above
  // i and so at least 1.
  for (int e = 1; e <= 3; ++e) bouts[size_t(e)] = rm.CreateFrame(racine);

  // Stands in for a missing sample object so that traverse is always a valid reference.
  static const MeshBuilder vide;
  const MeshBuilder& traverse = k == 5 && objets.Rails_Loin ? *objets.Rails_Loin
                                : (k >= 0 && k <= 4 && objets.Traverses[size_t(k)])
                                    ? *objets.Traverses[size_t(k)]
                                    : vide;
  // The sample's length, and whether it is the solid layer (stretched on straight
  // routes).
  const float pas = k == 5 ? 14 : 7;
  const bool solide = k == 3 || k == 5;
  const Vecteur haut{0, 1, 0};

  auto place = [&](Frame& f, Vecteur p, Vecteur direction) {
    f.SetPosition(racine.get(), p.x, p.y, p.z);
    f.SetOrientation(racine.get(), direction, haut);
  };
  auto heurtoir = [&](int16_t j, Vecteur p, Vecteur direction) {
    if (!objets.Heurtoir) return;
    Frame& f = *bouts[size_t(j)];
    f.AddVisual(objets.Heurtoir);
    place(f, p, direction);
  };

  for (int16_t i = 0; i <= 2; ++i) {
    for (int16_t j = int16_t(i + 1); j <= 3; ++j) {
      int16_t r = m.Itineraire[i][j];
      if (r < 1 || r > 4) continue;
      const ClassSegment& s = m.Segments[size_t(r - 1)];
      const float L = s.Segment_Taille();
      const Vecteur origine = Position_Bout_Type(m, i);

      if (solide && Est_Vrai(s.Segment_Droit())) {
        // One copy stretched over the whole route.
        auto copie = traverse.CreateMesh();
        // The sample spans -pas / 2 to pas / 2. Shifted, it spans 0 to pas; stretched, 0 to L. Set
        // at the route's start, it therefore covers the whole route: with L = 35 and pas = 7, 0..7
        // becomes 0..35.
        copie->Translate(0, 0, pas / 2);
        copie->Scale(1, 1, L / pas);
        auto f = rm.CreateFrame(racine);
        f->AddVisual(copie);
        place(*f, s.Point(0) + origine, s.Tangente(0));
        // Set 3.5 units, half a short sample, before the route's finish, facing along the route.
        if (Est_Vrai(m.Heurtoir[size_t(j)])) heurtoir(j, s.Point(L - 3.5f) + origine, s.Tangente(L - 3.5f));
        continue;
      }

      // n + 1 copies, one in the middle of each of n + 1 equal intervals.
      const int32_t n = Arrondi32(L / pas);
      const float E = L / float(n + 1);
      Vecteur p_dernier, t_dernier;
      for (int32_t c = 0; c <= n; ++c) {
        const float d = float(c) * E + E / 2;
        auto f = rm.CreateFrame(racine);
        auto copie = traverse.CreateMesh();
        // The rails' stand-in fits each interval, neither overlapping its neighbours
        // nor passing the route's ends.
        if (k == 5) copie->Scale(1, 1, E / pas);
        f->AddVisual(copie);
        p_dernier = s.Point(d) + origine;
        t_dernier = s.Tangente(d);
        place(*f, p_dernier, t_dernier);
      }
      // On these sampled routes only variant 1 gets a buffer stop, at the last copy's centre and
      // heading. Variants 3 and 5 get one only on straight routes, in the branch above.
      if (k == 1 && Est_Vrai(m.Heurtoir[size_t(j)])) heurtoir(j, p_dernier, t_dernier);
    }
  }

  // Every copy hangs under racine, so adding that one frame gathers the whole piece into one
  // builder.
  auto b = rm.CreateMeshBuilder();
  b->AddFrame(*racine);
  return b;
}

std::shared_ptr<MeshBuilder> Construit_Voie(int16_t type, int16_t variante) {
  // A type outside the catalogue gives an empty builder.
  if (type < 0 || size_t(type) >= Rails.Catalogue_Voies.size())
    return DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  return Construit_Voie(Rails.Catalogue_Voies[size_t(type)], variante, Objets_Voie_Charges());
}

namespace {

// The overhead wire: a black bar 1 unit high at 60 over a band of half-width 0.5;
// without its sides (cotes false) for the stand-in seen from afar, where the bar is
// below a pixel high.
std::shared_ptr<MeshBuilder> Construit_Fil(ClassTunnel& tunnel, ModeleVoie& m, bool cotes = true) {
  Initialise_MeshBuilder();
  tunnel.Cree_Couche(m, 0.5f);
  const uint32_t noir = 0xFF000000;
  // Each step gives a top face at 61 and a bottom face at 60, wound the other way. The sides close
  // only the two long edges, left and right of the route.
  for (int16_t n = 1; n <= tunnel.NbLRectangle(); ++n) {
    Vecteur c[4];
    tunnel.Liste_Rectangle(n, c[0], c[1], c[2], c[3]);
    Vecteur B[4], T[4];
    for (int q = 0; q < 4; ++q) {
      B[q] = {c[q].x, 60, c[q].z};
      T[q] = {c[q].x, 61, c[q].z};
    }
    Ajoute_Quadrangle(T[0], T[1], T[2], T[3], -1, noir);
    Ajoute_Quadrangle(B[0], B[3], B[2], B[1], -1, noir);
    if (!cotes) continue;
    Ajoute_Quadrangle(T[3], T[2], B[2], B[3], -1, noir);
    Ajoute_Quadrangle(T[1], T[0], B[0], B[1], -1, noir);
  }
  auto b = DirectX_Partage().dxD3Drm->CreateMeshBuilder();
  Construit_MeshBuilder(*b, {});
  // From layout units to scene units, as Termine does for the other meshes.
  b->ScaleMesh(0.01f, 0.01f, 0.01f);
  return b;
}

void Termine(MeshBuilder& b) {
  b.ScaleMesh(0.01f, 0.01f, 0.01f);
  b.Optimize();
}

}  // namespace

std::vector<Avis> Construit_Voies() {
  std::vector<Avis> avis;
  App.Plan_Champ = Plan_Champ_Depart;
  App.Plan_Y = Plan_Y_Depart;
  auto& catalogue = Rails.Catalogue_Voies;
  auto& rm = *DirectX_Partage().dxD3Drm;
  const Objets_Voie objets = Objets_Voie_Charges();
  const bool dynamique = !Est_Vrai(App.Pas_Texture_Dynamique);

  std::unique_ptr<ClassDirectX> ctx;
  int16_t W = 0, H = 0;
  if (!dynamique) {
    Ecrit_Journal(0, "Pas de texture dynamique");
  } else {
    ctx = std::make_unique<ClassDirectX>();
    // Plan pictures are capped at 1024 in each dimension.
    W = ctx->TextureMaxWidth > 1023 ? int16_t(1024) : ctx->TextureMaxWidth;
    H = ctx->TextureMaxHeight > 1023 ? int16_t(1024) : ctx->TextureMaxHeight;
    Ecrit_Journal(0, "Creation du moteur de rendue dynamique");
    Ecrit_Journal(W, "Width");
    Ecrit_Journal(H, "Height");
    // Drawn off screen only, never shown.
    ctx->Create_3DRM(nullptr, W, H, 1);
  }
  // Renders one variant's mesh into a W by H picture through the off-screen context. The same box
  // is later given to Ajoute_Plan for the plane that carries the picture. A failed render adds a
  // message instead of stopping the build.
  auto plan = [&](const std::shared_ptr<MeshBuilder>& mesh, Boite& box) {
    std::optional<Erreur_Moteur> erreur;
    auto texture = Rend_Texture_Plan(*ctx, mesh, box, W, H, erreur);
    if (erreur) avis.push_back(Avis_Moteur(erreur));
    return texture;
  };

  // Type 0 is never built: it only gets empty builders, and the loop below starts at 1.
  if (catalogue.empty()) catalogue.resize(1);
  for (auto& mesh : catalogue[0].Mesh_Voie) mesh = rm.CreateMeshBuilder();

  ClassTunnel tunnel;
  for (size_t t = 1; t < catalogue.size(); ++t) {
    ModeleVoie& m = catalogue[t];
    Ecrit_Journal(int16_t(std::min<size_t>(t, 32767)), "Creation voie");
    m.Mesh_Voie[2] = Construit_Fil(tunnel, m);
    m.Mesh_Voie[2]->SetSimple(Construit_Fil(tunnel, m, false));

    if (!dynamique) {
      m.Mesh_Voie[1] = Construit_Voie(m, 1, objets);
      m.Mesh_Voie[0] = Construit_Voie(m, 0, objets);
    } else {
      // Editing mesh: one plane with the top view of variant 1.
      Boite box;
      m.Texture_Voie[0] = plan(Construit_Voie(m, 1, objets), box);
      Table_Textures textures(m.Texture_Voie.begin(), m.Texture_Voie.end());
      Initialise_MeshBuilder();
      Ajoute_Plan(box, 1, 0);
      m.Mesh_Voie[1] = rm.CreateMeshBuilder();
      Construit_MeshBuilder(*m.Mesh_Voie[1], textures);

      // Viewing mesh: the solid variant 3 beside the planes of variants 2 and 4.
      Boite bas, dessus;
      m.Texture_Voie[1] = plan(Construit_Voie(m, 2, objets), bas);
      m.Texture_Voie[2] = plan(Construit_Voie(m, 4, objets), dessus);
      // Rebuilt after the two further pictures are drawn, so the viewing planes can reach them.
      textures.assign(m.Texture_Voie.begin(), m.Texture_Voie.end());
      Initialise_MeshBuilder();
      Ajoute_Plan(bas, 1, 1);
      Ajoute_Plan(dessus, 3.5f, 2);
      auto plans = rm.CreateMeshBuilder();
      Construit_MeshBuilder(*plans, textures);
      auto avec_plans = [&](int16_t variante) {
        auto racine = rm.CreateFrame(nullptr);
        racine->AddVisual(Construit_Voie(m, variante, objets));
        racine->AddVisual(plans);
        auto b = rm.CreateMeshBuilder();
        b->AddFrame(*racine);
        return b;
      };
      m.Mesh_Voie[0] = avec_plans(3);
      // Far away the rails and sleepers are below a pixel: the planes' pictures
      // alone stand in for the piece; nearer, the rails as bars of half as many
      // copies.
      if (objets.Rails_Loin) {
        auto loin = avec_plans(5);
        Termine(*loin);
        Termine(*plans);
        loin->SetSimple(plans);
        m.Mesh_Voie[0]->SetSimple(loin, Echelle_Voie_Loin);
      } else {
        Termine(*plans);
        m.Mesh_Voie[0]->SetSimple(plans);
      }
    }
    // Without dynamic textures these are the raw variants 1 and 0, finished here like the others.
    Termine(*m.Mesh_Voie[1]);
    Termine(*m.Mesh_Voie[0]);
  }

  if (dynamique) {
    Ecrit_Journal(0, "Destruction moteur rendue dynamique");
    // Dropped only after every picture of every type has been drawn.
    ctx.reset();
  }
  return avis;
}

void Libere_Voies() {
  for (auto& m : Rails.Catalogue_Voies) {
    m.Mesh_Voie.fill(nullptr);
    m.Texture_Voie.fill(nullptr);
  }
  // Tunnels_Voies is reset to null entries, not emptied, so its size is kept.
  std::fill(Rails.Tunnels_Voies.begin(), Rails.Tunnels_Voies.end(), nullptr);
}
