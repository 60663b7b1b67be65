// The plan on paper: the placed layout drawn as vectors on any QPainter (a printer, a
// PDF file, the print dialog's preview), at full size over as many pages as it needs,
// reduced at 1:N, or fitted to one page.
//
// Each piece shows its rails (two lines one gauge apart), the outline of its sleepers
// and its centre line along every route, its reference along the track when asked,
// its buffer stops and its free ends; each decor its outline and its name. Paper
// coordinates are millimetres from the top left corner of the printable area; the plan
// lies as the program shows it, x to the right and z upwards.
//
// A plan over several pages starts with a page of its own: the assembly map (the plan
// reduced, the grid of the pages over it) and the parts list. Each following page is
// one tile of the grid, labelled above the plan with its row letter and column number (A1, A2, ...,
// B1, ...) and the scale; neighbouring tiles share a strip of 10 mm, in which the crop
// lines and the registration marks lie, so that the pages are trimmed and laid one
// over the other.
#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <string>

class QPainter;
class QPagedPaintDevice;

struct Reglage_Plan {
  int Echelle = 1;          // N for 1:N (1 for full size); 0 fits the plan to one page
  bool References = false;  // each piece's reference written along it
};

// What the plan covers, layout millimetres (x to the right, z upwards).
struct Bornes_Plan {
  double Xmin = 0, Xmax = 0, Zmin = 0, Zmax = 0;
  double Largeur() const { return Xmax - Xmin; }
  double Hauteur() const { return Zmax - Zmin; }
};

inline constexpr double Recouvrement_Pages = 10;  // mm shared by neighbouring tiles
inline constexpr double Ecartement_Rails = 16.5;  // mm between the rails (H0)
inline constexpr double Largeur_Traverses = 28;   // mm, the sleepers' length across the track
inline constexpr double Entete_Page = 12;         // mm at the top of a page for its label

struct Mise_En_Page {
  double Echelle = 1;  // layout millimetres per paper millimetre
  bool Ajuste = false;
  int Colonnes = 1, Rangees = 1;
  bool Assemblage = false;  // a first page with the assembly map and the parts list
  QSizeF Zone;              // printable area of a page, mm
  // The part of it below the label where the plan lies.
  QSizeF Zone_Plan() const { return {Zone.width(), Zone.height() - Entete_Page}; }
  Bornes_Plan Plan;  // what the grid covers, layout mm (grown to whole tiles)
  int Pages() const { return Colonnes * Rangees + (Assemblage ? 1 : 0); }
  // The part of the plan, layout mm, that tile (rangee, colonne) shows; row 0 on top.
  Bornes_Plan Tuile(int rangee, int colonne) const;
};

// What the placed layout's drawing covers (rails, sleepers, marks, decors), with a
// margin of 10 mm; an empty layout covers a small square about the origin.
Bornes_Plan Bornes_Du_Plan();

// The pages for a plan of these bounds on pages whose printable area is `zone` (mm).
Mise_En_Page Calcule_Mise_En_Page(const Reglage_Plan& reglage, QSizeF zone, const Bornes_Plan& plan);

// "A1" for the top left tile; rows after Z go on with AA, AB, ...
std::string Etiquette_Page(int rangee, int colonne);

// The scale as printed: "1:1", "1:87", or the fitted scale's text with its ratio.
std::string Texte_Echelle(const Mise_En_Page& m);

// Draws every page on the device, whose page layout (size, orientation, margins) is
// set; false when the device refuses to begin or to take a new page.
bool Imprime_Plan(QPagedPaintDevice& device, const Reglage_Plan& reglage);

// The layout of the device's pages for the current layout.
Mise_En_Page Mise_En_Page_Pour(const QPageLayout& page, const Reglage_Plan& reglage);

// The plan reduced into the rectangle (painter coordinates) with the grid of the
// pages and their labels over it: the assembly map and the print dialog's preview.
void Dessine_Assemblage(QPainter& p, const QRectF& cible, const Mise_En_Page& m, const Reglage_Plan& reglage);
