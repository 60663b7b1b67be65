#!/usr/bin/env python3
"""Writes the shipped language files in the single-byte code page with CR LF line
ends. The texts are kept here, readable, and the .txt files in data/Vorbel/Local are
regenerated from them: python3 tools/langues/ecrit_langues.py

French and English stand below; every other language has its own source beside this
script (deutsch.py, nederlands.py, ...: NOM, the file's name, and MENUS and SECTIONS
as below), found by its NOM. French is the reference: each language has the same
sections in the same order, with as many texts each. A language that lacks some is not
written; the script names what it lacks, and with --a-traduire prints it, French and
English beside, ready to translate and paste into that language's source.

Adding a text or a section: add it to French and English here, run the script with
--a-traduire, and add the translations to each language's source."""
import importlib.util
import pathlib
import sys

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
        # Les noms des commandes d'édition dans Annuler et Rétablir.
        ("COMMANDES", ["Ajout", "Coupe", "Collage", "Suppression", "Liaison", "Déplacement",
                       "Origine", "Rotation", "Composition du train"]),
        # L'import des bibliothèques de voies des fabricants (Fichier > Importer...).
        ("IMPORT", ["Importer une bibliothèque de voies…",
                    "Importer une bibliothèque de voies",
                    "Bibliothèques de voies de XTrackCAD",
                    "Ces fichiers ne contiennent aucune pièce en H0, N, TT, Z ou O.",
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
        # Texts of the windows that the sections above do not hold; the last one is the
        # language's code, for the system's own dialogs.
        ("FENETRES", ["Fil de fer", "Choix élément", "Trains miniatures en 3D", "Version", "OK",
                      "Réseaux Vorbel", "Images PNG", "fr",
                      "Choisissez le périphérique 3D qui dessine le réseau.",
                      "Choisissez le catalogue de voies : les pièces avec lesquelles vous construisez.",
                      "Aucun catalogue de voies (fichier .rail) n'a été trouvé dans le dossier Vorbel. Vorbel ne peut pas démarrer sans lui.",
                      "Edition : construire et modifier le réseau à la souris",
                      "Visualisation : faire rouler le train et le regarder en 3D",
                      "Vitesse du train (touches + et -)",
                      "Distance de la caméra",
                      "Elément d'où regarde la caméra, ou qu'elle regarde",
                      "Elément sur lequel se tient la caméra de poursuite"]),
        # Messages and standard buttons of the libraries below the windows; %1 and %2
        # stand for what the message fills in, "|" for a line break.
        ("MESSAGES", ["OK", "Annuler", "Réessayer", "Oui", "Non",
                      "Ce fichier %1|n'existe pas...", "Tous les fichiers", "Ce fichier %1|%2",
                      "Les réglages n'ont pas pu être enregistrés.|%1",
                      "Le catalogue de wagons %1 est endommagé :|%2",
                      "Le catalogue de décors %1 est endommagé :|%2",
                      "Le catalogue de voies %1 est endommagé :|%2",
                      "La texture de l'herbe n'a pas pu être chargée :|%1", "Erreur",
                      "Le fichier d'objet %1 ne peut pas être chargé : %2.",
                      "Le réseau %1 ne peut pas être chargé :|%2",
                      "Le réseau n'a pas pu être enregistré dans %1 :|%2",
                      "Regarder dans :", "Nom du fichier :", "Type de fichier :", "Ouvrir",
                      "Enregistrer",
                      "convertie",
                      "écartée",
                      "%1 pièces converties sur %2",
                      "écrite sous %1",
                      "la référence %1 sert deux fois : écrite sous %2",
                      "ajustable",
                      "plaque tournante",
                      "pont transbordeur",
                      "aucune extrémité",
                      "plus de quatre extrémités",
                      "aucun itinéraire",
                      "contre-courbe",
                      "plus de quatre itinéraires",
                      "aucun ajustement à 0,1 mm près",
                      "une extrémité est sur l'extrémité 0",
                      "%1 pièces de ce réseau ne sont pas dans le catalogue de voies ; elles sont laissées hors du réseau et gardées dans son fichier :%2",
                      "absente du catalogue",
                      "Ce fichier %1|n'existe plus ; il est retiré de la liste des fichiers récents.",
                      "ajoutée",
                      "Heurtoir",
                      "heurtoir générique pour l'écartement de %1 mm : les fichiers n'en ont aucun",
                      "voie flexible",
                      "bande de traverses",
                      "Echelle %1 (1:%2, écartement %3 mm), d'après les pièces des fichiers",
                      "Pièces d'autres échelles laissées de côté : %1"]),
        ("PIECES", ["Pièces", "Voies", "Décors", "Filtrer", "Droites", "Courbes", "Aiguillages",
                    "Croisements", "Heurtoirs", "Autres",
                    "Cliquez une pièce : elle s'accroche au bout choisi (le dernier bout libre cliqué, en bleu) ; R la tourne. Faites-la glisser sur le plan : elle y est posée.",
                    "Barre des pièces", "Voir tout le réseau", "Bout choisi : voie %1, bout %2",
                    "Pièce suivante : son bout %1 contre le bout choisi",
                    "Aucun bout choisi : une pièce cliquée est posée au milieu du plan.",
                    "Tourner la pièce"]),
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
        # The editing commands' names in Undo and Redo.
        ("COMMANDES", ["Add", "Cut", "Paste", "Delete", "Link", "Move", "Origin", "Rotation",
                       "Train composition"]),
        # The import of track makers' libraries (File > Import track library...).
        ("IMPORT", ["Import track library…",
                    "Import a track library",
                    "Track libraries of XTrackCAD",
                    "These files hold no piece in H0, N, TT, Z or O.",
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
        ("FENETRES", ["Wireframe", "Choose an element", "Model trains in 3D", "Version", "OK",
                      "Vorbel layouts", "PNG pictures", "en",
                      "Choose the 3D device that draws the layout.",
                      "Choose the track catalogue: the pieces you build with.",
                      "No track catalogue (.rail file) was found in the folder Vorbel. Vorbel cannot start without one.",
                      "Editing: build and change the layout with the mouse",
                      "Viewing: run the train and watch it in 3D",
                      "Speed of the train (keys + and -)",
                      "Distance of the camera",
                      "Element the camera is on or looks at",
                      "Element the chasing camera stands on"]),
        ("MESSAGES", ["OK", "Cancel", "Retry", "Yes", "No", "This file %1|doesn't exist...",
                      "All files", "This file %1|%2", "The settings could not be saved.|%1",
                      "The wagon catalogue %1 is damaged:|%2",
                      "The decor catalogue %1 is damaged:|%2",
                      "The track catalogue %1 is damaged:|%2",
                      "The grass texture could not be loaded:|%1", "Error",
                      "The object file %1 cannot be loaded: %2.",
                      "The layout %1 cannot be loaded:|%2",
                      "The layout could not be saved to %1:|%2",
                      "Look in:", "File name:", "Files of type:", "Open", "Save",
                      "converted",
                      "skipped",
                      "%1 of %2 pieces converted",
                      "written as %1",
                      "part number %1 is used twice: written as %2",
                      "adjustable",
                      "turntable",
                      "transfer table",
                      "no end",
                      "more than four ends",
                      "no route",
                      "reverse curve",
                      "more than four routes",
                      "no fit within 0.1 mm",
                      "an end lies on end 0",
                      "%1 pieces of this layout are not in the track catalogue; they are left out of the layout and kept in its file:%2",
                      "not in the catalogue",
                      "This file %1|doesn't exist any more; it is taken off the list of recent files.",
                      "added",
                      "Buffer stop",
                      "generic buffer stop for the %1 mm gauge: the files bring none",
                      "flex track",
                      "sleeper strip",
                      "Scale %1 (1:%2, gauge %3 mm), from the files' pieces",
                      "Pieces of other scales left out: %1"]),
        ("PIECES", ["Parts", "Track", "Scenery", "Filter", "Straights", "Curves", "Switches",
                    "Crossings", "Buffer stops", "Others",
                    "Click a piece: it is attached to the chosen end (the last free end clicked, in blue); R turns it. Drag it onto the plan: it is placed there.",
                    "Parts bar", "Fit the whole layout", "Chosen end: track %1, end %2",
                    "Next piece: its end %1 against the chosen end",
                    "No end chosen: a piece clicked is placed in the middle of the plan.",
                    "Turn the piece"]),
    ],
}



sources = {}


def Langues():
    """Every language, French first: name -> (menus, sections)."""
    langues = {nom: (MENUS[nom], SECTIONS[nom]) for nom in MENUS}
    ici = pathlib.Path(__file__).resolve().parent
    for source in sorted(ici.glob("*.py")):
        if source.name == pathlib.Path(__file__).name:
            continue
        spec = importlib.util.spec_from_file_location(source.stem, source)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        langues[module.NOM] = (module.MENUS, module.SECTIONS)
        sources[module.NOM] = source.name
    return langues


def Manques(menus, sections):
    """What a language lacks against French: (section, number in it, French, English)
    for each missing text; a text the language has in excess is a fault of its own."""
    manque = []
    reference = [("MENUS", MENUS["Français"], MENUS["English"])] + [
        (nom, fr, en) for (nom, fr), (_, en) in zip(SECTIONS["Français"], SECTIONS["English"])]
    siennes = dict([("MENUS", menus)] + list(sections))
    noms = ["MENUS"] + [nom for nom, _ in sections]
    attendus = [nom for nom, _, _ in reference]
    # A section French has and the language lacks is wholly to translate; the others
    # stand in French's order.
    if noms != [nom for nom in attendus if nom in siennes] or len(siennes) != len(noms):
        raise SystemExit(f"sections out of order or unknown: {noms} against {attendus}")
    for nom, fr, en in reference:
        textes = siennes.get(nom, [])
        if len(textes) > len(fr):
            raise SystemExit(f"section {nom}: {len(textes)} texts where French has {len(fr)}")
        for k in range(len(textes), len(fr)):
            manque.append((nom, k, fr[k], en[k]))
        for k, t in enumerate(textes):
            if not t and fr[k]:
                manque.append((nom, k, fr[k], en[k]))
    return manque


def Lignes(menus, sections):
    lignes = ["[MENUS]"] + menus
    for nom, textes in sections:
        lignes.append("[" + nom + "]")
        lignes.extend(textes)
    return lignes


def main():
    dossier = pathlib.Path(__file__).resolve().parents[2] / "data" / "Vorbel" / "Local"
    dossier.mkdir(parents=True, exist_ok=True)
    a_traduire = "--a-traduire" in sys.argv[1:]
    incompletes = 0
    for langue, (menus, sections) in Langues().items():
        manque = Manques(menus, sections)
        if manque:
            incompletes += 1
            print(f"{langue}: {len(manque)} texts to translate, not written", file=sys.stderr)
            if a_traduire:
                # Empty texts to fill in: pasted untranslated, they stay refused.
                print(f"# {langue}: {sources.get(langue, 'ecrit_langues.py')}")
                section = None
                for nom, k, fr, en in manque:
                    if nom != section:
                        if section is not None:
                            print("]),")
                        print(f"(\"{nom}\", [  # from text {k} on")
                        section = nom
                    print(f"    \"\",  # {k}: {fr} / {en}")
                print("]),")
            continue
        texte = "\r\n".join(Lignes(menus, sections)) + "\r\n"
        (dossier / (langue + ".txt")).write_bytes(texte.encode("cp1252"))
    return 1 if incompletes else 0


if __name__ == "__main__":
    sys.exit(main())
