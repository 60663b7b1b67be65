/*
 * Turns a parsed object file into mesh builders. Charge_Wall loads the textures and gives each
 * used slot a builder, either from a model file or from its own faces. It checks the parent
 * chains, then for each pose places every slot's frame under one root and merges the root into a
 * builder. Charge_Objet keeps the first pose and turns exceptions into a message.
 */
#include "engine/Objet_Wall.h"

#include <new>

#include "base/Messages.h"
#include "engine/ClassDirectX.h"

std::shared_ptr<Texture> Charge_Texture_Wall(ClassDirectX& dx, const TextureWall& t) {
  if (t.Fichier.empty()) return nullptr;
  auto tex = dx.Load_Texture(t.Fichier);
  if (tex) {
    tex->SetDecalTransparency(t.Transparent != 0);
    tex->SetDecalTransparentColor(uint32_t(t.CouleurTransparente));
  }
  return tex;
}

std::shared_ptr<MeshBuilder> Construit_Element(ClassDirectX& dx, const Fichier_Wall& f, int s, ElementWall& e,
                                               const Table_Textures& textures) {
  // The face list is shared: it is emptied here, filled by the Ajoute_ calls below and read back
  // by Construit_MeshBuilder, so no other face building may run in between.
  Initialise_MeshBuilder();
  e.Utilise = 0;
  for (const auto& face : f.Faces) {
    if (face.Slot != s) continue;
    e.Utilise = -1;
    uint32_t c =
        CreateColorRGBA(face.Rouge / 255.0f, face.Vert / 255.0f, face.Bleu / 255.0f, face.Alpha / 255.0f);
    const auto& p = face.Sommets;
    if (face.NbSommets == 3)
      Ajoute_Triangle(p[0], p[1], p[2], face.Texture, c);
    else
      Ajoute_Quadrangle(p[0], p[1], p[2], p[3], face.Texture, c);
  }
  auto b = dx.dxD3Drm->CreateMeshBuilder();
  if (e.Utilise == -1) {
    Construit_MeshBuilder(*b, textures);
    if (e.TexturePlacage != 0) {
      std::shared_ptr<Texture> t;
      if (e.TexturePlacage > 0 && size_t(e.TexturePlacage) < textures.size())
        t = textures[size_t(e.TexturePlacage)];
      dx.Wrap_Texture(*b, t, e.TypePlacage, e.RepetitionX, e.RepetitionY);
    }
  }
  return b;
}

