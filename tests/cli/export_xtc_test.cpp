// The XTrackCAD export read back by a small reader of the format's own: every piece,
// every link both ways, the ends where placement put them, the routes' segments ending
// on the pieces' ends; and the file vorbel-cli writes is the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Lance_Cli.h"
#include "layout/Export_XTrackCAD.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "track/Catalogue_Voies.h"

namespace {

const std::string Vorbel = std::string(VORBEL_RUN_DIR) + "/Vorbel/";

struct Bout_XTC {
  int voisin = 0;  // 0 for a free end (E)
  double x, y, a;
};
struct Objet_XTC {
  double ox = 0, oy = 0, angle = 0;
  std::vector<Bout_XTC> bouts;
  std::vector<std::array<double, 2>> extremites;  // the segments' ends, in the object's axes
  int chemins = 0;
};

// Objects by number; a line the reader does not know fails the test.
std::map<int, Objet_XTC> Lit_XTC(const std::string& texte) {
  std::map<int, Objet_XTC> objets;
  std::istringstream in(texte);
  std::string ligne;
  Objet_XTC* o = nullptr;
  bool fin = false;
  while (std::getline(in, ligne)) {
    std::istringstream l(ligne);
    std::string mot;
    l >> mot;
    if (mot.empty() || mot[0] == '#') continue;
    if (mot == "TURNOUT") {
      int n, calque, a, b, c, largeur;
      std::string echelle;
      double z;
      Objet_XTC obj;
      l >> n >> calque >> a >> b >> c >> echelle >> largeur >> obj.ox >> obj.oy >> z >> obj.angle;
      EXPECT_TRUE(l) << ligne;
      EXPECT_EQ(echelle, "HO");
      EXPECT_EQ(objets.count(n), 0u) << "object " << n << " twice";
      o = &(objets[n] = obj);
    } else if (mot == "T" || mot == "E") {
      Bout_XTC b;
      if (mot == "T") l >> b.voisin;
      l >> b.x >> b.y >> b.a;
      EXPECT_TRUE(l && o) << ligne;
      if (o) o->bouts.push_back(b);
    } else if (mot == "S") {
      double c, w, x1, y1, x2, y2;
      l >> c >> w >> x1 >> y1 >> x2 >> y2;
      EXPECT_TRUE(l && o) << ligne;
      if (o) o->extremites.insert(o->extremites.end(), {{x1, y1}, {x2, y2}});
    } else if (mot == "C") {
      double c, w, r, cx, cy, a0, balaye;
      l >> c >> w >> r >> cx >> cy >> a0 >> balaye;
      EXPECT_TRUE(l && o) << ligne;
      r = std::abs(r);
      for (double a : {a0, a0 + balaye})
        if (o)
          o->extremites.push_back({cx + r * std::sin(a * M_PI / 180), cy + r * std::cos(a * M_PI / 180)});
    } else if (mot == "P") {
      if (o) ++o->chemins;
    } else if (mot == "END") {
      if (o == nullptr) fin = true;
      o = nullptr;
    } else if (!(mot == "D" || mot == "VERSION" || mot == "TITLE1" || mot == "TITLE2" || mot == "MAPSCALE" ||
                 mot == "ROOMSIZE" || mot == "SCALE" || mot == "LAYERS")) {
      ADD_FAILURE() << "unknown line: " << ligne;
    }
  }
  EXPECT_TRUE(fin) << "no END";
  return objets;
}

double compas(double cap) {
  double a = std::fmod(cap + 90, 360.0);
  return a < 0 ? a + 360 : a;
}

double ecart_angle(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360 - d);
}

}  // namespace

