// The parts list as CSV, read back by a small reader of the format's own rules.
#include "layout/Inventaire_CSV.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/Regles.h"
#include "config/Catalogues.h"
#include "config/Textes.h"
#include "layout/Inventaire.h"
#include "layout/Reseau.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"

namespace {

using Rangee = std::vector<std::string>;

// Records of CSV text: fields separated by commas, records by CR LF or LF; a quoted
// field may hold commas, line ends and doubled quotes. A quote left open is a failure.
std::vector<Rangee> Lit_CSV(const std::string& t) {
  // Records build up in r and fields in champ; guillemets says whether the reader is inside a
  // quoted field, and vu whether anything has been read since the last record end.
  std::vector<Rangee> rangees;
  Rangee r;
  std::string champ;
  bool guillemets = false, vu = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (guillemets) {
      // Inside quotes, a doubled quote gives one quote and skips its twin, and a single quote ends
      // the quoting; every other character, commas and line ends included, is kept.
      if (c == '"' && i + 1 < t.size() && t[i + 1] == '"') {
        champ += '"';
        ++i;
      } else if (c == '"') {
        guillemets = false;
      } else {
        champ += c;
      }
      continue;
    }
    vu = true;
    // A quote opens quoting only at the start of a field; anywhere else it is kept as an ordinary
    // character.
    if (c == '"' && champ.empty()) {
      guillemets = true;
    } else if (c == ',') {
      r.push_back(champ);
      champ.clear();
    } else if (c == '\n' || (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) {
      if (c == '\r') ++i;
      r.push_back(champ);
      rangees.push_back(r);
      r.clear();
      champ.clear();
      vu = false;
    } else {
      champ += c;
    }
  }
  // Both checks report through gtest but still return the records read so far; text without a
  // final line end loses its last record.
  EXPECT_FALSE(guillemets) << "a quote left open";
  if (vu) ADD_FAILURE() << "the last record has no line end";
  return rangees;
}

// The track labels hold a comma, quotes and a CR LF, and one decor name holds both a comma and
// quotes, so each needs quoting in the CSV.
struct Inventaire_CSV_Test : Etat_Neuf, ::testing::Test {
  void SetUp() override {
    Langue.Lignes = {"", "Track", "Scenery", "Inventory", "&Print", "Size"};
    Langue.Index_Edition = 1;
    Langue.Index_Inventaire = 3;
    Installe_Catalogue(
        {Droite_Test("D188", 188.3f), Courbe_Test("C437", 437.5f, 30), Droite_Test("D64", 64)});
    Rails.Catalogue_Voies[1].Libelle = "Droite 188,3 mm";
    Rails.Catalogue_Voies[2].Libelle = "Courbe \"R437,5\" 30°";
    Rails.Catalogue_Voies[3].Libelle = "deux\r\nlignes";
    for (const char* code : {"GARE", "EGLISE"}) {
      ModeleDecor d;
      d.Code = code;
      // code is a const char*, so it is compared as a std::string rather than by pointer.
      d.Nom = code == std::string("GARE") ? "Gare" : "Église, \"Saint-Jean\"";
      Catalogues.Catalogue_Decors.push_back(d);
    }
  }
  static void Pose(int16_t type) {
    ElementVoie v;
    v.Modele = type;
    Reseau.Reseau_Voies.push_back(v);
  }
  static void Decor(int16_t type) {
    ElementDecor d;
    d.Modele = type;
    Reseau.Reseau_Decors.push_back(d);
  }
};

}  // namespace

TEST_F(Inventaire_CSV_Test, AllerRetour) {
  // Type 0 is an empty slot and 9 lies outside the three installed types; neither gets a row,
  // leaving D188 once, C437 three times and D64 once.
  for (int16_t t : {2, 1, 2, 0, 3, 2, 9}) Pose(t);
  for (int16_t t : {2, 0, 2, 1}) Decor(t);
  // Two slots name a piece the catalogue lacks.
  for (int i = 0; i < 2; ++i) {
    Pose(0);
    // The unknown name is keyed by the slot just pushed.
    Reseau.Voies_Inconnues[int16_t(Reseau.Reseau_Voies.size() - 1)] = "X99";
  }
  const std::string csv = Inventaire_CSV();
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "reference,label,count,kind");
  const std::vector<Rangee> attendu{
      {"reference", "label", "count", "kind"},
      {"D188", "Droite 188,3 mm", "1", "track"},
      {"C437", "Courbe \"R437,5\" 30°", "3", "track"},
      {"D64", "deux\r\nlignes", "1", "track"},
      {"X99", "not in the catalogue", "2", "track"},
      {"GARE", "Gare", "1", "decor"},
      {"EGLISE", "Église, \"Saint-Jean\"", "2", "decor"},
  };
  EXPECT_EQ(Lit_CSV(csv), attendu);
  // The counts are the window's.
  const Lignes_Inventaire fenetre = Compte_Inventaire();
  for (size_t i = 1; i < attendu.size(); ++i) {
    // Each CSV row must match exactly one window line: two blanks, the reference, ' :', the count
    // as Str writes it, then two blanks before the label.
    const std::string debut = "  " + attendu[i][0] + " :" + Str(int16_t(std::stoi(attendu[i][2]))) + "  (";
    EXPECT_EQ(std::count_if(fenetre.Lignes.begin(), fenetre.Lignes.end(),
                            [&](const std::string& l) { return l.rfind(debut, 0) == 0; }),
              1)
        << debut;
  }
}

TEST_F(Inventaire_CSV_Test, ReseauVideEtChamps) {
  EXPECT_EQ(Inventaire_CSV(), "reference,label,count,kind\r\n");
  // Plain and empty fields are written as they are; a comma, quote or line end makes the field
  // quoted, with inner quotes doubled.
  const std::pair<std::string, std::string> cas[] = {
      {"", ""},
      {"simple", "simple"},
      {"a,b", "\"a,b\""},
      {"dit \"x\"", "\"dit \"\"x\"\"\""},
      {"a\nb", "\"a\nb\""},
  };
  for (const auto& [champ, ecrit] : cas) {
    EXPECT_EQ(Champ_CSV(champ), ecrit);
    EXPECT_EQ(Lit_CSV(Champ_CSV(champ) + "\r\n"), std::vector<Rangee>{{champ}});
  }
}
