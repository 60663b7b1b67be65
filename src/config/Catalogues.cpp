#include "config/Catalogues.h"

#include "base/Fichiers.h"
#include "base/Interface.h"
#include "base/Messages.h"
#include "base/Remise_A_Zero.h"

Etat_Catalogues Catalogues;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Catalogues = {}; });
}  // namespace

bool Lit_Wagons(Lecteur_Texte& l, std::vector<ModeleWagon>& wagons) {
  wagons.assign(1, ModeleWagon{});
  int16_t n;
  if (!l.Lit_Compte(n)) return false;
  for (int i = 1; i <= n; ++i) {
    ModeleWagon w;
    w.Nom = l.Lit_Texte();
    w.Code = l.Lit_Texte();
    w.Fichier_Caisse = l.Lit_Texte();
    w.Fichier_Bogie = l.Lit_Texte();
    w.Empattement_A = l.Lit_Single();
    w.Empattement_B = l.Lit_Single();
    w.Entraxe = l.Lit_Single();
    w.Longueur_Wagon = l.Lit_Single();
    w.Moteur = l.Lit_Entier();
    w.Electrique = l.Lit_Entier();
    w.Vue_X = l.Lit_Single();
    w.Vue_Y = l.Lit_Single();
    w.Vue_Z = l.Lit_Single();
    if (l.Erreur()) return false;
    wagons.push_back(std::move(w));
  }
  return true;
}

bool Lit_Decors(Lecteur_Texte& l, std::vector<ModeleDecor>& decors) {
  decors.assign(1, ModeleDecor{});
  int16_t n;
  if (!l.Lit_Compte(n)) return false;
  for (int i = 1; i <= n; ++i) {
    ModeleDecor d;
    d.Nom = l.Lit_Texte();
    d.Code = l.Lit_Texte();
    d.Fichier_Objet = l.Lit_Texte();
    d.Vue_X = l.Lit_Single();
    d.Vue_Y = l.Lit_Single();
    d.Vue_Z = l.Lit_Single();
    if (l.Erreur()) return false;
    decors.push_back(std::move(d));
  }
  return true;
}

namespace {

Avis Avis_Catalogue(Texte_Message quoi, const std::string& fichier, const Lecteur_Texte& l) {
  return {Message_Texte(quoi, {fichier, l.Message_Erreur()})};
}

}  // namespace

std::vector<ModeleWagon> Lit_Fichier_Wagons(Avis& avis) {
  Lecteur_Texte l;
  std::vector<ModeleWagon> wagons(1);
  avis = Ouvre_Fichier(Fichier_Wagons, l);
  if (!avis.Vide()) return wagons;
  if (!Lit_Wagons(l, wagons)) avis = Avis_Catalogue(Texte_Message::Catalogue_Wagons_Abime, Fichier_Wagons, l);
  return wagons;
}

std::vector<ModeleDecor> Lit_Fichier_Decors(Avis& avis) {
  Lecteur_Texte l;
  std::vector<ModeleDecor> decors(1);
  avis = Ouvre_Fichier(Fichier_Decors, l);
  if (!avis.Vide()) return decors;
  if (!Lit_Decors(l, decors)) avis = Avis_Catalogue(Texte_Message::Catalogue_Decors_Abime, Fichier_Decors, l);
  return decors;
}

const ModeleWagon& Modele_Wagon(int type) {
  static const ModeleWagon vide;
  if (type < 0 || static_cast<size_t>(type) >= Catalogues.Catalogue_Wagons.size()) return vide;
  return Catalogues.Catalogue_Wagons[static_cast<size_t>(type)];
}

const ModeleDecor& Modele_Decor(int type) {
  static const ModeleDecor vide;
  if (type < 0 || static_cast<size_t>(type) >= Catalogues.Catalogue_Decors.size()) return vide;
  return Catalogues.Catalogue_Decors[static_cast<size_t>(type)];
}
