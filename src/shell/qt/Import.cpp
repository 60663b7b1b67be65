/*
 * Shows the report of a library import and restarts the program on a new catalogue. The dialog
 * reads Import_Rapport: its lines become a selectable fixed-width text, and its count of converted
 * pieces decides whether the write button can be used. All captions come from Textes at offsets
 * from Langue.Index_Import. The write button sets Import_Rapport.Ecrire and accepts, and Cancel
 * rejects. Relance_Vorbel asks the main window to unload, arranges for a new process to start when
 * the application quits, and closes the main windows.
 */
#include "shell/qt/Import.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Interface.h"
#include "config/Textes.h"
#include "shell/Demarrage.h"
#include "shell/Dialogue_Driver.h"
#include "shell/Import_Voies.h"
#include "shell/qt/Interface_Qt.h"

Import_Voies::Import_Voies(Interface_Qt& ui, QWidget* parent) : QDialog(parent) {
  // The texts sit at fixed offsets from the language's import block: +1 title, +9 the label, +10
  // to +12 the three buttons, and +13 the relaunch error.
  const int I = Langue.Index_Import;
  setObjectName(Nom_Qt(Controles::Import));
  setWindowTitle(QString::fromStdString(Textes(I + 1)));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(QString::fromStdString(Textes(I + 9))));
  auto* texte = new QPlainTextEdit;
  texte->setObjectName(Nom_Qt(Controles::TexteImport));
  texte->setReadOnly(true);
  texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  texte->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  texte->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList lignes;
  // One text line per report entry, joined with newlines; no wrapping, so long entries scroll
  // sideways instead.
  for (const auto& l : Import_Rapport.Lignes) lignes << QString::fromStdString(l);
  texte->setPlainText(lignes.join('\n'));
  v->addWidget(texte, 1);
  auto* copie = new QPushButton(QString::fromStdString(Textes(I + 10)));
  // Copy and Cancel get plain object names and are not registered with ui, so only the text and
  // the write button can be reached by name.
  copie->setObjectName("CopieImport");
  auto* ecrit = new QPushButton(QString::fromStdString(Textes(I + 11)));
  ecrit->setObjectName(Nom_Qt(Controles::EcritImport));
  // With no piece converted, the write button can be neither clicked nor triggered as the default
  // by Enter.
  ecrit->setEnabled(Import_Rapport.Convertis > 0);
  ecrit->setDefault(Import_Rapport.Convertis > 0);
  auto* annule = new QPushButton(QString::fromStdString(Textes(I + 12)));
  annule->setObjectName("AnnuleImport");
  auto* bas = new QHBoxLayout;
  bas->addWidget(copie);
  bas->addStretch(1);
  bas->addWidget(ecrit);
  bas->addWidget(annule);
  v->addLayout(bas);
  ui.Enregistre(Controles::TexteImport, texte);
  ui.Enregistre(Controles::EcritImport, ecrit);
  connect(copie, &QPushButton::clicked,
          [texte] { QApplication::clipboard()->setText(texte->toPlainText()); });
  connect(ecrit, &QPushButton::clicked, [this] {
    // The flag is set before accept(), so it is already true when the caller's exec() returns.
    Import_Rapport.Ecrire = true;
    accept();
  });
  connect(annule, &QPushButton::clicked, [this] { reject(); });
  resize(640, 480);
}

bool Relance_Vorbel(const std::string& catalogue) {
  // If the user refuses to unload the main window, nothing else happens and the program keeps
  // running.
  if (!Principale_QueryUnload()) return false;
  QStringList args;
  const auto& d = Driver_Etat;
  // The language argument is passed only for an index inside Langues; -1 or any out-of-range index
  // leaves it out.
  if (d.Langue_Choisie >= 0 && d.Langue_Choisie < static_cast<int>(d.Langues.size()))
    args << "--language" << QString::fromStdString(d.Langues[static_cast<size_t>(d.Langue_Choisie)]);
  args << "--catalogue" << QString::fromStdString(catalogue);
  const QString programme = QCoreApplication::applicationFilePath();
  // The program file is checked before any window is closed, so on failure the running program is
  // left as it was.
  if (!QFileInfo(programme).isExecutable()) {
    UI().Message(Textes(Langue.Index_Import + 13) + "\r" + programme.toStdString(), Boutons::OK,
                 Icone::Critique, Textes(Langue.Index_Import + 1));
    return false;
  }
  // The new program starts once this one has written its settings and ended.
  const QString dossier = QDir::currentPath();
  // The lambda captures copies of the program path, the arguments and the folder taken now. The
  // detached process is started during the quit, so it outlives this one.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                   [programme, args, dossier] { QProcess::startDetached(programme, args, dossier); });
  // The layout was offered for saving already: the main window closes without asking.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMainWindow*>(w)) {
      // The property is set before close(), so it is already there while the close event is
      // handled.
      m->setProperty("sans_question", true);
      m->close();
    }
  // True means the shutdown has begun; the new process starts only when the event loop quits.
  return true;
}
