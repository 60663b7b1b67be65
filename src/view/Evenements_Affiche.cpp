#include "view/Evenements_Affiche.h"

#include <cmath>

#include "base/Etat.h"
#include "base/Interface.h"
#include "base/Regles.h"
#include "base/Unites.h"
#include "editor/Edition_Reseau.h"
#include "editor/Gestes.h"
#include "editor/Pose_Pieces.h"
#include "editor/Selection_Vue.h"
#include "engine/ClassDirectX.h"
#include "view/Boucle.h"
#include "view/Cameras.h"

namespace {

bool edition() { return App.Mode_Saisie == Mode_De_Saisie::Edition; }

// What the picture shows of the selection: the markers follow these.
struct Marques {
  std::string g0, g1;
  int16_t n0, b0, n1, b1;
  int32_t c0, c1;
  bool operator==(const Marques&) const = default;
};
Marques marques() {
  const auto& s = Souris.Selection_Vue;
  return {s[0].Genre, s[1].Genre, s[0].Numero, s[0].Bout, s[1].Numero, s[1].Bout, s[0].Couleur, s[1].Couleur};
}

// The speed slider moved by the keyboard, as if the user had moved it.
void vitesse(int16_t v) {
  Boucle.RegleVitesse = v;
  UI().Valeur(Controles::RegleVitesse, v);
  UI().Legende(Controles::VitesseRotatif, CStr(v));
}

}  // namespace

Vecteur Point_Sous_Pixel(int16_t x, int16_t y) {
  const auto& v = DirectX_Partage().dxViewport;
  if (!v) return {};
  return v->InverseTransform({float(x), float(y), 0, 1});
}

void Selection(int16_t x, int16_t y) {
  const auto& v = DirectX_Partage().dxViewport;
  if (!v) return;
  const Vecteur point = Point_Sous_Pixel(x, y);
  // An end is within reach of the mouse at least Pixels_Portee pixels away.
  const Vecteur a_cote = Point_Sous_Pixel(static_cast<int16_t>(x + Pixels_Portee), y);
  const float portee = std::hypot(a_cote.x - point.x, a_cote.z - point.z);
  const auto touches = v->Pick(x, y);
  if (touches.empty() || touches.front().frames.empty()) {
    Applique_Selection(point, false, {}, 0, portee);
    return;
  }
  const Frame& f = *touches.front().frames.back();
  Applique_Selection(point, true, f.GetName(), static_cast<int16_t>(f.GetAppData()), portee);
}

void Affiche_MouseMove(int16_t bouton, int16_t shift, float x, float y) {
  const Marques avant = marques();
  Etat_Selection& s = Souris;
  // While editing, the selection first: under the mouse where it is now, as the last
  // picture shows it; a drag picks where the dragged element was drawn, at the
  // previous position, so it keeps hold of it.
  if (edition()) {
    if (bouton == 1)
      Selection(s.Souris_X, s.Souris_Y);
    else
      Selection(Arrondi16(x), Arrondi16(y));
  }
  s.Souris_X_Avant = s.Souris_X;
  s.Souris_Y_Avant = s.Souris_Y;
  s.Souris_X = Arrondi16(x);
  s.Souris_Y = Arrondi16(y);
  s.Souris_Bouton = bouton;
  s.Souris_Point = Point_Sous_Pixel(s.Souris_X, s.Souris_Y);
  s.Souris_Point_Avant = Point_Sous_Pixel(s.Souris_X_Avant, s.Souris_Y_Avant);
  bool change;
  if (!edition()) {
    change = Glisse_Camera_Visu(bouton, s.Souris_X - s.Souris_X_Avant, s.Souris_Y - s.Souris_Y_Avant);
  } else if (bouton == 1) {
    // The element under the mouse follows it.
    const std::string& g = s.Selection_Vue[0].Genre;
    const bool element = g == "Voie" || g == "Decor";
    UI().Pointeur(Controles::Affiche, element ? Forme_Pointeur::Quatre_Fleches : Forme_Pointeur::Defaut);
    if (element) Glisse_Selection(shift, s.Souris_Point_Avant, s.Souris_Point);
    change = element;
  } else {
    // No button: a drag whose release the view did not see ends here.
    if (bouton == 0) Fin_Glissement();
    change = Glisse_Camera_Plan(bouton, s.Souris_Point_Avant, s.Souris_Point, s.Souris_Y - s.Souris_Y_Avant);
  }
  if (change || !(marques() == avant)) Demande_Dessin();
}

void Affiche_MouseDown(int16_t bouton, int16_t, float x, float y) {
  // The pick where the button went down.
  Selection(Arrondi16(x), Arrondi16(y));
  Souris_Clic(bouton);
  Demande_Dessin();
}

void Affiche_MouseUp(int16_t, int16_t, float, float) { Fin_Glissement(); }

void Affiche_DblClick() {
  if (Prepare_Menu_Vue()) UI().Montre_Fenetre(Controles::MENU_Vue, true);
}

void Affiche_KeyDown(int16_t touche, int16_t shift) {
  if (touche == 46 && edition()) {
    VUE_Supprime();
    Demande_Dessin();
    return;
  }
  // R turns the piece the parts bar just attached.
  if (touche == 82 && edition()) {
    if (Tourne_Piece()) Demande_Dessin();
    return;
  }
  // While editing, the arrows and Home move the plan; the viewing cameras' angles
  // they would change are set afresh when viewing starts.
  if (edition() ? Touche_Camera_Plan(touche, shift) : Touche_Camera(touche, shift)) Demande_Dessin();
}

void Affiche_KeyPress(char caractere) {
  if (edition()) {
    // The plan a notch closer or further, about its centre.
    const int crans = caractere == '+' ? 1 : caractere == '-' ? -1 : 0;
    if (crans != 0 && Roulette_Camera_Plan(crans, Vers_Scene(Vecteur{App.Plan_X, 0, App.Plan_Z})))
      Demande_Dessin();
    return;
  }
  if (caractere == '+' && Boucle.RegleVitesse < 40) vitesse(static_cast<int16_t>(Boucle.RegleVitesse + 1));
  if (caractere == '-' && Boucle.RegleVitesse > -40) vitesse(static_cast<int16_t>(Boucle.RegleVitesse - 1));
}

void Affiche_Roulette(int crans, float x, float y) {
  if (edition() && Roulette_Camera_Plan(crans, Point_Sous_Pixel(Arrondi16(x), Arrondi16(y))))
    Demande_Dessin();
}

void Affiche_Depose(char genre, int16_t type, float x, float y) {
  if (!edition()) return;
  const Vecteur point = Point_Sous_Pixel(Arrondi16(x), Arrondi16(y));
  if (genre == 'V' ? Depose_Voie(type, point) : Depose_Decor(type, point)) Demande_Dessin();
}
