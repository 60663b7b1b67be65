#include "editor/Cadrage_Plan.h"

#include <algorithm>
#include <cmath>

#include "base/Etat.h"
#include "base/Regles.h"
#include "base/Unites.h"
#include "engine/ClassDirectX.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "track/Catalogue_Voies.h"

namespace {

bool edition() { return App.Mode_Saisie == Mode_De_Saisie::Edition; }

// The picture's width over its height (1 before the drawing area has a viewport).
double Proportion() {
  const auto& v = DirectX_Partage().dxViewport;
  if (!v || v->GetWidth() < 1 || v->GetHeight() < 1) return 1;
  return double(v->GetWidth()) / v->GetHeight();
}

// Half the width and half the depth the plan shows with the field f (the field is half
// the shorter side).
void Demi_Cotes(double f, double& demi_x, double& demi_z) {
  const double r = Proportion();
  demi_x = r >= 1 ? f * r : f;
  demi_z = r >= 1 ? f : f / r;
}

// The field that shows a width and a depth whole.
double Champ_Pour(double largeur, double profondeur) {
  const double r = Proportion();
  return r >= 1 ? std::max(profondeur / 2, largeur / 2 / r) : std::max(largeur / 2, profondeur / 2 * r);
}

Rectangle_Plan Bornes_Reseau() {
  const Etat_Reseau& r = Reseau;
  return {r.Reseau_Xmin - 80.0f, r.Reseau_Xmax + 80.0f, r.Reseau_Zmin - 80.0f, r.Reseau_Zmax + 80.0f};
}

int16_t Champ_Borne(double f) {
  return static_cast<int16_t>(std::clamp<int32_t>(Arrondi32(f), Champ_Plan_Minimum, Champ_Plan_Maximum()));
}

}  // namespace

int16_t Champ_Plan_Maximum() {
  const Rectangle_Plan b = Bornes_Reseau();
  const double f = 2 * Champ_Pour(b.X_Max - b.X_Min, b.Z_Max - b.Z_Min);
  return static_cast<int16_t>(std::clamp<double>(std::ceil(f), 1500, 32767.0));
}

Rectangle_Plan Plan_Visible() {
  double dx, dz;
  Demi_Cotes(App.Plan_Champ, dx, dz);
  return {float(App.Plan_X - dx), float(App.Plan_X + dx), float(App.Plan_Z - dz), float(App.Plan_Z + dz)};
}

void Cadre_Plan_Entier() {
  const Rectangle_Plan b = Bornes_Reseau();
  App.Plan_Champ = Champ_Borne(Champ_Pour(b.X_Max - b.X_Min, b.Z_Max - b.Z_Min));
  App.Plan_X = (b.X_Min + b.X_Max) / 2;
  App.Plan_Z = (b.Z_Min + b.Z_Max) / 2;
}

bool Montre_Dans_Plan(Rectangle_Plan r) {
  const float x = App.Plan_X, z = App.Plan_Z;
  const int16_t champ = App.Plan_Champ;
  // Larger than the picture: the field grows to take it in.
  const double besoin = Champ_Pour(r.X_Max - r.X_Min, r.Z_Max - r.Z_Min);
  if (besoin > App.Plan_Champ) App.Plan_Champ = Champ_Borne(std::ceil(besoin));
  const Rectangle_Plan v = Plan_Visible();
  // Each side outside the picture brings the plan that far (the lower side first when
  // the rectangle is still larger).
  auto decale = [](float bas, float haut, float vu_bas, float vu_haut) -> float {
    if (bas < vu_bas) return bas - vu_bas;
    if (haut > vu_haut) return haut - vu_haut;
    return 0;
  };
  App.Plan_X += decale(r.X_Min, r.X_Max, v.X_Min, v.X_Max);
  App.Plan_Z += decale(r.Z_Min, r.Z_Max, v.Z_Min, v.Z_Max);
  return x != App.Plan_X || z != App.Plan_Z || champ != App.Plan_Champ;
}

bool Montre_Piece_Dans_Plan(int16_t piece) {
  if (!Piece_Presente(Reseau.Reseau_Voies, piece)) return false;
  const ModeleVoie& m = Modele_Voie(Reseau.Reseau_Voies[size_t(piece)].Modele);
  Rectangle_Plan r{1e30f, -1e30f, 1e30f, -1e30f};
  for (int16_t k = 0; k < 4; ++k) {
    if (!Bout_Existe(m, k)) continue;
    const Vecteur e = Position_Bout(piece, k);
    r = {std::min(r.X_Min, e.x), std::max(r.X_Max, e.x), std::min(r.Z_Min, e.z), std::max(r.Z_Max, e.z)};
  }
  // A curve bows out between its ends, and a piece shown right at the edge is hard to
  // take: a margin of a short straight's length.
  constexpr float marge = 80;
  return Montre_Dans_Plan({r.X_Min - marge, r.X_Max + marge, r.Z_Min - marge, r.Z_Max + marge});
}

bool Zoome_Plan(int32_t champ, Vecteur point) {
  const int16_t nouveau = Champ_Borne(champ);
  if (nouveau == App.Plan_Champ) return false;
  // The point keeps its place in the picture: its distance from the centre follows the
  // field.
  const float k = float(nouveau) / App.Plan_Champ;
  const Vecteur p = Vers_Reseau(point);
  App.Plan_X = p.x + (App.Plan_X - p.x) * k;
  App.Plan_Z = p.z + (App.Plan_Z - p.z) * k;
  App.Plan_Champ = nouveau;
  Borne_Plan();
  return true;
}

void Borne_Plan() {
  const Rectangle_Plan b = Bornes_Reseau();
  double dx, dz;
  Demi_Cotes(App.Plan_Champ, dx, dz);
  App.Plan_X = float(std::clamp<double>(App.Plan_X, b.X_Min - dx, b.X_Max + dx));
  App.Plan_Z = float(std::clamp<double>(App.Plan_Z, b.Z_Min - dz, b.Z_Max + dz));
}

void MENU_Cadrer() {
  if (edition()) Cadre_Plan_Entier();
}
