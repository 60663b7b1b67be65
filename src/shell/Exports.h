// The handlers that write the layout out for other programs: the inventory window's
// parts list as CSV, the plan to the printer, the XTrackCAD and glTF exports.
#pragma once

// The inventory window's "Export...": asks for a file and writes the parts list there
// as CSV (layout/Inventaire_CSV.h); a file that cannot be written is said.
void Exporte_Inventaire_Click();

// File > "Print plan...": the print dialog of the plan (shell/qt/Impression_Plan.h), or
// a word that there is nothing to print when the layout holds no piece and no decor.
void MENU_Imprimer_Plan_Click();
