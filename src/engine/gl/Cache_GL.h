// The OpenGL side's one context with its shader program, and the cache of what it has
// uploaded to the graphics card: the meshes (per visual, its opaque faces grouped by
// texture, its blended triangles kept aside, its outlines for the wireframe) and the
// textures. Every device of the renderer draws with it; a visual or texture is
// uploaded again when its revision changes, and dropped once nobody holds it.
// Only engine/gl includes this header.
#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Moteur.h"
#include "engine/gl/Statistiques_GL.h"

// One vertex as the shaders read it.
struct Sommet_GL {
  float p[3];
  float n[3];
  float uv[2];
  uint8_t c[4];
};

// The opaque triangles of one texture inside a mesh's buffer.
// A run of a group's triangles, in their order, with the box of its vertices.
struct Morceau_GL {
  GLint premier = 0;
  GLsizei nombre = 0;
  Boite boite;
  int partie = 0;  // the geometry's part it belongs to (Geometrie::parties)
};

struct Groupe {
  std::shared_ptr<Texture> texture;
  GLint premier = 0;
  GLsizei nombre = 0;
  // A large mesh's group cut in runs, so that the camera skips those it cannot see
  // (the ground seen from the train), or a mesh in parts cut by part; empty for others.
  std::vector<Morceau_GL> morceaux;
};

// Runs of triangles of a vertex array (first vertex, vertex count), a run that starts
// where the last one ends joining it.
struct Suites_GL {
  std::vector<GLint> premiers;
  std::vector<GLsizei> nombres;
  void Vide() {
    premiers.clear();
    nombres.clear();
  }
  bool Vides() const { return premiers.empty(); }
  void Ajoute(GLint premier, GLsizei nombre) {
    if (!premiers.empty() && premiers.back() + nombres.back() == premier)
      nombres.back() += nombre;
    else
      premiers.push_back(premier), nombres.push_back(nombre);
  }
};

struct Mesh_GL {
  std::weak_ptr<const Visual> visuel;
  uint64_t revision = 0;
  GLuint vao = 0, vbo = 0;
  std::vector<Groupe> groupes;
  int triangles = 0;
  // The opaque triangles as uploaded, groups one after the other (the merged buffers
  // of still visuals are made from them).
  std::vector<Sommet_GL> opaques;
  // The box of every vertex, in the visual's axes (for culling); empty: nothing drawn.
  Boite boite;
  bool vide = true;
  // The level of detail the visual was drawn at the last time it was drawn alone or
  // repeated (Mesure_Ecran::Niveau).
  int niveau = 0;
  // A mesh in parts: each part's box (in the visual's axes) and whether it was drawn
  // through the stand-in's part the last time.
  std::vector<Boite> boites_parties;
  std::vector<char> parties_reduites;
  // Face outlines for the wireframe, made on first need.
  GLuint vao_lignes = 0, vbo_lignes = 0;
  GLsizei nb_lignes = 0;
  bool lignes_faites = false;
  // Blended faces, as triangles in the visual's axes, drawn sorted every picture.
  std::vector<Sommet_GL> transparents;
  std::vector<std::shared_ptr<Texture>> textures_transparents;  // one per triangle
};

class Moteur_GL;

// What the context holds for one scene (its merged buffers, engine/gl/Lots_GL.h):
// released with the context, dropped by Menage once the scene is gone.
class Tampons_Scene {
 public:
  virtual ~Tampons_Scene() = default;
  virtual bool Expire() const = 0;
  virtual void Libere(Moteur_GL& m) = 0;
};

struct Texture_GL {
  std::weak_ptr<const Texture> texture;
  uint64_t revision = 0;
  GLuint nom = 0;
};

Sommet_GL Sommet_De(Vecteur p, Vecteur n, float u, float v, uint32_t c);
// The unit normal of a face (its first triangle that is not flat), up when all are.
Vecteur Normale_Face(const Geometrie& g, const Donnees_Face& f);
// True when the box (in the axes that vers_clip carries to clip space) lies wholly
// outside the view volume: such a box gives no pixel.
bool Hors_Vue(const Boite& b, const Matrice& vers_clip);

