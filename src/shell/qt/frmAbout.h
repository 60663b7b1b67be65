// The About box.
#pragma once

#include <QDialog>

class Interface_Qt;

class frmAbout : public QDialog {
 public:
  // Built with the calling window's icon; the texts come from frmAbout_About.
  frmAbout(Interface_Qt& ui, const QIcon& icone, QWidget* parent = nullptr);
};
