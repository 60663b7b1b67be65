// Every text number the program uses is present in each shipped language file, and
// every language has the French file's sections and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/Texte_Fichier.h"
#include "config/Textes.h"
#include "config/Textes_Plan.h"
#include "support/Etat_Neuf.h"

TEST(LanguesLivrees, ChaqueTexteUtiliseExiste) {
  namespace fs = std::filesystem;
  fs::path dossier = fs::path(VORBEL_SOURCE_DIR) / "data" / "Vorbel" / "Local";
  int n = 0;
  for (const auto& e : fs::directory_iterator(dossier)) {
    if (e.path().extension() != ".txt") continue;
    ++n;
    Lecteur_Texte l;
    ASSERT_TRUE(l.Ouvre(e.path()));
    std::vector<std::string> lignes;
    while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
    Etat_Textes t;
    Lit_Langue(lignes, t);
    const std::string nom = e.path().filename().string();
    EXPECT_EQ(Defaut_Langue(t), "") << nom;  // offered by the start-up dialog
    for (int i = 1; i <= 22; ++i) {
      EXPECT_LT(static_cast<size_t>(i), t.Lignes.size()) << nom;
      // Texts 14 to 16 are read and kept, not shown.
      if (i <= 13 || i >= 17) {
        EXPECT_FALSE(t.Lignes[static_cast<size_t>(i)].empty()) << nom << " text " << i;
      }
    }
    for (const auto& s : Sections_Langue) {
      int idx = t.*(s.Index);
      EXPECT_GT(idx, 22) << nom << " " << s.Nom;
      for (int k = 0; k < s.Nombre; ++k) {
        ASSERT_LT(static_cast<size_t>(idx + k), t.Lignes.size()) << nom << " " << s.Nom << "+" << k;
        EXPECT_FALSE(t.Lignes[static_cast<size_t>(idx + k)].empty()) << nom << " " << s.Nom << "+" << k;
      }
    }
  }
  EXPECT_GE(n, 2);
}

// The program's own texts of the plan's printing are the shipped French ones, and they
// stand in for a language file older than the section or one whose section stops short.
TEST(LanguesLivrees, TextesPlanInternes) {
  Etat_Neuf neuf;
  Lecteur_Texte l;
  ASSERT_TRUE(
      l.Ouvre(std::filesystem::path(VORBEL_SOURCE_DIR) / "data" / "Vorbel" / "Local" / "Français.txt"));
  std::vector<std::string> lignes;
  while (!l.Fin_Fichier()) lignes.push_back(l.Lit_Ligne());
  Lit_Langue(lignes, Langue);
  ASSERT_GT(Langue.Index_Plan, 0);
  for (int k = 0; k < Nombre_Textes_Plan; ++k)
    EXPECT_EQ(Textes(Langue.Index_Plan + k), Texte_Plan_Interne(Texte_Plan(k))) << k;

  Langue = {};
  Lit_Langue({"[PRINCIPALE]", "Current mode", "[IMPORT]", "Import track library…"}, Langue);
  EXPECT_EQ(Textes_Plan(Plan_Menu_Imprimer), "Imprimer le plan...");
  Langue = {};
  Lit_Langue({"[PLAN]", "Export...", "Export the parts list"}, Langue);
  EXPECT_EQ(Textes_Plan(Plan_Exporter), "Export...");
  EXPECT_EQ(Textes_Plan(Plan_Decors), "Décors");
}

