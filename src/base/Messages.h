// The texts of the messages and the standard buttons of the program's libraries,
// whatever their layer (the editor and the shell show them), and the words of the reports they write for the
// windows (the track import's): the built-in English ones until a language file is
// loaded (vorbel-cli never loads one, so its output keeps them), then those of the file's section MESSAGES,
// in the order of the names below. In a text, "%1" and "%2" stand for what the message fills in and "|" for a
// line break.
#pragma once

#include <string>
#include <vector>

enum class Texte_Message {
  OK,
  Annuler,
  Reessayer,
  Oui,
  Non,
  Fichier_Absent,  // %1 the file
  Tous_Fichiers,
  Fichier_Refuse,  // %1 the file, %2 why
  Reglages_Non_Enregistres,
  Catalogue_Wagons_Abime,  // %1 the file, %2 what is wrong
  Catalogue_Decors_Abime,
  Catalogue_Voies_Abime,
  Texture_Herbe_Absente,  // %1 why
  Erreur,
  Objet_Illisible,  // %1 the file, %2 why
  Reseau_Illisible,
  Reseau_Non_Enregistre,
  Dialogue_Regarder,
  Dialogue_Nom_Fichier,
  Dialogue_Type_Fichier,
  Dialogue_Ouvrir,
  Dialogue_Enregistrer,
  Import_Convertie,  // the import report's word for a piece converted
  Import_Ecartee,    // and for a piece skipped
  Import_Resume,     // %1 pieces converted, %2 pieces read
  Import_Reecrite,   // %1 the part number as written in the catalogue
  Import_Doublon,    // %1 the part number used twice, %2 as written
  Motif_Ajustable,   // why a piece is skipped
  Motif_Plaque_Tournante,
  Motif_Pont_Transbordeur,
  Motif_Sans_Bout,
  Motif_Plus_De_Quatre_Bouts,
  Motif_Sans_Itineraire,
  Motif_Contre_Courbe,
  Motif_Plus_De_Quatre_Itineraires,
  Motif_Sans_Ajustement,
  Motif_Bout_Sur_Bout_0,
  Pieces_Inconnues,          // %1 how many pieces the catalogue lacks, %2 their references
  Hors_Catalogue,            // the inventory's description of a piece the catalogue lacks
  Fichier_Recent_Absent,     // %1 the file of the recent list that is gone
  Import_Ajoutee,            // the import report's word for a piece of our own added
  Import_Nom_Heurtoir,       // the name of the generic buffer stop in the report
  Motif_Heurtoir_Generique,  // why it is added, %1 the gauge in mm
  Motif_Flexible,            // why a piece is skipped: flex track
  Motif_Traverses,           // and a sleeper strip
  Import_Echelle,            // %1 the scale's name, %2 its ratio's N, %3 its gauge in mm
  Import_Autres_Echelles,    // %1 the counts of pieces left out with their scales
  Nombre
};

// The text as the language gives it, "|" already turned into a line break ("\r").
std::string Message_Texte(Texte_Message t);
// The same with "%1", "%2"... replaced by the parts in order.
std::string Message_Texte(Texte_Message t, const std::vector<std::string>& parties);

// The section MESSAGES of the loaded language: text k for the name of value k. A text
// that the section lacks, or leaves empty, keeps the built-in one.
void Fixe_Messages(const std::vector<std::string>& textes);
