// Building a layout in the program with the mouse and the keyboard: synthetic mouse
// events on the view's drawing area, the context menu, the element editor, the
// clipboard keys, undo; and the clicks and keys of viewing mode.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QSlider>
#include <QWheelEvent>
#include <cmath>
#include <deque>
#include <map>

#include "Programme_Vue.h"
#include "base/Etat.h"
#include "config/Catalogues.h"
#include "editor/Edition_Reseau.h"
#include "editor/Gestes.h"
#include "editor/Historique.h"
#include "editor/Menu_Fichier.h"
#include "editor/Selection_Vue.h"
#include "engine/ClassDirectX.h"
#include "layout/Fichier_Reseau.h"
#include "layout/Placement.h"
#include "layout/Reseau.h"
#include "shell/qt/Edition.h"
#include "track/Catalogue_Voies.h"
#include "view/Boucle.h"
#include "view/Evenements_Affiche.h"

namespace {

int16_t Type_Voie(const std::string& reference) {
  for (size_t k = 1; k < Rails.Catalogue_Voies.size(); ++k)
    if (Rails.Catalogue_Voies[k].Reference == reference) return int16_t(k);
  return 0;
}
int16_t Type_Decor(const std::string& code) {
  for (size_t k = 1; k < Catalogues.Catalogue_Decors.size(); ++k)
    if (Catalogues.Catalogue_Decors[k].Code == code) return int16_t(k);
  return 0;
}

// The program, with a user who works the view with the mouse. What the user does in
// the context menu, the element editor and the input box is queued in `suite`: each
// step runs once its window is the one open.
struct Souris_Vue {
  Programme p;
  QTimer fenetres;
  std::deque<std::function<bool()>> suite;

  Souris_Vue() {
    fenetres.setInterval(20);
    QObject::connect(&fenetres, &QTimer::timeout, [this] {
      if (!suite.empty() && suite.front()()) suite.pop_front();
    });
    fenetres.start();
  }
  QWidget* Affiche() { return p.w->Affiche(); }
  // A layout point (layout units) as a pixel of the drawing area, in the last picture.
  QPoint Pixel(float x, float z) {
    const auto t = DirectX_Partage().dxViewport->Transform({x / 100, 0, z / 100});
    return QPoint(int(std::lround(t[0] / t[3])), int(std::lround(t[1] / t[3])));
  }
  QPoint Pixel(Vecteur v) { return Pixel(v.x, v.z); }
  void Envoie(QEvent::Type type, QPoint pos, Qt::MouseButton bouton, Qt::MouseButtons boutons,
              Qt::KeyboardModifiers touches = {}) {
    QMouseEvent e(type, QPointF(pos), QPointF(Affiche()->mapToGlobal(pos)), bouton, boutons, touches);
    QApplication::sendEvent(Affiche(), &e);
  }
  // The mouse comes to a point: what lies there is picked at once.
  void Survole(QPoint pos) { Envoie(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }
  void Clique(QPoint pos) {
    Survole(pos);
    Envoie(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    Envoie(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
  }
  void Double_Clic(QPoint pos) {
    Clique(pos);
    Envoie(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    Envoie(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
  }
  // A drag with the left button; the pointer's shape while the button was held.
  Qt::CursorShape Glisse(QPoint de, QPoint a, Qt::KeyboardModifiers touches = {}) {
    Survole(de);
    Envoie(QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton, touches);
    for (int i = 1; i <= 5; ++i)
      Envoie(QEvent::MouseMove, de + (a - de) * i / 5, Qt::NoButton, Qt::LeftButton, touches);
    const Qt::CursorShape forme = Affiche()->cursor().shape();
    Envoie(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton, touches);
    return forme;
  }
  // A key on the drawing area, the main window active (its shortcuts work then): a
  // closed modal window leaves no window active on a display without a window manager.
  void Touche(int touche, Qt::KeyboardModifiers m = {}) {
    if (QApplication::activeWindow() != p.w.get()) {
      p.w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(p.w.get()));
    }
    QTest::keyClick(Affiche(), Qt::Key(touche), m);
  }
  // The next picture has been drawn (the camera is placed for the pixels above).
  bool Image() {
    Demande_Dessin();
    const long t = p.w->Pilote().Tours();
    return p.Attend([&] { return p.w->Pilote().Tours() > t; });
  }
  bool Attend_Suite() {
    return p.Attend([&] { return suite.empty(); });
  }

  // Queued steps of the user. The context menu: the state of its entries, then one
  // chosen with the keyboard.
  void Menu(const std::string& choix, std::map<std::string, bool>* etats = nullptr) {
    suite.push_back([this, choix, etats] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return false;
      if (etats)
        for (const Nom_Controle& nom : {Controles::VUE_Ajoute, Controles::VUE_Supprime,
                                        Controles::VUE_Origine, Controles::VUE_Rotation})
          (*etats)[nom] = p.ui.Controle_De<QAction>(nom)->isEnabled();
      menu->setActiveAction(p.ui.Controle_De<QAction>(choix));
      // Chosen once this step has returned: the entry may open a modal window, whose
      // steps come from this same timer.
      QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
      return true;
    });
  }
  // The element editor: a kind, a row, then "Valide".
  void Editeur(int genre, int ligne) {
    suite.push_back([this, genre, ligne] {
      auto* e = dynamic_cast<Edition*>(QApplication::activeModalWidget());
      if (!e || !e->isVisible()) return false;
      auto* option = p.ui.Controle_De<QRadioButton>(Controles::Selection(genre));
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
      auto* liste = p.ui.Controle_De<QComboBox>(genre == 0 ? Controles::ChoixVoie : Controles::ChoixDecor);
      liste->setCurrentIndex(ligne);
      emit liste->activated(ligne);
      QTest::mouseClick(p.ui.Controle_De<QPushButton>(Controles::Valide), Qt::LeftButton);
      return true;
    });
  }
  void Saisie(const QString& texte) {
    suite.push_back([texte] {
      auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!d) return false;
      d->setTextValue(texte);
      d->accept();
      return true;
    });
  }
};

const ElementVoie& Voie(int i) { return Reseau.Reseau_Voies.at(size_t(i)); }

// The state a save would write, with every piece's place.
std::string Etat() {
  std::string e = Texte_Reseau(Reseau);
  for (const auto& v : Reseau.Reseau_Voies)
    e += std::to_string(v.X) + " " + std::to_string(v.Z) + " " + std::to_string(v.Rotation) + "\n";
  return e;
}

}  // namespace

TEST(Edition_Vue_Qt, UnReseauConstruitALaSouris) {
  Souris_Vue u;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(u.p.w.get()));
  ASSERT_TRUE(u.Image());
  const int16_t d188 = Type_Voie("D188");
  const int16_t arbre = Type_Decor("ARBRE");
  ASSERT_NE(d188, 0);
  std::vector<std::string> etats{Etat()};

