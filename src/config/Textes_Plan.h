// The texts of the plan's printing and of the exports: the language file's section
// PLAN, in this order.
#pragma once

#include <string>

enum Texte_Plan : int {
  Plan_Exporter,               // the inventory window's export button
  Plan_Exporter_Liste,         // title of its file dialog
  Plan_Filtre_CSV,             // its file type
  Plan_Ecriture_Impossible,    // a file could not be written
  Plan_Menu_Imprimer,          // File menu entry
  Plan_Titre_Impression,       // the print dialog's title
  Plan_Echelle,                // "Scale"
  Plan_Ajuste_Page,            // fit to one page
  Plan_Grandeur_Nature,        // 1:1
  Plan_Reduit,                 // "Reduced 1:" before the number N
  Plan_Papier,                 // "Paper"
  Plan_Papier_Imprimante,      // the printer's paper
  Plan_Orientation,            // "Orientation"
  Plan_Portrait,               // portrait
  Plan_Paysage,                // landscape
  Plan_References,             // references along the track
  Plan_Pages,                  // "Pages:" before the count
  Plan_Imprimer,               // the dialog's print button
  Plan_Annuler,                // its cancel button
  Plan_Assemblage,             // heading of the assembly map
  Plan_Liste_Pieces,           // heading of the parts list
  Plan_Menu_Exporter,          // File > Export
  Plan_Menu_XTrackCAD,         // File > Export > XTrackCAD layout...
  Plan_Titre_XTrackCAD,        // title of its file dialog
  Plan_Filtre_XTrackCAD,       // its file type
  Plan_Menu_GLTF,              // File > Export > 3D scene (glTF)...
  Plan_Titre_GLTF,             // title of its file dialog
  Plan_Filtre_GLTF,            // its file type
  Plan_Impression_Impossible,  // the plan could not be printed
  Plan_Reseau_Vide,            // nothing to print
  Plan_Ajuste,                 // the scale shown on a fitted plan
  Plan_Decors,                 // heading of the decors in the parts list
};

constexpr int Nombre_Textes_Plan = Plan_Decors + 1;

// Text k of the section. A language file older than the section, or one whose section
// stops short, gives the program's own text, as the windows' controls keep their own
// captions then.
const std::string& Textes_Plan(Texte_Plan k);

// The program's own text k (the shipped French one).
const std::string& Texte_Plan_Interne(Texte_Plan k);
