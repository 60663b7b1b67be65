#!/usr/bin/env bash
# scripts/check-includes on a copy of the sources with one fault planted at a time: an
# upward include, a call of the windowing interface below the editor (in the layout,
# the scene, the base), an include circle between two files of one library. Each must be named with its file; the copy without
# a fault must pass.
set -euo pipefail
SOURCE="$1"
COPIE="$(mktemp -d)"
trap 'rm -rf "$COPIE"' EXIT
cp "$SOURCE/HACKING.md" "$COPIE/"
cp -r "$SOURCE/src" "$COPIE/src"
CHECK="$SOURCE/scripts/check-includes"

"$CHECK" "$COPIE" >/dev/null || { echo "the sources as they are do not pass"; exit 1; }

plante() {  # NAME FILE TEXT EXPECTED: appends TEXT to FILE, expects EXPECTED in the output
  local nom="$1" fichier="$COPIE/src/$2" texte="$3" attendu="$4" sortie
  cp "$fichier" "$fichier.avant"
  printf '%s\n' "$texte" >>"$fichier"
  if sortie="$("$CHECK" "$COPIE" 2>&1)"; then
    echo "$nom: not found"
    exit 1
  fi
  case "$sortie" in
    *"$attendu"*) ;;
    *) echo "$nom: the output does not name $attendu:"; echo "$sortie"; exit 1 ;;
  esac
  mv "$fichier.avant" "$fichier"
}

plante "upward include" layout/Reseau.cpp '#include "view/Boucle.h"' "src/layout/Reseau.cpp:"
plante "UI() in the layout" layout/Reseau.cpp 'void f() { UI().Active("MENU_Coller", true); }' \
  "src/layout/Reseau.cpp:"
plante "UI() in the scene" scene/Scene.cpp 'void f() { UI().Liste("ChoixElement(0)", {}); }' \
  "src/scene/Scene.cpp:"
plante "UI() in the base" base/Fichiers.cpp 'void f() { UI().Termine(); }' "src/base/Fichiers.cpp:"
plante "UI() in a header of the base" base/Interface.h 'inline void f() { auto& ui = UI(); ui.Termine(); }' \
  "src/base/Interface.h:"
plante "include circle" layout/Reseau.h '#include "layout/Placement.h"' \
  "src/layout/Placement -> src/layout/Reseau -> src/layout/Placement"
echo "every planted fault was found"
