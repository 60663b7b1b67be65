// A window's drawing area as the rendering contexts see it. The windows of the
// program (the main view, the element editor, the wagon preview) implement it; the
// renderer draws off screen and hands every finished picture to Affiche_Texture, or to
// Affiche when the surface cannot draw the texture.
#pragma once

#include <QImage>

class Surface_Dessin {
 public:
  virtual ~Surface_Dessin() = default;
  // Bits per pixel of the display the surface is on.
  virtual int Profondeur_Couleur() const { return 32; }
  // Shows a finished picture, stretched to the surface's current size.
  virtual void Affiche(const QImage& image) = 0;
  // Shows the finished picture held in a texture of the renderer's OpenGL context
  // (largeur x hauteur pixels) without reading it back: a surface that draws with an
  // OpenGL context sharing the renderer's (Textures_Partagees_GL) draws it with
  // Dessine_Texture_GL and returns true. Texture 0: the texture is gone. False: the
  // picture comes through Affiche.
  virtual bool Affiche_Texture(unsigned /*texture*/, int /*largeur*/, int /*hauteur*/) { return false; }
};
