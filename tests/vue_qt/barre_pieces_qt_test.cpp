// The parts bar and the plan's navigation in the program: an oval with a siding built
// from the bar by clicks alone, R, a piece dropped from the bar; the wheel's zoom at
// the mouse, the pans, Fit on the largest sample layout.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "Programme_Vue.h"
#include "base/Etat.h"
#include "base/Unites.h"
#include "editor/Historique.h"
#include "editor/Menu_Fichier.h"
#include "editor/Selection_Vue.h"
#include "engine/ClassDirectX.h"
#include "layout/Pieces_Posees.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "shell/qt/Barre_Pieces.h"
#include "track/Catalogue_Voies.h"
#include "view/Boucle.h"
#include "view/Evenements_Affiche.h"

namespace {

struct Barre_Qt {
  Programme p;

  QWidget* Affiche() { return p.w->Affiche(); }
  Barre_Pieces* Barre() { return p.w->Barre(); }
  // A layout point (layout units) as a pixel of the drawing area, in the last picture.
  QPointF Pixel_Exact(Vecteur v) {
    const auto t = DirectX_Partage().dxViewport->Transform({v.x / 100, 0, v.z / 100});
    return {t[0] / t[3], t[1] / t[3]};
  }
  QPoint Pixel(Vecteur v) { return Pixel_Exact(v).toPoint(); }
  bool Image() {
    Demande_Dessin();
    const long t = p.w->Pilote().Tours();
    return p.Attend([&] { return p.w->Pilote().Tours() > t; });
  }
  void Souris(QEvent::Type type, QPoint pos, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
    QMouseEvent e(type, QPointF(pos), QPointF(Affiche()->mapToGlobal(pos)), bouton, boutons, {});
    QApplication::sendEvent(Affiche(), &e);
  }
  void Clique_Plan(QPoint pos) {
    Souris(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    Souris(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    Souris(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
  }
  // A drag of the plan with a button (the middle one, or the left one with the space
  // bar held).
  void Glisse(QPoint de, QPoint a, Qt::MouseButton bouton) {
    Souris(QEvent::MouseMove, de, Qt::NoButton, Qt::NoButton);
    Souris(QEvent::MouseButtonPress, de, bouton, bouton);
    for (int i = 1; i <= 4; ++i) Souris(QEvent::MouseMove, de + (a - de) * i / 4, Qt::NoButton, bouton);
    Souris(QEvent::MouseButtonRelease, a, bouton, Qt::NoButton);
  }
  void Roulette(QPoint ici, int crans) {
    QWheelEvent e(QPointF(ici), QPointF(Affiche()->mapToGlobal(ici)), {}, QPoint(0, 120 * crans),
                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Affiche(), &e);
  }
  void Touche(int touche) {
    Affiche()->setFocus();
    QTest::keyClick(Affiche(), Qt::Key(touche));
  }
  // The bar's item of a piece (a decor) by its reference (its name).
  QListWidgetItem* Element(const QString& reference, Liste_Pieces** liste = nullptr, bool decor = false) {
    std::vector<Liste_Pieces*> listes;
    if (decor)
      listes.push_back(Barre()->Decors());
    else
      for (int k = 0; k < 6; ++k) listes.push_back(Barre()->Groupe(k));
    for (Liste_Pieces* l : listes)
      for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().section('\n', 0, 0) == reference) {
          if (liste) *liste = l;
          return l->item(i);
        }
    return nullptr;
  }
  // A click on a piece of the bar, as the user makes it.
  int16_t Clique_Piece(const QString& reference) {
    Liste_Pieces* l = nullptr;
    QListWidgetItem* e = Element(reference, &l);
    if (!e) {
      ADD_FAILURE() << reference.toStdString();
      return 0;
    }
    const size_t avant = Historique.Annulations.size();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(e).center());
    EXPECT_EQ(Historique.Annulations.size(), avant + 1) << reference.toStdString();
    return Historique.Annulations.size() > avant ? Dernier_Ajout() : 0;
  }
  // The highest slot holding a piece.
  static int16_t Dernier_Ajout() {
    int16_t n = 0;
    for (const auto& piece : Pieces_Posees(Reseau.Reseau_Voies)) n = std::max(n, piece.Numero);
    return n;
  }
  // The whole layout lies within the picture.
  bool Tout_Visible() {
    const QRect cadre = Affiche()->rect();
    for (const auto& [n, v, m] : Pieces_Posees(Reseau.Reseau_Voies))
      for (int16_t k = 0; k < 4; ++k)
        if (Bout_Existe(m, k) && !cadre.contains(Pixel(Position_Bout(n, k)))) return false;
    return true;
  }
};

int Groupe_Ou(Barre_Qt& u, const QString& reference) {
  Liste_Pieces* l = nullptr;
  if (!u.Element(reference, &l)) return -1;
  for (int k = 0; k < 6; ++k)
    if (u.Barre()->Groupe(k) == l) return k;
  return -1;
}

}  // namespace

// The shipped catalogue in the bar's groups with pictures; the filter; then an oval with
// a siding built by clicks alone: 15 pieces from the bar, a click on the switch's
// other end, a straight and a buffer stop. The layout closes and may be viewed.
TEST(Barre_Pieces_Qt, UnOvaleAvecVoieDeGarageParClics) {
  Barre_Qt u;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(u.p.w.get()));
  ASSERT_TRUE(u.Image());
  ASSERT_TRUE(u.Barre()->isVisible());
  const std::pair<const char*, int> groupes[] = {{"D360", 0}, {"C360-30", 1}, {"AG", 2}, {"A3", 2},
                                                 {"X90", 3},  {"TJD", 3},     {"HT", 4}};
  for (const auto& [reference, groupe] : groupes) EXPECT_EQ(Groupe_Ou(u, reference), groupe) << reference;
  EXPECT_FALSE(u.Element("D360")->icon().isNull());
  EXPECT_TRUE(u.Element("D360")->text().contains('\n')) << "the name under the reference";
  EXPECT_GT(u.Barre()->Decors()->count(), 0);

