// vorbel-voies SOURCE CATALOGUE: writes a track catalogue (*.rail) from its readable
// source, after checking the geometry of every piece.
#include <iostream>

#include "base/Texte_Fichier.h"
#include "voies/Catalogue_Source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vorbel-voies SOURCE CATALOGUE\n";
    return 2;
  }
  try {
    Echelle echelle;
    auto pieces = Lit_Catalogue_Source(Source_Texte(std::filesystem::path(argv[1])), &echelle);
    std::filesystem::path cible(argv[2]);
    std::filesystem::create_directories(cible.parent_path());
    std::string err = Ecrit_Catalogue(cible, std::vector<Type_Ecrit>(pieces.begin(), pieces.end()), echelle);
    if (!err.empty()) throw Erreur_Source(err);
  } catch (const std::exception& ex) {
    std::cerr << "vorbel-voies: " << ex.what() << "\n";
    return 1;
  }
  return 0;
}
