/*
 * Shows and prints the inventory. Inventaire_Load counts it once, keeps the lines in
 * Inventaire_Etat and lists them. Page_Inventaire and Imprime_Click print from that copy, so the
 * printout matches the list on screen.
 */
#include "shell/Fenetre_Inventaire.h"

#include "base/Remise_A_Zero.h"
#include "config/Textes.h"
#include "config/Textes_Plan.h"
#include "layout/Inventaire.h"
#include "layout/Reseau.h"

Etat_Inventaire Inventaire_Etat;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Inventaire_Etat = {}; });
}  // namespace

void Inventaire_Load() {
  const int I = Langue.Index_Inventaire;
  UI().Legende(Controles::Inventaire, Textes(I));
  UI().Legende(Controles::Imprime, Textes(I + 1));
  // A language file older than the export keeps the button's own caption.
  if (!Textes_Plan(Plan_Exporter).empty()) UI().Legende(Controles::Exporte, Textes_Plan(Plan_Exporter));
  Lignes_Inventaire l = Compte_Inventaire();
  Inventaire_Etat.Lignes = l.Lignes;
  UI().Liste(Controles::ListeInventaire, l.Lignes);
  // Both buttons are enabled only when the count holds an element.
  UI().Active(Controles::Imprime, l.Elements);
  UI().Active(Controles::Exporte, l.Elements);
}

std::vector<Ligne_Imprimee> Page_Inventaire() {
  const int I = Langue.Index_Inventaire;
  // Size 24 for the title, 16 for the layout's file and 8 otherwise, with blank lines spacing the
  // parts; only the title has its flag set.
  std::vector<Ligne_Imprimee> page{
      {"BASE: " + Textes(I + 3), 24, true},
      {"", 8, false},
      {Textes(I + 4) + ": " + Reseau.Nom_Reseau, 16, false},
      {"", 8, false},
      {Textes(I + 5) + ":", 8, false},
      {"", 8, false},
  };
  for (const auto& l : Inventaire_Etat.Lignes) page.push_back({l, 8, false});
  return page;
}

void Imprime_Click() {
  const int I = Langue.Index_Inventaire;
  Resultat_Impression r = UI().Imprime(Textes(I), Page_Inventaire());
  // Any issue other than Echec shows nothing.
  if (r.Issue != Resultat_Impression::Echec) return;
  UI().Message("N°" + std::to_string(r.Numero) + "\r" + r.Description, Boutons::OK, Icone::Critique,
               Textes(I + 6));
}
