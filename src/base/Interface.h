// The one road from the program to its windows: message boxes, file dialogs, the
// input box, and the enabled, visible, checked, value and caption states of the
// controls. Only the editor, the view and the shell take it (UI()); the libraries
// below them report through return values. The Qt shell implements it; tests install
// a scripted double. Windows and controls are named by the constants of
// base/Controles.h: Controles::ModeSaisie(1), Controles::MENU_Coller,
// Controles::Principale.
#pragma once

#include <string>
#include <vector>

#include "base/Controles.h"

enum class Icone { Aucune, Question, Avertissement, Information, Critique };
enum class Boutons { OK, OK_Annuler, Reessayer_Annuler, Oui_Non, Oui_Non_Annuler };
enum class Reponse { OK, Annuler, Reessayer, Oui, Non };
enum class Forme_Pointeur { Defaut, Quatre_Fleches, Nord_Sud };

// One line of a printed document, in its font size (points) and weight.
struct Ligne_Imprimee {
  std::string Texte;
  int Taille = 8;
  bool Gras = false;
};

// How a print went: printed, cancelled in the print dialog, or failed with the
// system's error number and its description.
struct Resultat_Impression {
  enum Issue_Impression { Imprime, Annule, Echec };
  Issue_Impression Issue = Annule;
  int Numero = 0;
  std::string Description;
};

struct Demande_Fichier {
  std::string Titre;
  std::string Nom_Initial;
  std::string Filtre;   // "description (*.res)|*.res"
  int Mode = 0;         // 0 open, 1 save, 2 open several (the answer: one path a line)
  std::string Dossier;  // the folder the dialog starts in
};

class Interface_Fenetres {
 public:
  virtual ~Interface_Fenetres() = default;

  virtual Reponse Message(const std::string& texte, Boutons boutons, Icone icone,
                          const std::string& titre) = 0;
  // The chosen file as an absolute path, or empty when nothing was chosen.
  virtual std::string Dialogue_Fichier(const Demande_Fichier& demande) = 0;
  // False when the user cancelled; the answer is then empty.
  virtual bool Boite_Saisie(const std::string& invite, const std::string& titre, const std::string& defaut,
                            std::string& reponse) = 0;

  virtual void Active(const std::string& controle, bool actif) = 0;
  virtual void Visible(const std::string& controle, bool visible) = 0;
  virtual void Coche(const std::string& controle, bool coche) = 0;
  virtual void Valeur(const std::string& controle, int valeur) = 0;
  virtual void Legende(const std::string& controle, const std::string& texte) = 0;
  // Replaces every entry of a list or drop-down list; no entry is selected afterwards.
  // The selected entry is set with Valeur (its position, -1 for none).
  virtual void Liste(const std::string& controle, const std::vector<std::string>& entrees) {
    (void)controle, (void)entrees;
  }

  // Shows the system's print dialog for the program's printer, then prints the lines
  // one below the other as one document, on as many pages as they need.
  virtual Resultat_Impression Imprime(const std::string& document,
                                      const std::vector<Ligne_Imprimee>& lignes) {
    (void)document, (void)lignes;
    return {};
  }

  // The mouse pointer shown over a control.
  virtual void Pointeur(const std::string& controle, Forme_Pointeur forme) { (void)controle, (void)forme; }

  // The language of the windowing system's own dialogs (printing, files), by its code
  // ("de"); empty for the system's own choice.
  virtual void Langue_Systeme(const std::string& code) { (void)code; }

  // Opens a window by its name (Controles::Parametres, Controles::Vue); a modal one
  // returns only once it is closed again.
  virtual void Montre_Fenetre(const std::string& fenetre, bool modal) { (void)fenetre, (void)modal; }
  // Closes a window (the main window Controles::Principale included, which runs the
  // shut-down).
  virtual void Ferme_Fenetre(const std::string& fenetre) { (void)fenetre; }

  // Lets every pending window event run once.
  virtual void Traite_Evenements() = 0;
  // Ends the program at once, without the shut-down sequence.
  [[noreturn]] virtual void Termine() = 0;
};

// An interface with nothing to show: every message answered with its first button
// (Retry/Cancel with Cancel), no file chosen, no input given, controls ignored, and
// the program ended by exiting. Programs without windows derive from it.
class Interface_Silencieuse : public Interface_Fenetres {
 public:
  Reponse Message(const std::string& texte, Boutons boutons, Icone icone, const std::string& titre) override;
  std::string Dialogue_Fichier(const Demande_Fichier&) override { return {}; }
  bool Boite_Saisie(const std::string&, const std::string&, const std::string&,
                    std::string& reponse) override {
    reponse.clear();
    return false;
  }
  void Active(const std::string&, bool) override {}
  void Visible(const std::string&, bool) override {}
  void Coche(const std::string&, bool) override {}
  void Valeur(const std::string&, int) override {}
  void Legende(const std::string&, const std::string&) override {}
  void Traite_Evenements() override {}
  [[noreturn]] void Termine() override;
};

// The program-wide interface; a silent one (every message answered with its first
// button, no file chosen, controls ignored) until another is installed.
Interface_Fenetres& UI();

// What went wrong, told by the logic and the scene to whoever shows it (the editor or
// the shell, with Montre_Avis, editor/Dialogues.h): the text of a message box with
// OK, captioned "Vorbel". Empty: nothing went wrong.
struct Avis {
  std::string Texte;
  Icone Genre = Icone::Critique;
  bool Vide() const { return Texte.empty(); }
};
void Installe_Interface(Interface_Fenetres* ui);  // nullptr puts the silent one back
