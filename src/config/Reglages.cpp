#include "config/Reglages.h"

#include "base/Etat.h"
#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Messages.h"

Avis Charge_Ini() {
  Lecteur_Texte f;
  if (Avis absent = Ouvre_Fichier(Fichier_Ini, f); !absent.Vide()) return absent;
  // A short file gives empty lines for what is missing; a first line that is not a
  // number reads as 0.
  std::string premiere = f.Fin() ? std::string() : f.Lit_Ligne();
  App.Pas_Texture_Dynamique = Drapeau(Val(premiere) != 0);
  for (auto& slot : App.Fichiers_Recents) slot = f.Fin() ? std::string() : f.Lit_Ligne();
  return {};
}

Avis Sauve_Ini() {
  Ecrivain_Texte e;
  e.Ligne(Est_Vrai(App.Pas_Texture_Dynamique) ? "1" : "0");
  for (const auto& slot : App.Fichiers_Recents) e.Ligne(slot);
  std::string err = Ecrit_Fichier_Sur(Chemin_Natif(Fichier_Ini), e.Octets());
  if (!err.empty()) return {Message_Texte(Texte_Message::Reglages_Non_Enregistres, {err})};
  return {};
}