  // A double click on the ground: the menu offers Add alone; the element editor adds
  // the piece where the mouse was.
  std::map<std::string, bool> menu;
  u.Menu(Controles::VUE_Ajoute, &menu);
  u.Editeur(0, d188);
  u.Double_Clic(u.Pixel(-200, 0));
  ASSERT_TRUE(u.Attend_Suite());
  EXPECT_EQ(menu, (std::map<std::string, bool>{{Controles::VUE_Ajoute, true},
                                               {Controles::VUE_Origine, false},
                                               {Controles::VUE_Rotation, false},
                                               {Controles::VUE_Supprime, false}}));
  ASSERT_EQ(Reseau.Reseau_Voies.size(), 2u);
  EXPECT_EQ(Voie(1).Modele, d188);
  EXPECT_NEAR(Voie(1).X, -200, 2);
  EXPECT_NEAR(Voie(1).Z, 0, 2);
  etats.push_back(Etat());

  // Pasted under the mouse with Ctrl+V: a second piece, apart.
  ASSERT_TRUE(u.Image());
  u.Survole(u.Pixel(100, 120));
  u.Touche(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Reseau.Reseau_Voies.size(), 3u);
  EXPECT_NEAR(Voie(2).X, 100, 2);
  etats.push_back(Etat());

