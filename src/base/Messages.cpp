/*
 * Gives message texts by Texte_Message value: the loaded language's text when present and
 * non-empty, else the built-in English one, with "|" turned into "\r". The two-argument form then
 * fills in "%1" to "%9"; the registered reset empties the language list again.
 */
#include "base/Messages.h"

#include <array>

#include "base/Remise_A_Zero.h"

namespace {

// Entry k is the text of the name with value k, so the entries follow the enum's order.
constexpr std::array<const char*, static_cast<size_t>(Texte_Message::Nombre)> Anglais = {
    "OK",
    "Cancel",
    "Retry",
    "Yes",
    "No",
    "This file %1|doesn't exist...",
    "All files",
    "This file %1|%2",
    "The settings could not be saved.|%1",
    "The wagon catalogue %1 is damaged:|%2",
    "The decor catalogue %1 is damaged:|%2",
    "The track catalogue %1 is damaged:|%2",
    "The grass texture could not be loaded:|%1",
    "Error",
    "The object file %1 cannot be loaded: %2.",
    "The layout %1 cannot be loaded:|%2",
    "The layout could not be saved to %1:|%2",
    "Look in:",
    "File name:",
    "Files of type:",
    "Open",
    "Save",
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
    "%1 pieces of this layout are not in the track catalogue; they are left out of the layout and kept "
    "in its file:%2",
    "not in the catalogue",
    "This file %1|doesn't exist any more; it is taken off the list of recent files.",
    "added",
    "Buffer stop",
    "generic buffer stop for the %1 mm gauge: the files bring none",
    "flex track",
    "sleeper strip",
    "Scale %1 (1:%2, gauge %3 mm), from the files' pieces",
    "Pieces of other scales left out: %1",
};

std::vector<std::string> Messages_Langue;

[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Messages_Langue.clear(); });

}  // namespace

std::string Message_Texte(Texte_Message t) {
  const auto k = static_cast<size_t>(t);
  // Anglais.at throws std::out_of_range for a value past the table, such as Nombre.
  std::string texte = k < Messages_Langue.size() && !Messages_Langue[k].empty() ? Messages_Langue[k]
                                                                                : std::string(Anglais.at(k));
  // Language texts also mark line breaks with "|".
  for (char& c : texte)
    if (c == '|') c = '\r';
  return texte;
}

std::string Message_Texte(Texte_Message t, const std::vector<std::string>& parties) {
  const std::string modele = Message_Texte(t);
  std::string texte;
  for (size_t i = 0; i < modele.size(); ++i) {
    const char c = i + 1 < modele.size() ? modele[i + 1] : '\0';
    // A "%" without a digit, or with a number beyond the parts given ("%3" with two parts), is
    // copied as it stands.
    if (modele[i] == '%' && c >= '1' && c <= '9' && static_cast<size_t>(c - '1') < parties.size()) {
      texte += parties[static_cast<size_t>(c - '1')];
      // Inserted parts are not rescanned: "This file %1|%2" with {"a.res", "%1"} gives "This file
      // a.res\r%1".
      ++i;
    } else {
      texte += modele[i];
    }
  }
  return texte;
}

void Fixe_Messages(const std::vector<std::string>& textes) { Messages_Langue = textes; }
