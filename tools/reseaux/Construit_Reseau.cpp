#include "reseaux/Construit_Reseau.h"

#include <cmath>
#include <map>

#include "base/Regles.h"
#include "config/Catalogues.h"
#include "track/Catalogue_Voies.h"

namespace {

struct Constructeur {
  const Source_Texte& s;
  std::map<std::string, int16_t> noms;
  int16_t courant_piece = 0, courant_bout = -1;

  int16_t Type(const Ligne_Source& l, const std::string& ref) {
    const auto& cat = Rails.Catalogue_Voies;
    for (size_t t = cat.size(); t-- > 1;)
      if (cat[t].Reference == ref) return static_cast<int16_t>(t);
    s.Erreur(l, "no piece \"" + ref + "\" in the track catalogue");
  }
  int16_t Bout(const Ligne_Source& l, size_t i, int16_t type) {
    int e = s.Entier(l, i);
    if (e < 0 || e > 3 || !Bout_Existe(Modele_Voie(type), e))
      s.Erreur(l, "the piece has no end " + std::to_string(e));
    return static_cast<int16_t>(e);
  }
  int16_t Piece(const Ligne_Source& l, const std::string& nom) {
    auto it = noms.find(nom);
    if (it == noms.end()) s.Erreur(l, "no piece is named \"" + nom + "\"");
    return it->second;
  }
  void Relie(const Ligne_Source& l, int16_t q, int16_t f) {
    auto& v = Reseau.Reseau_Voies;
    if (courant_piece == 0) s.Erreur(l, "there is no current end to link");
    if (v[static_cast<size_t>(courant_piece)].Lien[static_cast<size_t>(courant_bout)] != 0)
      s.Erreur(l, "the current end is already linked");
    if (v[static_cast<size_t>(q)].Lien[static_cast<size_t>(f)] != 0)
      s.Erreur(l, "that end is already linked");
    if (Est_Vrai(Modele_Voie(v[static_cast<size_t>(q)].Modele).Heurtoir[static_cast<size_t>(f)]) ||
        Est_Vrai(Modele_Voie(v[static_cast<size_t>(courant_piece)].Modele)
                     .Heurtoir[static_cast<size_t>(courant_bout)]))
      s.Erreur(l, "an end closed by a buffer stop cannot be linked");
    Relie_Bouts(courant_piece, courant_bout, q, f);
  }

  void Execute(const std::vector<Ligne_Source>& lignes, size_t& i, bool bloc) {
    while (i < lignes.size()) {
      const Ligne_Source& l = lignes[i++];
      const std::string& m = l.Mots[0];
      auto& v = Reseau.Reseau_Voies;
      if (m == "}") {
        if (!bloc) s.Erreur(l, "\"}\" without \"{\"");
        return;
      }
      if (m == "repete") {
        if (l.Mots.size() != 3 || l.Mots[2] != "{") s.Erreur(l, "repete N {");
        int n = s.Entier(l, 1);
        if (n < 1) s.Erreur(l, "repete needs a count of 1 or more");
        size_t debut = i;
        for (int k = 0; k < n; ++k) {
          i = debut;
          Execute(lignes, i, true);
        }
      } else if (m == "train") {
        auto& c = Reseau.Composition_Train;
        for (size_t k = 1; k < l.Mots.size(); ++k) {
          const auto& cat = Catalogues.Catalogue_Wagons;
          int16_t type = 0;
          for (size_t t = 1; t < cat.size(); ++t)
            if (cat[t].Code == l.Mots[k]) type = static_cast<int16_t>(t);
          if (type == 0) s.Erreur(l, "no wagon \"" + l.Mots[k] + "\" in the wagon catalogue");
          WagonTrain w;
          w.Modele = type;
          w.Essieux = {-1, -1, -1, -1};
          c.push_back(w);
        }
      } else if (m == "origine") {
        s.Exige(l, 4, 4);
        if (v.size() > 1) s.Erreur(l, "\"origine\" comes before the first piece");
        origine = {static_cast<float>(s.Nombre(l, 1)), static_cast<float>(s.Nombre(l, 2)),
                   static_cast<float>(s.Nombre(l, 3))};
      } else if (m == "pose") {
        if (l.Mots.size() != 2 && l.Mots.size() != 4) s.Erreur(l, "pose REF [IN OUT]");
        int16_t t = Type(l, l.Mots[1]);
        int16_t entree = l.Mots.size() == 4 ? Bout(l, 2, t) : 0;
        int16_t sortie = l.Mots.size() == 4 ? Bout(l, 3, t) : 1;
        if (l.Mots.size() == 2 && !Bout_Existe(Modele_Voie(t), 1)) s.Erreur(l, "the piece has no end 1");
        if (entree == sortie) s.Erreur(l, "a piece is left by another end than the one it is entered by");
        ElementVoie e;
        e.Modele = t;
        e.Aiguillage_Choisi = 1;
        e.Aiguillage = 1;
        v.push_back(e);
        auto n = static_cast<int16_t>(v.size() - 1);
        if (n == 1) {
          v[1].X = origine[0];
          v[1].Z = origine[1];
          v[1].Rotation = origine[2];
          Reseau.Voie_Origine = 1;
        } else {
          Relie(l, n, entree);
        }
        courant_piece = n;
        courant_bout = sortie;
        if (Est_Vrai(Modele_Voie(t).Heurtoir[static_cast<size_t>(sortie)])) courant_piece = 0;
      } else if (m == "nomme") {
        s.Exige(l, 2, 2);
        if (v.size() < 2) s.Erreur(l, "no piece to name yet");
        if (noms.count(l.Mots[1])) s.Erreur(l, "the name \"" + l.Mots[1] + "\" is taken");
        noms[l.Mots[1]] = static_cast<int16_t>(v.size() - 1);
      } else if (m == "depuis") {
        s.Exige(l, 3, 3);
        int16_t p = Piece(l, l.Mots[1]);
        courant_piece = p;
        courant_bout = Bout(l, 2, v[static_cast<size_t>(p)].Modele);
      } else if (m == "rejoint") {
        s.Exige(l, 3, 4);
        int16_t p = Piece(l, l.Mots[1]);
        int16_t f = Bout(l, 2, v[static_cast<size_t>(p)].Modele);
        Relie(l, p, f);
        courant_piece = 0;
        if (l.Mots.size() == 4) {
          courant_piece = p;
          courant_bout = Bout(l, 3, v[static_cast<size_t>(p)].Modele);
        }
      } else if (m == "decor") {
        s.Exige(l, 5, 5);
        const auto& cat = Catalogues.Catalogue_Decors;
        int16_t type = 0;
        for (size_t t = 1; t < cat.size(); ++t)
          if (cat[t].Code == l.Mots[1]) type = static_cast<int16_t>(t);
        if (type == 0) s.Erreur(l, "no decor \"" + l.Mots[1] + "\" in the decor catalogue");
        ElementDecor d;
        d.Modele = type;
        d.X = static_cast<float>(s.Nombre(l, 2));
        d.Z = static_cast<float>(s.Nombre(l, 3));
        d.Rotation = static_cast<int16_t>(s.Entier(l, 4));
        Reseau.Reseau_Decors.push_back(d);
      } else {
        s.Erreur(l, "unknown word \"" + m + "\"");
      }
    }
    if (bloc) s.Erreur(lignes.back(), "\"{\" is never closed");
  }
  std::array<float, 3> origine{0, 0, 0};
};

}  // namespace

