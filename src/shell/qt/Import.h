// The report of an import of track makers' libraries ("Import"): every piece converted
// or skipped, in a text the user can select and copy, with Copy, "Write the
// catalogue..." (only when a piece converted) and Cancel.
#pragma once

#include <QDialog>

class Interface_Qt;

class Import_Voies : public QDialog {
 public:
  Import_Voies(Interface_Qt& ui, QWidget* parent);
};

// Starts the program again with the catalogue of that name, once the changed layout
// was offered for saving: this one closes and the new one starts as it ends. False
// when the user cancelled or the program file cannot be run (then said in a message).
bool Relance_Vorbel(const std::string& catalogue);
