/*
 * Carries pictures and input between the view's OpenGL drawing area and the program. Affiche_Vue
 * holds either a QImage or a renderer texture and paints whichever it has; it turns Qt's mouse,
 * wheel, key and drop events into the program's button, modifier and key codes for the Affiche_
 * handlers. Pilote_Boucle drives the main loop with a single-shot precise timer: Demarre gives
 * Boucle_Principale a callback that calls Planifie, which sets the timer from Delai_Tour, and each
 * Tour runs Tour_Boucle and plans the next.
 */
#include "shell/qt/Vue.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>

#include "base/Etat.h"
#include "base/Regles.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "shell/qt/Barre_Pieces.h"
#include "view/Boucle.h"
#include "view/Evenements_Affiche.h"

namespace {

// Buttons 1 left, 2 right (3 both), 4 middle.
int16_t Boutons(Qt::MouseButtons b) {
  // Left and middle together give 1 | 4 = 5.
  int16_t r = 0;
  if (b & Qt::LeftButton) r |= 1;
  if (b & Qt::RightButton) r |= 2;
  if (b & Qt::MiddleButton) r |= 4;
  return r;
}

// 1 Shift, 2 Ctrl, 4 Alt.
int16_t Majuscules(Qt::KeyboardModifiers m) {
  int16_t r = 0;
  if (m & Qt::ShiftModifier) r |= 1;
  if (m & Qt::ControlModifier) r |= 2;
  if (m & Qt::AltModifier) r |= 4;
  return r;
}

// The program's key codes: the arrows 37 to 40, letters and digits as their capitals
// and digits; 0 for the others.
int16_t Code_Touche(int touche) {
  // Qt's letter and digit keys already carry their ASCII capitals and digits (A is 65, 0 is 48),
  // so they pass through unchanged.
  switch (touche) {
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Home:
      return 36;
    default:
      if ((touche >= Qt::Key_A && touche <= Qt::Key_Z) || (touche >= Qt::Key_0 && touche <= Qt::Key_9))
        return static_cast<int16_t>(touche);
      return 0;
  }
}

}  // namespace

// Drawing area ---------------------------------------------------------------------------

Affiche_Vue::Affiche_Vue(QWidget* parent) : QOpenGLWidget(parent) {
  setObjectName("Affiche");
  // paintGL covers every pixel itself, so Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves with no button held still reach mouseMoveEvent, with buttons 0.
  setMouseTracking(true);
  // Clicks and Tab give the area the focus, so its keys come here.
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
}

Affiche_Vue::~Affiche_Vue() { Oublie_Zone_Partagee(this); }

void Affiche_Vue::Affiche(const QImage& image) {
  // An image replaces any texture: with texture_ at 0, paintGL draws image_.
  image_ = image;
  texture_ = 0;
  update();
}

bool Affiche_Vue::Affiche_Texture(unsigned texture, int largeur, int hauteur) {
  // Texture 0 only clears texture_, with no repaint; image_ stays as it was.
  if (!texture) {  // the renderer's framebuffer goes; its next picture follows
    texture_ = 0;
    return true;
  }
  // Without shared textures nothing changes and false is returned: the picture must come as a
  // QImage.
  if (!Textures_Partagees_GL()) return false;
  texture_ = texture;
  largeur_texture_ = largeur, hauteur_texture_ = hauteur;
  // Emptying image_ marks the read-back copy as stale for Image().
  image_ = QImage();
  update();
  return true;
}

const QImage& Affiche_Vue::Image() const {
  // The pixels are read back at most once per texture; the copy stays in image_ (mutable for this)
  // until the next picture.
  if (texture_ && image_.isNull()) {
    const Image_ARGB im = DirectX_Partage().Lit_Pixels();
    image_ = QImage(im.Largeur, im.Hauteur, QImage::Format_ARGB32);
    // Row y spans pixels y*Largeur to (y+1)*Largeur: at 640 wide, row 2 is 1280 to 1920, with the
    // offsets computed as long.
    for (int y = 0; y < im.Hauteur; ++y)
      std::copy(im.Pixels.begin() + long(y) * im.Largeur, im.Pixels.begin() + long(y + 1) * im.Largeur,
                reinterpret_cast<uint32_t*>(image_.scanLine(y)));
  }
  return image_;
}