class Moteur_GL {
 public:
  QOffscreenSurface surface;
  QOpenGLContext contexte;
  QOpenGLExtraFunctions* f = nullptr;
  // glMultiDrawArrays (desktop OpenGL, not in Qt's OpenGL ES set); null without it.
  void(QOPENGLF_APIENTRYP multi_draw)(GLenum, const GLint*, const GLsizei*, GLsizei) = nullptr;
  // The programs (engine/gl/Shaders_GL.h), each with the locations of its uniforms:
  // [merged buffers of still visuals][lights other than the ambient one + 2 * fog +
  // 4 * texture (0 none, 1 one, 2 one with a colour key)].
  struct Programme_GL {
    QOpenGLShaderProgram p;
    std::map<std::string, GLint> uniformes;
  };
  Programme_GL programmes[2][12];
  int variante = 3;         // the form of the picture being drawn (lights and fog)
  bool lots_actif = false;  // the merged buffers' program is the one in use
  int texture = 0;          // the texture form of the program in use
  // What the next draws take beside the scene's uniforms: the single program's
  // transforms, the merged buffers' first place. Sent again when the program changes
  // with the texture.
  struct Matrices_GL {
    float mvp[16], monde[16], normales[9];
    bool pretes = false;
  } matrices;
  int base_place = 0;
  std::unordered_map<uint64_t, Mesh_GL> meshes;
  std::unordered_map<uint64_t, Texture_GL> textures;
  // The merged buffers of still visuals, per scene drawn (its root frame).
  std::unordered_map<const Frame*, std::unique_ptr<Tampons_Scene>> lots;
  // Made with the context and released with it: blended triangles, streamed; the
  // places of the picture's repeated moving visuals (engine/gl/Lots_GL.h), streamed.
  GLuint vao_flux = 0, vbo_flux = 0;
  GLuint tampon_repetes = 0, texture_repetes = 0;
  Statistiques_Rendu stats;
  int rendus_depuis_menage = 0;

  // Makes the context (core profile 3.3) and the program; false when it cannot.
  bool Demarre();
  ~Moteur_GL();
  // Makes the context current on its own surface; throws Erreur_Moteur when it cannot.
  void Courant();
  // The programs of the picture's form: for single visuals, for merged buffers; the
  // one in use (the second while lots_actif) and the location of one of its uniforms.
  int Forme() const { return variante + 4 * texture; }
  QOpenGLShaderProgram& Programme() { return programmes[0][Forme()].p; }
  QOpenGLShaderProgram& Programme_Lots() { return programmes[1][Forme()].p; }
  QOpenGLShaderProgram& Actif() { return programmes[lots_actif][Forme()].p; }
  // Binds the program of lots_actif and the picture's form, in that texture form, and
  // sends it what the next draws take.
  void Lie(int forme_texture);
  GLint Uniforme(const char* nom);
  // Draws the runs of the bound vertex array, in one call where the driver has
  // glMultiDrawArrays, and counts their triangles.
  void Dessine_Suites(const Suites_GL& s);
  // Binds the attributes of Sommet_GL in vbo to vao.
  void Prepare_Attributs(GLuint vao, GLuint vbo);
  void Libere(Mesh_GL& m);
  // Drops what belongs to visuals, textures and scenes that no longer exist.
  void Menage();
  // The visual's mesh as uploaded, uploading it when new or changed.
  Mesh_GL& Mesh_De(const std::shared_ptr<Visual>& v);
  // The outlines of the visual's faces, made on first need.
  void Lignes(Mesh_GL& m, const Visual& v);
  GLuint Texture_De(const std::shared_ptr<Texture>& t);
  // The texture of the next draws (none: plain colour) with its colour key; the
  // program changes with it.
  void Regle_Texture(const std::shared_ptr<Texture>& t);
  // The first place of the merged buffers' next draws (u_base_place).
  void Regle_Place(int base);
  // Sends the program in use what the next draws take (matrices or base_place).
  void Envoie_Dessin();
  // The transforms of the next draws: object to world, and world to clip space.
  void Regle_Matrices(const Matrice& monde, const Matrice& vue_proj);
};

// The one context of the renderer, started on first need once a QGuiApplication
// exists; null when no OpenGL 3.3 context can be made.
Moteur_GL* Moteur();
// The context if it is running, without starting it.
Moteur_GL* Moteur_Existant();
// Releases the context and its caches; the next Moteur() tries again.
void Arrete_Moteur();
