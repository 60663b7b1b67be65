// Frames: the tree of the scene, each with its transform, visuals and lights.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Maths.h"
#include "engine/Moteur_Fwd.h"

enum Type_Combine : int32_t { Combine_Replace = 0, Combine_Before = 1, Combine_After = 2 };

struct Reglages_Scene {
  uint32_t fond = 0xFF000000;  // background colour, black
  bool brouillard = false;     // linear fog
  uint32_t couleur_brouillard = 0xFFFFFFFF;
  float debut_brouillard = 0, fin_brouillard = 1;
};

class Frame : public std::enable_shared_from_this<Frame> {
 public:
  // Tree. A frame has at most one parent; adding it to another frame moves it there
  // (its transform relative to its parent is kept). Adding an ancestor is refused.
  void AddChild(const std::shared_ptr<Frame>& enfant);
  void DeleteChild(const std::shared_ptr<Frame>& enfant);  // the child becomes a root
  std::shared_ptr<Frame> GetParent() const { return parent_.lock(); }
  const std::vector<std::shared_ptr<Frame>>& GetChildren() const { return enfants_; }
  const Frame& Root() const;

  // A visual or light already on the frame is not added twice.
  void AddVisual(const std::shared_ptr<Visual>& v);
  void DeleteVisual(const std::shared_ptr<Visual>& v);
  const std::vector<std::shared_ptr<Visual>>& GetVisuals() const { return visuels_; }
  void AddLight(const std::shared_ptr<Light>& l);
  void DeleteLight(const std::shared_ptr<Light>& l);
  const std::vector<std::shared_ptr<Light>>& GetLights() const { return lumieres_; }

  // Placement. ref is the frame the values are expressed in; nullptr means the world
  // (the axes of the tree's root). Setting the position keeps the orientation and
  // setting the orientation keeps the position.
  void SetPosition(const Frame* ref, float x, float y, float z);
  Vecteur GetPosition(const Frame* ref) const;
  void SetOrientation(const Frame* ref, Vecteur direction, Vecteur haut);
  void GetOrientation(const Frame* ref, Vecteur& direction, Vecteur& haut) const;
  void AddTranslation(int32_t combine, float x, float y, float z);
  void AddScale(int32_t combine, float sx, float sy, float sz);
  void AddRotation(int32_t combine, Vecteur axe, float angle);
  void AddTransform(int32_t combine, const Matrice& m);
  // Turns the frame so that its z axis points at target's origin, with its y axis
  // as close as possible to ref's y axis (the world's when ref is nullptr).
  void LookAt(const Frame& cible, const Frame* ref, int32_t contrainte = 0);
  const Matrice& GetTransform() const { return local_; }  // relative to the parent
  Matrice World() const;                                  // relative to the root
  Vecteur Transform(Vecteur local) const { return World().Point(local); }
  Vecteur InverseTransform(Vecteur monde) const { return Inverse(World()).Point(monde); }

  // A still frame keeps its place and its visuals from one picture to the next, save
  // for the scene's edits (a placed piece, a decor): renderers may merge its visuals
  // with those of other still frames. Its children are not concerned.
  void SetStill(bool fixe) { fixe_ = fixe; }
  bool IsStill() const { return fixe_; }

  void SetAppData(int32_t v) { app_data_ = v; }
  int32_t GetAppData() const { return app_data_; }
  void SetName(const std::string& n) { nom_ = n; }
  const std::string& GetName() const { return nom_; }

  // Scene settings, read on the frame that is rendered as the scene.
  void SetSceneBackground(uint32_t couleur) { scene_.fond = couleur; }
  void SetSceneBackgroundRGB(float r, float g, float b) { scene_.fond = CreateColorRGB(r, g, b); }
  uint32_t GetSceneBackground() const { return scene_.fond; }
  void SetSceneFogEnable(bool actif) { scene_.brouillard = actif; }
  void SetSceneFogColor(uint32_t c) { scene_.couleur_brouillard = c; }
  // The fog is linear in the depth, per pixel, from debut to fin: the only mode the
  // program asks for (mode 1). The mode, the method (per vertex or per pixel) and the
  // density (of the exponential modes) are accepted and ignored.
  void SetSceneFogMode(int32_t) {}
  void SetSceneFogMethod(int32_t) {}
  void SetSceneFogParams(float debut, float fin, float /*densite*/) {
    scene_.debut_brouillard = debut, scene_.fin_brouillard = fin;
  }
  const Reglages_Scene& Scene() const { return scene_; }

 private:
  Matrice Vers_Parent(const Frame* ref) const;  // ref's axes to the parent's
  std::weak_ptr<Frame> parent_;
  std::vector<std::shared_ptr<Frame>> enfants_;
  std::vector<std::shared_ptr<Visual>> visuels_;
  std::vector<std::shared_ptr<Light>> lumieres_;
  Matrice local_;
  int32_t app_data_ = 0;
  bool fixe_ = false;
  std::string nom_;
  Reglages_Scene scene_;
};
