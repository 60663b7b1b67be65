// vorbel-reseaux CATALOGUE WAGONS DECORS SOURCES OUTPUT [STAMP]: writes a sample
// layout OUTPUT/NAME.res for every source SOURCES/NAME.txt, and refuses any that
// placement does not close.
#include <algorithm>
#include <fstream>
#include <iostream>

#include "base/Regles.h"
#include "base/Texte_Fichier.h"
#include "config/Catalogues.h"
#include "layout/Fichier_Reseau.h"
#include "reseaux/Construit_Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

Lecteur_Texte Ouvre(const std::string& chemin) {
  Lecteur_Texte l;
  if (!l.Ouvre(chemin)) throw Erreur_Source(chemin + ": cannot be read");
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::cerr << "usage: vorbel-reseaux CATALOGUE WAGONS DECORS SOURCES OUTPUT [STAMP]\n";
    return 2;
  }
  namespace fs = std::filesystem;
  int echecs = 0;
  try {
    Lecteur_Texte l = Ouvre(argv[1]);
    std::vector<ModeleVoie> types;
    if (!Lit_Rail(l, types)) throw Erreur_Source(std::string(argv[1]) + ": " + l.Message_Erreur());
    Rails.Catalogue_Voies = std::move(types);
    Rails.Tunnels_Voies.assign(Rails.Catalogue_Voies.size(), nullptr);
    Lecteur_Texte w = Ouvre(argv[2]);
    if (!Lit_Wagons(w, Catalogues.Catalogue_Wagons))
      throw Erreur_Source(std::string(argv[2]) + ": " + w.Message_Erreur());
    Lecteur_Texte d = Ouvre(argv[3]);
    if (!Lit_Decors(d, Catalogues.Catalogue_Decors))
      throw Erreur_Source(std::string(argv[3]) + ": " + d.Message_Erreur());
    fs::create_directories(argv[5]);
    std::vector<fs::path> fichiers;
    for (const auto& e : fs::directory_iterator(argv[4]))
      if (e.is_regular_file() && e.path().extension() == ".txt") fichiers.push_back(e.path());
    std::sort(fichiers.begin(), fichiers.end());
    for (const auto& f : fichiers) {
      try {
        Bilan_Reseau b = Construit_Reseau(Source_Texte(f));
        if (!Est_Vrai(Reseau.Reseau_Ferme)) {
          std::string m = f.filename().string() + ": the layout is not closed; free ends:";
          for (const auto& e : b.Bouts_Libres) m += "\n  " + e;
          throw Erreur_Source(m);
        }
        if (!b.Liens_Ecartes.empty()) {
          std::string m = f.filename().string() + ": linked ends do not meet:";
          for (const auto& e : b.Liens_Ecartes) m += "\n  " + e;
          throw Erreur_Source(m);
        }
        std::string err =
            Ecrit_Fichier_Sur(fs::path(argv[5]) / (f.stem().string() + ".res"), Texte_Reseau(Reseau));
        if (!err.empty()) throw Erreur_Source(err);
        std::cout << f.stem().string() << ": " << Reseau.Reseau_Voies.size() - 1 << " pieces, "
                  << Reseau.Reseau_Decors.size() - 1 << " decors, " << b.Jonctions.size()
                  << " ends joined by placement\n";
      } catch (const std::exception& ex) {
        std::cerr << "vorbel-reseaux: " << ex.what() << "\n";
        ++echecs;
      }
    }
    if (argc == 7 && echecs == 0) std::ofstream(argv[6]) << fichiers.size() << " layouts\n";
  } catch (const std::exception& ex) {
    std::cerr << "vorbel-reseaux: " << ex.what() << "\n";
    return 1;
  }
  return echecs ? 1 : 0;
}
