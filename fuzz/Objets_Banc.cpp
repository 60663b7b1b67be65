#include "Objets_Banc.h"

#include <filesystem>
#include <map>

#include "Banc.h"
#include "base/Texte_Fichier.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

namespace {

std::map<std::string, std::shared_ptr<MeshBuilder>> objets;
std::shared_ptr<MeshBuilder> absent;  // what the loader gives for a missing file

// The file a name leads to, however it is written (letter case, "..", links); empty
// for a name that leads to no file.
std::string Cle(const std::string& nom) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::canonical(Chemin_Natif(nom), ec);
  return ec ? std::string() : p.string();
}

}  // namespace

void Charge_Objets_Banc() {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(fs::path("Vorbel") / "Textures")) {
    if (e.path().extension() != ".wall") continue;
    const std::string nom = ".\\Vorbel\\Textures\\" + e.path().filename().string();
    std::string erreur;
    objets[Cle(nom)] = Charge_Objet(nom, erreur);
    if (!erreur.empty()) Echec_Banc("a shipped object does not load: " + erreur);
  }
  if (objets.empty()) Echec_Banc("no object in Vorbel/Textures");
  std::string erreur;
  absent = Charge_Objet(".\\Vorbel\\Textures\\Absent.wall", erreur);
  if (erreur.empty() || absent->GetFaceCount() != 0) Echec_Banc("a missing object loads");
}

std::shared_ptr<MeshBuilder> Objet_Banc(const std::string& fichier) {
  const std::string cle = Cle(fichier);
  if (cle.empty()) return absent;
  if (auto i = objets.find(cle); i != objets.end()) return i->second;
  std::string erreur;
  auto mesh = Charge_Objet(fichier, erreur);
  Verifie_Maillage(*mesh);
  return mesh;
}
