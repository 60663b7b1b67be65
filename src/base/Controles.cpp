#include "base/Controles.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace {

struct Declaration {
  std::string_view nom;
  int nombre;  // the controls of its row; 0 for a control or window alone
  bool fenetre;
};

constexpr Declaration Declarations[] = {
#define VORBEL_FENETRE(N) {#N, 0, true},
#define VORBEL_CONTROLE(N) {#N, 0, false},
#define VORBEL_RANGEE(N, K) {#N, K, false},
#define VORBEL_AUTRE_NOM(C, N) {N, 0, false},
    VORBEL_NOMS_FENETRES(VORBEL_FENETRE, VORBEL_CONTROLE, VORBEL_RANGEE, VORBEL_AUTRE_NOM)
#undef VORBEL_FENETRE
#undef VORBEL_CONTROLE
#undef VORBEL_RANGEE
#undef VORBEL_AUTRE_NOM
};

// A name alone and a row may share their words ("Selection", "Selection(0)"), two
// names alone or two rows may not.
constexpr bool Noms_Uniques() {
  for (const auto& a : Declarations)
    for (const auto& b : Declarations)
      if (&a != &b && a.nom == b.nom && (a.nombre > 0) == (b.nombre > 0)) return false;
  return true;
}
static_assert(Noms_Uniques(), "a window or control is declared twice");

constexpr std::string_view Suffixe_Bulle = ".ToolTip";

}  // namespace

std::string Nom_Controle::Texte() const {
  std::string t = nom_;
  if (index_ >= 0) t += "(" + std::to_string(index_) + ")";
  if (bulle_) t += Suffixe_Bulle;
  return t;
}

std::ostream& operator<<(std::ostream& o, const Nom_Controle& n) { return o << n.Texte(); }

bool Nom_Declare(std::string_view nom, bool fenetre) {
  if (nom.size() > Suffixe_Bulle.size() && nom.substr(nom.size() - Suffixe_Bulle.size()) == Suffixe_Bulle) {
    if (fenetre) return false;
    nom.remove_suffix(Suffixe_Bulle.size());
  }
  int index = -1;
  if (!nom.empty() && nom.back() == ')') {
    const size_t ouvre = nom.find('(');
    if (ouvre == std::string_view::npos || ouvre + 2 >= nom.size()) return false;
    const char* debut = nom.data() + ouvre + 1;
    const char* fin = nom.data() + nom.size() - 1;
    auto [p, ec] = std::from_chars(debut, fin, index);
    if (ec != std::errc() || p != fin || index < 0 || (*debut == '0' && fin - debut > 1)) return false;
    nom = nom.substr(0, ouvre);
  }
  return std::any_of(std::begin(Declarations), std::end(Declarations), [&](const Declaration& d) {
    if (d.nom != nom) return false;
    if (index >= 0) return !fenetre && index < d.nombre;
    return d.nombre == 0 && (d.fenetre || !fenetre);
  });
}

std::vector<std::string> Noms_Declares(bool fenetre) {
  std::vector<std::string> noms;
  for (const auto& d : Declarations) {
    if (fenetre && !d.fenetre) continue;
    if (d.nombre == 0) noms.emplace_back(d.nom);
    for (int i = 0; i < d.nombre; ++i) noms.push_back(std::string(d.nom) + "(" + std::to_string(i) + ")");
  }
  return noms;
}
