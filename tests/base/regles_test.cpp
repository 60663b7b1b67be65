/*
 * Tests the numeric rules: rounding half to even with saturation, -1/0 flags, and the text forms
 * of whole numbers and singles.
 */
#include "base/Regles.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Regles, ArrondiDemiPair) {
  struct {
    double v;
    int16_t r16;
    int32_t r32;
  } cas[] = {
      {0.5, 0, 0},
      {1.5, 2, 2},
      {2.5, 2, 2},
      {-0.5, 0, 0},
      {-1.5, -2, -2},
      {-2.5, -2, -2},
      {2.4999, 2, 2},
      {2.5001, 3, 3},
      {32767.4, 32767, 32767},
      {40000, 32767, 40000},
      {-40000, -32768, -40000},
      {NAN, 0, 0},
      {1e12, 32767, 2147483647},
  };
  for (auto& c : cas) {
    EXPECT_EQ(Arrondi16(c.v), c.r16) << c.v;
    EXPECT_EQ(Arrondi32(c.v), c.r32) << c.v;
  }
}

TEST(Regles, Drapeaux) {
  EXPECT_EQ(Drapeau(true), -1);
  EXPECT_EQ(Drapeau(false), 0);
  // Any nonzero value counts as true, not only -1.
  EXPECT_TRUE(Est_Vrai(-1));
  EXPECT_TRUE(Est_Vrai(2));
  EXPECT_FALSE(Est_Vrai(0));
}

TEST(Regles, TexteDesEntiers) {
  // Str puts a space before non-negative numbers; CStr never does.
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(12), " 12");
  EXPECT_EQ(Str(-5), "-5");
  EXPECT_EQ(CStr(25), "25");
  EXPECT_EQ(CStr(-3), "-3");
}

TEST(Regles, TexteDesSingles) {
  struct {
    float v;
    const char* str;
    const char* cstr;
  } cas[] = {
      {0.5f, " .5", ".5"},
      {-0.25f, "-.25", "-.25"},
      {168.f, " 168", "168"},
      {0.f, " 0", "0"},
      {90.f, " 90", "90"},
      {1000.f, " 1000", "1000"},
      {261.7994f, " 261.7994", "261.7994"},
      {0.1f, " .1", ".1"},
      {1.f / 3, " .3333333", ".3333333"},
      {123456.7f, " 123456.7", "123456.7"},
      {1234567.8f, " 1234568", "1234568"},
      {-66.98730f, "-66.9873", "-66.9873"},
      {1e8f, " 1E+08", "1E+08"},
      {0.001f, " .001", ".001"},
      {45.5f, " 45.5", "45.5"},
      {9999999.f, " 9999999", "9999999"},
      {3.402823e38f, " 3.402823E+38", "3.402823E+38"},
      // Values no file holds, shown plainly rather than as a number.
      {INFINITY, " Inf", "Inf"},
      {-INFINITY, "-Inf", "-Inf"},
      {NAN, " NaN", "NaN"},
  };
  for (auto& c : cas) {
    EXPECT_EQ(Str_Single(c.v), c.str) << c.v;
    EXPECT_EQ(CStr_Single(c.v), c.cstr) << c.v;
  }
}

TEST(Regles, HorsDesSingles) {
  // The largest single itself is in range; anything beyond it, infinities and NaN are out.
  for (double v : {0.0, -1e38, 3.4028234663852886e38}) EXPECT_FALSE(Hors_Single(v)) << v;
  for (double v : {3.5e38, -4e40, double(INFINITY), double(NAN)}) EXPECT_TRUE(Hors_Single(v)) << v;
}

TEST(Regles, NombreEnTeteDUnTexte) {
  struct {
    const char* t;
    double v;
  } cas[] = {
      {"45.5", 45.5}, {"45,5", 45}, {"abc", 0},    {"  -30", -30}, {"450 deg", 450}, {"", 0},
      {".5", 0.5},    {"-", 0},     {"1e3", 1000}, {"2E", 2},      {"+7", 7},        {" 90 ", 90},
  };
  for (auto& c : cas) EXPECT_DOUBLE_EQ(Val(c.t), c.v) << c.t;
}

TEST(Regles, FormatTroisDecimales) {
  // Three decimals, rounded: 12.3456 gives "12.346".
  EXPECT_EQ(Format_000(0.4), "0.400");
  EXPECT_EQ(Format_000(0), "0.000");
  EXPECT_EQ(Format_000(12.3456), "12.346");
}