  // Hovering: a free end shows green; held, it shows blue and the other end of its
  // piece nothing; a click elsewhere drops it.
  ASSERT_TRUE(u.Image());
  u.Survole(u.Pixel(Position_Bout(1, 1)));
  EXPECT_EQ(Souris.Selection_Vue[0].Genre, "Voie");
  EXPECT_EQ(Souris.Selection_Vue[0].Bout, 1);
  EXPECT_EQ(Souris.Selection_Vue[0].Couleur, Couleur_Verte);
  // Within 8 pixels of a free end the mouse reaches it, on the piece or beside it,
  // even where 8 pixels measure more than an end's own reach: the plan seen from afar.
  const int16_t champ = App.Plan_Champ;
  App.Plan_Champ = 1000;
  ASSERT_TRUE(u.Image());
  const QPoint bout = u.Pixel(Position_Bout(1, 1));
  const Vecteur p0 = Point_Sous_Pixel(int16_t(bout.x()), int16_t(bout.y()));
  const Vecteur p6 = Point_Sous_Pixel(int16_t(bout.x() + 6), int16_t(bout.y()));
  ASSERT_GT(std::hypot(p6.x - p0.x, p6.z - p0.z), Portee_Bout);
  for (const QPoint ecart : {QPoint(6, 0), QPoint(-6, 0), QPoint(0, 6), QPoint(4, -5)}) {
    u.Survole(bout + ecart);
    EXPECT_EQ(Souris.Selection_Vue[0].Numero, 1) << ecart.x() << "," << ecart.y();
    EXPECT_EQ(Souris.Selection_Vue[0].Bout, 1) << ecart.x() << "," << ecart.y();
    EXPECT_EQ(Souris.Selection_Vue[0].Couleur, Couleur_Verte) << ecart.x() << "," << ecart.y();
  }
  App.Plan_Champ = champ;
  ASSERT_TRUE(u.Image());
  u.Clique(u.Pixel(Position_Bout(1, 1)));
  EXPECT_EQ(Souris.Selection_Vue[1].Numero, 1);
  u.Survole(u.Pixel(Position_Bout(1, 0)));
  EXPECT_EQ(Souris.Selection_Vue[1].Couleur, Couleur_Bleue);
  EXPECT_EQ(Souris.Selection_Vue[0].Couleur, Couleur_Aucune);
  u.Clique(u.Pixel(0, -200));
  EXPECT_EQ(Souris.Selection_Vue[1].Genre, "");

  // Two clicks link two free ends: placement puts the second piece against the first.
  u.Clique(u.Pixel(Position_Bout(1, 1)));
  u.Clique(u.Pixel(Position_Bout(2, 0)));
  EXPECT_EQ(Voie(1).Lien[1], 2);
  EXPECT_NEAR(Voie(2).X, Position_Bout(1, 1).x, 0.01);
  EXPECT_NEAR(Voie(2).Z, 0, 0.01);
  etats.push_back(Etat());
  // The linked ends now show red and cannot be held: the pick at the joint finds
  // either piece, each with its end there.
  ASSERT_TRUE(u.Image());
  u.Clique(u.Pixel(Position_Bout(1, 1)));
  const std::pair<int, int> pointe{Souris.Selection_Vue[0].Numero, Souris.Selection_Vue[0].Bout};
  const bool a_la_jonction = pointe == std::pair{1, 1} || pointe == std::pair{2, 0};
  EXPECT_TRUE(a_la_jonction) << pointe.first << " " << pointe.second;
  EXPECT_EQ(Souris.Selection_Vue[0].Couleur, Couleur_Rouge);
  EXPECT_EQ(Souris.Selection_Vue[1].Genre, "");

