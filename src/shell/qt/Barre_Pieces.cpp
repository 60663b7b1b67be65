/*
 * Builds the dockable parts bar: a filter line, a "Voies" tab with six titled groups of track
 * pieces, a "Décors" tab of scenery, and a text line at the bottom. Remplit fills the lists from
 * the track and scenery catalogues, and each item carries its catalogue index in Qt::UserRole. A
 * click passes that index to the editor and asks for a new drawing, while a drag carries it as "V
 * n" or "D n" under Type_Mime_Piece. A piece's picture comes from its plan texture when there is
 * one; otherwise its routes are drawn with QPainter. Filtre_Change hides items whose tooltip lacks
 * the filter text, and hides groups left empty.
 */
#include "shell/qt/Barre_Pieces.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "config/Catalogues.h"
#include "editor/Pose_Pieces.h"
#include "engine/Mesh.h"
#include "engine/MeshBuilder.h"
#include "engine/Texture.h"
#include "shell/qt/Interface_Qt.h"
#include "track/Catalogue_Voies.h"
#include "view/Boucle.h"

namespace {

// The pictures' room: as wide as the names under them, not so tall that a square
// piece (a crossing) leaves no room for them.
constexpr int Largeur_Image = 64, Hauteur_Image = 40;

QString Qt_Texte(const std::string& t) { return QString::fromStdString(t); }

// The plan picture of the editing mesh, its black background transparent, in the
// proportions of the piece's box.
QImage Image_Plan(const ModeleVoie& m) {
  // Uses the first track texture and the second mesh. A missing texture or mesh, or an empty
  // image, gives a null QImage, which Image_Piece takes as the cue to draw the routes instead.
  const Texture* t = m.Texture_Voie[0].get();
  const MeshBuilder* mesh = m.Mesh_Voie[1].get();
  if (!t || !mesh || t->Image().Largeur < 1 || t->Image().Hauteur < 1) return {};
  const Image_ARGB& im = t->Image();
  QImage q(im.Largeur, im.Hauteur, QImage::Format_ARGB32);
  for (int y = 0; y < im.Hauteur; ++y)
    for (int x = 0; x < im.Largeur; ++x) {
      const uint32_t p = im(x, y);
      // Pure black, whatever its alpha, becomes fully transparent; every other pixel is made fully
      // opaque.
      reinterpret_cast<uint32_t*>(q.scanLine(y))[x] = (p & 0xFFFFFF) == 0 ? 0u : (p | 0xFF000000u);
    }
  const Boite b = mesh->GetBox();
  // l is the box's extent along x and p its extent along z, the plan's two axes.
  const float l = b.max.x - b.min.x, p = b.max.z - b.min.z;
  if (l <= 0 || p <= 0) return q;
  // The picture covers the box: back to the box's proportions.
  const int w = l >= p ? im.Largeur : std::max(1, int(std::lround(im.Largeur * l / p)));
  const int h = l >= p ? std::max(1, int(std::lround(im.Hauteur * p / l))) : im.Hauteur;
  return q.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Without plan pictures (the option without dynamic textures): the routes drawn as
// track, the buffer stops as red bars.
QImage Image_Routes(const ModeleVoie& m, int cote) {
  std::vector<std::vector<QPointF>> routes;
  QRectF cadre;
  // A route is skipped when Bout_Depart is negative for it; each kept route is sampled at 17
  // points, from 0 to its full length.
  for (int r = 0; r < 4; ++r) {
    if (Bout_Depart(m, r) < 0) continue;
    const float longueur = m.Segments[size_t(r)].Segment_Taille();
    std::vector<QPointF> points;
    for (int i = 0; i <= 16; ++i) {
      const Vecteur v = Point_Route(m, r, longueur * float(i) / 16);
      // z is negated because the picture's y axis grows downward.
      points.emplace_back(v.x, -v.z);
      // The frame starts as a tiny box at the first point and grows to hold every point. The 0.01
      // size stops a zero-size rectangle from counting as null, which united would discard.
      cadre = cadre.isNull() ? QRectF(points.back(), QSizeF(0.01, 0.01))
                             : cadre.united(QRectF(points.back(), QSizeF(0.01, 0.01)));
    }
    routes.push_back(std::move(points));
  }
  QImage q(cote, cote, QImage::Format_ARGB32);
  q.fill(Qt::transparent);
  if (routes.empty()) return q;
  // The scale fits the frame plus a margin of 10 units on each side into the side less 8 pixels.
  // For example, a frame 180 by 40 with a side of 64 gives 56 / 200 = 0.28.
  const double marge = 10,
               echelle = (cote - 8) / std::max(cadre.width() + 2 * marge, cadre.height() + 2 * marge);
  QPainter p(&q);
  p.setRenderHint(QPainter::Antialiasing);
  // The transforms act on points in reverse order: the frame's centre goes to the origin, is
  // scaled, and then is moved to the picture's centre.
  p.translate(cote / 2.0, cote / 2.0);
  p.scale(echelle, echelle);
  p.translate(-cadre.center());
  for (const auto& points : routes) {
    QPainterPath chemin(points.front());
    for (size_t i = 1; i < points.size(); ++i) chemin.lineTo(points[i]);
    // Pen widths are in scene units because the painter is scaled: a 24-wide brown bed is drawn
    // under a 4-wide grey line.
    p.strokePath(chemin, QPen(QColor(90, 70, 50), 24, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(chemin, QPen(QColor(200, 200, 200), 4, Qt::SolidLine, Qt::FlatCap));
  }
  // A red point marks each existing end whose Heurtoir entry is non-zero.
  for (int k = 0; k < 4; ++k)
    if (Bout_Existe(m, k) && m.Heurtoir[size_t(k)] != 0) {
      const Vecteur e = Position_Bout_Type(m, k);
      p.setPen(QPen(Qt::red, 10));
      p.drawPoint(QPointF(e.x, -e.z));
    }
  return q;
}

QImage Image_Decor(const ModeleDecor& d, int cote) {
  QImage q(cote, cote, QImage::Format_ARGB32);
  q.fill(Qt::transparent);
  const float l = d.Boite_Max.x - d.Boite_Min.x, p = d.Boite_Max.z - d.Boite_Min.z;
  if (l <= 0 || p <= 0) return q;
  // The larger of width and depth fills the side less 12 pixels, and the rectangle is centred.
  const double e = (cote - 12) / double(std::max(l, p));
  QPainter g(&q);
  g.setPen(QPen(QColor(60, 60, 60), 2));
  g.setBrush(QColor(170, 150, 120));
  g.drawRect(QRectF((cote - l * e) / 2, (cote - p * e) / 2, l * e, p * e));
  return q;
}

// The caption shows the reference, with the name on a second line only when it is set and differs
// from the reference. The tooltip holds both, and it is what the filter searches.
QListWidgetItem* Element(const QImage& image, const std::string& reference, const std::string& nom,
                         int type) {
  auto* e = new QListWidgetItem(
      QIcon(QPixmap::fromImage(image)),
      Qt_Texte(reference) + (nom.empty() || nom == reference ? QString() : "\n" + Qt_Texte(nom)));
  // UserRole holds the catalogue index that clicks and drags pass on.
  e->setData(Qt::UserRole, type);
  e->setToolTip(Qt_Texte(reference) + " " + Qt_Texte(nom));
  e->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return e;
}

}  // namespace

QPixmap Image_Piece(int type, int largeur, int hauteur) {
  const ModeleVoie& m = Modele_Voie(type);
  QImage image = Image_Plan(m);
  // The fallback is a square whose side is the larger requested dimension; either picture is then
  // scaled to fit largeur x hauteur with its aspect kept.
  if (image.isNull()) image = Image_Routes(m, std::max(largeur, hauteur));
  return QPixmap::fromImage(image.scaled(largeur, hauteur, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Lists ------------------------------------------------------------------------------------

Liste_Pieces::Liste_Pieces(char genre, bool defile, QWidget* parent)
    : QListWidget(parent), genre_(genre), defile_(defile) {
  // genre_ is the letter a drag carries. defile_ chooses between a list with its own scroll bars
  // and a list sized to show all its visible items.
  setViewMode(QListView::IconMode);
  setIconSize(QSize(Largeur_Image, Hauteur_Image));
  // Each grid cell leaves 36 pixels beside and 52 below the 64x40 picture, room for the wrapped
  // name.
  setGridSize(QSize(Largeur_Image + 36, Hauteur_Image + 52));
  setWordWrap(true);
  setResizeMode(QListView::Adjust);
  setMovement(QListView::Static);
  setWrapping(true);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  // The view keeps the keyboard: R, the arrows and Home still work the plan after a
  // click in the bar.
  setFocusPolicy(Qt::NoFocus);
  // A list that does not scroll gets its height only through sizeHint, inside the outer scroll
  // area.
  if (!defile_) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFrameShape(QFrame::NoFrame);
  }
}

QSize Liste_Pieces::sizeHint() const {
  if (defile_) return QListWidget::sizeHint();
  int visibles = 0;
  for (int i = 0; i < count(); ++i) visibles += !item(i)->isHidden();
  // Height for every visible item: for 7 items in a viewport 250 wide with cells 100 wide, 2
  // columns give 4 rows. The width asked for is two cells.
  const int colonnes = std::max(1, viewport()->width() / gridSize().width());
  const int rangs = (visibles + colonnes - 1) / colonnes;
  return {gridSize().width() * 2, rangs * gridSize().height() + 2 * frameWidth() + 4};
}

QSize Liste_Pieces::minimumSizeHint() const {
  // A fixed list asks for at least one column of width and its full height, so its layout cannot
  // squeeze it below its rows.
  return defile_ ? QListWidget::minimumSizeHint() : QSize(gridSize().width(), sizeHint().height());
}

void Liste_Pieces::updateGeometries() {
  QListWidget::updateGeometries();
  // After Qt lays the items out again, for example when a resize changes the column count, a fixed
  // list tells its layout that its size hint changed.
  if (!defile_) updateGeometry();
}

QStringList Liste_Pieces::mimeTypes() const { return {Type_Mime_Piece}; }

QMimeData* Liste_Pieces::mimeData(const QList<QListWidgetItem*>& items) const {
  // Only the first item is sent, and selection is single anyway. For example, genre 'V' with index
  // 12 gives "V 12" in Latin-1.
  if (items.isEmpty()) return nullptr;
  auto* d = new QMimeData;
  d->setData(Type_Mime_Piece,
             QString("%1 %2").arg(QChar(genre_)).arg(items.front()->data(Qt::UserRole).toInt()).toLatin1());
  return d;
}

// The bar ----------------------------------------------------------------------------------

Barre_Pieces::Barre_Pieces(Interface_Qt& ui, QWidget* parent) : QDockWidget("Pièces", parent) {
  setObjectName(Nom_Qt(Controles::BarrePieces));
  ui.Enregistre(Controles::BarrePieces, this);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  auto* corps = new QWidget;
  auto* v = new QVBoxLayout(corps);
  v->setContentsMargins(4, 4, 4, 4);
  filtre_ = new QLineEdit;
  filtre_->setObjectName(Nom_Qt(Controles::FiltrePieces));
  filtre_->setClearButtonEnabled(true);
  filtre_->setPlaceholderText("Filtrer");
  ui.Enregistre(Controles::FiltrePieces, filtre_);
  connect(filtre_, &QLineEdit::textChanged, this, [this](const QString& t) { Filtre_Change(t); });
  v->addWidget(filtre_);

  onglets_ = new QTabWidget;
  onglets_->setDocumentMode(true);
  auto* defile = new QScrollArea;
  defile->setObjectName(Nom_Qt(Controles::ListePieces));
  defile->setWidgetResizable(true);
  defile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  defile->setFrameShape(QFrame::NoFrame);
  ui.Enregistre(Controles::ListePieces, defile);
  auto* voies = new QWidget;
  auto* g = new QVBoxLayout(voies);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(2);
  // Title k goes with list k, which Remplit fills with the pieces whose Groupe_De is k.
  const char* titres[] = {"Droites", "Courbes", "Aiguillages", "Croisements", "Heurtoirs", "Autres"};
  for (int k = 0; k < 6; ++k) {
    titres_[size_t(k)] = new QLabel(titres[k]);
    titres_[size_t(k)]->setObjectName(Nom_Qt(Controles::GroupePieces(k)));
    QFont f = titres_[size_t(k)]->font();
    f.setBold(true);
    titres_[size_t(k)]->setFont(f);
    ui.Enregistre(Controles::GroupePieces(k), titres_[size_t(k)]);
    // The group lists do not scroll on their own; the shared scroll area scrolls them all
    // together.
    groupes_[size_t(k)] = new Liste_Pieces('V', false);
    g->addWidget(titres_[size_t(k)]);
    g->addWidget(groupes_[size_t(k)]);
    // The index is narrowed to int16_t for the editor, then Demande_Dessin asks for a drawing.
    connect(groupes_[size_t(k)], &QListWidget::itemClicked, this, [](QListWidgetItem* e) {
      Clic_Piece_Barre(int16_t(e->data(Qt::UserRole).toInt()));
      Demande_Dessin();
    });
  }
  g->addStretch(1);
  defile->setWidget(voies);
  onglets_->addTab(defile, "Voies");
  ui.Enregistre(Controles::OngletPieces(0), defile);

  // Unlike the track groups, the scenery list scrolls by itself and has no title.
  decors_ = new Liste_Pieces('D', true);
  decors_->setObjectName(Nom_Qt(Controles::ListeDecors));
  ui.Enregistre(Controles::ListeDecors, decors_);
  connect(decors_, &QListWidget::itemClicked, this, [](QListWidgetItem* e) {
    Clic_Decor_Barre(int16_t(e->data(Qt::UserRole).toInt()));
    Demande_Dessin();
  });
  onglets_->addTab(decors_, "Décors");
  ui.Enregistre(Controles::OngletPieces(1), decors_);
  v->addWidget(onglets_, 1);

  ligne_ = new QLabel;
  ligne_->setObjectName(Nom_Qt(Controles::LigneBarre));
  ligne_->setWordWrap(true);
  ui.Enregistre(Controles::LigneBarre, ligne_);
  v->addWidget(ligne_);
  setWidget(corps);
}

void Barre_Pieces::Remplit() {
  const auto& types = Rails.Catalogue_Voies;
  const auto& decors = Catalogues.Catalogue_Decors;
  // The lists are rebuilt only when the size of either catalogue has changed since the last fill.
  if (types.size() == voies_ && decors.size() == nombre_decors_) return;
  voies_ = types.size();
  nombre_decors_ = decors.size();
  for (Liste_Pieces* l : groupes_) l->clear();
  decors_->clear();
  // Index 0 of each catalogue is skipped, so items carry indices from 1.
  for (size_t t = 1; t < types.size(); ++t) {
    const ModeleVoie& m = types[t];
    const QImage image = Image_Piece(int(t), Largeur_Image, Hauteur_Image).toImage();
    groupes_[size_t(Groupe_De(m))]->addItem(Element(image, m.Reference, m.Libelle, int(t)));
  }
  for (size_t d = 1; d < decors.size(); ++d)
    decors_->addItem(Element(Image_Decor(decors[d], Hauteur_Image), decors[d].Nom, {}, int(d)));
  // The current filter is applied again to the new items.
  Filtre_Change(filtre_->text());
}

void Barre_Pieces::Filtre_Change(const QString& texte) {
  // The text is trimmed, and an empty filter shows everything. Matching is a case-insensitive
  // substring search in the tooltip, which holds the reference and the name.
  const QString f = texte.trimmed();
  auto filtre = [&](QListWidget* l) {
    int visibles = 0;
    for (int i = 0; i < l->count(); ++i) {
      QListWidgetItem* e = l->item(i);
      const bool montre = f.isEmpty() || e->toolTip().contains(f, Qt::CaseInsensitive);
      e->setHidden(!montre);
      visibles += montre;
    }
    return visibles;
  };
  for (size_t k = 0; k < groupes_.size(); ++k) {
    // A group with nothing visible loses its title too. updateGeometry makes the fixed list's
    // height follow its new visible count.
    const bool vide = filtre(groupes_[k]) == 0;
    titres_[k]->setVisible(!vide);
    groupes_[k]->setVisible(!vide);
    groupes_[k]->updateGeometry();
  }
  // The scenery list's visible count is not used, since it has no title to hide.
  filtre(decors_);
}
