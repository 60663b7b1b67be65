#include "Objets_Banc.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "Banc.h"
#include "Table_Fixe.h"
#include "base/Texte_Fichier.h"
#include "engine/Moteur.h"
#include "engine/Objet_Wall.h"

namespace {

std::map<std::string, std::shared_ptr<MeshBuilder>> objets;
std::shared_ptr<MeshBuilder> absent;  // what the loader gives for a missing file
// The names met so far that lead to a shipped object or to no file, with that object
// (its place in `connus`; 0 for no file). The folder does not change during a run,
// so a name leads where it led before; finding where (letter case ignored, links
// followed) reads folders, which costs more than the catalogue's reading.
std::vector<std::shared_ptr<MeshBuilder>> connus;
Table_Fixe<uint32_t> noms(16);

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
  connus.push_back(absent);
  for (auto& [cle, objet] : objets) connus.push_back(objet);
}

std::shared_ptr<MeshBuilder> Objet_Banc(const std::string& fichier) {
  const uint64_t empreinte = Empreinte(fichier);
  if (const uint32_t* i = noms.Cherche(empreinte)) return connus[*i];
  const std::string cle = Cle(fichier);
  if (cle.empty()) {
    noms.Ajoute(empreinte, 0);
    return absent;
  }
  if (auto i = objets.find(cle); i != objets.end()) {
    const auto place = std::find(connus.begin(), connus.end(), i->second) - connus.begin();
    noms.Ajoute(empreinte, static_cast<uint32_t>(place));
    return i->second;
  }
  std::string erreur;
  auto mesh = Charge_Objet(fichier, erreur);
  Verifie_Maillage(*mesh);
  return mesh;
}
