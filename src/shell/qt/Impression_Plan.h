// File > "Print plan...": the dialog "ImpressionPlan" that chooses the scale (fitted to
// one page, full size, 1:N), the paper and the orientation, shows the grid of the pages
// over the plan with their count, and prints through the system's print dialog.
#pragma once

#include <QDialog>
#include <QPageLayout>

#include "plan/Plan_Papier.h"

class Interface_Qt;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

class Impression_Plan : public QDialog {
 public:
  Impression_Plan(Interface_Qt& ui, QWidget* parent);
  Reglage_Plan Reglage() const;
  // The page as the dialog's choices make it (the printer's paper for the first choice).
  QPageLayout Page() const;
  const Mise_En_Page& Pages() const { return mise_en_page_; }
  // The print button: the system's print dialog, then the pages; a failure is said.
  void Imprime();

 private:
  void maj();
  Interface_Qt& ui_;
  QComboBox *echelle_, *papier_, *orientation_;
  QSpinBox* n_;
  QCheckBox* references_;
  QLabel* pages_;
  QWidget* apercu_;
  Mise_En_Page mise_en_page_;
};
