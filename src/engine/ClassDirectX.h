// ClassDirectX: one complete rendering context. The engine root, a scene root frame
// holding a camera and two lights, a device and a viewport bound to one drawing
// surface, and the loaders of textures and model files. The program keeps one shared
// instance (DirectX_Partage) for the main view and everything loaded at start-up; the
// element editor, the wagon preview and the plan-texture renderer own their own.
// Meshes and textures made by one context can be shown by any other.
//
// Drawing is done by the renderer installed with Installe_Fabrique_Rendu (the OpenGL
// one of engine/gl, Installe_Rendu_GL). Without one, a context still builds scenes,
// projects and picks, and Render draws nothing: that is how the logic is tested.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Regles.h"
#include "engine/Moteur.h"

class Surface_Dessin;  // a window's drawing area (engine/gl/Surface_Dessin.h)

// One device of the enumeration, as the start-up dialog lists it.
struct Description_Device {
  std::string Description;
  std::string Identifiant;  // "IID_IDirect3DHALDevice" (hardware) or "IID_IDirect3DRGBDevice"
  std::string Nom;
  int16_t TextureMaxWidth = 1024, TextureMaxHeight = 1024;
};

class Fabrique_Rendu {
 public:
  virtual ~Fabrique_Rendu() = default;
  virtual std::vector<Description_Device> Devices() = 0;
  // Bits per pixel of the surface's display.
  virtual int Profondeur_Couleur(Surface_Dessin* zone) = 0;
  // The drawing side of a device of largeur x hauteur pixels: mode 0 shows every
  // finished picture in zone, mode 1 keeps it in a back surface until Present.
  virtual std::unique_ptr<Rendu_Device> Cree_Rendu(Surface_Dessin* zone, const std::string& identifiant,
                                                   int32_t largeur, int32_t hauteur, int32_t mode) = 0;
};
void Installe_Fabrique_Rendu(Fabrique_Rendu* fabrique);  // nullptr: no drawing
Fabrique_Rendu* Fabrique_Rendu_Installee();

class ClassDirectX {
 public:
  ClassDirectX();
  ~ClassDirectX();
  ClassDirectX(const ClassDirectX&) = delete;
  ClassDirectX& operator=(const ClassDirectX&) = delete;

  std::shared_ptr<Direct3DRM> dxD3Drm;
  std::shared_ptr<Frame> dxScene;
  std::shared_ptr<Frame> dxCamera;
  std::shared_ptr<Light> dxLight;         // point light on the camera, black
  std::shared_ptr<Light> dxAmbientLight;  // ambient light on the scene, white
  std::shared_ptr<Device> dxDevice;
  std::shared_ptr<Viewport> dxViewport;
  std::vector<Description_Device> dxEnum;  // devices 1..n are entries 0..n-1
  int16_t VideoDriver = 0;                 // 0 default device, k the k-th device
  int32_t ModeUsed = 0;
  int16_t TextureMaxWidth = 0, TextureMaxHeight = 0;

  // Binds the context to a drawing surface of TX x TY pixels (Zone may be null for a
  // context that only draws off screen). Mode 0 draws into the surface, mode 1 into
  // an off-screen back surface shown by Render(true). Called again at every resize.
  void Create_3DRM(Surface_Dessin* Zone, int16_t TX, int16_t TY, int32_t Mode);
  // Copy false draws a picture; Copy true shows it (mode 1 only). A failure is
  // returned (any other exception as error 440) for the caller to show; the context
  // stays usable.
  std::optional<Erreur_Moteur> Render(int16_t Copy);
  std::shared_ptr<MeshBuilder> Load_MeshBuilder(const std::string& Name);
  std::shared_ptr<Texture> Load_Texture(const std::string& File);
  // The texture laid over the builder's box (or the box given, for laying it on a
  // stand-in as on its visual), nx by ny times.
  void Wrap_Texture(MeshBuilder& builder, const std::shared_ptr<Texture>& texture, int32_t WrapType,
                    int16_t nx, int16_t ny, const Boite* boite = nullptr);
  // The identifier of the device to create: empty for the default device; a device
  // whose identifier lacks "IID_IDIRECT3D" gives way to the one before it.
  std::string Identifiant_Device() const;
  // The pixels of the last picture (of the back surface in mode 1); empty without a
  // renderer.
  Image_ARGB Lit_Pixels();
  // The drawing surface the context is bound to (none off screen).
  Surface_Dessin* Zone() const { return zone_; }

 private:
  Surface_Dessin* zone_ = nullptr;
};

// A model file name split at its last "\": the folder becomes the search path and the
// name loaded is "." followed by the file part with its "\". A name without "\" is an
// error (Erreur_Moteur).
struct Chemin_Prepare {
  std::string Dossier, Fichier;
};
Chemin_Prepare Prepare_Chemin(const std::string& Name);

// The shared context, created on first use; released at shut-down.
ClassDirectX& DirectX_Partage();
void Libere_DirectX_Partage();
// A drawing surface that goes away: when the shared context exists and is bound to it,
// it goes on drawing off screen at the same size.
void Oublie_Zone_Partagee(Surface_Dessin* zone);
