/*
 * Turns a frame tree into a binary glTF file and checks it by reading it back. Exporte_GLB walks
 * the tree, multiplying world matrices down it, and sorts every valid face into a group keyed by
 * texture and colour. Each group becomes an unshared triangle list. Each group then becomes one
 * material and one mesh, all hung on the root node, with every texture embedded once as PNG data.
 * Relit_GLTF reads a file back and counts its meshes, textures and triangles, along with its
 * vertical extent. Triangles_Scene counts the triangles the same way the export does, so the two
 * numbers can be compared.
 */
#include "engine/Export_GLTF.h"

#include <assimp/GltfMaterial.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/Frame.h"
#include "engine/Image_PNG.h"
#include "engine/Mesh.h"
#include "engine/Texture.h"

namespace {

// The faces of one material, already in glTF's axes, three vertices each.
struct Groupe {
  // Null for an untextured group; textures are told apart by pointer.
  std::shared_ptr<Texture> texture;
  // Packed ARGB: alpha in bits 24..31, then red, green and blue.
  uint32_t couleur;
  // Parallel lists holding one entry per corner and three per triangle, so all three always have
  // the same length.
  std::vector<aiVector3D> positions, normales, uv;
};

// The picture with the decal's transparent colour made transparent.
Image_ARGB image_exportee(const Texture& t) {
  // A local copy, so the texture itself is left untouched.
  Image_ARGB im = t.Image();
  if (!t.GetDecalTransparency()) return im;
  // The key and the pixels are compared without their alpha byte.
  const uint32_t cle = t.GetDecalTransparentColor() & 0xFFFFFF;
  for (uint32_t& p : im.Pixels)
    if ((p & 0xFFFFFF) == cle) p &= 0xFFFFFF;
  return im;
}

}  // namespace