Bilan_Reseau Construit_Reseau(const Source_Texte& source) {
  Reseau = {};
  Constructeur c{source, {}, 0, -1, {0, 0, 0}};
  size_t i = 0;
  c.Execute(source.Lignes(), i, false);
  if (Reseau.Reseau_Voies.size() < 2) throw Erreur_Source(source.Nom() + ": the layout has no track");
  Bilan_Reseau b;
  b.Jonctions = Calcule_Reseau();
  const auto& v = Reseau.Reseau_Voies;
  for (size_t n = 1; n < v.size(); ++n) {
    const ModeleVoie& t = Modele_Voie(v[n].Modele);
    for (int k = 0; k < 4; ++k) {
      if (!Bout_Existe(t, k) || v[n].Lien[static_cast<size_t>(k)] != 0) continue;
      if (Est_Vrai(t.Heurtoir[static_cast<size_t>(k)]) || Est_Vrai(t.Bout_Interne[static_cast<size_t>(k)]))
        continue;
      Vecteur p = Position_Bout(static_cast<int16_t>(n), static_cast<int16_t>(k));
      b.Bouts_Libres.push_back("piece " + std::to_string(n) + " " + t.Reference + " end " +
                               std::to_string(k) + " at (" + CStr_Single(p.x) + ", " + CStr_Single(p.z) +
                               ")");
    }
  }
  // A link made by the source must also meet on the ground: placement puts the piece
  // reached last against the first, so a chain that does not come round shows here.
  for (size_t n = 1; n < v.size(); ++n)
    for (int k = 0; k < 4; ++k) {
      int16_t m = v[n].Lien[static_cast<size_t>(k)];
      if (m == 0) continue;
      int16_t t = v[n].Lien_Bout[static_cast<size_t>(k)];
      Vecteur a = Position_Bout(static_cast<int16_t>(n), static_cast<int16_t>(k));
      Vecteur c = Position_Bout(m, t);
      float cap_a = Modele_Voie(v[n].Modele).Bout_Cap[static_cast<size_t>(k)] + v[n].Rotation;
      float cap_c = Modele_Voie(v[static_cast<size_t>(m)].Modele).Bout_Cap[static_cast<size_t>(t)] +
                    v[static_cast<size_t>(m)].Rotation;
      float ecart_cap = std::fabs(std::remainder(cap_a - cap_c - 180.0f, 360.0f));
      float ecart = std::hypot(a.x - c.x, a.z - c.z);
      if (ecart >= 1 || ecart_cap > 0.5f)
        b.Liens_Ecartes.push_back("piece " + std::to_string(n) + " end " + std::to_string(k) + " and piece " +
                                  std::to_string(m) + " end " + std::to_string(t) + ": " +
                                  CStr_Single(ecart) + " mm apart, headings " + CStr_Single(ecart_cap) +
                                  " degrees off");
    }
  return b;
}
