/*
 * Checks Pieces_Posees, which walks a track array and yields, for each slot past 0 whose type is
 * not 0, the slot number, a reference to the piece and its catalogue type. It also checks
 * Piece_Presente, which tells whether a slot number holds such a piece. Each test builds its own
 * vector rather than using the shared layout.
 */
#include "layout/Pieces_Posees.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "base/Regles.h"
#include "support/Catalogue_Test.h"
#include "support/Etat_Neuf.h"

namespace {

constexpr int16_t S168 = 1, R360 = 2, Hors_Catalogue = 9;

struct Pieces : Etat_Neuf, ::testing::Test {
  // Starts with slot 0 alone, so the first pose lands in slot 1.
  std::vector<ElementVoie> voies = std::vector<ElementVoie>(1);
  void SetUp() override { Installe_Catalogue({Droite_Test("S168", 168), Courbe_Test("R360", 360, 30)}); }
  void pose(int16_t modele) {
    ElementVoie v;
    v.Modele = modele;
    voies.push_back(v);
  }
};

}  // namespace

TEST_F(Pieces, LesCasesOccupeesDansLOrdreAvecLeurType) {
  // These fill slots 1 to 7, so S168, the unknown 9 and R360 sit in slots 2, 5 and 6.
  for (int16_t m : std::vector<int16_t>{0, S168, 0, 0, Hors_Catalogue, R360, 0}) pose(m);
  std::vector<int16_t> cases;
  std::vector<std::string> references;
  for (const auto& [i, v, type] : Pieces_Posees(voies)) {
    cases.push_back(i);
    references.push_back(type.Reference);
    EXPECT_EQ(&v, &voies[size_t(i)]);
    v.Place = VRAI;  // the pieces of a changeable array change through the walk
  }
  EXPECT_EQ(cases, (std::vector<int16_t>{2, 5, 6}));
  // A type the catalogue lacks is the empty type.
  EXPECT_EQ(references, (std::vector<std::string>{"S168", "", "R360"}));
  EXPECT_EQ(voies[2].Place, VRAI);
  EXPECT_EQ(voies[3].Place, FAUX);

  const auto& constantes = voies;
  static_assert(
      std::is_const_v<std::remove_reference_t<decltype((*Pieces_Posees(constantes).begin()).Piece)>>);
  EXPECT_FALSE(Pieces_Posees(constantes).empty());
}

TEST_F(Pieces, TableauSansPiece) {
  // Slot 0 is never a piece, even when it names a type.
  voies[0].Modele = S168;
  EXPECT_TRUE(Pieces_Posees(voies).empty());
  pose(0);
  EXPECT_TRUE(Pieces_Posees(voies).empty());
  EXPECT_TRUE(Pieces_Posees(std::vector<ElementVoie>{}).empty());

  pose(R360);
  struct {
    int n;
    bool presente;
  } cas[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {3, false}};
  for (const auto& c : cas) EXPECT_EQ(Piece_Presente(voies, c.n), c.presente) << c.n;
}
