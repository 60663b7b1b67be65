// The handlers that write the layout out for other programs: the inventory window's
// parts list as CSV, the plan to the printer, the XTrackCAD and glTF exports.
#pragma once

// The inventory window's "Export...": asks for a file and writes the parts list there
// as CSV (layout/Inventaire_CSV.h); a file that cannot be written is said.
void Exporte_Inventaire_Click();

// File > "Print plan...": the print dialog of the plan (shell/qt/Impression_Plan.h), or
// a word that there is nothing to print when the layout holds no piece and no decor.
void MENU_Imprimer_Plan_Click();

// File > Export > "XTrackCAD layout...": the placed layout as an XTrackCAD file
// (layout/Export_XTrackCAD.h).
void Exporte_XTrackCAD_Click();

// File > Export > "3D scene (glTF)...": the scene as the view draws it now, written as
// binary glTF (engine/Export_GLTF.h).
void Exporte_GLTF_Click();
