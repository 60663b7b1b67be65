// What XTrackCAD's two kinds of files share, for their readers (Parametres_XTP,
// Reseau_XTC): the text and its lines, the words of a line, the numbers, a piece's
// title, the ends' lines and the lines that define a piece (its segments and switch
// positions), which a parameter file's TURNOUT block and a layout's TURNOUT object
// write alike.
//
// The text is UTF-8 when the whole file is valid UTF-8, else the single-byte code page
// (Latin-1 and Windows-1252 alike for the letters); lines end in LF or CR LF.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/Bout_XTC.h"
#include "import/Piece_XTP.h"

// Reads a whole file's bytes; false when it cannot be opened.
bool Octets_Fichier_XTP(const std::string& chemin, std::string& octets);

// The file's bytes as UTF-8 text: the bytes themselves when they are valid UTF-8
// (`utf8` true), else their conversion, kept in `converti`.
std::string_view Texte_XTP(const std::string& octets, std::string& converti, bool& utf8);

// Calls `ligne(texte, numero)` for every line of the text, numbered from 1 (the CR of
// a CR LF stays at the line's end: the words treat it as a blank).
template <class F>
void Pour_Chaque_Ligne_XTP(std::string_view texte, F&& ligne) {
  size_t debut = 0;
  int numero = 1;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    ligne(texte.substr(debut, fin - debut), numero);
    debut = fin + 1;
    ++numero;
  }
}

// The words of a line: blanks, tabs and CR separate them; a quoted word may hold
// blanks, tabs and "" for a quote; a word starting with # ends the line.
struct Mot_XTP {
  std::string Texte;
  bool Cite = false;
};
using Mots_XTP = std::span<const Mot_XTP>;

// Cuts lines into words, keeping the words' storage from one line to the next, so
// that a file's lines are cut without allocating once the longest words have been met.
class Decoupe_XTP {
 public:
  Mots_XTP Mots(std::string_view ligne);

 private:
  std::vector<Mot_XTP> mots_;
};

// The first word of a line when it is not quoted, without cutting the rest (empty
// for a blank line, a comment or a quoted first word).
std::string_view Premier_Mot_XTP(std::string_view ligne);
// Whether the line starts with a blank or a tab (a line inside an object).
inline bool Indentee_XTP(std::string_view ligne) {
  return !ligne.empty() && (ligne[0] == ' ' || ligne[0] == '\t');
}

// An unquoted finite number, with an optional + sign.
bool Nombre_XTP(const Mot_XTP& m, double& v);
// The same, a whole number within a million.
bool Entier_XTP(const Mot_XTP& m, int& v);
// Reads `compte` numbers from the word `premier` on; else says what is wrong in
// `erreur` ("an end needs 3 numbers", "\"x\" is not a number"), `quoi` naming the line.
bool Nombres_XTP(Mots_XTP mots, size_t premier, size_t compte, double* v, const char* quoi,
                 std::string& erreur);

// A piece's quoted title: "Maker<TAB>Description<TAB>PartNo", or without tabs the
// maker's word, the description and the part number last.
void Titre_XTP(const std::string& titre, Piece_XTP& piece);

// An end's line from its second word on: "x y a" and, with `options`, what a layout
// writes after them ("options dx dy" and the height of a defined one or the name of a
// station). `premier` is the word of x. False with `erreur` when damaged.
bool Bout_XTP_Lu(Mots_XTP mots, size_t premier, bool options, Bout_XTC& bout, std::string& erreur);

// The lines of one piece's definition that both kinds of files write alike: straight
// (S) and curved (C) segments, switch positions (P) and the mark of an adjustable
// piece (X adjustable). Their segment numbers are checked once the piece is whole.
class Definition_XTP {
 public:
  enum class Ligne { Lue, Autre, Abimee };

  // Starts the definition of `piece`, which must outlive the reading.
  void Commence(Piece_XTP& piece);
  // Reads a line of one of those kinds into the piece (Lue), leaves another line
  // alone (Autre), or says in `erreur` why the line is damaged (Abimee).
  Ligne Lit(Mots_XTP mots, int numero, std::string& erreur);
  // Once the piece is whole: whether every position names segments the piece has;
  // else the position's line and why.
  bool Verifie(int& ligne, std::string& erreur) const;

 private:
  Piece_XTP* piece_ = nullptr;
  std::vector<int> lignes_p_;  // the line of each position
};
