#include "shell/qt/Edition.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "editor/Edition.h"
#include "shell/qt/Interface_Qt.h"

namespace {

// The window's places in pixels, from its twips at 12 twips a pixel: the proportions
// of the original layout with room for today's fonts.
QRect Place(int x, int y, int l, int h) { return QRect(x / 12, y / 12, l / 12, h / 12); }

// The width a push button needs to show its caption whole: the text and the style's
// margins and frame, without the style's least width of a button.
int Largeur_Texte_Bouton(const QAbstractButton* b) {
  const QStyle* s = b->style();
  return b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) +
         s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
         2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

}  // namespace

Edition::Edition(Interface_Qt& ui, QWidget* parent) : QDialog(parent) {
  setObjectName(Nom_Qt(Controles::Edition));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Place(0, 0, 4335, 2895).size());
  ui.Enregistre(Controles::Edition, this);

  auto* genres = new QButtonGroup(this);
  const QRect places[] = {Place(120, 120, 855, 255), Place(120, 360, 855, 255)};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(i == 0 ? "Voie" : "Décor", this);
    const Nom_Controle nom = Controles::Selection(i);
    b->setObjectName(Nom_Qt(nom));
    b->setGeometry(places[i]);
    genres->addButton(b, i);
    ui.Enregistre(nom, b);
    connect(b, &QRadioButton::clicked, [i] { Edition_Selection_Click(static_cast<int16_t>(i)); });
  }
  auto liste = [&](const Nom_Controle& nom, void (*clic)(int16_t)) {
    auto* c = new QComboBox(this);
    c->setObjectName(Nom_Qt(nom));
    c->setGeometry(Place(1080, 120, 3135, 315));
    c->setMaxVisibleItems(20);
    ui.Enregistre(nom, c);
    connect(c, &QComboBox::activated, [clic](int ligne) { clic(static_cast<int16_t>(ligne)); });
  };
  liste(Controles::ChoixVoie, ChoixVoie_Click);
  liste(Controles::ChoixDecor, ChoixDecor_Click);
  apercu_ = new Zone_Apercu(this);
  apercu_->setObjectName(Nom_Qt(Controles::VueVoie));
  apercu_->setGeometry(Place(1080, 480, 3135, 2295));
  ui.Enregistre(Controles::VueVoie, apercu_);
  auto* valide = new QPushButton("Valide", this);
  valide->setObjectName(Nom_Qt(Controles::Valide));
  valide->setGeometry(Place(120, 2280, 855, 495));
  valide->setEnabled(false);
  ui.Enregistre(Controles::Valide, valide);
  connect(valide, &QPushButton::clicked, [] { Valide_Click(); });

  Edition_Load();
  Elargit_Colonne();
}

void Edition::Elargit_Colonne() {
  // The left column is as wide as the original layout's, or as its widest caption in
  // the chosen language; the lists and the preview move right by as much.
  const int base = Place(0, 0, 855, 0).width();
  int voulu = base;
  for (auto* b : findChildren<QAbstractButton*>()) {
    const int texte = qobject_cast<QPushButton*>(b) ? Largeur_Texte_Bouton(b) : b->sizeHint().width();
    voulu = std::max(voulu, texte);
  }
  const int de_plus = voulu - base;
  if (de_plus <= 0) return;
  for (auto* b : findChildren<QAbstractButton*>()) b->resize(voulu, b->height());
  for (auto* c : findChildren<QComboBox*>()) c->move(c->x() + de_plus, c->y());
  apercu_->move(apercu_->x() + de_plus, apercu_->y());
  setFixedSize(width() + de_plus, height());
}

Edition::~Edition() { Edition_Unload(); }

void Edition::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Edition_Resize(apercu_, static_cast<int16_t>(apercu_->width()), static_cast<int16_t>(apercu_->height()));
}
