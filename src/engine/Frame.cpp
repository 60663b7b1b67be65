#include "engine/Frame.h"

#include <algorithm>

void Frame::AddChild(const std::shared_ptr<Frame>& e) {
  if (!e || e.get() == this) return;
  for (const Frame* a = this; a; a = a->parent_.lock().get())
    if (a == e.get()) return;  // an ancestor cannot become a child
  if (auto ancien = e->parent_.lock()) {
    if (ancien.get() == this) return;
    auto& v = ancien->enfants_;
    v.erase(std::remove(v.begin(), v.end(), e), v.end());
  }
  e->parent_ = weak_from_this();
  enfants_.push_back(e);
}

void Frame::DeleteChild(const std::shared_ptr<Frame>& e) {
  if (!e) return;
  auto it = std::find(enfants_.begin(), enfants_.end(), e);
  if (it == enfants_.end()) return;
  e->parent_.reset();
  enfants_.erase(it);
}

const Frame& Frame::Root() const {
  const Frame* f = this;
  while (auto p = f->parent_.lock()) f = p.get();
  return *f;
}

void Frame::AddVisual(const std::shared_ptr<Visual>& v) {
  if (v && std::find(visuels_.begin(), visuels_.end(), v) == visuels_.end()) visuels_.push_back(v);
}
void Frame::DeleteVisual(const std::shared_ptr<Visual>& v) {
  auto it = std::find(visuels_.begin(), visuels_.end(), v);
  if (it != visuels_.end()) visuels_.erase(it);
}
void Frame::AddLight(const std::shared_ptr<Light>& l) {
  if (l && std::find(lumieres_.begin(), lumieres_.end(), l) == lumieres_.end()) lumieres_.push_back(l);
}
void Frame::DeleteLight(const std::shared_ptr<Light>& l) {
  auto it = std::find(lumieres_.begin(), lumieres_.end(), l);
  if (it != lumieres_.end()) lumieres_.erase(it);
}

Matrice Frame::World() const {
  Matrice m = local_;
  for (auto p = parent_.lock(); p; p = p->parent_.lock()) m = m * p->local_;
  return m;
}

Matrice Frame::Vers_Parent(const Frame* ref) const {
  Matrice ref_monde = ref ? ref->World() : Matrice{};
  auto p = parent_.lock();
  return p ? ref_monde * Inverse(p->World()) : ref_monde;
}

void Frame::SetPosition(const Frame* ref, float x, float y, float z) {
  Vecteur p = Vers_Parent(ref).Point({x, y, z});
  local_.m[3][0] = p.x, local_.m[3][1] = p.y, local_.m[3][2] = p.z;
}

Vecteur Frame::GetPosition(const Frame* ref) const {
  Vecteur monde = World().Point({});
  return ref ? Inverse(ref->World()).Point(monde) : monde;
}

void Frame::SetOrientation(const Frame* ref, Vecteur direction, Vecteur haut) {
  Matrice vp = Vers_Parent(ref);
  Matrice o = Matrice_Orientation(vp.Direction(direction), vp.Direction(haut));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) local_.m[i][j] = o.m[i][j];
}

void Frame::GetOrientation(const Frame* ref, Vecteur& direction, Vecteur& haut) const {
  Matrice m = World();
  if (ref) m = m * Inverse(ref->World());
  direction = Normalise(m.Ligne(2));
  haut = Normalise(m.Ligne(1));
}

void Frame::AddTransform(int32_t combine, const Matrice& m) {
  if (combine == Combine_Before)
    local_ = m * local_;
  else if (combine == Combine_After)
    local_ = local_ * m;
  else
    local_ = m;
}
void Frame::AddTranslation(int32_t c, float x, float y, float z) {
  AddTransform(c, Matrice_Translation({x, y, z}));
}
void Frame::AddScale(int32_t c, float sx, float sy, float sz) {
  AddTransform(c, Matrice_Echelle({sx, sy, sz}));
}
void Frame::AddRotation(int32_t c, Vecteur axe, float angle) {
  AddTransform(c, Matrice_Rotation(axe, angle));
}

void Frame::LookAt(const Frame& cible, const Frame* ref, int32_t) {
  Vecteur d = cible.GetPosition(nullptr) - GetPosition(nullptr);
  if (Longueur(d) == 0) return;
  Vecteur haut = ref ? ref->World().Direction({0, 1, 0}) : Vecteur{0, 1, 0};
  SetOrientation(nullptr, d, haut);
}
