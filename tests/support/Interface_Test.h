// A scripted windowing interface for tests: answers are queued in advance, every call
// is recorded, and the last state of every control can be read back. A window or
// control name that base/Controles.h does not declare, given to it or read back from
// it, fails the test that used it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Interface.h"

// Thrown by Termine() so that a test can see the program end.
struct Programme_Termine : std::runtime_error {
  Programme_Termine() : std::runtime_error("program ended") {}
};

struct Etat_Controle {
  bool actif = true, visible = true, coche = false;
  bool actif_connu = false, visible_connu = false, coche_connu = false;
  int valeur = 0;
  std::string legende;
  std::vector<std::string> entrees;  // entries of a list
  Forme_Pointeur pointeur = Forme_Pointeur::Defaut;
};

// Fails the running test when the name is not declared (with fenetre: as a window).
inline void Verifie_Nom_Declare(const std::string& nom, bool fenetre = false) {
  if (!Nom_Declare(nom, fenetre))
    ADD_FAILURE() << "unknown " << (fenetre ? "window" : "control") << " name \"" << nom
                  << "\" (not declared in base/Controles.h)";
}

// The last state of every control by its name, each name checked.
class Etats_Controles {
 public:
  Etat_Controle& operator[](const std::string& nom) {
    Verifie_Nom_Declare(nom);
    return etats_[nom];
  }
  void clear() { etats_.clear(); }

 private:
  std::map<std::string, Etat_Controle> etats_;
};

struct Message_Vu {
  std::string texte, titre;
  Boutons boutons;
  Icone icone;
};

class Interface_Test : public Interface_Fenetres {
 public:
  Interface_Test() { Installe_Interface(this); }
  ~Interface_Test() override { Installe_Interface(nullptr); }

  // Scripted answers, used in order; a message without a queued answer gets its first button.
  std::deque<Reponse> reponses;
  std::deque<std::string> fichiers;  // answers of the file dialog ("" = cancelled)
  std::deque<std::string> saisies;   // answers of the input box; "\x18" = cancelled
  // Runs on every Traite_Evenements and on every message shown (after it is recorded).
  std::function<void()> pendant_message;

  // Documents printed (or offered to the print dialog), and the scripted outcomes of
  // the print dialog and the printer, used in order; without one a document prints.
  std::vector<std::vector<Ligne_Imprimee>> impressions;
  std::deque<Resultat_Impression> resultats_impression;

  std::vector<Message_Vu> messages;
  std::vector<Demande_Fichier> demandes;
  Etats_Controles controles;
  int evenements = 0;
  // Windows opened and closed, in order: "+Driver" (modal "+Driver*"), "-Lancement".
  std::vector<std::string> fenetres;
  // Runs when a window is opened, after it is recorded: the scripted user of a modal
  // window acts here.
  std::function<void(const std::string&)> pendant_fenetre;

  Reponse Message(const std::string& t, Boutons b, Icone i, const std::string& titre) override {
    messages.push_back({t, titre, b, i});
    if (pendant_message) pendant_message();
    if (!reponses.empty()) {
      Reponse r = reponses.front();
      reponses.pop_front();
      return r;
    }
    switch (b) {
      case Boutons::Reessayer_Annuler:
        return Reponse::Reessayer;
      case Boutons::Oui_Non:
      case Boutons::Oui_Non_Annuler:
        return Reponse::Oui;
      default:
        return Reponse::OK;
    }
  }
  std::string Dialogue_Fichier(const Demande_Fichier& d) override {
    demandes.push_back(d);
    if (fichiers.empty()) return {};
    std::string f = fichiers.front();
    fichiers.pop_front();
    return f;
  }
  bool Boite_Saisie(const std::string&, const std::string&, const std::string&, std::string& r) override {
    if (saisies.empty() || saisies.front() == "\x18") {
      if (!saisies.empty()) saisies.pop_front();
      r.clear();
      return false;
    }
    r = saisies.front();
    saisies.pop_front();
    return true;
  }
  void Active(const std::string& c, bool v) override {
    auto& e = controles[c];
    e.actif = v;
    e.actif_connu = true;
  }
  void Visible(const std::string& c, bool v) override {
    auto& e = controles[c];
    e.visible = v;
    e.visible_connu = true;
  }
  void Coche(const std::string& c, bool v) override {
    auto& e = controles[c];
    e.coche = v;
    e.coche_connu = true;
  }
  void Valeur(const std::string& c, int v) override { controles[c].valeur = v; }
  void Legende(const std::string& c, const std::string& t) override { controles[c].legende = t; }
  void Liste(const std::string& c, const std::vector<std::string>& e) override {
    auto& s = controles[c];
    s.entrees = e;
    s.valeur = -1;
  }
  Resultat_Impression Imprime(const std::string&, const std::vector<Ligne_Imprimee>& lignes) override {
    impressions.push_back(lignes);
    if (resultats_impression.empty()) return {Resultat_Impression::Imprime, 0, {}};
    Resultat_Impression r = resultats_impression.front();
    resultats_impression.pop_front();
    return r;
  }

  void Pointeur(const std::string& c, Forme_Pointeur f) override { controles[c].pointeur = f; }
  void Montre_Fenetre(const std::string& f, bool modal) override {
    Verifie_Nom_Declare(f, true);
    fenetres.push_back("+" + f + (modal ? "*" : ""));
    if (pendant_fenetre) pendant_fenetre(f);
  }
  void Ferme_Fenetre(const std::string& f) override {
    Verifie_Nom_Declare(f, true);
    fenetres.push_back("-" + f);
  }
  void Traite_Evenements() override { ++evenements; }
  [[noreturn]] void Termine() override { throw Programme_Termine(); }
};
