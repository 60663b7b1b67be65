#include "config/Textes.h"

#include <gtest/gtest.h>

#include "base/Messages.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"

namespace {
std::vector<std::string> lignes(int n, const std::string& prefixe = "t") {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(prefixe + std::to_string(i));
  return v;
}
}  // namespace

TEST(Textes, NumerotationEtSections) {
  auto l = lignes(22);
  l.push_back("[PRINCIPALE]");
  for (auto s : {"Mode actuelle", "Edition", "Visu."}) l.push_back(s);
  l.push_back("[VUE ]");  // trailing blank: names "VUE " and sets nothing
  l.push_back("");        // an empty line is a text
  l.push_back("[EDITION]");
  l.push_back("[INVENTAIRE]");  // two headers in a row share the index
  l.push_back("e");
  l.push_back("[DRIVER]");
  l.push_back("d");
  l.push_back("[DRIVER]");  // repeated: the later place wins
  l.push_back("d2");
  Etat_Textes t;
  t.Index_Vue = 7;  // a section the file lacks keeps its former index
  Lit_Langue(l, t);
  EXPECT_EQ(t.Index_Principale, 23);
  EXPECT_EQ(t.Lignes[25], "Visu.");
  EXPECT_EQ(t.Index_Vue, 7);
  EXPECT_EQ(t.Lignes[26], "");
  EXPECT_EQ(t.Index_Edition, 27);
  EXPECT_EQ(t.Index_Inventaire, 27);
  EXPECT_EQ(t.Index_Driver, 29);
  EXPECT_EQ(t.Lignes[0], "");
  EXPECT_EQ(t.Lignes.size(), 30u);
}

TEST(Textes, HorsTableEtEnteteSeul) {
  Etat_Neuf neuf;
  Etat_Textes t;
  Lit_Langue({"[", "a"}, t);  // a lone "[" is a header of the empty name
  EXPECT_EQ(t.Lignes.size(), 2u);
  Langue = t;
  EXPECT_EQ(Textes(1), "a");
  EXPECT_EQ(Textes(2), "");
  EXPECT_EQ(Textes(-1), "");
  EXPECT_EQ(Textes(0), "");
}

// The sections of our own: the window texts and the libraries' messages, each up to
// the next section; a text the file lacks or leaves empty keeps the built-in one.
TEST(Textes, SectionsFenetresEtMessages) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  std::string f = "[MENUS]\r\n";
  for (int i = 1; i <= 22; ++i) f += "menu" + std::to_string(i) + "\r\n";
  f += "[MESSAGES]\r\nJa genau\r\nAbbrechen\r\n\r\nJa\r\nNein\r\nDie Datei %1|fehlt\r\n"
       "[FENETRES]\r\nDrahtgitter\r\nElement w\xE4hlen\r\n";
  d.ecrit("Vorbel/Local/Deutsch.txt", f);
  Charge_Langue(".\\Vorbel\\Local\\Deutsch.txt");
  EXPECT_EQ(Langue.Index_Fenetres, 29);
  EXPECT_EQ(Nombre_Textes_Section("FENETRES"), 2);
  EXPECT_EQ(Nombre_Textes_Section("INCONNUE"), 0);
  EXPECT_EQ(Texte_Fenetre(Fenetre_Fil_De_Fer, "Fil de fer"), "Drahtgitter");
  EXPECT_EQ(Texte_Fenetre(Fenetre_Choix_Element, ""), "Element w\xC3\xA4hlen");
  EXPECT_EQ(Texte_Fenetre(Fenetre_Filtre_Images, "PNG"), "PNG");  // past the section's end
  EXPECT_EQ(Message_Texte(Texte_Message::OK), "Ja genau");
  EXPECT_EQ(Message_Texte(Texte_Message::Reessayer), "Retry");  // empty in the file
  EXPECT_EQ(Message_Texte(Texte_Message::Fichier_Absent, {"a.res"}), "Die Datei a.res\rfehlt");
  EXPECT_EQ(Message_Texte(Texte_Message::Tous_Fichiers), "All files");  // the section ended
  EXPECT_EQ(Message_Texte(Texte_Message::Reseau_Illisible, {"b.res", "line 3"}),
            "The layout b.res cannot be loaded:\rline 3");

  // An empty section ends at its own header: the next section's texts are not its own.
  d.ecrit("Vorbel/Local/Deutsch.txt", "[MENUS]\r\n[FENETRES]\r\n[MESSAGES]\r\nJa genau\r\n");
  Charge_Langue(".\\Vorbel\\Local\\Deutsch.txt");
  EXPECT_EQ(Texte_Fenetre(Fenetre_Fil_De_Fer, "Fil de fer"), "Fil de fer");
  EXPECT_EQ(Message_Texte(Texte_Message::OK), "Ja genau");
  // A file without the two sections: the built-in texts.
  d.ecrit("Vorbel/Local/Deutsch.txt", "[MENUS]\r\nDatei\r\n");
  Charge_Langue(".\\Vorbel\\Local\\Deutsch.txt");
  EXPECT_EQ(Texte_Fenetre(Fenetre_Fil_De_Fer, "Fil de fer"), "Fil de fer");
  EXPECT_EQ(Message_Texte(Texte_Message::OK), "OK");
}

