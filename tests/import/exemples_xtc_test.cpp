// Every example layout of XTrackCAD installed on this machine (Debian package
// xtrkcad-common, which scripts/deps installs; skipped without it): each reads whole,
// its links are returned, its curves' and easements' ends lie where their geometry
// puts them. The counts of each file are printed: objects by kind, hidden ones, defined
// heights, links and those whose ends lie apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "import/Reseau_XTC.h"

namespace {

constexpr const char* Dossier_Exemples = "/usr/share/xtrkcad/examples";

double Ecart(const Point_XTC& p, const Bout_XTC& b) { return std::hypot(p.X - b.X, p.Y - b.Y); }

}  // namespace

TEST(Exemples_XTC_Installes, ChacunSeLitEntier) {
  std::error_code ec;
  if (!std::filesystem::is_directory(Dossier_Exemples, ec))
    GTEST_SKIP() << Dossier_Exemples << " is missing: install the package xtrkcad-common (scripts/deps does)";
  std::vector<std::filesystem::path> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(Dossier_Exemples))
    if (e.path().extension() == ".xtc") fichiers.push_back(e.path());
  std::sort(fichiers.begin(), fichiers.end());
  ASSERT_FALSE(fichiers.empty());
  int totaux[Sortes_XTC] = {};
  double pire_spirale = 0;
  std::printf("%-56s %-5s %7s %8s %5s %5s %5s %6s %7s %5s %14s  others\n", "file", "scale", "TURNOUT",
              "STRAIGHT", "CURVE", "JOINT", "TTBL", "hidden", "heights", "links", "apart (max in)");
  for (const auto& chemin : fichiers) {
    SCOPED_TRACE(chemin.filename().string());
    const Reseau_XTC r = Lit_Fichier_XTC(chemin.string());
    for (const auto& p : r.Problemes) ADD_FAILURE() << "line " << p.Ligne << ": " << p.Message;
    std::map<int, const Objet_XTC*> par_index;
    for (const auto& o : r.Objets) par_index[o.Index] = &o;
    int caches = 0, hauteurs = 0, liens = 0, ecartes = 0;
    double pire_lien = 0;
    for (const auto& o : r.Objets) {
      caches += !o.Visible();
      for (const auto& b : o.Bouts) {
        hauteurs += b.Mode_Hauteur() == Hauteur_Definie_XTC;
        if (!b.Relie) continue;
        // A link is returned by the object it names; the two ends lie close, not
        // always together (pieces forced into place), which the counts show.
        const auto v = par_index.find(b.Voisin);
        ASSERT_NE(v, par_index.end()) << "object " << o.Index << " names " << b.Voisin;
        double ecart = 1e9;
        for (const auto& c : v->second->Bouts)
          if (c.Relie && c.Voisin == o.Index) ecart = std::min(ecart, std::hypot(c.X - b.X, c.Y - b.Y));
        EXPECT_LT(ecart, 1) << "object " << o.Index << " and " << b.Voisin;
        ++liens;
        ecartes += ecart > 0.01;
        pire_lien = std::max(pire_lien, ecart);
      }
      if (o.Sorte == Sorte_XTC::Courbe) {
        EXPECT_LT(Ecart(Point_Courbe_XTC(o, 0), o.Bouts[0]), 0.002) << "curve " << o.Index;
        EXPECT_LT(Ecart(Point_Courbe_XTC(o, 1), o.Bouts[1]), 0.002) << "curve " << o.Index;
      }
      if (o.Sorte == Sorte_XTC::Raccord) {
        const Spirale_XTC& s = o.Spirale;
        const double e = std::max(Ecart(Point_Spirale_XTC(o, L_Bout_Spirale_XTC(s, 0)), o.Bouts[0]),
                                  Ecart(Point_Spirale_XTC(o, L_Bout_Spirale_XTC(s, 1)), o.Bouts[1]));
        // Some files round to three decimals, which their easements' ends show.
        EXPECT_LT(e, 0.06) << "easement " << o.Index;
        pire_spirale = std::max(pire_spirale, e);
      }
    }
    std::string autres;
    for (const auto& [mot, n] : r.Autres) autres += " " + mot + " " + std::to_string(n);
    int n[Sortes_XTC];
    for (int k = 0; k < Sortes_XTC; ++k) totaux[k] += n[k] = r.Compte(static_cast<Sorte_XTC>(k));
    std::printf("%-56s %-5s %7d %8d %5d %5d %5d %6d %7d %5d %5d (%.4f) %s\n",
                chemin.filename().string().c_str(), r.Entete.Echelle.c_str(), n[0], n[1], n[2], n[3], n[4],
                caches, hauteurs, liens / 2, ecartes / 2, pire_lien, autres.c_str());
  }
  std::printf("%-56s %-5s %7d %8d %5d %5d %5d   (largest easement end gap %.4f in)\n", "total", "", totaux[0],
              totaux[1], totaux[2], totaux[3], totaux[4], pire_spirale);
}
