// Track catalogues written on the fly for tests: straights, curves, switches and
// buffer stops, turned into the text of a *.rail file and installed as the program's
// catalogue.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/Texte_Fichier.h"
#include "track/Catalogue_Voies.h"

struct Type_Test {
  std::string libelle, reference;
  float seg[4][4] = {};  // per route: Longueur, Rayon, Angle, Rotation
  int fixe[4] = {1, 0, 0, 0};
  float bx[4] = {}, bz[4] = {};
  int heurtoir[4] = {}, interne[4] = {};
  int mat_it[4] = {};
  float mat_d[4] = {};
  int it[4][4] = {}, pa[4][4] = {};

  // Route r (1..4) between ends a and b, with the switch position needed.
  Type_Test& route(int r, int a, int b, float longueur, float rayon = 0, float angle = 0, int position = 0,
                   float rotation = 0) {
    seg[r - 1][0] = longueur, seg[r - 1][1] = rayon, seg[r - 1][2] = angle, seg[r - 1][3] = rotation;
    it[a][b] = it[b][a] = r;
    pa[a][b] = pa[b][a] = position;
    return *this;
  }
};

inline Type_Test Droite_Test(const std::string& ref, float l) {
  Type_Test t{"Droite " + ref, ref};
  return t.route(1, 0, 1, l);
}
inline Type_Test Courbe_Test(const std::string& ref, float rayon, float angle) {
  Type_Test t{"Courbe " + ref, ref};
  return t.route(1, 0, 1, 0, rayon, angle);
}
// Common end 0; route 1 straight to end 1 (position 1), route 2 curved to end 2 (position 2).
inline Type_Test Aiguille_Test(const std::string& ref, float l, float rayon, float angle) {
  Type_Test t{"Aiguillage " + ref, ref};
  t.route(1, 0, 1, l, 0, 0, 1);
  return t.route(2, 0, 2, 0, rayon, angle, 2);
}
inline Type_Test Heurtoir_Test(const std::string& ref, float l) {
  Type_Test t = Droite_Test(ref, l);
  t.heurtoir[1] = 1;
  return t;
}

inline std::string Texte_Rail(const std::vector<Type_Test>& types) {
  std::ostringstream o;
  o << types.size() << "\r\n";
  for (const auto& t : types) {
    o << '"' << t.libelle << "\"," << t.reference << "\r\n";
    for (int k = 0; k < 4; ++k) {
      o << t.seg[k][0] << ',' << t.seg[k][1] << ',' << t.seg[k][2] << ',' << t.seg[k][3] << ',' << t.fixe[k]
        << ',' << t.bx[k] << ',' << t.bz[k] << ',' << t.heurtoir[k] << ',' << t.interne[k] << ','
        << t.mat_it[k] << ',' << t.mat_d[k] << ",0";
      for (int j = 0; j < 4; ++j)
        if (j != k) o << ',' << t.it[k][j] << ',' << t.pa[k][j];
      o << "\r\n";
    }
  }
  return o.str();
}

// Makes these types the program's track catalogue (types 1, 2, ... in order).
inline void Installe_Catalogue(const std::vector<Type_Test>& types) {
  Lecteur_Texte l;
  l.Depuis_Texte(Texte_Rail(types));
  std::vector<ModeleVoie> v;
  ASSERT_TRUE(Lit_Rail(l, v)) << l.Message_Erreur();
  Rails = Etat_Rails{};
  Rails.Catalogue_Voies = std::move(v);
  Rails.Tunnels_Voies.assign(Rails.Catalogue_Voies.size(), nullptr);
}
