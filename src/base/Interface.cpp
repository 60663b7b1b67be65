#include "base/Interface.h"

#include <cstdlib>

#include "base/Remise_A_Zero.h"

namespace {

class Interface_Silencieuse final : public Interface_Fenetres {
 public:
  Reponse Message(const std::string&, Boutons b, Icone, const std::string&) override {
    switch (b) {
      case Boutons::OK:
      case Boutons::OK_Annuler:
        return Reponse::OK;
      case Boutons::Reessayer_Annuler:
        return Reponse::Annuler;
      case Boutons::Oui_Non:
      case Boutons::Oui_Non_Annuler:
        return Reponse::Oui;
    }
    return Reponse::OK;
  }
  std::string Dialogue_Fichier(const Demande_Fichier&) override { return {}; }
  bool Boite_Saisie(const std::string&, const std::string&, const std::string&, std::string& r) override {
    r.clear();
    return false;
  }
  void Active(const std::string&, bool) override {}
  void Visible(const std::string&, bool) override {}
  void Coche(const std::string&, bool) override {}
  void Valeur(const std::string&, int) override {}
  void Legende(const std::string&, const std::string&) override {}
  void Traite_Evenements() override {}
  [[noreturn]] void Termine() override { std::exit(1); }
};

Interface_Silencieuse g_silencieuse;
Interface_Fenetres* g_ui = &g_silencieuse;
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { g_ui = &g_silencieuse; });

}  // namespace

Interface_Fenetres& UI() { return *g_ui; }
void Installe_Interface(Interface_Fenetres* ui) { g_ui = ui ? ui : &g_silencieuse; }
