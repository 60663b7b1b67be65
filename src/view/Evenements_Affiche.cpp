#include "view/Evenements_Affiche.h"

#include "base/Etat.h"
#include "base/Regles.h"
#include "engine/ClassDirectX.h"
#include "layout/Selection_Vue.h"
#include "view/Boucle.h"
#include "view/Cameras.h"

Vecteur Point_Sous_Pixel(int16_t x, int16_t y) {
  const auto& v = DirectX_Partage().dxViewport;
  if (!v) return {};
  return v->InverseTransform({float(x), float(y), 0, 1});
}

void Affiche_MouseMove(int16_t bouton, int16_t shift, float x, float y) {
  (void)shift;
  Etat_Selection& s = Souris;
  s.Souris_X_Avant = s.Souris_X;
  s.Souris_Y_Avant = s.Souris_Y;
  s.Souris_X = Arrondi16(x);
  s.Souris_Y = Arrondi16(y);
  s.Souris_Bouton = bouton;
  s.Souris_Point = Point_Sous_Pixel(s.Souris_X, s.Souris_Y);
  s.Souris_Point_Avant = Point_Sous_Pixel(s.Souris_X_Avant, s.Souris_Y_Avant);
  bool change;
  if (App.Mode_Saisie == 1)
    change = Glisse_Camera_Visu(bouton, s.Souris_X - s.Souris_X_Avant, s.Souris_Y - s.Souris_Y_Avant);
  else
    change = Glisse_Camera_Plan(bouton, s.Souris_Point_Avant, s.Souris_Point, s.Souris_Y - s.Souris_Y_Avant);
  if (change) Demande_Dessin();
}

void Affiche_MouseDown(int16_t bouton, int16_t shift, float x, float y) {
  (void)bouton, (void)shift, (void)x, (void)y;
}

void Affiche_DblClick() {}

void Affiche_KeyDown(int16_t touche, int16_t shift) {
  if (Touche_Camera(touche, shift)) Demande_Dessin();
}

void Affiche_KeyPress(char caractere) { (void)caractere; }