int Affiche_Vue::Profondeur_Couleur() const { return depth(); }

void Affiche_Vue::paintGL() {
  // The framebuffer is in device pixels: 800 by 600 at ratio 1.5 gives 1200 by 900.
  const qreal r = devicePixelRatioF();
  if (texture_) {
    Dessine_Texture_GL(texture_, largeur_texture_, hauteur_texture_, defaultFramebufferObject(),
                       int(std::lround(width() * r)), int(std::lround(height() * r)));
    return;
  }
  QPainter p(this);
  if (image_.isNull())
    p.fillRect(rect(), Qt::black);
  else
    p.drawImage(rect(), image_);
}

void Affiche_Vue::resizeEvent(QResizeEvent* e) {
  QOpenGLWidget::resizeEvent(e);
  // The parent is a sub-window in the document area, so a minimized window is reported to
  // Vue_Resize.
  auto* fenetre = qobject_cast<QMdiSubWindow*>(parentWidget());
  Vue_Resize(this, fenetre && fenetre->isMinimized(), width(), height());
}

int16_t Affiche_Vue::Boutons_Tenus(Qt::MouseButtons b) const {
  // The left button with the space bar held pans, as the middle one does.
  const int16_t r = Boutons(b);
  // With the space bar held, the left bit moves to the middle one: 1 gives 4, left and right (3)
  // give 6.
  return espace_ && (r & 1) ? int16_t((r & ~1) | 4) : r;
}

void Affiche_Vue::mousePressEvent(QMouseEvent* e) {
  // Press and release pass the one button that changed; mouseMoveEvent passes every button held.
  Affiche_MouseDown(Boutons_Tenus(e->button()), Majuscules(e->modifiers()), float(e->position().x()),
                    float(e->position().y()));
}

void Affiche_Vue::mouseReleaseEvent(QMouseEvent* e) {
  Affiche_MouseUp(Boutons_Tenus(e->button()), Majuscules(e->modifiers()), float(e->position().x()),
                  float(e->position().y()));
}

void Affiche_Vue::wheelEvent(QWheelEvent* e) {
  // Notches of 120 eighths of a degree; a fine-stepped wheel adds up to whole notches.
  roulette_ += e->angleDelta().y();
  const int crans = roulette_ / 120;
  roulette_ -= crans * 120;
  if (crans != 0) Affiche_Roulette(crans, float(e->position().x()), float(e->position().y()));
  e->accept();
}

void Affiche_Vue::mouseMoveEvent(QMouseEvent* e) {
  Affiche_MouseMove(Boutons_Tenus(e->buttons()), Majuscules(e->modifiers()), float(e->position().x()),
                    float(e->position().y()));
}

void Affiche_Vue::mouseDoubleClickEvent(QMouseEvent*) { Affiche_DblClick(); }

void Affiche_Vue::keyPressEvent(QKeyEvent* e) {
  // Space goes to no handler; it only marks the bar held for Boutons_Tenus.
  if (e->key() == Qt::Key_Space) {
    espace_ = true;
    e->accept();
    return;
  }
  // A letter gives both a KeyDown with its capital code and a KeyPress with its printable
  // character; other characters below 32 or above 126 are dropped.
  if (int16_t code = Code_Touche(e->key())) Affiche_KeyDown(code, Majuscules(e->modifiers()));
  for (QChar c : e->text())
    if (c.unicode() >= 32 && c.unicode() < 127) Affiche_KeyPress(static_cast<char>(c.unicode()));
  e->accept();
}

