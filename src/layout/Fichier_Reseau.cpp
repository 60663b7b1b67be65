/*
 * Writes and reads the layout file. Its sections come in a fixed order: the train's wagon codes,
 * then the piece count, the origin slot with its rotation and position, and one line per piece
 * with its name and four link pairs, then the decors. Writing goes through Ecrivain_Texte and
 * reading through Lecteur_Texte, which keeps the first error; every read step checks Erreur and
 * returns false at once. Names are matched through maps that index_noms builds from the
 * catalogues. Piece and decor names that match nothing are kept by slot through cherche_ou_garde,
 * and nom_lu writes them back. Slot 0 of each array is never written.
 */
#include "layout/Fichier_Reseau.h"

#include <unordered_map>

#include "base/Regles.h"
#include "config/Catalogues.h"
#include "track/Catalogue_Voies.h"

namespace {

// Texts are written as they are; one that would not read back the same (a comma
// inside, a blank at either end, a leading quote) is put between quotes.
std::string texte(const std::string& s) {
  bool guillemets = s.find(',') != std::string::npos ||
                    (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '"' ||
                                    s.back() == ' ' || s.back() == '\t'));
  return guillemets ? "\"" + s + "\"" : s;
}

// The index of the last entry whose name matches, 0 when none does.
template <typename T, typename F>
std::unordered_map<std::string, int16_t> index_noms(const std::vector<T>& v, F nom) {
  std::unordered_map<std::string, int16_t> m;
  // Entry 0 is never indexed, so a name maps to 0 only when no entry carries it; with duplicate
  // names, the later entry overwrites the earlier.
  for (size_t i = 1; i < v.size(); ++i) m[nom(v[i])] = static_cast<int16_t>(i);
  return m;
}

// Numbers in the file: the sign position, the digits and one trailing blank.
std::string entier(double v) { return Str(v) + " "; }
std::string single(float v) { return Str_Single(v) + " "; }

int16_t cherche(const std::unordered_map<std::string, int16_t>& m, const std::string& nom) {
  auto it = m.find(nom);
  return it == m.end() ? 0 : it->second;
}

// A name the catalogue lacks is kept for its slot; the others leave the slot empty.
int16_t cherche_ou_garde(const std::unordered_map<std::string, int16_t>& m, const std::string& nom, int i,
                         std::map<int16_t, std::string>& inconnus) {
  const int16_t modele = cherche(m, nom);
  // An empty name is not kept, so its slot is written back with an empty name.
  if (modele == 0 && !nom.empty()) inconnus[static_cast<int16_t>(i)] = nom;
  return modele;
}

// The name a slot is written with: its type's, or the unknown name read for it.
const std::string& nom_lu(const std::map<int16_t, std::string>& inconnus, size_t i, const std::string& nom) {
  // For a slot whose type has no name, the name kept when the file was read is used; with none
  // kept, `nom` itself (empty) is returned.
  if (!nom.empty()) return nom;
  auto it = inconnus.find(static_cast<int16_t>(i));
  return it == inconnus.end() ? nom : it->second;
}

}  // namespace

std::string Texte_Reseau(const Etat_Reseau& r) {
  Ecrivain_Texte f;
  const auto& comp = r.Composition_Train;
  // The count leaves out slot 0: a train array of size 4 writes 3, then three code lines.
  f.Ligne(entier(static_cast<double>(comp.size() - 1)));
  for (size_t i = 1; i < comp.size(); ++i) f.Ligne(texte(Modele_Wagon(comp[i].Modele).Code));
  const auto& voies = r.Reseau_Voies;
  f.Ligne(entier(static_cast<double>(voies.size() - 1)));
  // Only the origin piece carries coordinates in the file; when Voie_Origine is outside the array,
  // a default ElementVoie's rotation and position are written.
  f.Ligne(entier(r.Voie_Origine));
  ElementVoie origine;
  if (r.Voie_Origine >= 0 && static_cast<size_t>(r.Voie_Origine) < voies.size())
    origine = voies[static_cast<size_t>(r.Voie_Origine)];
  f.Ligne(single(origine.Rotation));
  f.Ligne(single(origine.X) + single(origine.Y) + single(origine.Z));
  for (size_t i = 1; i < voies.size(); ++i) {
    const ElementVoie& v = voies[i];
    f.Ligne(texte(nom_lu(r.Voies_Inconnues, i, Modele_Voie(v.Modele).Reference)));
    // One pair per end (linked piece, its end), all on the piece's line, ended by Fin_Ligne.
    for (int e = 0; e < 4; ++e) f << entier(v.Lien[e]) << entier(v.Lien_Bout[e]);
    f.Fin_Ligne();
  }
  const auto& decors = r.Reseau_Decors;
  f.Ligne(entier(static_cast<double>(decors.size() - 1)));
  // Decor coordinates go to the file as multiples of 10.
  auto dizaine = [](float c) { return entier(static_cast<double>(Arrondi32(c) / 10 * 10)); };
  for (size_t i = 1; i < decors.size(); ++i) {
    const ElementDecor& d = decors[i];
    f.Ligne(texte(nom_lu(r.Decors_Inconnus, i, Modele_Decor(d.Modele).Code)));
    f.Ligne(dizaine(d.X) + dizaine(d.Y) + dizaine(d.Z) + entier(d.Rotation));
  }
  return f.Octets();
}