  // A drag moves the linked pair, in one undo step; with Ctrl the piece leaves its
  // neighbour behind.
  ASSERT_TRUE(u.Image());
  const size_t pas = Historique.Annulations.size();
  EXPECT_EQ(u.Glisse(u.Pixel(80, 0), u.Pixel(80, 150)), Qt::SizeAllCursor);
  EXPECT_EQ(Historique.Annulations.size(), pas + 1);
  u.Survole(u.Pixel(80, 150));
  EXPECT_EQ(u.Affiche()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_NEAR(Voie(1).Z, 150, 3);
  EXPECT_NEAR(Voie(2).Z, 150, 3);
  etats.push_back(Etat());
  ASSERT_TRUE(u.Image());
  u.Glisse(u.Pixel(-100, Voie(1).Z), u.Pixel(-100, -100), Qt::ControlModifier);
  EXPECT_EQ(Voie(1).Lien[1], 0);
  EXPECT_NEAR(Voie(1).Z, -100, 3);
  EXPECT_NEAR(Voie(2).Z, 150, 3);
  etats.push_back(Etat());

  // A decor from the element editor, then turned from its menu: 450 gives 90.
  ASSERT_TRUE(u.Image());
  u.Menu(Controles::VUE_Ajoute);
  u.Editeur(1, arbre);
  u.Double_Clic(u.Pixel(150, -150));
  ASSERT_TRUE(u.Attend_Suite());
  ASSERT_EQ(Reseau.Reseau_Decors.size(), 2u);
  etats.push_back(Etat());
  ASSERT_TRUE(u.Image());
  u.Menu(Controles::VUE_Rotation, &menu);
  u.Saisie("450");
  u.Double_Clic(u.Pixel(150, -150));
  ASSERT_TRUE(u.Attend_Suite());
  EXPECT_EQ(menu, (std::map<std::string, bool>{{Controles::VUE_Ajoute, true},
                                               {Controles::VUE_Origine, false},
                                               {Controles::VUE_Rotation, true},
                                               {Controles::VUE_Supprime, true}}));
  EXPECT_EQ(Reseau.Reseau_Decors[1].Rotation, 90);
  etats.push_back(Etat());

  // Slot reuse through the clipboard keys: the first piece copied, a third one pasted,
  // the second cut and pasted again.
  ASSERT_TRUE(u.Image());
  u.Survole(u.Pixel(Voie(1).X + 90, Voie(1).Z));
  u.Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Presse_Papier.PressePapier_Type, 1);
  u.Survole(u.Pixel(-150, -250));
  u.Touche(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Reseau.Reseau_Voies.size(), 4u);
  etats.push_back(Etat());
  ASSERT_TRUE(u.Image());
  u.Survole(u.Pixel(Voie(2).X + 90, Voie(2).Z));
  u.Touche(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Voie(2).Modele, 0);
  etats.push_back(Etat());
  u.Survole(u.Pixel(200, 50));
  u.Touche(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Voie(2).Modele, d188);
  EXPECT_EQ(Reseau.Reseau_Voies.size(), 4u);
  etats.push_back(Etat());
  // The Delete key removes what is under the mouse.
  ASSERT_TRUE(u.Image());
  u.Survole(u.Pixel(Voie(3).X + 90, Voie(3).Z));
  u.Touche(Qt::Key_Delete);
  EXPECT_EQ(Voie(3).Modele, 0);
  etats.push_back(Etat());
  // Undone and redone from the keyboard, the layout's change is drawn with no mouse
  // move to ask for it. From the display, the shortcut takes the key before any
  // widget sees a key press: the entry gets the shortcut event alone.
  for (const Nom_Controle& entree : {Controles::MENU_Annuler, Controles::MENU_Retablir}) {
    ASSERT_TRUE(u.Image());
    const long tours = u.p.w->Pilote().Tours();
    QShortcutEvent raccourci(u.p.ui.Controle_De<QAction>(entree)->shortcut(), 0);
    QApplication::sendEvent(u.p.ui.Controle_De<QAction>(entree), &raccourci);
    EXPECT_EQ(Voie(3).Modele, entree.Texte() == Controles::MENU_Annuler.Texte() ? d188 : 0);
    EXPECT_TRUE(u.p.Attend([&] { return u.p.w->Pilote().Tours() > tours; })) << "no picture after " << entree;
  }

  // Undo goes back through every state, redo forth again.
  QAction* annuler = u.p.ui.Controle_De<QAction>(Controles::MENU_Annuler);
  QAction* retablir = u.p.ui.Controle_De<QAction>(Controles::MENU_Retablir);
  for (size_t i = etats.size() - 1; i-- > 0;) {
    ASSERT_TRUE(annuler->isEnabled());
    annuler->trigger();
    EXPECT_EQ(Etat(), etats[i]) << "undo to " << i;
  }
  EXPECT_FALSE(annuler->isEnabled());
  for (size_t i = 1; i < etats.size(); ++i) {
    retablir->trigger();
    EXPECT_EQ(Etat(), etats[i]) << "redo to " << i;
  }
  EXPECT_TRUE(u.Image());