std::vector<std::shared_ptr<MeshBuilder>> Charge_Wall(ClassDirectX& dx, const std::string& nom) {
  auto& rm = *dx.dxD3Drm;
  auto racine = rm.CreateFrame(nullptr);
  std::vector<std::shared_ptr<Frame>> frames(Nb_Slots_Wall);
  for (int s = 1; s < Nb_Slots_Wall; ++s) frames[size_t(s)] = rm.CreateFrame(racine);

  Fichier_Wall f;
  std::string e = Lit_Fichier_Wall(nom, f);
  if (!e.empty()) throw Erreur_Moteur(e);
  Table_Textures textures(Nb_Slots_Wall);
  for (int i = 1; i <= f.NbTextures; ++i)
    textures[size_t(i)] = Charge_Texture_Wall(dx, f.Textures[size_t(i)]);

  std::vector<std::shared_ptr<MeshBuilder>> builders(Nb_Slots_Wall);
  std::vector<bool> utilise(Nb_Slots_Wall, false);
  for (int s = 1; s < Nb_Slots_Wall; ++s) {
    ElementWall& el = f.Elements[size_t(s)];
    if (!el.Fichier.empty()) {
      builders[size_t(s)] = dx.Load_MeshBuilder(el.Fichier);
      utilise[size_t(s)] = true;
    } else if (el.Utilise == -1) {
      builders[size_t(s)] = Construit_Element(dx, f, s, el, textures);
      // Construit_Element has just reset Utilise, so the slot counts as used only if faces were
      // found.
      utilise[size_t(s)] = el.Utilise == -1;
    }
  }
  // Parents: a used slot's chain of used parents must end at the root.
  for (int s = 1; s < Nb_Slots_Wall; ++s) {
    if (!utilise[size_t(s)]) continue;
    int p = f.Elements[size_t(s)].Parent, pas = 0;
    while (p != 0) {
      if (p < 0 || p > 256)
        throw Erreur_Moteur("slot " + std::to_string(s) + " names parent " + std::to_string(p) +
                            ", outside 0..256");
      // An unused parent ends the check early. Parents lie in 1..256, so a chain of more than 256
      // steps must revisit a slot, which makes it a cycle.
      if (!utilise[size_t(p)]) break;
      if (++pas > 256) throw Erreur_Moteur("the parents of slot " + std::to_string(s) + " make a cycle");
      p = f.Elements[size_t(p)].Parent;
    }
  }

  std::vector<std::shared_ptr<MeshBuilder>> poses;
  for (const PoseWall& pose : f.Poses) {
    for (int s = 1; s < Nb_Slots_Wall; ++s) {
      if (!utilise[size_t(s)]) continue;
      auto& fr = frames[size_t(s)];
      fr->AddVisual(builders[size_t(s)]);
      int p = f.Elements[size_t(s)].Parent;
      const Frame* parent = racine.get();
      if (p != 0) {
        frames[size_t(p)]->AddChild(fr);
        parent = frames[size_t(p)].get();
      } else {
        racine->AddChild(fr);
      }
      // Position and orientation are reset to the parent's identity before each pose, so one
      // pose's transforms do not pile onto the last.
      fr->SetPosition(parent, 0, 0, 0);
      fr->SetOrientation(parent, {0, 0, 1}, {0, 1, 0});
      const auto& v = pose[size_t(s)];
      // Each step acts in the parent's axes after the ones before it: scale, the slot's own turns
      // about y, x and z, the offset, then turns about y, x and z that swing the offset too. For
      // example, offset (100, 0, 0) with v[9] = 90 lands the slot at (0, 0, -100).
      fr->AddScale(Combine_After, v[6], v[7], v[8]);
      fr->AddRotation(Combine_After, {0, 1, 0}, v[3] / 180.0f * 3.1415927f);
      fr->AddRotation(Combine_After, {1, 0, 0}, v[4] / 180.0f * 3.1415927f);
      fr->AddRotation(Combine_After, {0, 0, 1}, v[5] / 180.0f * 3.1415927f);
      fr->AddTranslation(Combine_After, v[0], v[1], v[2]);
      fr->AddRotation(Combine_After, {0, 1, 0}, v[9] / 180.0f * 3.1415927f);
      fr->AddRotation(Combine_After, {1, 0, 0}, v[10] / 180.0f * 3.1415927f);
      fr->AddRotation(Combine_After, {0, 0, 1}, v[11] / 180.0f * 3.1415927f);
    }
    auto b = rm.CreateMeshBuilder();
    // The root's whole tree, as placed in this pose, goes into one builder per pose.
    b->AddFrame(*racine);
    poses.push_back(b);
  }
  return poses;
}

std::shared_ptr<MeshBuilder> Charge_Objet(const std::string& nom, std::string& erreur) {
  erreur.clear();
  ClassDirectX& dx = DirectX_Partage();
  std::string probleme;
  try {
    auto poses = Charge_Wall(dx, nom);
    auto b = dx.dxD3Drm->CreateMeshBuilder();
    // at(0) throws when the file has no pose, and that also ends as the message below.
    b->AddMesh(*poses.at(0)->CreateMesh());
    return b;
  } catch (const std::bad_alloc&) {
    probleme = "not enough memory";
  } catch (const std::exception& e) {
    probleme = e.what();
  }
  erreur = Message_Texte(Texte_Message::Objet_Illisible, {nom, probleme});
  return dx.dxD3Drm->CreateMeshBuilder();
}
