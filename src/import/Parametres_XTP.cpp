/*
 * Reads a parameter file's text line by line with one Lecture. It tracks whether a block is open,
 * whether that block is a TURNOUT (the only kind kept) and whether it has been damaged. Other
 * blocks are passed over until their END. A damaged piece gets one problem and is dropped while
 * reading goes on; Fin reports a block still open at the end of the text.
 */
#include "import/Parametres_XTP.h"

#include <string_view>

#include "import/Lignes_XTP.h"

namespace {

bool Debut_Bloc(const std::string& m) { return m == "TURNOUT" || m == "STRUCTURE" || m == "CARPROTO"; }

bool Hors_Bloc(const std::string& m) {
  return Debut_Bloc(m) || m == "CARPART" || m == "CONTENTS" || m == "SUBCONTENTS";
}

class Lecture {
 public:
  explicit Lecture(Fichier_XTP& f) : f_(f) {}

  void Ligne(std::string_view texte, int numero) {
    const Mots_XTP mots = decoupe_.Mots(texte);
    if (mots.empty()) return;
    const std::string& cle = mots[0].Texte;
    // A block keyword, or a CARPART, CONTENTS or SUBCONTENTS word, inside a block means that block
    // has no END. It is closed with a problem, and the same line may then open the next block
    // below.
    if (bloc_ && Hors_Bloc(cle) && !mots[0].Cite) {
      Sans_Fin();
      bloc_ = false;
    }
    if (!bloc_) {
      if (mots[0].Cite || !Debut_Bloc(cle)) return;
      bloc_ = true;
      piece_bloc_ = cle == "TURNOUT";
      abime_ = false;
      debut_ = numero;
      piece_ = Piece_XTP{};
      piece_.Ligne = numero;
      definition_.Commence(piece_);
      if (piece_bloc_) Titre(mots, numero);
      return;
    }
    if (cle == "END" && !mots[0].Cite) {
      bloc_ = false;
      if (piece_bloc_ && !abime_) Fin_Piece();
      return;
    }
    // Once a piece is damaged its remaining lines are ignored, so only its first problem is
    // reported.
    if (!piece_bloc_ || abime_ || mots[0].Cite) return;
    std::string erreur;
    if (cle == "E") {
      Bout_XTC b;
      if (!Bout_XTP_Lu(mots, 1, false, b, erreur)) return Probleme(numero, erreur);
      piece_.Bouts.push_back({b.X, b.Y, b.Angle});
    } else if (definition_.Lit(mots, numero, erreur) == Definition_XTP::Ligne::Abimee) {
      Probleme(numero, erreur);
    }
  }

  void Fin() {
    if (bloc_) Sans_Fin();
  }

 private:
  void Probleme(int ligne, const std::string& message) {
    f_.Problemes.push_back({ligne, message});
    abime_ = true;
  }

  void Sans_Fin() {
    // A damaged piece already has its problem, so it gets no second one. A block that is not a
    // piece is reported without being marked damaged.
    if (piece_bloc_ && !abime_)
      Probleme(debut_, "the piece that starts here has no END");
    else if (!piece_bloc_)
      f_.Problemes.push_back({debut_, "the block that starts here has no END"});
  }

  void Titre(Mots_XTP mots, int ligne) {
    if (mots.size() < 3 || !mots[2].Cite) {
      Probleme(ligne, "a piece needs a scale and a quoted title");
      return;
    }
    piece_.Echelle = mots[1].Texte;
    Titre_XTP(mots[2].Texte, piece_);
  }

  void Fin_Piece() {
    int ligne;
    std::string erreur;
    // Positions are checked only at END, once all segments are known; a bad position drops the
    // whole piece.
    if (!definition_.Verifie(ligne, erreur)) return Probleme(ligne, erreur);
    f_.Pieces.push_back(std::move(piece_));
  }

  Fichier_XTP& f_;
  bool bloc_ = false, piece_bloc_ = false, abime_ = false;
  int debut_ = 0;
  Piece_XTP piece_;
  Definition_XTP definition_;
  Decoupe_XTP decoupe_;
};

}  // namespace

Fichier_XTP Lit_Parametres_XTP(const std::string& octets) {
  Fichier_XTP f;
  std::string converti;
  const std::string_view texte = Texte_XTP(octets, converti, f.Utf8);
  Lecture l(f);
  Pour_Chaque_Ligne_XTP(texte, [&](std::string_view ligne, int numero) { l.Ligne(ligne, numero); });
  l.Fin();
  return f;
}

Fichier_XTP Lit_Fichier_XTP(const std::string& chemin) {
  std::string octets;
  if (!Octets_Fichier_XTP(chemin, octets)) {
    Fichier_XTP f;
    f.Problemes.push_back({0, "cannot be read"});
    return f;
  }
  return Lit_Parametres_XTP(octets);
}
