/*
 * Implements the shared number rules: clamped rounding to 16 and 32 bits, number-to-text forms
 * whose digits come from the magnitude while Str, CStr and the _Single forms add the sign, a range
 * test for singles, and a lenient leading-number parser.
 */
#include "base/Regles.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

template <typename T>
T arrondi_borne(double v) {
  if (std::isnan(v)) return 0;
  double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
  // The clamp works on the rounded double: for int16_t, 40000.7 gives 32767, 2.5 gives 2 and 3.5
  // gives 4.
  if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (r > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

std::string chiffres_entier(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v));
  return buf;
}

}  // namespace

int16_t Arrondi16(double v) { return arrondi_borne<int16_t>(v); }
int32_t Arrondi32(double v) { return arrondi_borne<int32_t>(v); }

std::string Chiffres_Single(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return "Inf";
  double v = std::fabs(static_cast<double>(f));
  if (v == 0) return "0";
  // Seven significant digits, then trailing zeros dropped.
  char buf[64];
  // One digit, a point and six more make seven significant digits; the exponent is read back from
  // this text, so a rounding carry into the next power of ten is already in it.
  std::snprintf(buf, sizeof buf, "%.6e", v);
  std::string s = buf;
  auto e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp = std::atoi(s.c_str() + e + 1);
  std::string digits;
  for (char c : mant)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  // Exponents -5 to 6 are written out: 0.0000123 gives ".0000123", while 0.00000123 gives
  // "1.23E-06" and 1e8 gives "1E+08".
  if (exp >= 7 || exp < -5) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    out += eb;
  } else if (exp < 0) {
    // Below one, -exp-1 zeros follow the point: 0.05 has exp -2 and gives ".05".
    out = "." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  } else {
    size_t ent = static_cast<size_t>(exp) + 1;
    if (digits.size() <= ent) {
      out = digits + std::string(ent - digits.size(), '0');
    } else {
      out = digits.substr(0, ent) + "." + digits.substr(ent);
    }
  }
  return out;
}

bool Hors_Single(double v) {
  // The negated <= makes a NaN, for which every comparison is false, count as out of range.
  return !(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()));
}

// Str(25) gives " 25" and Str(-3) gives "-3"; "%.0f" rounds a fractional value.
std::string Str(double entier) { return (entier < 0 ? "-" : " ") + chiffres_entier(entier); }
std::string CStr(double entier) { return (entier < 0 ? "-" : "") + chiffres_entier(entier); }
std::string Str_Single(float v) { return (v < 0 ? "-" : " ") + Chiffres_Single(v); }
std::string CStr_Single(float v) { return (v < 0 ? "-" : "") + Chiffres_Single(v); }

double Val(const std::string& t) {
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  size_t debut = i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool chiffre = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, chiffre = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, chiffre = true;
  }
  if (!chiffre) return 0;
  size_t fin = i;
  // An exponent counts only when digits follow it.
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    if (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) {
      while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
      fin = j;
    }
  }
  // strtod sees only the accepted slice, so "1.5E" gives 1.5 and "1.5E3x" gives 1500.
  return std::strtod(t.substr(debut, fin - debut).c_str(), nullptr);
}

std::string Format_000(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}
