/*
 * Holds one shared rendering context, created on first use, and an optional factory that supplies
 * devices and renderers. The registered reset clears both. The constructor builds the scene, the
 * camera and two lights and lists the devices. Create_3DRM binds a new device and viewport to a
 * drawing surface, and Render draws into it or presents the result. Without a factory, one
 * display-less device is listed and the Device gets no renderer.
 */
#include "engine/ClassDirectX.h"

#include <algorithm>
#include <cctype>

#include "base/Regles.h"
#include "base/Remise_A_Zero.h"

namespace {
Fabrique_Rendu* fabrique = nullptr;
std::unique_ptr<ClassDirectX> partage;
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] {
  partage.reset();
  fabrique = nullptr;
});

std::string Majuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}
}  // namespace

void Installe_Fabrique_Rendu(Fabrique_Rendu* f) { fabrique = f; }
Fabrique_Rendu* Fabrique_Rendu_Installee() { return fabrique; }

ClassDirectX& DirectX_Partage() {
  if (!partage) partage = std::make_unique<ClassDirectX>();
  return *partage;
}
void Libere_DirectX_Partage() { partage.reset(); }

void Oublie_Zone_Partagee(Surface_Dessin* zone) {
  // This only acts when the surface being forgotten is the one the shared context draws on. The
  // context is then rebuilt with no surface, at the device's size capped at 32767, or 1 by 1 when
  // there is no device.
  if (!partage || !zone || partage->Zone() != zone) return;
  const int32_t l = partage->dxDevice ? partage->dxDevice->GetWidth() : 1;
  const int32_t h = partage->dxDevice ? partage->dxDevice->GetHeight() : 1;
  partage->Create_3DRM(nullptr, int16_t(std::min(l, 32767)), int16_t(std::min(h, 32767)), partage->ModeUsed);
}

ClassDirectX::ClassDirectX() {
  dxD3Drm = std::make_shared<Direct3DRM>();
  dxScene = dxD3Drm->CreateFrame(nullptr);
  dxCamera = dxD3Drm->CreateFrame(dxScene);
  dxLight = dxD3Drm->CreateLightRGB(Light_Point, 0, 0, 0);
  dxCamera->AddLight(dxLight);
  dxAmbientLight = dxD3Drm->CreateLightRGB(Light_Ambient, 1, 1, 1);
  dxScene->AddLight(dxAmbientLight);
  if (fabrique) dxEnum = fabrique->Devices();
  if (dxEnum.empty())
    dxEnum.push_back(
        {"Vorbel scene layer without display", "IID_IDirect3DRGBDevice", "No display", 1024, 1024});
  // VideoDriver is the device count, so it selects the last entry; it is 1-based, and
  // Identifiant_Device reads entry VideoDriver-1.
  VideoDriver = int16_t(dxEnum.size());
  TextureMaxWidth = dxEnum.back().TextureMaxWidth;
  TextureMaxHeight = dxEnum.back().TextureMaxHeight;
}

ClassDirectX::~ClassDirectX() {
  dxViewport.reset();
  dxDevice.reset();
  if (dxScene) {
    // Children hold their parent weakly: dropping the scene's own links is enough.
    dxScene->DeleteLight(dxAmbientLight);
    dxCamera->DeleteLight(dxLight);
  }
}

std::string ClassDirectX::Identifiant_Device() const {
  if (VideoDriver <= 0 || size_t(VideoDriver) > dxEnum.size()) return {};
  int k = VideoDriver;
  // When the selected entry's identifier, uppercased, lacks IID_IDIRECT3D, the entry before it is
  // taken instead. For example, with VideoDriver 1 this yields the empty default identifier.
  if (Majuscules(dxEnum[size_t(k - 1)].Identifiant).find("IID_IDIRECT3D") == std::string::npos) {
    --k;  // the device before it; before the first one, the default device
    if (k == 0) return {};
  }
  return dxEnum[size_t(k - 1)].Identifiant;
}

void ClassDirectX::Create_3DRM(Surface_Dessin* Zone, int16_t TX, int16_t TY, int32_t Mode) {
  dxViewport.reset();
  dxDevice.reset();
  zone_ = Zone;
  ModeUsed = Mode;
  // Sizes below 1 become 1, so the device and viewport are never zero-sized.
  int32_t l = std::max<int32_t>(TX, 1), h = std::max<int32_t>(TY, 1);
  std::unique_ptr<Rendu_Device> rendu;
  if (fabrique) rendu = fabrique->Cree_Rendu(Zone, Identifiant_Device(), l, h, Mode);
  dxDevice = std::make_shared<Device>(l, h, std::move(rendu));
  dxViewport = dxD3Drm->CreateViewport(dxDevice, dxCamera, 0, 0, l, h);
  dxDevice->SetTextureQuality(0);
  dxDevice->SetDither(true);
  dxDevice->SetQuality(Qualite_Solide);
  dxDevice->SetRenderMode(19);
  // Shades follow the colour depth: 4 at 8 bits, 32 at 16 bits, 256 at 24 or 32 bits. Any other
  // depth leaves these settings unchanged. Without a factory the depth is taken as 32.
  int bits = fabrique ? fabrique->Profondeur_Couleur(Zone) : 32;
  if (bits == 8) {
    dxDevice->SetShades(4);
    dxD3Drm->SetDefaultTextureShades(4);
  } else if (bits == 16) {
    dxDevice->SetShades(32);
    dxD3Drm->SetDefaultTextureColors(64);
    dxD3Drm->SetDefaultTextureShades(32);
  } else if (bits == 24 || bits == 32) {
    dxDevice->SetShades(256);
    dxD3Drm->SetDefaultTextureColors(64);
    dxD3Drm->SetDefaultTextureShades(256);
  }
  dxViewport->SetBack(10000);
  dxViewport->SetProjection(Projection_Perspective);
  dxViewport->SetUniformScaling(true);
  dxScene->SetSceneFogColor(0xFFFFFFFF);
  dxScene->SetSceneFogMethod(4);
  dxScene->SetSceneFogMode(1);
  // The fog is configured here but left disabled.
  dxScene->SetSceneFogParams(0, 70, 1);
  dxScene->SetSceneFogEnable(false);
}

