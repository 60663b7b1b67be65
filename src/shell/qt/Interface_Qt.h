// The windowing interface on Qt Widgets. Every window registers its controls under the
// names of base/Controles.h, which the program's logic uses (Controles::ModeSaisie(1),
// Controles::MENU_Coller, Controles::Principale); "NAME.ToolTip" addresses a control's
// tool tip. A name that the list does not declare, registered or addressed, is said on
// the console and in the log and stops a debug build. A declared control whose window is
// not open is ignored. Setting a state from the logic never runs the control's handler:
// the logic calls its handlers itself.
#pragma once

#include <QPointer>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/Interface.h"

class QObject;
class QPrinter;
class QWidget;

class Interface_Qt final : public Interface_Fenetres {
 public:
  Interface_Qt();
  ~Interface_Qt() override;

  // A control or window under its name; a later registration under the same name
  // replaces it, and a destroyed object drops out by itself.
  void Enregistre(const std::string& nom, QObject* objet);
  QObject* Controle(const std::string& nom) const;
  template <class T>
  T* Controle_De(const std::string& nom) const {
    return qobject_cast<T*>(Controle(nom));
  }

  // How a window is opened by its name.
  void Enregistre_Fenetre(const std::string& nom, std::function<void(bool modal)> ouvre);
  // Every name registered so far, controls and windows, whether still there or not.
  const std::set<std::string>& Noms_Enregistres() const { return enregistres_; }

  // The program's one printer: the printer setup changes it and the documents are
  // printed on it. Made on first use.
  QPrinter& Imprimante();
  // How the printer is chosen before a document is printed: by default the system's
  // print dialog; false when the user cancels.
  std::function<bool(QPrinter&)> Choix_Impression;

  // The window that message boxes and dialogs belong to.
  void Fenetre_Principale(QWidget* w) { principale_ = w; }

  Reponse Message(const std::string& texte, Boutons boutons, Icone icone, const std::string& titre) override;
  std::string Dialogue_Fichier(const Demande_Fichier& demande) override;
  bool Boite_Saisie(const std::string& invite, const std::string& titre, const std::string& defaut,
                    std::string& reponse) override;
  void Active(const std::string& controle, bool actif) override;
  void Visible(const std::string& controle, bool visible) override;
  void Coche(const std::string& controle, bool coche) override;
  void Valeur(const std::string& controle, int valeur) override;
  void Legende(const std::string& controle, const std::string& texte) override;
  void Liste(const std::string& controle, const std::vector<std::string>& entrees) override;
  // The system's print dialog (Choix_Impression), then the lines on the program's
  // printer.
  Resultat_Impression Imprime(const std::string& document,
                              const std::vector<Ligne_Imprimee>& lignes) override;

  void Pointeur(const std::string& controle, Forme_Pointeur forme) override;
  void Montre_Fenetre(const std::string& fenetre, bool modal) override;
  void Ferme_Fenetre(const std::string& fenetre) override;
  void Langue_Systeme(const std::string& code) override;
  void Traite_Evenements() override;
  [[noreturn]] void Termine() override;

 private:
  QWidget* Parent() const;
  std::map<std::string, QPointer<QObject>> controles_;
  std::map<std::string, std::function<void(bool)>> fenetres_;
  std::set<std::string> enregistres_;
  QPointer<QWidget> principale_;
  std::unique_ptr<QPrinter> imprimante_;
  std::unique_ptr<QTranslator> traduction_;
};

// Texts of the program, with a lone CR as line break, as Qt shows them.
class QString;
QString Texte_Qt(const std::string& texte);
// A window's or control's name as its Qt object name.
QString Nom_Qt(const Nom_Controle& nom);