std::string Exporte_GLB(const Frame& racine, const std::filesystem::path& chemin, float metres,
                        Bilan_GLTF* bilan) {
  // Every face of every visual in world axes, then in glTF's: z turned round (which
  // also turns the clockwise front faces of the scene into glTF's anticlockwise ones),
  // scaled to metres.
  std::vector<Groupe> groupes;
  // Maps each (texture, colour) pair to its group's index, with groups kept in first-seen order;
  // the same texture with two colours gives two groups.
  std::map<std::pair<const Texture*, uint32_t>, size_t> index_groupe;
  int triangles = 0;
  // A std::function, so the lambda can call itself for the children.
  std::function<void(const Frame&, const Matrice&)> parcours = [&](const Frame& f, const Matrice& monde) {
    for (const auto& v : f.GetVisuals()) {
      const Geometrie& g = v->Geometry();
      for (const auto& fa : g.faces) {
        // Faces failing this check are skipped, as in Triangles_Scene, so both counts agree.
        if (!Indices_Valides(g, fa)) continue;
        const auto cle = std::make_pair(fa.texture.get(), fa.couleur);
        auto it = index_groupe.find(cle);
        if (it == index_groupe.end()) {
          // The new group's index is the size before the push_back that follows.
          it = index_groupe.emplace(cle, groupes.size()).first;
          groupes.push_back({fa.texture, fa.couleur, {}, {}, {}});
        }
        Groupe& gr = groupes[it->second];
        auto point = [&](size_t k) {
          // Returns the world position in glTF axes and the UV with v turned over (1 - v), since
          // glTF's v runs downward.
          const Sommet& s = g.sommets[size_t(fa.indices[k])];
          const Vecteur p = monde.Point(s.p);
          return std::make_pair(aiVector3D(p.x * metres, p.y * metres, -p.z * metres),
                                aiVector3D(s.u, 1 - s.v, 0));
        };
        // Fans out from vertex 0, giving n - 2 triangles for n vertices: a quad 0,1,2,3 gives
        // (0,1,2) and (0,2,3). A face with fewer than three indices gives none.
        for (size_t k = 1; k + 1 < fa.indices.size(); ++k) {
          const auto a = point(0), b = point(k), c = point(k + 1);
          // A flat normal from the cross product of the already mirrored points, so it follows the
          // flipped winding.
          aiVector3D n = (b.first - a.first) ^ (c.first - a.first);
          // A zero-area triangle keeps a zero normal instead of being divided by zero.
          if (n.SquareLength() > 0) n.Normalize();
          for (const auto& s : {a, b, c}) {
            gr.positions.push_back(s.first);
            gr.normales.push_back(n);
            gr.uv.push_back(s.second);
          }
          ++triangles;
        }
      }
    }
    // A child's world matrix is its own transform multiplied by its parent's world, in that order.
    for (const auto& e : f.GetChildren()) parcours(*e, e->GetTransform() * monde);
  };
  // The root's own transform applies to everything under it.
  parcours(racine, racine.GetTransform());
  // Nothing is written when no valid face exists.
  if (groupes.empty()) return "the scene holds no face";

  // The aiScene destructor frees the arrays and objects allocated with new below.
  auto scene = std::make_unique<aiScene>();
  scene->mRootNode = new aiNode("Vorbel");
  // Textures, each once, as PNG pictures inside the file.
  std::vector<const Texture*> textures;
  // Each distinct texture gets an index in first-use order, and materials refer to it through that
  // index.
  for (const Groupe& g : groupes)
    if (g.texture && std::find(textures.begin(), textures.end(), g.texture.get()) == textures.end())
      textures.push_back(g.texture.get());
  scene->mNumTextures = unsigned(textures.size());
  scene->mTextures = textures.empty() ? nullptr : new aiTexture*[textures.size()];
  for (size_t i = 0; i < textures.size(); ++i) {
    const std::string png = Encode_PNG(image_exportee(*textures[i]), true);
    auto* t = new aiTexture;
    // mHeight 0 marks compressed data: mWidth is then the byte count and achFormatHint names the
    // format.
    t->mWidth = unsigned(png.size());
    t->mHeight = 0;
    std::strcpy(t->achFormatHint, "png");
    // Rounds up to whole texels: 1001 bytes need 251 four-byte texels.
    t->pcData = new aiTexel[(png.size() + sizeof(aiTexel) - 1) / sizeof(aiTexel)];
    std::memcpy(t->pcData, png.data(), png.size());
    t->mFilename = aiString("texture" + std::to_string(i) + ".png");
    scene->mTextures[i] = t;
  }
  scene->mNumMaterials = unsigned(groupes.size());
  scene->mMaterials = new aiMaterial*[groupes.size()];
  scene->mNumMeshes = unsigned(groupes.size());
  scene->mMeshes = new aiMesh*[groupes.size()];
  scene->mRootNode->mNumMeshes = unsigned(groupes.size());
  scene->mRootNode->mMeshes = new unsigned[groupes.size()];
  for (size_t i = 0; i < groupes.size(); ++i) {
    Groupe& g = groupes[i];
    auto* mat = new aiMaterial;
    // Unpacks ARGB into 0..1: 0x80FF0000 gives red 1, green 0, blue 0 and alpha 128/255 ≈ 0.5.
    const aiColor4D couleur(float((g.couleur >> 16) & 0xFF) / 255, float((g.couleur >> 8) & 0xFF) / 255,
                            float(g.couleur & 0xFF) / 255, float(g.couleur >> 24) / 255);
    mat->AddProperty(&couleur, 1, AI_MATKEY_COLOR_DIFFUSE);
    mat->AddProperty(&couleur, 1, AI_MATKEY_BASE_COLOR);
    const aiString nom("materiau" + std::to_string(i));
    mat->AddProperty(&nom, AI_MATKEY_NAME);
    const bool decal = g.texture && g.texture->GetDecalTransparency();
    // Partial opacity takes precedence: BLEND, otherwise MASK for a decal-transparent texture,
    // otherwise OPAQUE.
    const aiString mode(couleur.a < 1 ? "BLEND" : decal ? "MASK" : "OPAQUE");
    mat->AddProperty(&mode, AI_MATKEY_GLTF_ALPHAMODE);
    if (g.texture) {
      const auto t = std::find(textures.begin(), textures.end(), g.texture.get()) - textures.begin();
      // "*n" is the library's reference to embedded texture n.
      const aiString chemin_texture("*" + std::to_string(t));
      mat->AddProperty(&chemin_texture, AI_MATKEY_TEXTURE(aiTextureType_DIFFUSE, 0));
      mat->AddProperty(&chemin_texture, AI_MATKEY_TEXTURE(aiTextureType_BASE_COLOR, 0));
    }
    scene->mMaterials[i] = mat;

    auto* m = new aiMesh;
    m->mName = aiString("maillage" + std::to_string(i));
    m->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    m->mMaterialIndex = unsigned(i);
    const size_t n = g.positions.size();
    m->mNumVertices = unsigned(n);
    m->mVertices = new aiVector3D[n];
    m->mNormals = new aiVector3D[n];
    std::copy(g.positions.begin(), g.positions.end(), m->mVertices);
    std::copy(g.normales.begin(), g.normales.end(), m->mNormals);
    if (g.texture) {
      // Texture coordinates are written only for textured groups.
      m->mTextureCoords[0] = new aiVector3D[n];
      m->mNumUVComponents[0] = 2;
      std::copy(g.uv.begin(), g.uv.end(), m->mTextureCoords[0]);
    }
    m->mNumFaces = unsigned(n / 3);
    m->mFaces = new aiFace[n / 3];
    // Vertices are not shared: face f uses vertices 3f, 3f+1 and 3f+2.
    for (size_t f = 0; f < n / 3; ++f) {
      m->mFaces[f].mNumIndices = 3;
      m->mFaces[f].mIndices = new unsigned[3]{unsigned(3 * f), unsigned(3 * f + 1), unsigned(3 * f + 2)};
    }
    scene->mMeshes[i] = m;
    // All meshes sit on the root node with an identity transform, since their positions are
    // already in world axes.
    scene->mRootNode->mMeshes[i] = unsigned(i);
  }

  Assimp::Exporter exportateur;
  // "glb2" is the exporter's identifier for binary glTF 2.
  if (exportateur.Export(scene.get(), "glb2", chemin.string()) != AI_SUCCESS)
    return exportateur.GetErrorString();
  // The summary is filled in only when the export succeeds.
  if (bilan) *bilan = {triangles, int(groupes.size()), int(textures.size())};
  return {};
}

