// The root of the scene layer: makes the objects and loads files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Erreur_Moteur.h"
#include "engine/Frame.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"
#include "engine/Wrap.h"

class Direct3DRM {
 public:
  std::shared_ptr<Frame> CreateFrame(const std::shared_ptr<Frame>& parent);
  std::shared_ptr<MeshBuilder> CreateMeshBuilder() { return std::make_shared<MeshBuilder>(); }
  std::shared_ptr<Light> CreateLightRGB(int32_t type, float r, float g, float b) {
    return std::make_shared<Light>(type, r, g, b);
  }
  // A bitmap file named as the data files name it (backslashes, relative to the
  // working directory; a name not found there is looked for in the search path).
  std::shared_ptr<Texture> LoadTexture(const std::string& fichier) const;
  std::shared_ptr<Texture> CreateTextureFromSurface(Image_ARGB image) const;
  std::shared_ptr<Wrap> CreateWrap(int32_t type, Vecteur origine, Vecteur direction, Vecteur haut, float ou,
                                   float ov, float su, float sv) const;
  std::shared_ptr<Viewport> CreateViewport(std::shared_ptr<Device> d, std::shared_ptr<Frame> camera,
                                           int32_t x, int32_t y, int32_t w, int32_t h) const;
  // A model file (DirectX .x and the other formats the model importer reads).
  std::shared_ptr<MeshBuilder> LoadMeshBuilder(const std::string& fichier) const;
  // The folders searched for files (textures named inside model files), separated by ";".
  void SetSearchPath(const std::string& chemin) { chemin_recherche_ = chemin; }
  // The folders of the search path in order, the empty ones left out.
  std::vector<std::string> Dossiers_Recherche() const;
  // Finds a file named with backslashes in the working directory, then in the search
  // path; empty when not found.
  std::string Trouve_Fichier(const std::string& nom) const;

  // The colours and shades of palette textures: OpenGL draws textures in true colour,
  // so the settings the start-up makes for the display's depth change nothing.
  void SetDefaultTextureColors(int32_t) {}
  void SetDefaultTextureShades(int32_t) {}

 private:
  std::string chemin_recherche_;
};

// Loads a model file through the model importer: every mesh of the file with its
// node transforms, face colours from the materials' diffuse colour and opacity, the
// diffuse texture looked for in dossiers. Throws Erreur_Moteur when it cannot.
std::shared_ptr<MeshBuilder> Charge_Modele_3D(const std::string& chemin_natif,
                                              const std::vector<std::string>& dossiers);