// A file that lacks texts of the sections of our own, or has a section of them cut
// short, takes them from the English file beside it; its own texts stay.
TEST(Textes, SectionsManquantesDeLAnglais) {
  Etat_Neuf neuf;
  Dossier_Temp d;
  std::string menus = "[MENUS]\r\n";
  for (int i = 1; i <= 22; ++i) menus += "menu" + std::to_string(i) + "\r\n";
  std::string anglais = menus + "[COMMANDES]\r\n";
  for (int k = 0; k < 9; ++k) anglais += "command" + std::to_string(k) + "\r\n";
  anglais += "[FENETRES]\r\nWireframe\r\nChoose an element\r\n[MESSAGES]\r\nOK\r\nCancel\r\n";
  d.ecrit("Vorbel/Local/English.txt", anglais);
  d.ecrit("Vorbel/Local/Deutsch.txt", menus + "[FENETRES]\r\nDrahtgitter\r\n[PLAN]\r\nPlan drucken\r\n");
  Charge_Langue(".\\Vorbel\\Local\\Deutsch.txt");
  EXPECT_EQ(Texte_Fenetre(Fenetre_Fil_De_Fer, ""), "Drahtgitter");
  EXPECT_EQ(Texte_Fenetre(Fenetre_Choix_Element, ""), "Choose an element");  // cut short
  EXPECT_EQ(Texte_Fenetre(Fenetre_Slogan, "built-in"), "built-in");          // neither has it
  EXPECT_EQ(Nombre_Textes_Section("COMMANDES"), 9);                          // missing
  EXPECT_EQ(Textes(Langue.Index_Commandes + 8), "command8");
  EXPECT_EQ(Message_Texte(Texte_Message::Annuler), "Cancel");
  EXPECT_EQ(Textes(Langue.Index_Plan), "Plan drucken");
  EXPECT_EQ(Textes(1), "menu1");      // the file's own numbering is unchanged
  EXPECT_EQ(Langue.Index_Import, 0);  // in neither file: the program's own texts stand in
}

// What makes a language file unusable: a window section missing or short, or fewer
// than 22 menu texts before the first of them.
TEST(Textes, DefautLangue) {
  auto fichier = [](int menus, int principale_manquants, bool sans_vue) {
    std::vector<std::string> l = {"[MENUS]"};
    for (int i = 0; i < menus; ++i) l.push_back("m");
    for (const auto& s : Sections_Langue) {
      if (std::string(s.Nom) == "COMMANDES") break;
      if (sans_vue && std::string(s.Nom) == "VUE") continue;
      l.push_back("[" + std::string(s.Nom) + "]");
      const int n = s.Nombre - (std::string(s.Nom) == "PRINCIPALE" ? principale_manquants : 0);
      for (int k = 0; k < n; ++k) l.push_back("t");
    }
    Etat_Textes t;
    Lit_Langue(l, t);
    return Defaut_Langue(t);
  };
  EXPECT_EQ(fichier(22, 0, false), "");
  EXPECT_EQ(fichier(22, 2, false), "the section [PRINCIPALE] has 21 texts where 23 are needed");
  EXPECT_EQ(fichier(22, 0, true), "the section [VUE] is missing");
  EXPECT_EQ(fichier(21, 0, false), "it has 21 menu texts before its first section where 22 are needed");
}