namespace {

// A language file as its bytes give it: the sections in file order, each with its texts
// (the first header's texts included), or the faults of its bytes.
struct Fichier_Langue {
  std::vector<std::pair<std::string, std::vector<std::string>>> Sections;
  std::vector<std::string> Fautes;
};

Fichier_Langue Decoupe(const std::string& octets) {
  Fichier_Langue f;
  // Windows-1252 leaves five bytes undefined; a file saved as UTF-8 reads as valid
  // Windows-1252 but shows itself as valid UTF-8 with bytes above 127.
  bool haut = false, utf8 = true;
  for (size_t i = 0; i < octets.size(); ++i) {
    const auto c = static_cast<unsigned char>(octets[i]);
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == 0)
      f.Fautes.push_back("byte " + std::to_string(c) + " at " + std::to_string(i) +
                         " is no Windows-1252 character");
    if (c < 0x80) continue;
    haut = true;
    int suite = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
    if (suite < 0 || i + static_cast<size_t>(suite) >= octets.size()) {
      utf8 = false;
      continue;
    }
    for (int k = 1; k <= suite; ++k)
      if ((static_cast<unsigned char>(octets[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) utf8 = false;
    if (utf8) i += static_cast<size_t>(suite);
  }
  if (haut && utf8) f.Fautes.push_back("the file is UTF-8, not Windows-1252");
  if (octets.size() < 2 || octets.compare(octets.size() - 2, 2, "\r\n") != 0)
    f.Fautes.push_back("the last line does not end with CR LF");
  size_t debut = 0;
  while (debut < octets.size()) {
    size_t fin = octets.find("\r\n", debut);
    if (fin == std::string::npos) fin = octets.size();
    const std::string ligne = octets.substr(debut, fin - debut);
    if (ligne.find_first_of("\r\n") != std::string::npos)
      f.Fautes.push_back("a line ends without CR LF: " + ligne);
    if (!ligne.empty() && ligne[0] == '[')
      f.Sections.push_back({ligne.substr(1, ligne.size() - 2), {}});
    else if (f.Sections.empty())
      f.Sections.push_back({"", {ligne}});
    else
      f.Sections.back().second.push_back(ligne);
    debut = fin + 2;
  }
  return f;
}

// What a language file lacks against the French one: every section in the same order,
// as many texts in each, no empty text where the French one has a text.
std::vector<std::string> Ecarts(const std::string& francais, const std::string& langue) {
  const Fichier_Langue fr = Decoupe(francais);
  Fichier_Langue l = Decoupe(langue);
  std::vector<std::string> e = l.Fautes;
  for (size_t s = 0; s < fr.Sections.size(); ++s) {
    const auto& [nom, textes] = fr.Sections[s];
    if (s >= l.Sections.size() || l.Sections[s].first != nom) {
      e.push_back("section " + nom + " missing or out of place");
      continue;
    }
    const auto& siens = l.Sections[s].second;
    if (siens.size() != textes.size())
      e.push_back("section " + nom + ": " + std::to_string(siens.size()) + " texts where French has " +
                  std::to_string(textes.size()));
    for (size_t k = 0; k < std::min(siens.size(), textes.size()); ++k)
      if (siens[k].empty() && !textes[k].empty())
        e.push_back("section " + nom + ": text " + std::to_string(k) + " is empty, French has \"" +
                    textes[k] + "\"");
  }
  for (size_t s = fr.Sections.size(); s < l.Sections.size(); ++s)
    e.push_back("section " + l.Sections[s].first + " is not in the French file");
  return e;
}

std::string Octets(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(LanguesLivrees, ChaqueLangueALesTextesDuFrancais) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(VORBEL_SOURCE_DIR) / "data" / "Vorbel" / "Local";
  const std::string francais = Octets(dossier /
                                      "Fran\xC3\xA7"
                                      "ais.txt");
  ASSERT_FALSE(francais.empty());
  EXPECT_TRUE(Decoupe(francais).Fautes.empty());
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) {
    if (e.path().extension() != ".txt") continue;
    noms.push_back(e.path().stem().string());
    for (const auto& ecart : Ecarts(francais, Octets(e.path())))
      ADD_FAILURE() << e.path().filename() << ": " << ecart;
  }
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"Deutsch", "English", "Espa\xC3\xB1ol",
                                            "Fran\xC3\xA7"
                                            "ais",
                                            "Italiano", "Nederlands"}));
}

// The check itself, on a small French file and the faults one may plant in a translation.
TEST(LanguesLivrees, LeControleTrouveChaqueFaute) {
  const std::string fr =
      "[MENUS]\r\n&Fichier\r\n\r\n[VUE]\r\nVue du r\xE9seau\r\nEcart\r\n[FENETRES]\r\nFil de fer\r\n";
  const struct {
    const char* cas;
    std::string langue;
    const char* faute;  // the start of the one fault expected, "" for none
  } cas[] = {
      {"complete", "[MENUS]\r\n&File\r\n\r\n[VUE]\r\nLayout view\r\nGap\r\n[FENETRES]\r\nWireframe\r\n", ""},
      {"a missing text", "[MENUS]\r\n&File\r\n\r\n[VUE]\r\nLayout view\r\n[FENETRES]\r\nWireframe\r\n",
       "section VUE: 1 texts"},
      {"an empty text", "[MENUS]\r\n&File\r\n\r\n[VUE]\r\n\r\nGap\r\n[FENETRES]\r\nWireframe\r\n",
       "section VUE: text 0 is empty"},
      {"a missing section", "[MENUS]\r\n&File\r\n\r\n[VUE]\r\nLayout view\r\nGap\r\n",
       "section FENETRES missing"},
      {"UTF-8", "[MENUS]\r\n&File\r\n\r\n[VUE]\r\nLayout vi\xC3\xA9w\r\nGap\r\n[FENETRES]\r\nWireframe\r\n",
       "the file is UTF-8"},
      {"an undefined byte",
       "[MENUS]\r\n&File\r\n\r\n[VUE]\r\nLayout \x81view\r\nGap\r\n[FENETRES]\r\nWireframe\r\n", "byte 129"},
      {"LF line ends", "[MENUS]\n&File\n\n[VUE]\nLayout view\nGap\n[FENETRES]\nWireframe\n", "the last line"},
  };
  for (const auto& c : cas) {
    const auto e = Ecarts(fr, c.langue);
    if (*c.faute == '\0') {
      EXPECT_TRUE(e.empty()) << c.cas << ": " << (e.empty() ? "" : e.front());
    } else {
      ASSERT_FALSE(e.empty()) << c.cas;
      EXPECT_EQ(e.front().rfind(c.faute, 0), 0u) << c.cas << ": " << e.front();
    }
  }
}