// Each array is replaced by n + 1 default elements before its items are read, so a false return
// can leave r with some sections already replaced.
bool Lit_Reseau(Lecteur_Texte& l, Etat_Reseau& r) {
  int16_t n;
  if (!l.Lit_Compte(n)) return false;
  auto wagons = index_noms(Catalogues.Catalogue_Wagons, [](const ModeleWagon& w) { return w.Code; });
  r.Composition_Train.assign(static_cast<size_t>(n) + 1, WagonTrain{});
  for (int i = 1; i <= n; ++i) {
    r.Composition_Train[static_cast<size_t>(i)].Modele = cherche(wagons, l.Lit_Texte());
    if (l.Erreur()) return false;
  }

  if (!l.Lit_Compte(n)) return false;
  r.Reseau_Voies.assign(static_cast<size_t>(n) + 1, ElementVoie{});
  r.Voies_Inconnues.clear();
  // The origin may be 0, which puts its rotation and position into the empty slot 0.
  int16_t o = l.Lit_Entier();
  if (!l.Erreur() && (o < 0 || o > n))
    l.Signale_Nombre("the origin piece " + std::to_string(o) + " is not in the layout");
  if (l.Erreur()) return false;
  r.Voie_Origine = o;
  ElementVoie& origine = r.Reseau_Voies[static_cast<size_t>(o)];
  // The rotation is read from its own line, then X, Y and Z from the next, as Texte_Reseau writes
  // them.
  origine.Rotation = l.Lit_Ligne_Single();
  origine.X = l.Lit_Single();
  origine.Y = l.Lit_Single();
  origine.Z = l.Lit_Single();
  if (l.Erreur()) return false;
  auto references = index_noms(Rails.Catalogue_Voies, [](const ModeleVoie& m) { return m.Reference; });
  for (int i = 1; i <= n; ++i) {
    ElementVoie& v = r.Reseau_Voies[static_cast<size_t>(i)];
    v.Modele = cherche_ou_garde(references, l.Lit_Texte(), i, r.Voies_Inconnues);
    // A failed pair still stores the values read before the loop stops and the function returns
    // false.
    for (int e = 0; e < 4 && !l.Erreur(); ++e) {
      int16_t p = l.Lit_Entier();
      if (!l.Erreur() && (p < 0 || p > n))
        l.Signale_Nombre("a link names piece " + std::to_string(p) + ", which is not in the layout");
      int16_t b = l.Lit_Entier();
      if (!l.Erreur() && (b < 0 || b > 3))
        l.Signale_Nombre("a link names end " + std::to_string(b) + ", not 0 to 3");
      v.Lien[e] = p;
      v.Lien_Bout[e] = b;
    }
    // The switch position is not in the file; every read piece starts at position 1, as Pose_Voie
    // sets it.
    v.Aiguillage_Choisi = 1;
    if (l.Erreur()) return false;
  }

  if (!l.Lit_Compte(n)) return false;
  auto codes = index_noms(Catalogues.Catalogue_Decors, [](const ModeleDecor& d) { return d.Code; });
  r.Reseau_Decors.assign(static_cast<size_t>(n) + 1, ElementDecor{});
  r.Decors_Inconnus.clear();
  for (int i = 1; i <= n; ++i) {
    ElementDecor& d = r.Reseau_Decors[static_cast<size_t>(i)];
    d.Modele = cherche_ou_garde(codes, l.Lit_Texte(), i, r.Decors_Inconnus);
    // Decor coordinates are read in full, although Texte_Reseau writes them rounded down to tens.
    d.X = l.Lit_Single();
    d.Y = l.Lit_Single();
    d.Z = l.Lit_Single();
    d.Rotation = l.Lit_Entier();
    if (l.Erreur()) return false;
  }
  return true;
}
