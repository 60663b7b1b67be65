/*
 * Makes the scene objects and finds and loads the files they need. CreateFrame attaches the new
 * frame under its parent. Trouve_Fichier looks for a name first as given, then in each folder of
 * the search path that Dossiers_Recherche splits out of the ";" list. LoadTexture and
 * LoadMeshBuilder both go through Trouve_Fichier and throw Erreur_Moteur when the file is not
 * found or cannot be read. For a model, the model's own folder is passed to the importer ahead of
 * the search path folders.
 */
#include "engine/Direct3DRM.h"

#include <algorithm>
#include <filesystem>

#include "base/Texte_Fichier.h"

std::shared_ptr<Frame> Direct3DRM::CreateFrame(const std::shared_ptr<Frame>& parent) {
  auto f = std::make_shared<Frame>();
  // With a null parent the frame is made but attached to nothing.
  if (parent) parent->AddChild(f);
  return f;
}

std::string Direct3DRM::Trouve_Fichier(const std::string& nom) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = Chemin_Natif(nom);
  // The error_code overload does not throw, so a failing check counts as not found and the search
  // goes on.
  if (fs::is_regular_file(p, ec)) return p.string();
  std::string fichier = nom;
  // The name's own folder part is dropped when looking in the search path.
  size_t barre = fichier.find_last_of("\\/");
  std::string court = barre == std::string::npos ? fichier : fichier.substr(barre + 1);
  for (const std::string& dossier : Dossiers_Recherche())
    for (const std::string& essai : {dossier + "\\" + fichier, dossier + "\\" + court}) {
      fs::path q = Chemin_Natif(essai);
      if (fs::is_regular_file(q, ec)) return q.string();
    }
  return {};
}

std::shared_ptr<Texture> Direct3DRM::LoadTexture(const std::string& fichier) const {
  std::string chemin = Trouve_Fichier(fichier);
  if (chemin.empty()) throw Erreur_Moteur("the bitmap " + fichier + " is missing");
  Image_ARGB im;
  std::string e = Lit_BMP(chemin, im);
  if (!e.empty()) throw Erreur_Moteur("the bitmap " + fichier + ": " + e);
  return std::make_shared<Texture>(std::move(im));
}

std::shared_ptr<Texture> Direct3DRM::CreateTextureFromSurface(Image_ARGB image) const {
  return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Wrap> Direct3DRM::CreateWrap(int32_t type, Vecteur o, Vecteur d, Vecteur u, float ou,
                                             float ov, float su, float sv) const {
  return std::make_shared<Wrap>(type, o, d, u, ou, ov, su, sv);
}

std::shared_ptr<Viewport> Direct3DRM::CreateViewport(std::shared_ptr<Device> d, std::shared_ptr<Frame> camera,
                                                     int32_t x, int32_t y, int32_t w, int32_t h) const {
  return std::make_shared<Viewport>(std::move(d), std::move(camera), x, y, w, h);
}

std::shared_ptr<MeshBuilder> Direct3DRM::LoadMeshBuilder(const std::string& fichier) const {
  std::string chemin = Trouve_Fichier(fichier);
  if (chemin.empty()) throw Erreur_Moteur("the model file " + fichier + " is missing");
  std::vector<std::string> dossiers;
  // The model's own folder comes first, so a texture lying beside the model wins over one of the
  // same name in the search path.
  dossiers.push_back(std::filesystem::path(chemin).parent_path().string());
  for (const std::string& dossier : Dossiers_Recherche()) dossiers.push_back(Chemin_Natif(dossier).string());
  return Charge_Modele_3D(chemin, dossiers);
}

std::vector<std::string> Direct3DRM::Dossiers_Recherche() const {
  // A part that starts at the end of the text is empty: the loop stops before it.
  std::vector<std::string> r;
  size_t debut = 0;
  while (debut < chemin_recherche_.size()) {
    // find gives npos when no ';' is left, and min clamps that to the end. For example, "a;;b"
    // gives "a", skips the empty part between the two separators, then gives "b".
    const size_t fin = std::min(chemin_recherche_.find(';', debut), chemin_recherche_.size());
    if (fin > debut) r.push_back(chemin_recherche_.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return r;
}
