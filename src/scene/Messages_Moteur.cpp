#include "scene/Messages_Moteur.h"

#include "base/Interface.h"
#include "base/Messages.h"
#include "base/Regles.h"
#include "engine/Objet_Wall.h"

void Montre_Erreur_Moteur(const std::optional<Erreur_Moteur>& erreur) {
  if (!erreur) return;
  UI().Message(Message_Texte(Texte_Message::Erreur) + Str(erreur->Code) + "\r" + erreur->what(), Boutons::OK,
               Icone::Critique, "Vorbel");
}

std::shared_ptr<MeshBuilder> Charge_Objet_Montre(const std::string& nom) {
  std::string erreur;
  auto b = Charge_Objet(nom, erreur);
  if (!erreur.empty()) UI().Message(erreur, Boutons::OK, Icone::Critique, "Vorbel");
  return b;
}