namespace {

// The piece a drag carries: its kind and catalogue index; kind 0 for anything else.
std::pair<char, int16_t> Piece_Portee(const QMimeData* d) {
  // A piece is taken only in editing mode and only with the parts bar's MIME type.
  if (!d || !d->hasFormat(Type_Mime_Piece) || App.Mode_Saisie != Mode_De_Saisie::Edition) return {0, 0};
  const QList<QByteArray> mots = d->data(Type_Mime_Piece).split(' ');
  // The payload must be exactly two words separated by one space, the kind V or D and then the
  // number.
  if (mots.size() != 2 || (mots[0] != "V" && mots[0] != "D")) return {0, 0};
  bool ok = false;
  const int type = mots[1].toInt(&ok);
  // 1 to 32767 keeps the number within int16_t.
  if (!ok || type < 1 || type > 32767) return {0, 0};
  return {mots[0][0], int16_t(type)};
}

}  // namespace

void Affiche_Vue::dragEnterEvent(QDragEnterEvent* e) {
  if (Piece_Portee(e->mimeData()).first) e->acceptProposedAction();
}

void Affiche_Vue::dragMoveEvent(QDragMoveEvent* e) {
  // Each move is checked again, so the cursor shows a refusal as soon as the piece is no longer
  // accepted.
  if (Piece_Portee(e->mimeData()).first) e->acceptProposedAction();
}

void Affiche_Vue::dropEvent(QDropEvent* e) {
  const auto [genre, type] = Piece_Portee(e->mimeData());
  // A refused drop is left unaccepted and reaches no handler.
  if (!genre) return;
  e->acceptProposedAction();
  Affiche_Depose(genre, type, float(e->position().x()), float(e->position().y()));
}

void Affiche_Vue::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeated releases are ignored, so a space bar held down stays held.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) espace_ = false;
  e->accept();
}

void Affiche_Vue::focusOutEvent(QFocusEvent* e) {
  // A space bar released while the focus was elsewhere would never reach keyReleaseEvent, so
  // leaving the area clears it.
  espace_ = false;
  QOpenGLWidget::focusOutEvent(e);
}

// Loop driver ------------------------------------------------------------------------------

Pilote_Boucle::Pilote_Boucle() {
  // Single-shot: each turn plans the next one itself, and a precise timer keeps to the
  // millisecond.
  minuterie_.setSingleShot(true);
  minuterie_.setTimerType(Qt::PreciseTimer);
  connect(&minuterie_, &QTimer::timeout, this, [this] { Tour(); });
}

void Pilote_Boucle::Demarre() {
  // The loop may outlive the driver (the main window closed before the shut-down).
  Boucle_Principale([pilote = QPointer<Pilote_Boucle>(this)] {
    if (pilote) pilote->Planifie();
  });
}

int32_t Pilote_Boucle::Periode() const {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  // The primary screen's rate: 60 Hz gives 1000/60 = 16 ms, 144 Hz gives 6; no screen or a rate
  // below 1 gives 16.
  const double hz = ecran ? ecran->refreshRate() : 60;
  return hz >= 1 ? std::max(1, static_cast<int>(1000 / hz)) : 16;
}

void Pilote_Boucle::Planifie() {
  // A turn already set keeps its time; a wake-up does not move it.
  if (minuterie_.isActive()) return;
  const int32_t delai = Delai_Tour(Periode());
  // A negative delay sets no timer; the next turn waits for another call to Planifie.
  if (delai >= 0) minuterie_.start(delai);
}

void Pilote_Boucle::Tour() {
  // An inactive loop plans nothing further, so turns stop here.
  if (!Est_Vrai(Boucle.Boucle_Active)) return;
  // A modal window or a menu holds the loop: the turn waits until it is gone. What the
  // window changed asked for its own picture.
  if (QApplication::activeModalWidget() || qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    // The blocked turn checks again every 50 ms.
    minuterie_.start(50);
    return;
  }
  Tour_Boucle();
  // Only turns actually run are counted.
  ++tours_;
  Planifie();
}
