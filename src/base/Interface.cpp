/*
 * Holds the program-wide interface, a silent instance until Installe_Interface swaps it; a
 * registered reset puts the silent one back.
 */
#include "base/Interface.h"

#include <cstdlib>

#include "base/Remise_A_Zero.h"

Reponse Interface_Silencieuse::Message(const std::string&, Boutons b, Icone, const std::string&) {
  switch (b) {
    case Boutons::OK:
    case Boutons::OK_Annuler:
      return Reponse::OK;
    // Retry/Cancel answers Cancel rather than its first button.
    case Boutons::Reessayer_Annuler:
      return Reponse::Annuler;
    case Boutons::Oui_Non:
    case Boutons::Oui_Non_Annuler:
      return Reponse::Oui;
  }
  return Reponse::OK;
}

// std::exit still runs the static destructors and atexit handlers.
void Interface_Silencieuse::Termine() { std::exit(1); }

namespace {

Interface_Silencieuse g_silencieuse;
Interface_Fenetres* g_ui = &g_silencieuse;
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { g_ui = &g_silencieuse; });

}  // namespace

Interface_Fenetres& UI() { return *g_ui; }
void Installe_Interface(Interface_Fenetres* ui) { g_ui = ui ? ui : &g_silencieuse; }