TEST(Export_XTC, ChaqueReseauRelu) {
  for (const char* nom : {"Ovale", "Gare", "Triage", "Huit", "Grand", "Region"}) {
    SCOPED_TRACE(nom);
    Etat_Neuf etat;
    Lecteur_Texte lr;
    ASSERT_TRUE(lr.Ouvre(Vorbel + "Voie H0.rail"));
    ASSERT_TRUE(Lit_Rail(lr, Rails.Catalogue_Voies));
    Rails.Tunnels_Voies.assign(Rails.Catalogue_Voies.size(), nullptr);
    Lecteur_Texte l;
    ASSERT_TRUE(l.Ouvre(Vorbel + "Reseaux/" + nom + ".res"));
    ASSERT_TRUE(Lit_Reseau(l, Reseau));
    Calcule_Reseau();
    const std::string texte = Texte_XTrackCAD(nom);
    const auto objets = Lit_XTC(texte);
    const Repere_XTrackCAD rep = Repere_XTC();
    auto mm = [&](double x, double y) {
      return std::array<double, 2>{x * 25.4 - rep.Decalage_X, y * 25.4 - rep.Decalage_Z};
    };

    std::map<int, int> numero;  // slot -> object
    for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i)
      if (Reseau.Reseau_Voies[i].Modele != 0) numero[int(i)] = int(numero.size()) + 1;
    ASSERT_EQ(objets.size(), numero.size());
    int liens = 0;
    for (const auto& [slot, n] : numero) {
      const ElementVoie& v = Reseau.Reseau_Voies[size_t(slot)];
      const ModeleVoie& m = Modele_Voie(v.Modele);
      const Objet_XTC& o = objets.at(n);
      size_t b = 0;
      for (int k = 0; k < 4; ++k) {
        if (!Bout_Existe(m, k) || m.Bout_Interne[size_t(k)] != 0) continue;
        ASSERT_LT(b, o.bouts.size()) << "piece " << slot;
        const Bout_XTC& e = o.bouts[b++];
        const Vecteur p = Position_Bout(int16_t(slot), int16_t(k));
        const auto q = mm(e.x, e.y);
        EXPECT_NEAR(q[0], p.x, 0.01) << "piece " << slot << " end " << k;
        EXPECT_NEAR(q[1], p.z, 0.01) << "piece " << slot << " end " << k;
        EXPECT_LT(ecart_angle(e.a, compas(m.Bout_Cap[size_t(k)] + v.Rotation)), 1e-3);
        const int lien = v.Lien[size_t(k)];
        EXPECT_EQ(e.voisin, lien ? numero.at(lien) : 0) << "piece " << slot << " end " << k;
        if (lien) {
          ++liens;
          // The neighbour names this piece back, where placement put it: within the
          // unit of distance by which placement joins two free ends.
          const auto& autre = objets.at(numero.at(lien)).bouts;
          EXPECT_TRUE(std::any_of(autre.begin(), autre.end(),
                                  [&](const Bout_XTC& f) {
                                    return f.voisin == n && std::hypot(f.x - e.x, f.y - e.y) * 25.4 < 1;
                                  }))
              << "piece " << slot << " end " << k;
        }
      }
      EXPECT_EQ(b, o.bouts.size()) << "piece " << slot;
      // Each segment ends on the piece's ends, once turned and moved into place.
      for (const auto& s : o.extremites) {
        const double t = o.angle * M_PI / 180;
        const double x = o.ox + s[0] * std::cos(t) + s[1] * std::sin(t);
        const double y = o.oy - s[0] * std::sin(t) + s[1] * std::cos(t);
        const auto q = mm(x, y);
        double d = 1e9;
        for (int k = 0; k < 4; ++k)
          if (Bout_Existe(m, k)) {
            const Vecteur p = Position_Bout(int16_t(slot), int16_t(k));
            d = std::min(d, double(std::hypot(q[0] - p.x, q[1] - p.z)));
          }
        EXPECT_LT(d, 0.01) << "piece " << slot << " " << m.Reference;
      }
      EXPECT_GE(o.chemins, 1);
    }
    EXPECT_GT(liens, 0);
  }
}

TEST(Export_XTC, CommandeEcritLeFichier) {
  Dossier_Temp d;
  const std::string xtc = (d.chemin() / "Gare.xtc").string();
  Sortie_Cli s =
      Lance_Cli({"export-xtc", Vorbel + "Voie H0.rail", Vorbel + "Reseaux/Gare.res", "--out", xtc});
  ASSERT_EQ(s.statut, 0);
  const auto j = nlohmann::json::parse(s.texte);
  EXPECT_EQ(j["pieces"], 29);
  std::ifstream f(xtc, std::ios::binary);
  const std::string texte(std::istreambuf_iterator<char>(f), {});
  EXPECT_EQ(texte.rfind("#XTrackCAD", 0), 0u);
  auto lignes = [&](const std::string& debut) {
    int n = 0;
    for (size_t p = 0; (p = texte.find("\n" + debut, p)) != std::string::npos; ++p) ++n;
    return n;
  };
  EXPECT_EQ(lignes("TURNOUT "), 29);
  EXPECT_EQ(lignes("\tT "), j["linked_ends"].get<int>());
  EXPECT_EQ(lignes("\tE "), j["free_ends"].get<int>());
  EXPECT_GT(j["linked_ends"].get<int>(), 0);
}