Lecture_GLTF Relit_GLTF(const std::filesystem::path& chemin) {
  Lecture_GLTF r;
  Assimp::Importer importateur;
  // Triangulation makes mNumFaces count triangles, and validation rejects a malformed scene before
  // it is walked.
  const aiScene* s =
      importateur.ReadFile(chemin.string(), aiProcess_Triangulate | aiProcess_ValidateDataStructure);
  if (!s) {
    r.Erreur = importateur.GetErrorString();
    return r;
  }
  r.Textures = int(s->mNumTextures);
  r.Maillages = int(s->mNumMeshes);
  bool vu = false;
  std::function<void(const aiNode*, const aiMatrix4x4&)> parcours = [&](const aiNode* n,
                                                                        const aiMatrix4x4& m) {
    // The library's matrices act on column vectors, so the parent comes on the left.
    const aiMatrix4x4 monde = m * n->mTransformation;
    for (unsigned i = 0; i < n->mNumMeshes; ++i) {
      const aiMesh* me = s->mMeshes[n->mMeshes[i]];
      r.Triangles += int(me->mNumFaces);
      for (unsigned v = 0; v < me->mNumVertices; ++v) {
        const float y = (monde * me->mVertices[v]).y;
        // The first vertex seen sets both bounds; later vertices widen them.
        r.Ymin = vu ? std::min(r.Ymin, y) : y;
        r.Ymax = vu ? std::max(r.Ymax, y) : y;
        vu = true;
      }
    }
    for (unsigned i = 0; i < n->mNumChildren; ++i) parcours(n->mChildren[i], monde);
  };
  parcours(s->mRootNode, aiMatrix4x4());
  return r;
}

// Adds n - 2 for each valid face of n vertices; for faces of three or more vertices this matches
// the triangles Exporte_GLB writes.
int Triangles_Scene(const Frame& racine) {
  int n = 0;
  std::function<void(const Frame&)> parcours = [&](const Frame& f) {
    for (const auto& v : f.GetVisuals())
      for (const auto& fa : v->Geometry().faces)
        if (Indices_Valides(v->Geometry(), fa)) n += int(fa.indices.size()) - 2;
    for (const auto& e : f.GetChildren()) parcours(*e);
  };
  parcours(racine);
  return n;
}
