// Every piece of the scales the program draws in the parameter files installed on this
// machine (Debian package xtrkcad-common, which scripts/deps installs): each converted
// piece's ends, as the catalogue reads and derives them, lie on the file's own ends.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>

#include "base/Texte_Fichier.h"
#include "import/Conversion_XTP.h"
#include "import/Parametres_XTP.h"
#include "track/Catalogue_Voies.h"

namespace {

constexpr const char* Dossier_XTP = "/usr/share/xtrkcad/params";
constexpr double Pi = 3.14159265358979323846;

struct Bout_Plan {
  double X, Z, Cap;
};

// The file's ends moved as the catalogue places a piece: end 0 at the origin, the
// routes leaving it with heading 0 (the program's rotation: heading 90 along -Z).
std::vector<Bout_Plan> Bouts_Places(const Piece_XTP& p) {
  std::vector<Bout_Plan> v;
  for (const auto& b : p.Bouts) v.push_back({b.X * 25.4, b.Y * 25.4, b.Angle - 90});
  const Bout_Plan o = v[0];
  const double t = -(o.Cap + 180) * Pi / 180;
  for (auto& b : v) {
    const double x = b.X - o.X, z = b.Z - o.Z;
    b = {x * std::cos(t) + z * std::sin(t), -x * std::sin(t) + z * std::cos(t), b.Cap - (o.Cap + 180)};
  }
  return v;
}

void Verifie_Echelle(Echelle echelle) {
  const std::string nom_xtp = Donnees(echelle).Nom_XTP;
  std::error_code ec;
  ASSERT_TRUE(std::filesystem::is_directory(Dossier_XTP, ec))
      << Dossier_XTP << " is missing: install the package xtrkcad-common (scripts/deps does)";
  std::vector<std::filesystem::path> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(Dossier_XTP))
    if (e.path().extension() == ".xtp") fichiers.push_back(e.path());
  std::sort(fichiers.begin(), fichiers.end());
  int fichiers_echelle = 0, total = 0, convertis = 0;
  for (const auto& chemin : fichiers) {
    Fichier_XTP f = Lit_Fichier_XTP(chemin.string());
    int n = 0, c = 0;
    for (const auto& p : f.Pieces) {
      if (p.Echelle != nom_xtp) continue;
      ++n;
      Conversion_XTP r = Convertit_Piece_XTP(p, echelle);
      if (!r.Convertie) continue;
      ++c;
      SCOPED_TRACE(chemin.filename().string() + " line " + std::to_string(p.Ligne));
      Lecteur_Texte l;
      l.Depuis_Texte(Texte_Catalogue({r.Type}, echelle));
      std::vector<ModeleVoie> types;
      ASSERT_TRUE(Lit_Rail(l, types)) << l.Message_Erreur();
      const ModeleVoie& m = types.at(1);
      // Each of the file's ends has one end of the piece type on it.
      std::vector<bool> pris(4, false);
      for (const Bout_Plan& b : Bouts_Places(p)) {
        int trouve = -1;
        for (int e = 0; e < 4; ++e) {
          if (pris[static_cast<size_t>(e)] || m.Bout_Interne[static_cast<size_t>(e)] != 0) continue;
          if (e > 0 && !Bout_Existe(m, e)) continue;
          Vecteur q = Position_Bout_Type(m, e);
          if (std::hypot(q.x - b.X, q.z - b.Z) <= 0.1) trouve = e;
        }
        ASSERT_GE(trouve, 0) << "no end at (" << b.X << ", " << b.Z << ")";
        pris[static_cast<size_t>(trouve)] = true;
        EXPECT_LE(std::fabs(std::remainder(m.Bout_Cap[static_cast<size_t>(trouve)] - b.Cap, 360.0)), 0.01);
      }
    }
    if (n == 0) continue;
    ++fichiers_echelle;
    total += n;
    convertis += c;
    std::cout << "  " << chemin.filename().string() << ": " << c << " of " << n << " converted\n";
  }
  std::cout << "  " << fichiers_echelle << " " << Donnees(echelle).Nom << " files: " << convertis << " of "
            << total << " pieces converted\n";
  EXPECT_GT(fichiers_echelle, 0);
  EXPECT_GT(convertis, 0);
  if (echelle == Echelle::H0 || echelle == Echelle::N) EXPECT_GT(convertis, total * 3 / 4);
}

}  // namespace

// Each scale's files, with how many of their pieces convert, then the whole: most of
// H0's and N's pieces convert (these scales have the most files); every scale some.
TEST(Fichiers_XTP_Installes, LesBoutsConvertisTombentSurCeuxDuFichier) {
  for (Echelle echelle : Echelles) {
    SCOPED_TRACE(Donnees(echelle).Nom);
    Verifie_Echelle(echelle);
  }
}

