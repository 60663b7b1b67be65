/*
 * Implements the program's interface on Qt. A registry maps declared control names to Qt objects,
 * and window names to opener functions. The generic calls (Active, Visible, Coche, Valeur,
 * Legende, Liste, Pointeur) look up a name and act on whatever Qt type is behind it; an unknown or
 * unregistered name does nothing. Calls that set state block the control's signals, so changes
 * made by code never run the click handlers. Message, file and input dialogs are built here with
 * captions in the program's language, over the window that Parent() picks. The object installs
 * itself as the interface when constructed and removes itself when destroyed.
 */
#include "shell/qt/Interface_Qt.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTranslator>
#include <cstdlib>

#include "base/Fichiers.h"
#include "base/Messages.h"
#include "shell/qt/Impression.h"

// "\r\n" is replaced first so that it becomes one newline, not two: "a\r\nb\rc" gives "a\nb\nc".
QString Texte_Qt(const std::string& texte) {
  QString t = QString::fromStdString(texte);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

QString Nom_Qt(const Nom_Controle& nom) { return QString::fromStdString(nom.Texte()); }

Interface_Qt::Interface_Qt() {
  Installe_Interface(this);
  // The default chooser is the system print dialog; it is a member, so it can be replaced, and
  // callers check that it is set.
  Choix_Impression = [this](QPrinter& p) {
    QPrintDialog d(&p, Parent());
    return d.exec() == QDialog::Accepted;
  };
}
Interface_Qt::~Interface_Qt() {
  Installe_Interface(nullptr);
  // The translator is removed from the application before the unique_ptr frees it.
  if (traduction_) QCoreApplication::removeTranslator(traduction_.get());
}

namespace {

// A name that base/Controles.h does not declare is a fault of the program: it is said on
// the console and in the log, and a debug build stops there, so that the test that met
// it fails. A release build goes on without it.
bool Nom_Connu(const std::string& nom, bool fenetre = false) {
  // fenetre tells whether the name is checked as a window name or as a control name.
  if (Nom_Declare(nom, fenetre)) return true;
  const std::string texte =
      std::string(fenetre ? "Unknown window name \"" : "Unknown control name \"") + nom + "\"";
  Ecrit_Journal(0, texte);
  qCritical("%s", texte.c_str());
#ifndef NDEBUG
  std::abort();
#endif
  return false;
}

}  // namespace

void Interface_Qt::Enregistre(const std::string& nom, QObject* objet) {
  if (!Nom_Connu(nom)) return;
  // Registering a name again replaces the earlier object; enregistres_ is a set, so each name
  // appears in it once.
  controles_[nom] = objet;
  enregistres_.insert(nom);
}

QObject* Interface_Qt::Controle(const std::string& nom) const {
  if (!Nom_Connu(nom)) return nullptr;
  auto it = controles_.find(nom);
  // A declared name that was never registered gives null, and the callers then do nothing.
  return it == controles_.end() ? nullptr : it->second.data();
}

void Interface_Qt::Enregistre_Fenetre(const std::string& nom, std::function<void(bool)> ouvre) {
  if (!Nom_Connu(nom, true)) return;
  // A window registered this way is opened by calling its function in Montre_Fenetre instead of by
  // showing a widget.
  fenetres_[nom] = std::move(ouvre);
  enregistres_.insert(nom);
}

QWidget* Interface_Qt::Parent() const {
  // A modal dialog comes first, so a message raised from a dialog sits over it. Next comes the
  // visible main window, then the active window, which may be null.
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (principale_ && principale_->isVisible()) return principale_;
  return QApplication::activeWindow();
}

Reponse Interface_Qt::Message(const std::string& texte, Boutons boutons, Icone icone,
                              const std::string& titre) {
  QMessageBox b(Parent());
  b.setWindowTitle(QString::fromStdString(titre));
  b.setText(Texte_Qt(texte));
  switch (icone) {
    case Icone::Aucune:
      b.setIcon(QMessageBox::NoIcon);
      break;
    case Icone::Question:
      b.setIcon(QMessageBox::Question);
      break;
    case Icone::Avertissement:
      b.setIcon(QMessageBox::Warning);
      break;
    case Icone::Information:
      b.setIcon(QMessageBox::Information);
      break;
    case Icone::Critique:
      b.setIcon(QMessageBox::Critical);
      break;
  }
  switch (boutons) {
    case Boutons::OK:
      b.setStandardButtons(QMessageBox::Ok);
      break;
    case Boutons::OK_Annuler:
      b.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case Boutons::Reessayer_Annuler:
      b.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      break;
    case Boutons::Oui_Non:
      b.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Boutons::Oui_Non_Annuler:
      b.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      // Only the three-button box sets a default and an escape button: Enter answers Yes and
      // Escape answers Cancel.
      b.setDefaultButton(QMessageBox::Yes);
      b.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // The buttons speak the program's language.
  const std::pair<QMessageBox::StandardButton, Texte_Message> textes[] = {
      {QMessageBox::Ok, Texte_Message::OK},
      {QMessageBox::Cancel, Texte_Message::Annuler},
      {QMessageBox::Retry, Texte_Message::Reessayer},
      {QMessageBox::Yes, Texte_Message::Oui},
      {QMessageBox::No, Texte_Message::Non}};
  // Buttons that this box does not have give null and are skipped.
  for (const auto& [bouton, texte] : textes)
    if (QAbstractButton* k = b.button(bouton)) k->setText(Texte_Qt(Message_Texte(texte)));
  switch (b.exec()) {
    case QMessageBox::Ok:
      return Reponse::OK;
    case QMessageBox::Retry:
      return Reponse::Reessayer;
    case QMessageBox::Yes:
      return Reponse::Oui;
    case QMessageBox::No:
      return Reponse::Non;
    // Every other result, including closing the box some other way, counts as Annuler.
    default:
      return Reponse::Annuler;
  }
}

std::string Interface_Qt::Dialogue_Fichier(const Demande_Fichier& d) {
  // "description (*.res)|*.res": the part before the bar is what the dialog shows, and
  // Qt takes the pattern from its parentheses.
  QString filtre = QString::fromStdString(d.Filtre.substr(0, d.Filtre.find('|')));
  QString depart = QString::fromStdString(d.Dossier);
  // The initial name is appended to the folder with a '/', so the dialog opens in that folder with
  // the name filled in.
  if (!d.Nom_Initial.empty()) depart += "/" + QString::fromStdString(d.Nom_Initial);
  QFileDialog f(Parent(), QString::fromStdString(d.Titre), depart, filtre);
  // Mode 1 saves to any name, mode 2 opens several existing files, and any other mode opens one
  // existing file.
  f.setAcceptMode(d.Mode == 1 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  f.setFileMode(d.Mode == 1   ? QFileDialog::AnyFile
                : d.Mode == 2 ? QFileDialog::ExistingFiles
                              : QFileDialog::ExistingFile);
  // The labels of Qt's own dialog; a dialog of the desktop speaks the desktop's language.
  f.setLabelText(QFileDialog::LookIn, Texte_Qt(Message_Texte(Texte_Message::Dialogue_Regarder)));
  f.setLabelText(QFileDialog::FileName, Texte_Qt(Message_Texte(Texte_Message::Dialogue_Nom_Fichier)));
  f.setLabelText(QFileDialog::FileType, Texte_Qt(Message_Texte(Texte_Message::Dialogue_Type_Fichier)));
  f.setLabelText(QFileDialog::Accept, Texte_Qt(Message_Texte(d.Mode == 1 ? Texte_Message::Dialogue_Enregistrer
                                                                         : Texte_Message::Dialogue_Ouvrir)));
  f.setLabelText(QFileDialog::Reject, Texte_Qt(Message_Texte(Texte_Message::Annuler)));
  // A cancelled dialog returns an empty string.
  if (f.exec() != QDialog::Accepted) return std::string();
  // Several files come one a line.
  return f.selectedFiles().join('\n').toStdString();
}

bool Interface_Qt::Boite_Saisie(const std::string& invite, const std::string& titre,
                                const std::string& defaut, std::string& reponse) {
  QInputDialog d(Parent());
  d.setWindowTitle(QString::fromStdString(titre));
  d.setLabelText(Texte_Qt(invite));
  d.setTextValue(QString::fromStdString(defaut));
  d.setOkButtonText(Texte_Qt(Message_Texte(Texte_Message::OK)));
  d.setCancelButtonText(Texte_Qt(Message_Texte(Texte_Message::Annuler)));
  const bool ok = d.exec() == QDialog::Accepted;
  // On cancel the answer is cleared, so the caller never sees the default text as a reply.
  reponse = ok ? d.textValue().toStdString() : std::string();
  return ok;
}

void Interface_Qt::Active(const std::string& c, bool actif) {
  QObject* o = Controle(c);
  // Actions are tested first because a QAction is not a widget; a name with neither type is
  // ignored.
  if (auto* a = qobject_cast<QAction*>(o))
    a->setEnabled(actif);
  else if (auto* w = qobject_cast<QWidget*>(o))
    w->setEnabled(actif);
}

void Interface_Qt::Visible(const std::string& c, bool visible) {
  QObject* o = Controle(c);
  if (auto* a = qobject_cast<QAction*>(o))
    a->setVisible(visible);
  else if (auto* w = qobject_cast<QWidget*>(o))
    w->setVisible(visible);
}

void Interface_Qt::Coche(const std::string& c, bool coche) {
  QObject* o = Controle(c);
  if (!o) return;
  // The blocker is released at the end of the function, after the change, so no toggled or clicked
  // handler runs for it.
  QSignalBlocker bloque(o);
  if (auto* a = qobject_cast<QAction*>(o))
    a->setChecked(coche);
  else if (auto* b = qobject_cast<QAbstractButton*>(o))
    b->setChecked(coche);
  else if (auto* g = qobject_cast<QGroupBox*>(o))
    g->setChecked(coche);
}

void Interface_Qt::Valeur(const std::string& c, int valeur) {
  QObject* o = Controle(c);
  if (!o) return;
  QSignalBlocker bloque(o);
  if (auto* s = qobject_cast<QAbstractSlider*>(o))
    s->setValue(valeur);
  else if (auto* l = qobject_cast<QListWidget*>(o)) {
    // -1 leaves the list with no current row and no selection; the blocker keeps the selection
    // signal, and so the list's handler, from firing.
    l->setCurrentRow(valeur);
    if (valeur < 0) l->clearSelection();
  } else if (auto* cb = qobject_cast<QComboBox*>(o))
    cb->setCurrentIndex(valeur);
}

void Interface_Qt::Legende(const std::string& c, const std::string& texte) {
  const std::string suffixe = ".ToolTip";
  // "Ok.ToolTip" sets the tooltip of "Ok". The size must be strictly greater, so the bare
  // ".ToolTip" is taken as a plain name.
  if (c.size() > suffixe.size() && c.compare(c.size() - suffixe.size(), suffixe.size(), suffixe) == 0) {
    QObject* o = Controle(c.substr(0, c.size() - suffixe.size()));
    if (auto* a = qobject_cast<QAction*>(o))
      a->setToolTip(Texte_Qt(texte));
    else if (auto* w = qobject_cast<QWidget*>(o))
      w->setToolTip(Texte_Qt(texte));
    return;
  }
  QObject* o = Controle(c);
  const QString t = Texte_Qt(texte);
  if (auto* a = qobject_cast<QAction*>(o))
    a->setText(t);
  else if (auto* b = qobject_cast<QAbstractButton*>(o))
    b->setText(t);
  else if (auto* l = qobject_cast<QLabel*>(o))
    l->setText(t);
  else if (auto* g = qobject_cast<QGroupBox*>(o))
    g->setTitle(t);
  else if (auto* cb = qobject_cast<QComboBox*>(o))
    cb->setPlaceholderText(t);
  else if (auto* le = qobject_cast<QLineEdit*>(o))
    le->setPlaceholderText(t);
  else if (auto* w = qobject_cast<QWidget*>(o)) {
    // A page of a tab widget: its tab.
    QTabWidget* onglets = nullptr;
    // A tab page's direct parent is the tab widget's internal stack, so the loop climbs until it
    // finds a QTabWidget; indexOf then gives the page's tab.
    for (QWidget* p = w->parentWidget(); p && !onglets; p = p->parentWidget())
      onglets = qobject_cast<QTabWidget*>(p);
    // A widget that is not a tab page, or a page whose tab widget does not list it, gets the text
    // as its window title.
    if (const int i = onglets ? onglets->indexOf(w) : -1; i >= 0)
      onglets->setTabText(i, t);
    else
      w->setWindowTitle(t);
  }
}

void Interface_Qt::Langue_Systeme(const std::string& code) {
  // Qt's translations of its own dialogs, where the system has them installed.
  if (traduction_) QCoreApplication::removeTranslator(traduction_.get());
  traduction_.reset();
  // An empty code leaves Qt's dialogs with their built-in texts.
  if (code.empty()) return;
  auto t = std::make_unique<QTranslator>();
  // The translator is kept only if it both loads and installs; otherwise it is freed when t goes
  // out of scope.
  if (t->load("qtbase_" + QString::fromStdString(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(t.get()))
    traduction_ = std::move(t);
}

void Interface_Qt::Pointeur(const std::string& c, Forme_Pointeur forme) {
  auto* w = qobject_cast<QWidget*>(Controle(c));
  if (!w) return;
  switch (forme) {
    case Forme_Pointeur::Defaut:
      w->unsetCursor();
      break;
    case Forme_Pointeur::Quatre_Fleches:
      w->setCursor(Qt::SizeAllCursor);
      break;
    case Forme_Pointeur::Nord_Sud:
      w->setCursor(Qt::SizeVerCursor);
      break;
  }
}

void Interface_Qt::Liste(const std::string& c, const std::vector<std::string>& entrees) {
  QObject* o = Controle(c);
  if (!o) return;
  QSignalBlocker bloque(o);
  QStringList l;
  for (const auto& e : entrees) l << QString::fromStdString(e);
  if (auto* lw = qobject_cast<QListWidget*>(o)) {
    lw->clear();
    lw->addItems(l);
    // After filling, the list or combo box has no current entry; the blocker keeps the clear and
    // the refill from calling any handler.
    lw->setCurrentRow(-1);
  } else if (auto* cb = qobject_cast<QComboBox*>(o)) {
    cb->clear();
    cb->addItems(l);
    cb->setCurrentIndex(-1);
  }
}

QPrinter& Interface_Qt::Imprimante() {
  // The printer is created on first use and kept, so its settings carry over from one print to the
  // next.
  if (!imprimante_) imprimante_ = std::make_unique<QPrinter>();
  return *imprimante_;
}

Resultat_Impression Interface_Qt::Imprime(const std::string& document,
                                          const std::vector<Ligne_Imprimee>& lignes) {
  QPrinter& p = Imprimante();
  // With no chooser, or when the user cancels, the result is default-constructed and nothing is
  // printed.
  if (!Choix_Impression || !Choix_Impression(p)) return {};
  return Imprime_Lignes(p, document, lignes);
}

void Interface_Qt::Montre_Fenetre(const std::string& f, bool modal) {
  if (!Nom_Connu(f, true)) return;
  auto it = fenetres_.find(f);
  if (it != fenetres_.end()) {
    // The function is copied before it is called, so it runs from its own copy even if it
    // registers a window under this same name.
    auto ouvre = it->second;  // the opener may register windows itself
    ouvre(modal);
    return;
  }
  // A window with no opener function but with a registered widget is shown and raised.
  if (auto* w = Controle_De<QWidget>(f)) {
    w->show();
    w->raise();
  }
}

void Interface_Qt::Ferme_Fenetre(const std::string& f) {
  if (!Nom_Connu(f, true)) return;
  QObject* o = Controle(f);
  // A dialog is ended with done(Accepted), so its exec() returns Accepted; any other widget is
  // simply closed.
  if (auto* d = qobject_cast<QDialog*>(o))
    d->done(QDialog::Accepted);
  else if (auto* w = qobject_cast<QWidget*>(o))
    w->close();
}

void Interface_Qt::Traite_Evenements() { QApplication::processEvents(); }

// Ends the process at once with EXIT_FAILURE, without returning to the event loop.
void Interface_Qt::Termine() { std::exit(EXIT_FAILURE); }
