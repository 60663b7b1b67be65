// The OpenGL renderer of the scene layer.
//
// One OpenGL context (core profile 3.3) serves every rendering context of the program:
// each ClassDirectX draws into its own off-screen framebuffer of the device's size
// (shown by the window as a texture, or read back for what needs the pixels), and
// meshes and textures are uploaded once into caches shared by all of them (a change
// to a builder or a texture is seen through its revision and uploaded again).
//
// What is drawn: faces with their colour and alpha, modulated by their texture (with
// decal transparency as a colour key) and by the lights (ambient, point and
// directional lights of the scene); faces seen from behind are not drawn (a face is
// seen from the side where its vertices turn clockwise); blended faces (alpha below
// 255) after the opaque ones, sorted back to front; the scene's background colour and
// linear fog; only the face outlines at quality 73 (wireframe). Draw calls go one per
// mesh and texture, whatever the number of faces; a visual whose box lies wholly
// outside the camera's view volume is skipped (it would give no pixel). The still
// visuals of a scene (placed pieces, decors) are merged by cell of the ground and
// drawn a few calls per cell, with the same pixels (engine/gl/Lots_GL.h). Far
// visuals that have a stand-in of few triangles are drawn through it. A moving mesh
// that several frames show (axles, couplers, switch markers) goes in one instanced
// call per texture.
#pragma once

#include "engine/ClassDirectX.h"
#include "engine/gl/Statistiques_GL.h"

class Surface_Dessin;

// Installs the renderer for every rendering context created afterwards. Needs a
// QGuiApplication. False when no OpenGL 3.3 context can be made (contexts then only
// build scenes, project and pick).
bool Installe_Rendu_GL();
// Releases the OpenGL context and the caches; call before the QGuiApplication goes.
void Libere_Rendu_GL();

// Visuals wholly outside the camera's view volume are skipped (on when the renderer is
// installed); off, every visual is drawn, for checking that skipping changes no pixel.
void Elimine_Hors_Vue_GL(bool actif);

// The opaque faces of still frames' visuals (Frame::IsStill) are drawn from merged
// buffers, a few calls per cell of the ground, and a moving visual that several
// frames show is drawn once for all of them (on when the renderer is installed); off,
// each visual is drawn alone, for checking that neither changes a pixel.
void Regroupe_Fixes_GL(bool actif);

// A visual with a stand-in (Visual::SetSimple) is drawn through it while it covers
// few pixels on screen (on when the renderer is installed); off, everything is drawn
// in full detail, the pictures as before stand-ins existed.
void Detail_Reduit_GL(bool actif);

// Whether the OpenGL contexts of windows share the renderer's textures (the
// application was made with Qt's shared contexts, Qt::AA_ShareOpenGLContexts).
bool Textures_Partagees_GL();
// For a window drawing with such a context, current: the picture of texture (largeur x
// hauteur, as Surface_Dessin::Affiche_Texture hands it) stretched over the framebuffer
// cible of largeur_cible x hauteur_cible pixels; black for texture 0.
void Dessine_Texture_GL(unsigned texture, int largeur, int hauteur, unsigned cible, int largeur_cible,
                        int hauteur_cible);

// Figures of the last picture drawn by any context (for benchmarks and tests).
Statistiques_Rendu Statistiques_Dernier_Rendu();

// For the benchmarks: the opaque triangles of a context's scene as it stands (of the
// visuals its camera can see), turned into world axes and gathered in one buffer,
// drawn by one call with the renderer's shaders and lights, all with the texture most
// of the textured ones have (so that the pixels cost what they cost in a picture),
// cleared and finished like a picture of the context. Its time beside the context's
// own picture tells what the scene layer costs.
class Rendu_Brut {
 public:
  explicit Rendu_Brut(ClassDirectX& dx);
  ~Rendu_Brut();
  Rendu_Brut(const Rendu_Brut&) = delete;
  Rendu_Brut& operator=(const Rendu_Brut&) = delete;
  int Triangles() const { return triangles_; }
  void Dessine();

 private:
  ClassDirectX& dx_;
  unsigned vao_ = 0, vbo_ = 0;
  int triangles_ = 0;
  std::shared_ptr<Texture> texture_;
};
