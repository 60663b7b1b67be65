#!/usr/bin/env python3
"""Writes the shipped language files in the single-byte code page with CR LF line
ends. The texts are kept here, readable, and the .txt files in data/Vorbel/Local are
regenerated from them: python3 tools/langues/ecrit_langues.py"""
import pathlib

MENUS = {
    "Français": ["&Fichier", "Nouveau", "Charger...", "Enregistrer...", "Visualisation",
                 "Imprimantes...", "Quitter", "&Edition", "Zazov...", "Couper", "Copier",
                 "Coller", "Inventaire", "Outils", "Options", "Aide", "Ajoute...",
                 "Supprime", "Origine", "Rotation...", "A propos...", "Paramètres"],
    "English": ["&File", "New", "Open...", "Save...", "Show view", "Printers...", "Exit",
                "&Edit", "Zazov...", "Cut", "Copy", "Paste", "Inventory", "Tools",
                "Options", "Help", "Add...", "Delete", "Origin", "Rotate...",
                "About...", "Parameters"],
}

SECTIONS = {
    "Français": [
        ("PRINCIPALE", ["Mode actuel", "Edition", "Visu.", "A propos", "Charger un réseau",
                        "Enregistrer le réseau",
                        "Effacer le réseau actuel et commencer un nouveau réseau ?",
                        "Le train est vide : composez-le d'abord avec le menu Zazov.",
                        "Le train n'a aucun véhicule moteur : ajoutez une locomotive ou un autorail.",
                        "Angle de rotation, en degrés :", "Rotation du décor",
                        "Plein écran", "Vue dessus", "A bord", "Poursuite",
                        "Annuler", "Rétablir",
                        "Le réseau a été modifié depuis son dernier enregistrement. "
                        "Enregistrer les modifications ?",
                        "Le réseau ne peut pas recevoir d'élément de plus de ce genre : "
                        "tous les numéros sont pris.",
                        "Exporter l'image...", "Exporter l'image",
                        "Aucune image n'a encore été dessinée.",
                        "L'image n'a pas pu être enregistrée dans"]),
        ("VUE", ["Vue du réseau", "Raccordement de la voie", "à la voie", "Ecart"]),
        ("EDITION", ["Voies", "Décors", "Valider", "Ajout d'un élément", "Choisissez"]),
        ("SAISIE TRAIN", ["Composition du Zazov", "Relief du sol", "Caténaire",
                          "Inverse sens de départ"]),
        ("INVENTAIRE", ["Inventaire des éléments du réseau", "&Imprimer", "Dimensions",
                        "Vorbel", "Fichier", "Liste des éléments", "Erreur d'impression"]),
        ("A PROPOS", ["Vorbel construit des réseaux de trains miniatures en voie sectionnelle, "
                      "les montre en 3D et y fait rouler vos trains.",
                      "Ce programme est fourni tel quel, sans aucune garantie.",
                      "Pour nous écrire :", "Téléphone"]),
        ("DRIVER", ["Choisissez un périphérique 3D", "OK", "Démarrage de Vorbel",
                    "Pas de texture dynamique"]),
        # L'import des bibliothèques de voies des fabricants (Fichier > Importer...).
        ("COMMANDES", ["Ajout", "Coupe", "Collage", "Suppression", "Liaison", "Déplacement",
                       "Origine", "Rotation"]),
        ("IMPORT", ["Importer une bibliothèque de voies…",
                    "Importer une bibliothèque de voies",
                    "Bibliothèques de voies de XTrackCAD",
                    "Ces fichiers ne contiennent aucune pièce H0.",
                    "Nom du nouveau catalogue de voies :",
                    "Un nom de catalogue ne peut être vide ni contenir \\ / : * ? \" < > |",
                    "Un catalogue de voies de ce nom existe déjà. Le remplacer ?",
                    "Le catalogue de voies ne peut pas être écrit :",
                    "Le catalogue de voies est écrit ; la fenêtre de démarrage le propose. Un catalogue est lu au démarrage : redémarrer Vorbel maintenant avec lui ?",
                    "Pièces converties et pièces écartées",
                    "Copier",
                    "Écrire le catalogue...",
                    "Annuler",
                    "Vorbel ne peut pas être redémarré :"]),
        # L'impression du plan et les exports (Fichier > Imprimer le plan..., Fichier > Exporter).
        ("PLAN", ["Exporter...", "Exporter la liste des pièces", "Liste des pièces (CSV)",
                  "Le fichier n'a pas pu être écrit :", "Imprimer le plan...", "Impression du plan",
                  "Échelle", "Ajusté à une page", "Grandeur nature (1:1)", "Réduit 1:", "Papier",
                  "Papier de l'imprimante", "Orientation", "Portrait", "Paysage",
                  "Références le long de la voie", "Pages :", "Imprimer...", "Annuler",
                  "Assemblage des pages", "Liste des pièces", "Exporter", "Réseau XTrackCAD...",
                  "Exporter vers XTrackCAD", "Réseaux XTrackCAD", "Scène 3D (glTF)...",
                  "Exporter la scène 3D", "glTF binaire", "Le plan n'a pas pu être imprimé :",
                  "Rien à imprimer : le réseau est vide.", "Ajusté", "Décors"]),
    ],
    "English": [
        ("PRINCIPALE", ["Current mode", "Edit", "View", "About", "Open a layout",
                        "Save the layout", "Discard the current layout and start a new one?",
                        "The train is empty: compose it first with the Zazov menu.",
                        "The train has no motor vehicle: add a locomotive or a railcar.",
                        "Rotation angle, in degrees:", "Rotate scenery item",
                        "Full screen", "Top view", "On board", "Chase", "Undo", "Redo",
                        "The layout has changed since it was last saved. Save the changes?",
                        "The layout cannot take another element of this kind: every number "
                        "is in use.",
                        "Export picture...", "Export the picture", "No picture has been drawn yet.",
                        "The picture could not be saved to"]),
        ("VUE", ["Layout view", "Joined track", "to track", "Gap"]),
        ("EDITION", ["Track", "Scenery", "Add", "Add an element", "Choose"]),
        ("SAISIE TRAIN", ["Zazov composition", "Ground relief", "Overhead line",
                          "Start in reverse"]),
        ("INVENTAIRE", ["Inventory of the layout", "&Print", "Size", "Vorbel", "File",
                        "Parts list", "Printing error"]),
        ("A PROPOS", ["Vorbel builds model-railway layouts from sectional track, shows them "
                      "in 3D and runs your trains on them.",
                      "This program is provided as is, without any warranty.",
                      "Write to us:", "Telephone"]),
        ("DRIVER", ["Choose a 3D device", "OK", "Starting Vorbel", "No dynamic textures"]),
        # The import of track makers' libraries (File > Import track library...).
        ("COMMANDES", ["Add", "Cut", "Paste", "Delete", "Link", "Move", "Origin", "Rotation"]),
        ("IMPORT", ["Import track library…",
                    "Import a track library",
                    "Track libraries of XTrackCAD",
                    "These files hold no H0 piece.",
                    "Name of the new track catalogue:",
                    "A catalogue name may not be empty nor hold \\ / : * ? \" < > |",
                    "A track catalogue of this name exists already. Replace it?",
                    "The track catalogue cannot be written:",
                    "The track catalogue is written; the start-up dialog lists it. A catalogue is read at start-up: restart Vorbel now with it?",
                    "Pieces converted and skipped",
                    "Copy",
                    "Write the catalogue...",
                    "Cancel",
                    "Vorbel cannot be started again:"]),
        # The plan's printing and the exports (File > Print plan..., File > Export).
        ("PLAN", ["Export...", "Export the parts list", "Parts list (CSV)",
                  "The file could not be written:", "Print plan...", "Print the plan",
                  "Scale", "Fit to one page", "Full size (1:1)", "Reduced 1:", "Paper",
                  "Printer's paper", "Orientation", "Portrait", "Landscape",
                  "References along the track", "Pages:", "Print...", "Cancel",
                  "Assembly of the pages", "Parts list", "Export", "XTrackCAD layout...",
                  "Export to XTrackCAD", "XTrackCAD layouts", "3D scene (glTF)...",
                  "Export the 3D scene", "Binary glTF", "The plan could not be printed:",
                  "Nothing to print: the layout is empty.", "Fitted", "Scenery"]),
    ],
}


def main():
    dossier = pathlib.Path(__file__).resolve().parents[2] / "data" / "Vorbel" / "Local"
    dossier.mkdir(parents=True, exist_ok=True)
    for langue, menus in MENUS.items():
        lignes = ["[MENUS]"] + menus
        for nom, textes in SECTIONS[langue]:
            lignes.append("[" + nom + "]")
            lignes.extend(textes)
        (dossier / (langue + ".txt")).write_bytes("\r\n".join(lignes).encode("cp1252") + b"\r\n")


if __name__ == "__main__":
    main()
