// The windowing interface of the commands that build the program's scene: every
// message is kept (a missing file is given up at once), and the first one ends the
// command.
#pragma once

#include <string>
#include <vector>

#include "base/Interface.h"
#include "cli/Cli.h"

class Interface_Cli : public Interface_Silencieuse {
 public:
  std::vector<std::string> messages;
  Reponse Message(const std::string& texte, Boutons b, Icone, const std::string&) override {
    std::string ligne = texte;
    for (char& c : ligne)
      if (c == '\r' || c == '\n') c = ' ';
    messages.push_back(ligne);
    return b == Boutons::Reessayer_Annuler ? Reponse::Annuler
           : b == Boutons::Oui_Non         ? Reponse::Non
                                           : Reponse::OK;
  }
  [[noreturn]] void Termine() override {
    throw Erreur_Cli{messages.empty() ? "a file is missing" : messages.back()};
  }
  void Verifie() const {
    if (!messages.empty()) throw Erreur_Cli{messages.front()};
  }
};