  // The filter keeps what holds its text, in reference or name, and hides empty groups.
  u.Barre()->Filtre()->setText("c360");
  int montres = 0;
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < u.Barre()->Groupe(k)->count(); ++i)
      montres += !u.Barre()->Groupe(k)->item(i)->isHidden();
  EXPECT_EQ(montres, 3);
  EXPECT_TRUE(u.Barre()->Groupe(1)->isVisibleTo(u.Barre()));
  EXPECT_FALSE(u.Barre()->Groupe(0)->isVisibleTo(u.Barre()));
  u.Barre()->Filtre()->clear();
  EXPECT_FALSE(u.Element("D360")->isHidden());

  int clics = 0;
  auto piece = [&](const char* reference) {
    ++clics;
    return u.Clique_Piece(reference);
  };
  // No end chosen: the switch goes in the middle of the plan, its straight end chosen.
  const int16_t aig = piece("AG");
  ASSERT_NE(aig, 0);
  EXPECT_EQ(Bout_Choisi(), (Bout_Libre{aig, 1}));
  piece("D172");
  for (int i = 0; i < 6; ++i) piece("C360-30");
  piece("D360");
  for (int i = 0; i < 5; ++i) piece("C360-30");
  const QStringList avant = u.p.messages;
  piece("C360-30");
  // The last curve's end met the switch's: placement joined them, and said so.
  EXPECT_EQ(u.p.messages.size(), avant.size() + 1);
  EXPECT_NE(Reseau.Reseau_Voies[size_t(aig)].Lien[0], 0);
  EXPECT_FALSE(Bout_Choisi()) << "the far end was joined";
  EXPECT_EQ(clics, 15);

  // The siding: a click on the switch's diverging end (Home first shows the whole
  // oval), a straight and a buffer stop.
  u.Touche(Qt::Key_Home);
  ASSERT_TRUE(u.Image());
  EXPECT_TRUE(u.Tout_Visible());
  u.Clique_Plan(u.Pixel(Position_Bout(aig, 2)));
  ++clics;
  ASSERT_EQ(Bout_Choisi(), (Bout_Libre{aig, 2}));
  EXPECT_NE(u.p.c<QLabel>(Controles::LigneBarre)->text(), "");
  piece("D360");
  piece("HT");
  EXPECT_EQ(clics, 18);
  EXPECT_EQ(Reseau.Reseau_Ferme, VRAI);
  EXPECT_TRUE(u.p.c<QAbstractButton>(Controles::ModeSaisie(1))->isEnabled());
  EXPECT_FALSE(Bout_Choisi()) << "none after a buffer stop";
  ASSERT_TRUE(u.Image());
  const int16_t ht = u.Dernier_Ajout();
  for (int16_t k : {0, 1})
    EXPECT_TRUE(u.Affiche()->rect().contains(u.Pixel(Position_Bout(ht, k))))
        << "the plan followed the layout";

  // R turns the piece just attached, in its undo step; Undo takes it away.
  const size_t pas = Historique.Annulations.size();
  const int16_t d = u.Dernier_Ajout();
  // A dropped piece lies free where it fell, its end 1 chosen.
  Liste_Pieces* l = nullptr;
  QListWidgetItem* e = u.Element("C360-15", &l);
  ASSERT_TRUE(e);
  std::unique_ptr<QMimeData> donnees(l->model()->mimeData({l->indexFromItem(e)}));
  ASSERT_TRUE(donnees);
  const QPoint ici(60, 60);
  const Vecteur ou = Vers_Reseau(Point_Sous_Pixel(int16_t(ici.x()), int16_t(ici.y())));
  QDragEnterEvent entree(ici, Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
  QApplication::sendEvent(u.Affiche(), &entree);
  EXPECT_TRUE(entree.isAccepted());
  QDropEvent depot(QPointF(ici), Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
  QApplication::sendEvent(u.Affiche(), &depot);
  const int16_t c = u.Dernier_Ajout();
  ASSERT_GT(c, d);
  EXPECT_NEAR(Reseau.Reseau_Voies[size_t(c)].X, ou.x, 1);
  EXPECT_NEAR(Reseau.Reseau_Voies[size_t(c)].Z, ou.z, 1);
  EXPECT_EQ(Bout_Choisi(), (Bout_Libre{c, 1}));
  const int16_t s = u.Clique_Piece("C360-30");
  const float z_avant = Position_Bout(s, 1).z - Position_Bout(s, 0).z;
  u.Touche(Qt::Key_R);
  EXPECT_EQ(Reseau.Reseau_Voies[size_t(s)].Lien[1], c) << "its end 1 against the chosen end";
  EXPECT_EQ(Historique.Annulations.size(), pas + 2);
  const float z_apres = Position_Bout(s, 0).z - Position_Bout(s, 1).z;
  EXPECT_GT(std::abs(z_avant - z_apres), 1) << "the other way";
  u.p.c<QAction>(Controles::MENU_Annuler)->trigger();
  EXPECT_FALSE(Piece_Presente(Reseau.Reseau_Voies, s));
}

// The wheel zooms at the mouse: the ground point under it stays within a pixel. The
// middle button, the left one with the space bar, and the arrows pan; Home and the Fit
// button show the whole of the largest sample layout, as its opening did.
TEST(Barre_Pieces_Qt, NavigationDuPlan) {
  Barre_Qt u;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(u.p.w.get()));
  ASSERT_TRUE(Reseau_Charge(".\\Vorbel\\Reseaux\\Region.res"));
  ASSERT_TRUE(u.Image());
  EXPECT_TRUE(u.Tout_Visible()) << "fitted at opening";
  EXPECT_GT(App.Plan_Champ, 1500);

  const QPoint ici(u.Affiche()->width() / 3, u.Affiche()->height() / 4);
  for (int crans : {3, 2, -1}) {
    const Vecteur sous = Point_Sous_Pixel(int16_t(ici.x()), int16_t(ici.y()));
    u.Roulette(ici, crans);
    ASSERT_TRUE(u.Image());
    const QPointF apres = u.Pixel_Exact(Vers_Reseau(sous));
    EXPECT_NEAR(apres.x(), ici.x(), 1) << crans;
    EXPECT_NEAR(apres.y(), ici.y(), 1) << crans;
  }
  EXPECT_FALSE(u.Tout_Visible());

  // The ground follows the middle button, and the left one with the space bar held.
  for (const bool espace : {false, true}) {
    const QPoint de(200, 200), a(320, 260);
    const Vecteur sous = Vers_Reseau(Point_Sous_Pixel(int16_t(de.x()), int16_t(de.y())));
    if (espace) {
      u.Affiche()->setFocus();
      QTest::keyPress(u.Affiche(), Qt::Key_Space);
      u.Glisse(de, a, Qt::LeftButton);
      QTest::keyRelease(u.Affiche(), Qt::Key_Space);
    } else {
      u.Glisse(de, a, Qt::MiddleButton);
    }
    ASSERT_TRUE(u.Image());
    const QPointF apres = u.Pixel_Exact(sous);
    EXPECT_NEAR(apres.x(), a.x(), 1) << espace;
    EXPECT_NEAR(apres.y(), a.y(), 1) << espace;
  }
  EXPECT_EQ(Historique.Annulations.size(), 0u) << "nothing moved on the layout";
  const float x = App.Plan_X;
  u.Touche(Qt::Key_Right);
  EXPECT_FLOAT_EQ(App.Plan_X, x + App.Plan_Champ * 0.2f);

  u.Touche(Qt::Key_Home);
  ASSERT_TRUE(u.Image());
  EXPECT_TRUE(u.Tout_Visible());
  u.Roulette(ici, 5);
  ASSERT_TRUE(u.Image());
  EXPECT_FALSE(u.Tout_Visible());
  u.p.Clique(Controles::Cadrer);
  ASSERT_TRUE(u.Image());
  EXPECT_TRUE(u.Tout_Visible());
}
