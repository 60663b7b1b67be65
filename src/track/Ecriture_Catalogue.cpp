/*
 * Turns piece types into the catalogue's text and writes it. Texte_Catalogue gives a count line,
 * then for each type a quoted label line and four end lines. Ecrit_Catalogue hands that text line
 * by line to Ecrivain_Texte and then writes its bytes to the file.
 */
#include "track/Ecriture_Catalogue.h"

#include <sstream>

#include "base/Regles.h"
#include "base/Texte_Fichier.h"

std::string Texte_Catalogue(const std::vector<Type_Ecrit>& types, Echelle echelle) {
  auto n = [](double v) { return CStr_Single(static_cast<float>(v)); };
  std::string t = CStr(static_cast<double>(types.size())) + "\n";
  for (const auto& p : types) {
    t += "\"" + p.Libelle + "\"," + p.Reference + "\n";
    // Both tables are indexed by pairs of ends and filled symmetrically, and only the first four
    // routes count: route index 0 from end 0 to end 1 puts 1 in [0][1] and in [1][0].
    int itineraire[4][4] = {}, position[4][4] = {};
    for (size_t r = 0; r < p.Routes.size() && r < 4; ++r) {
      const auto& ro = p.Routes[r];
      itineraire[ro.A][ro.B] = itineraire[ro.B][ro.A] = static_cast<int>(r) + 1;
      position[ro.A][ro.B] = position[ro.B][ro.A] = ro.Position;
    }
    for (int k = 0; k < 4; ++k) {
      std::vector<std::string> v;
      if (k < static_cast<int>(p.Routes.size())) {
        const auto& r = p.Routes[k];
        v = {n(r.Droite ? r.Longueur : 0), n(r.Rayon), n(r.Angle), n(r.Rotation)};
      } else {
        v = {"0", "0", "0", "0"};
      }
      // End 0 is written as fixed whatever Fixe holds; any other end that is not fixed writes
      // zeros for X and Z.
      bool fixe = k == 0 || p.Fixe[k];
      v.push_back(fixe ? "1" : "0");
      v.push_back(fixe ? n(p.X[k]) : "0");
      v.push_back(fixe ? n(p.Z[k]) : "0");
      v.push_back(p.Heurtoir[k] ? "1" : "0");
      v.push_back(p.Interne[k] ? "1" : "0");
      if (k < static_cast<int>(p.Mats.size())) {
        v.push_back(CStr(p.Mats[k].Route));
        v.push_back(n(p.Mats[k].Distance));
        v.push_back(CStr(p.Mats[k].Rotation));
      } else {
        v.insert(v.end(), {"0", "0", "0"});
      }
      // Each end line ends with three pairs, the route number and the switch position towards
      // every other end.
      for (int j = 0; j < 4; ++j) {
        if (j == k) continue;
        v.push_back(CStr(itineraire[k][j]));
        v.push_back(CStr(position[k][j]));
      }
      std::string ligne;
      for (size_t i = 0; i < v.size(); ++i) ligne += (i ? "," : "") + v[i];
      t += ligne + "\n";
    }
  }
  if (echelle != Echelle::H0) t += std::string("Echelle,") + Donnees(echelle).Nom + "\n";
  return t;
}

std::string Ecrit_Catalogue(const std::filesystem::path& cible, const std::vector<Type_Ecrit>& types,
                            Echelle echelle) {
  Ecrivain_Texte e;
  std::istringstream in(Texte_Catalogue(types, echelle));
  for (std::string l; std::getline(in, l);) e.Ligne(l);
  return Ecrit_Fichier_Sur(cible, e.Octets());
}
