#include "Objets_Banc.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "Banc.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

namespace {

std::map<std::string, std::shared_ptr<MeshBuilder>> objets;

std::string Cle(std::string nom) {
  std::transform(nom.begin(), nom.end(), nom.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return nom;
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
}

std::shared_ptr<MeshBuilder> Objet_Banc(const std::string& fichier) {
  if (auto i = objets.find(Cle(fichier)); i != objets.end()) return i->second;
  std::string erreur;
  auto mesh = Charge_Objet(fichier, erreur);
  Verifie_Maillage(*mesh);
  return mesh;
}
