// Number rules shared by every file format and caption of the program: whole-number
// rounding with halves to even, 16-bit flags, and the number-to-text forms.
#pragma once

#include <cstdint>
#include <string>

// Flags stored in records and globals: true is -1, false is 0, any non-zero value
// counts as true.
constexpr int16_t VRAI = -1;
constexpr int16_t FAUX = 0;
inline int16_t Drapeau(bool b) { return b ? VRAI : FAUX; }
inline bool Est_Vrai(int16_t v) { return v != 0; }

// Nearest whole number, halves to the even neighbour. Values outside the target
// range are clamped to it (a NaN gives 0).
int16_t Arrondi16(double v);
int32_t Arrondi32(double v);

// Number as written into files and shown with a sign position: a blank before a
// non-negative number, "-" before a negative one ("Str" form).
std::string Str(double entier);
std::string Str_Single(float v);
// Same without the sign position for non-negative numbers ("CStr" form), as used in
// captions: 25, -3, 1.5.
std::string CStr(double entier);
std::string CStr_Single(float v);

// Shortest decimal form of a single with at most 7 significant digits, no leading
// zero before the point (".5", "-.25", "168", "1E+08"). An infinity gives "Inf" and
// a value that is not a number "NaN".
std::string Chiffres_Single(float v);

// True when a single cannot hold the value: beyond the largest single either way, an
// infinity, or not a number.
bool Hors_Single(double v);

// Leading-number parse of a text: blanks skipped, the number taken up to the first
// character that cannot belong to it, "." as decimal separator, 0 when none.
// "45.5" gives 45.5, "45,5" gives 45, "abc" gives 0.
double Val(const std::string& texte);

// A number with at least one digit before the point and exactly three after it.
std::string Format_000(double v);