  // The wheel: a notch away from the user shows the plan a tenth closer, within the
  // field's limits.
  auto roulette = [&](int crans) {
    const QPoint ici = u.Pixel(0, 0);
    QWheelEvent e(QPointF(ici), QPointF(u.Affiche()->mapToGlobal(ici)), {}, QPoint(0, 120 * crans),
                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(u.Affiche(), &e);
  };
  App.Plan_Champ = 1000;
  roulette(1);
  EXPECT_EQ(App.Plan_Champ, 900);
  roulette(-2);
  EXPECT_EQ(App.Plan_Champ, 1111);
  roulette(100);
  EXPECT_EQ(App.Plan_Champ, 50);
  roulette(-100);
  EXPECT_EQ(App.Plan_Champ, 1500);
}

TEST(Edition_Vue_Qt, EnVisuLesAiguillagesEtLaVitesse) {
  Souris_Vue u;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(u.p.w.get()));
  ASSERT_TRUE(Reseau_Charge(".\\Vorbel\\Reseaux\\Gare.res"));
  std::vector<int16_t> aiguillages;
  for (size_t i = 1; i < Reseau.Reseau_Voies.size(); ++i)
    if (Modele_Voie(Voie(int(i)).Modele).Nb_Positions > 1) aiguillages.push_back(int16_t(i));
  ASSERT_GE(aiguillages.size(), 2u);
  const int16_t sous_train = aiguillages[0], libre = aiguillages[1];
  auto milieu = [&](int16_t n) {
    const Vecteur m = (Position_Bout(n, 0) + Position_Bout(n, 1)) * 0.5f;
    const auto t = DirectX_Partage().dxViewport->Transform({m.x / 100, m.y / 100, m.z / 100});
    return QPoint(int(std::lround(t[0] / t[3])), int(std::lround(t[1] / t[3])));
  };

  // The first switch made the origin from the view's menu: the train starts on it.
  ASSERT_TRUE(u.Image());
  std::map<std::string, bool> menu;
  u.Menu(Controles::VUE_Origine, &menu);
  u.Double_Clic(milieu(sous_train));
  ASSERT_TRUE(u.Attend_Suite());
  EXPECT_EQ(menu, (std::map<std::string, bool>{{Controles::VUE_Ajoute, true},
                                               {Controles::VUE_Origine, true},
                                               {Controles::VUE_Rotation, false},
                                               {Controles::VUE_Supprime, true}}));
  EXPECT_EQ(Reseau.Voie_Origine, sous_train);
  u.p.Clique(Controles::ModeSaisie(1));
  ASSERT_EQ(App.Mode_Saisie, Mode_De_Saisie::Visualisation);
  ASSERT_TRUE(u.Image());
  ASSERT_TRUE(Voie(sous_train).Occupee);
  ASSERT_FALSE(Voie(libre).Occupee);

  // A click on the switch under the train changes nothing; on the other one it moves
  // the switch to its next position. A double click opens no menu.
  const int16_t avant_train = Voie(sous_train).Aiguillage_Choisi, avant = Voie(libre).Aiguillage_Choisi;
  u.Clique(milieu(sous_train));
  ASSERT_EQ(Souris.Selection_Vue[0].Numero, sous_train);
  EXPECT_EQ(Voie(sous_train).Aiguillage_Choisi, avant_train);
  u.Double_Clic(milieu(libre));
  ASSERT_EQ(Souris.Selection_Vue[0].Genre, "Voie");
  ASSERT_EQ(Souris.Selection_Vue[0].Numero, libre);
  EXPECT_NE(Voie(libre).Aiguillage_Choisi, avant);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // "+" and "-" move the speed slider one step, not beyond its ends; paste changes
  // nothing while running.
  auto* vitesse = u.p.c<QSlider>(Controles::RegleVitesse);
  vitesse->setValue(39);
  u.Touche(Qt::Key_Plus);
  EXPECT_EQ(Boucle.RegleVitesse, 40);
  EXPECT_EQ(vitesse->value(), 40);
  u.Touche(Qt::Key_Plus);
  EXPECT_EQ(Boucle.RegleVitesse, 40);
  vitesse->setValue(-40);
  u.Touche(Qt::Key_Minus);
  EXPECT_EQ(Boucle.RegleVitesse, -40);
  u.Touche(Qt::Key_Plus);
  EXPECT_EQ(vitesse->value(), -39);
  EXPECT_EQ(u.p.c<QLabel>(Controles::VitesseRotatif)->text(), "-39");
  // The keys still reach the train once a list of the tool bar has the focus.
  auto* liste = u.p.c<QComboBox>(Controles::ChoixElement(0));
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Plus);
  EXPECT_EQ(Boucle.RegleVitesse, -38);
  QTest::keyClick(liste, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(Boucle.RegleVitesse, -39);
  const std::string fichier = Texte_Reseau(Reseau);
  Presse_Papier = {1, 1, 0};
  u.Touche(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Texte_Reseau(Reseau), fichier);
}
