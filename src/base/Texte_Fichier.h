// Text files of the program: single-byte code page (Windows-1252) on disk, UTF-8 in
// memory; CR LF written, CR LF or LF read; paths written with backslashes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

std::string Cp1252_Vers_Utf8(const std::string& octets);
// The place of the first byte from `debut` on that is not ASCII (0x80 or above); the
// size when there is none. Looks at eight bytes at a time.
size_t Fin_Ascii(std::string_view octets, size_t debut);
// Characters the code page lacks become "?".
std::string Utf8_Vers_Cp1252(const std::string& texte);

// A path as the data files write it (".\Vorbel\Local\", relative to the working
// directory) turned into one this system opens. Backslashes separate folders. When
// the exact path does not exist, a folder or file that differs only in letter case
// is taken instead.
std::filesystem::path Chemin_Natif(const std::string& chemin);

// Reads a text file item by item, as the catalogues and layouts are read, or line by
// line. Items are separated by commas or line ends; blanks before an item are
// skipped; a text item may be enclosed in double quotes (then it may hold commas); a
// number ends at a comma, blank or line end. Reading past the end or a number item
// that is not a number sets the error state: the first problem is kept, with its line.
class Lecteur_Texte {
 public:
  Lecteur_Texte() = default;
  // Reads the whole file; false when it cannot be read.
  bool Ouvre(const std::filesystem::path& chemin);
  void Depuis_Texte(const std::string& contenu_utf8);

  bool Fin() const;                                           // nothing but blanks and line ends is left
  bool Fin_Fichier() const { return pos_ >= texte_.size(); }  // every byte read
  std::string Lit_Texte();
  double Lit_Nombre();
  // A number a single holds; beyond it is an error, named as the file writes it.
  float Lit_Single();
  // A whole number, rounded to 16 bits; out of range is an error, named as the file
  // writes it.
  int16_t Lit_Entier();
  int16_t Lit_Arrondi() { return Lit_Entier(); }
  // The count of the records that follow: a whole number, not negative. False (with the
  // error state set) otherwise.
  bool Lit_Compte(int16_t& n);
  std::string Lit_Ligne();  // the rest of the current line, its line end consumed
  // The leading number of the rest of the line, as Val reads it, as a single; beyond
  // a single's range is an error.
  float Lit_Ligne_Single();

  bool Erreur() const { return !erreur_.empty(); }
  const std::string& Message_Erreur() const { return erreur_; }
  void Signale(const std::string& probleme);  // keeps the first problem only
  // The same, naming the line the last number item stands on: a value read whole that
  // the file's rules then refuse.
  void Signale_Nombre(const std::string& probleme);
  int Ligne_Courante() const;

 private:
  void saute_blancs();
  void consomme_separateur();
  std::string texte_;
  size_t pos_ = 0;
  std::string erreur_;
  std::string nombre_;  // the last number item as written
  size_t debut_nombre_ = 0;
};

// Builds a text file in memory, line by line, and writes it in the code page with
// CR LF line ends.
class Ecrivain_Texte {
 public:
  Ecrivain_Texte& operator<<(const std::string& s) {
    courant_ += s;
    return *this;
  }
  void Fin_Ligne() {
    lignes_ += courant_ + "\r\n";
    courant_.clear();
  }
  void Ligne(const std::string& s) {
    *this << s;
    Fin_Ligne();
  }
  std::string Octets() const { return Utf8_Vers_Cp1252(lignes_ + courant_); }

 private:
  std::string lignes_, courant_;
};

// Writes the bytes to a temporary file beside the target and renames it over the
// target only once everything was written, so a failed write never destroys the
// previous file. Returns an empty text on success, else what went wrong.
std::string Ecrit_Fichier_Sur(const std::filesystem::path& cible, const std::string& octets);
