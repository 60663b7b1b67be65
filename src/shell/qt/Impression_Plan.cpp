/*
 * Builds the plan-printing dialog. Each change to a choice calls maj, which recomputes
 * mise_en_page_ from Page() and Reglage(), rewrites the page-count line and repaints the preview.
 * The preview reads Pages() and Reglage() back from the dialog each time it paints. Imprime
 * applies Page() to the shared printer, runs the print chooser, and then prints the plan with the
 * current settings.
 */
#include "shell/qt/Impression_Plan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "config/Textes_Plan.h"
#include "layout/Reseau.h"
#include "shell/qt/Interface_Qt.h"

namespace {

// Turns a plan text key into a QString in the current language.
QString T(Texte_Plan k) { return QString::fromStdString(Textes_Plan(k)); }

// Used for all four page margins, in millimetres.
constexpr double Marge_mm = 10;

// The grid of the pages over the plan, redrawn with the dialog's choices.
class Apercu_Plan : public QWidget {
 public:
  // The preview is put in the dialog's layout, which makes it a child of the dialog, so the
  // reference it keeps outlives it.
  explicit Apercu_Plan(const Impression_Plan& d) : dialogue_(d) {
    setObjectName("ApercuPlan");
    setMinimumSize(420, 300);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // The pages are drawn in the widget's area less 6 pixels on each side, on a white background.
    Dessine_Assemblage(p, QRectF(rect()).adjusted(6, 6, -6, -6), dialogue_.Pages(), dialogue_.Reglage());
  }

 private:
  const Impression_Plan& dialogue_;
};

}  // namespace

Impression_Plan::Impression_Plan(Interface_Qt& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName(Nom_Qt(Controles::ImpressionPlan));
  setWindowTitle(T(Plan_Titre_Impression));
  auto* formulaire = new QFormLayout;
  echelle_ = new QComboBox;
  echelle_->setObjectName("EchellePlan");
  echelle_->addItems({T(Plan_Ajuste_Page), T(Plan_Grandeur_Nature), T(Plan_Reduit)});
  // The default is full size; the spin box shows "1:" before N, from 2 to 1000, starting at 1:10.
  echelle_->setCurrentIndex(1);
  n_ = new QSpinBox;
  n_->setObjectName("RapportPlan");
  n_->setRange(2, 1000);
  n_->setValue(10);
  n_->setPrefix("1:");
  auto* ligne_echelle = new QHBoxLayout;
  ligne_echelle->addWidget(echelle_, 1);
  ligne_echelle->addWidget(n_);
  formulaire->addRow(T(Plan_Echelle), ligne_echelle);
  papier_ = new QComboBox;
  papier_->setObjectName("PapierPlan");
  papier_->addItems({T(Plan_Papier_Imprimante), "A4", "A3", "Letter"});
  formulaire->addRow(T(Plan_Papier), papier_);
  orientation_ = new QComboBox;
  orientation_->setObjectName("OrientationPlan");
  orientation_->addItems({T(Plan_Portrait), T(Plan_Paysage)});
  formulaire->addRow(T(Plan_Orientation), orientation_);
  references_ = new QCheckBox(T(Plan_References));
  references_->setObjectName("ReferencesPlan");
  formulaire->addRow(QString(), references_);
  pages_ = new QLabel;
  pages_->setObjectName("PagesPlan");
  apercu_ = new Apercu_Plan(*this);
  auto* boutons = new QDialogButtonBox;
  auto* imprime = boutons->addButton(T(Plan_Imprimer), QDialogButtonBox::AcceptRole);
  imprime->setObjectName("ImprimePlan");
  boutons->addButton(T(Plan_Annuler), QDialogButtonBox::RejectRole)->setObjectName("AnnulePlan");
  connect(boutons, &QDialogButtonBox::accepted, this, [this] { Imprime(); });
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* v = new QVBoxLayout(this);
  v->addLayout(formulaire);
  v->addWidget(apercu_, 1);
  v->addWidget(pages_);
  v->addWidget(boutons);

  // The signals are connected only after all controls exist, so the setCurrentIndex(1) above calls
  // no maj before pages_ and apercu_ are created.
  connect(echelle_, &QComboBox::currentIndexChanged, this, [this] { maj(); });
  connect(n_, &QSpinBox::valueChanged, this, [this] { maj(); });
  connect(papier_, &QComboBox::currentIndexChanged, this, [this] { maj(); });
  connect(orientation_, &QComboBox::currentIndexChanged, this, [this] { maj(); });
  connect(references_, &QCheckBox::toggled, this, [this] { maj(); });
  maj();
}

Reglage_Plan Impression_Plan::Reglage() const {
  Reglage_Plan r;
  // Echelle is 0 for "fit to page" and 1 for full size; otherwise it is N from the spin box, whose
  // minimum of 2 cannot be mistaken for those two.
  r.Echelle = echelle_->currentIndex() == 0 ? 0 : echelle_->currentIndex() == 1 ? 1 : n_->value();
  r.References = references_->isChecked();
  return r;
}

QPageLayout Impression_Plan::Page() const {
  // Indexed by the paper choice. Entry 0 only fills the place of the first choice, which takes the
  // printer's current paper size instead.
  static const QPageSize::PageSizeId tailles[] = {QPageSize::A4, QPageSize::A4, QPageSize::A3,
                                                  QPageSize::Letter};
  const QPageSize taille = papier_->currentIndex() == 0 ? ui_.Imprimante().pageLayout().pageSize()
                                                        : QPageSize(tailles[papier_->currentIndex()]);
  // Orientation index 1 is landscape; the margins are 10 mm on every side.
  return QPageLayout(taille,
                     orientation_->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(Marge_mm, Marge_mm, Marge_mm, Marge_mm), QPageLayout::Millimeter);
}

void Impression_Plan::maj() {
  // The ratio can be changed only while "1:N" is chosen.
  n_->setEnabled(echelle_->currentIndex() == 2);
  // mise_en_page_ is updated before update() is called, so the next paint and the label show the
  // same layout.
  mise_en_page_ = Mise_En_Page_Pour(Page(), Reglage());
  pages_->setText(T(Plan_Pages) + " " + QString::number(mise_en_page_.Pages()) + "   " + T(Plan_Echelle) +
                  " " + QString::fromStdString(Texte_Echelle(mise_en_page_)));
  apercu_->update();
}

void Impression_Plan::Imprime() {
  QPrinter& imprimante = ui_.Imprimante();
  // The layout is set before the system dialog opens, so the dialog starts from the dialog's paper
  // and orientation. The document is named after the file part of the layout's path.
  imprimante.setPageLayout(Page());
  imprimante.setDocName(QString::fromStdString(std::filesystem::path(Reseau.Nom_Reseau).filename().string()));
  // With no chooser installed, or when the user cancels it, the plan dialog stays open and nothing
  // is printed.
  if (!ui_.Choix_Impression || !ui_.Choix_Impression(imprimante)) return;
  errno = 0;
  // errno is cleared so the message gives the printing's own error, or EIO when none was set. The
  // dialog is accepted only on success.
  if (!Imprime_Plan(imprimante, Reglage()) || imprimante.printerState() == QPrinter::Error) {
    const int numero = errno != 0 ? errno : EIO;
    ui_.Message(Textes_Plan(Plan_Impression_Impossible) + "\r" + std::strerror(numero), Boutons::OK,
                Icone::Critique, "Vorbel");
    return;
  }
  accept();
}
