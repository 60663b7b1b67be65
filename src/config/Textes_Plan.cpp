/*
 * Resolves the texts of the plan's printing and of the exports. Each text comes from the loaded
 * language's section PLAN when that section has it, and otherwise from the internal French table,
 * which is indexed by Texte_Plan in the same order.
 */
#include "config/Textes_Plan.h"

#include "config/Textes.h"

namespace {

// One entry per Texte_Plan value, in enum order. With fewer initialisers than Nombre_Textes_Plan,
// the trailing entries would be empty strings, so a new enum value needs its text here at the same
// place.
const std::string Internes[Nombre_Textes_Plan] = {"Exporter...",
                                                  "Exporter la liste des pièces",
                                                  "Liste des pièces (CSV)",
                                                  "Le fichier n'a pas pu être écrit :",
                                                  "Imprimer le plan...",
                                                  "Impression du plan",
                                                  "Échelle",
                                                  "Ajusté à une page",
                                                  "Grandeur nature (1:1)",
                                                  "Réduit 1:",
                                                  "Papier",
                                                  "Papier de l'imprimante",
                                                  "Orientation",
                                                  "Portrait",
                                                  "Paysage",
                                                  "Références le long de la voie",
                                                  "Pages :",
                                                  "Imprimer...",
                                                  "Annuler",
                                                  "Assemblage des pages",
                                                  "Liste des pièces",
                                                  "Exporter",
                                                  "Réseau XTrackCAD...",
                                                  "Exporter vers XTrackCAD",
                                                  "Réseaux XTrackCAD",
                                                  "Scène 3D (glTF)...",
                                                  "Exporter la scène 3D",
                                                  "glTF binaire",
                                                  "Le plan n'a pas pu être imprimé :",
                                                  "Rien à imprimer : le réseau est vide.",
                                                  "Ajusté",
                                                  "Décors"};

}  // namespace

// The internal text whatever language is loaded; k must be a real Texte_Plan value, as the array
// is read without a range check.
const std::string& Texte_Plan_Interne(Texte_Plan k) { return Internes[k]; }

const std::string& Textes_Plan(Texte_Plan k) {
  // An Index_Plan still at 0, the default of Etat_Textes, skips the language table entirely.
  if (Langue.Index_Plan > 0) {
    // A number past the table makes Textes return the empty text, as does an empty line in the
    // file; either way the internal text below is used.
    const std::string& t = Textes(Langue.Index_Plan + k);
    if (!t.empty()) return t;
  }
  return Internes[k];
}
