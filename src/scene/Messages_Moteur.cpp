/*
 * Turns the engine's drawing and loading failures into messages for the user.
 */
#include "scene/Messages_Moteur.h"

#include "base/Messages.h"
#include "base/Regles.h"
#include "engine/Objet_Wall.h"

Avis Avis_Moteur(const std::optional<Erreur_Moteur>& erreur) {
  if (!erreur) return {};
  return {Message_Texte(Texte_Message::Erreur) + Str(erreur->Code) + "\r" + erreur->what()};
}

std::shared_ptr<MeshBuilder> Charge_Objet_Avis(const std::string& nom, std::vector<Avis>& avis) {
  std::string erreur;
  auto b = Charge_Objet(nom, erreur);
  // Charge_Objet reports a failure only through this string; the builder is returned either way.
  if (!erreur.empty()) avis.push_back({erreur});
  return b;
}
