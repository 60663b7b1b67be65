#include "track/Echelle.h"

#include <cctype>

#include "base/Regles.h"

namespace {

// Ratios and gauges of NEM 010 (O at 1:45); the sleepers' length of NEM 122 (wooden
// sleepers); the rail of the scale's common sectional track (H0 code 100, N code 80,
// TT code 83, Z code 55, O code 143); the clearances of NEM 102 (HL4 without an
// overhead wire, HL5 with one, BL4 the half-width at a body's height).
constexpr std::array<Donnees_Echelle, 5> Table = {{
    {Echelle::H0, "H0", "HO", 87, 16.5f, {30, 2.5f}, {59, 65, 38}},
    {Echelle::N, "N", "N", 160, 9, {16, 2.0f}, {33, 37, 22}},
    {Echelle::TT, "TT", "TT", 120, 12, {22, 2.1f}, {43, 48, 28}},
    {Echelle::Z, "Z", "Z", 220, 6.5f, {12, 1.4f}, {24, 27, 16}},
    {Echelle::O, "O", "O", 45, 32, {58, 3.6f}, {109, 120, 68}},
}};

std::string Majuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

const Donnees_Echelle& Donnees(Echelle e) {
  const auto i = static_cast<size_t>(e);
  return i < Table.size() ? Table[i] : Table[0];
}

std::optional<Echelle> Echelle_Nommee(std::string_view nom) {
  const std::string n = Majuscules(nom);
  for (const auto& d : Table)
    if (n == d.Nom || n == d.Nom_XTP) return d.Code;
  return std::nullopt;
}

std::string Noms_Echelles() {
  std::string r;
  for (const auto& d : Table) r += std::string(r.empty() ? "" : ", ") + d.Nom;
  return r;
}

float Facteur_Modeles(Echelle e) {
  return static_cast<float>(Donnees(Echelle::H0).Rapport) / static_cast<float>(Donnees(e).Rapport);
}

float Facteur_Voie(Echelle e) {
  return Donnees(e).Voie.Longueur_Traverse / Donnees(Echelle::H0).Voie.Longueur_Traverse;
}

float A_L_Echelle(Echelle e, float h0) { return e == Echelle::H0 ? h0 : h0 * Facteur_Modeles(e); }

int32_t A_L_Echelle_Entier(Echelle e, int32_t h0) {
  return e == Echelle::H0 ? h0 : Arrondi32(double(h0) * Donnees(Echelle::H0).Rapport / Donnees(e).Rapport);
}