std::optional<Erreur_Moteur> ClassDirectX::Render(int16_t Copy) {
  try {
    if (!dxViewport || !dxDevice) throw Erreur_Moteur("the rendering context has no device", 91);
    // With Copy false, the scene is cleared, drawn and the device updated. With Copy true, a frame
    // already drawn is only presented, and only in mode 1 with a renderer.
    if (!Est_Vrai(Copy)) {
      dxViewport->Clear(7);
      dxViewport->Render(*dxScene);
      dxDevice->Update();
    } else if (ModeUsed == 1 && dxDevice->Rendu()) {
      dxDevice->Rendu()->Present();
    }
  } catch (const Erreur_Moteur& e) {
    return e;
  } catch (const std::exception& e) {
    // Any other exception is returned as an engine error with code 440, so nothing escapes to the
    // caller.
    return Erreur_Moteur(e.what(), 440);
  }
  return std::nullopt;
}

Image_ARGB ClassDirectX::Lit_Pixels() {
  if (dxDevice && dxDevice->Rendu()) return dxDevice->Rendu()->Lit_Pixels();
  return {};
}

Chemin_Prepare Prepare_Chemin(const std::string& Name) {
  // Splits at the last backslash. For example, "models\a.x" gives folder "models" and file
  // ".\a.x", a file relative to the search path. A name with no backslash throws.
  size_t barre = Name.find_last_of('\\');
  if (barre == std::string::npos) throw Erreur_Moteur("the model file name " + Name + " names no folder");
  return {Name.substr(0, barre), "." + Name.substr(barre)};
}

std::shared_ptr<MeshBuilder> ClassDirectX::Load_MeshBuilder(const std::string& Name) {
  Chemin_Prepare c = Prepare_Chemin(Name);
  dxD3Drm->SetSearchPath(c.Dossier);
  auto b = dxD3Drm->LoadMeshBuilder(c.Fichier);
  b->SetPerspective(true);
  return b;
}

std::shared_ptr<Texture> ClassDirectX::Load_Texture(const std::string& File) {
  return dxD3Drm->LoadTexture(File);
}

void ClassDirectX::Wrap_Texture(MeshBuilder& b, const std::shared_ptr<Texture>& texture, int32_t WrapType,
                                int16_t nx, int16_t ny, const Boite* boite) {
  const Boite box = boite ? *boite : b.GetBox();
  float W = box.max.x - box.min.x, H = box.max.y - box.min.y;
  // Repeat counts below 1 count as 1.
  float fx = nx < 1 ? 1 : nx, fy = ny < 1 ? 1 : ny;
  std::shared_ptr<Wrap> w;
  switch (WrapType) {
    case Wrap_Flat:
    case Wrap_Sheet:
      if (W == 0 || H == 0) return;
      // The u scale fx/W repeats the texture nx times across the box width. For example, a box 2
      // wide with nx 4 gives 2 per unit. The negated v scale runs v downward. A zero width or
      // height returns with the mesh untouched.
      w = dxD3Drm->CreateWrap(WrapType, box.min, {0, 0, 1}, {0, 1, 0}, 0, 0, fx / W, -fy / H);
      break;
    case Wrap_Cylinder:
    case Wrap_Chrome:
      if (H == 0) return;
      w = dxD3Drm->CreateWrap(WrapType, {}, {0, 1, 0}, {0, 0, 1}, 0, box.min.y / H, 1, -1 / H);
      break;
    case Wrap_Sphere:
      w = dxD3Drm->CreateWrap(WrapType, {}, {0, 0, 1}, {0, 1, 0}, 0, 0, 1, 1);
      break;
    case Wrap_Box:
      if (W == 0 || H == 0) return;
      w = dxD3Drm->CreateWrap(WrapType, box.min, {0, 0, 1}, {0, 1, 0}, 0, 0, fx / W, fy / H);
      break;
    default:
      return;  // no wrap and no texture
  }
  // The texture is set only once a wrap exists, so every early return leaves the mesh untextured.
  w->Apply(b);
  b.SetTexture(texture);
}
