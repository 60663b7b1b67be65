// Model files read through the Assimp importer: DirectX .x files and the other
// formats it knows. The importer brings every format to right-handed axes with
// counter-clockwise faces and v running up the picture; converting back to left-handed
// axes gives a DirectX file's coordinates, vertex order and texture coordinates exactly
// as the file writes them.
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/Texte_Fichier.h"
#include "engine/Controle_DirectX.h"
#include "engine/Moteur.h"

namespace {

Matrice Depuis_Assimp(const aiMatrix4x4& a) {
  // Assimp's matrices act on column vectors; ours on rows.
  Matrice m;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m.m[i][j] = a[j][i];
  return m;
}

std::shared_ptr<Texture> Texture_Materiau(
    const aiMaterial* mat, const std::vector<std::string>& dossiers,
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>>& deja) {
  aiString nom;
  if (mat->GetTextureCount(aiTextureType_DIFFUSE) == 0 ||
      mat->GetTexture(aiTextureType_DIFFUSE, 0, &nom) != AI_SUCCESS)
    return nullptr;
  std::string n = nom.C_Str();
  for (const auto& [k, t] : deja)
    if (k == n) return t;
  std::string court = n;
  size_t barre = court.find_last_of("\\/");
  if (barre != std::string::npos) court = court.substr(barre + 1);
  for (const auto& d : dossiers) {
    for (const std::string& essai : {n, court}) {
      std::filesystem::path p = Chemin_Natif(d + "\\" + essai);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(p, ec)) continue;
      Image_ARGB im;
      std::string e = Lit_BMP(p, im);
      if (!e.empty()) throw Erreur_Moteur("the bitmap " + n + ": " + e);
      auto t = std::make_shared<Texture>(std::move(im));
      deja.emplace_back(n, t);
      return t;
    }
  }
  throw Erreur_Moteur("the bitmap " + n + " named by the model is missing");
}

}  // namespace

std::shared_ptr<MeshBuilder> Charge_Modele_3D(const std::string& chemin,
                                              const std::vector<std::string>& dossiers) {
  {
    std::ifstream f(chemin, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (Lu_Comme_DirectX(chemin, octets)) {
      const std::string defaut = Controle_DirectX(octets);
      if (!defaut.empty()) throw Erreur_Moteur("the model file " + chemin + " is damaged: " + defaut);
    }
  }
  Assimp::Importer imp;
  // A DirectX file's structure is checked above, before the importer reads it; the
  // importer's own check of the scene comes next, and every index is still checked
  // against its array below, before it is used.
  const aiScene* sc = imp.ReadFile(chemin, aiProcess_ConvertToLeftHanded | aiProcess_ValidateDataStructure);
  if (!sc || !sc->mRootNode || (sc->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
    throw Erreur_Moteur("the model file " + chemin + " cannot be read: " + imp.GetErrorString());
  auto abime = [&](const std::string& quoi) {
    return Erreur_Moteur("the model file " + chemin + " is damaged: " + quoi);
  };
  auto b = std::make_shared<MeshBuilder>();
  auto& g = b->Modifie();
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures;
  std::function<void(const aiNode*, const Matrice&)> parcours = [&](const aiNode* n, const Matrice& parent) {
    Matrice m = Depuis_Assimp(n->mTransformation) * parent;
    for (unsigned k = 0; k < n->mNumMeshes; ++k) {
      if (n->mMeshes[k] >= sc->mNumMeshes || !sc->mMeshes[n->mMeshes[k]])
        throw abime("a node names mesh " + std::to_string(n->mMeshes[k]) + " of " +
                    std::to_string(sc->mNumMeshes));
      const aiMesh* me = sc->mMeshes[n->mMeshes[k]];
      if (me->mNumVertices > 0 && !me->mVertices) throw abime("a mesh has no vertices");
      uint32_t couleur = 0xFFFFFFFF;
      std::shared_ptr<Texture> tex;
      if (me->mMaterialIndex < sc->mNumMaterials && sc->mMaterials[me->mMaterialIndex]) {
        const aiMaterial* mat = sc->mMaterials[me->mMaterialIndex];
        aiColor4D c(1, 1, 1, 1);
        mat->Get(AI_MATKEY_COLOR_DIFFUSE, c);
        float opacite = 1;
        if (mat->Get(AI_MATKEY_OPACITY, opacite) == AI_SUCCESS) c.a = opacite;
        couleur = CreateColorRGBA(c.r, c.g, c.b, c.a);
        tex = Texture_Materiau(mat, dossiers, textures);
      }
      int32_t base = int32_t(g.sommets.size());
      for (unsigned i = 0; i < me->mNumVertices; ++i) {
        const aiVector3D& v = me->mVertices[i];
        Sommet s{m.Point({v.x, v.y, v.z})};
        if (me->HasTextureCoords(0)) s.u = me->mTextureCoords[0][i].x, s.v = me->mTextureCoords[0][i].y;
        g.sommets.push_back(s);
      }
      for (unsigned f = 0; f < me->mNumFaces; ++f) {
        const aiFace& fa = me->mFaces[f];
        if (fa.mNumIndices < 3) continue;
        Donnees_Face d;
        d.couleur = couleur;
        d.texture = tex;
        for (unsigned i = 0; i < fa.mNumIndices; ++i) {
          if (fa.mIndices[i] >= me->mNumVertices)
            throw abime("a face names vertex " + std::to_string(fa.mIndices[i]) + " of " +
                        std::to_string(me->mNumVertices));
          d.indices.push_back(base + int32_t(fa.mIndices[i]));
        }
        g.faces.push_back(std::move(d));
      }
    }
    for (unsigned c = 0; c < n->mNumChildren; ++c)
      if (n->mChildren[c]) parcours(n->mChildren[c], m);
  };
  parcours(sc->mRootNode, Matrice{});
  return b;
}
