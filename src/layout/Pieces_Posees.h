// The walk over the placed pieces of a pieces array (the layout's own, or one it is
// given): the slots from 1 in order, the empty ones (Modele 0) skipped, each piece
// with its slot and its type. Every walk over the placed pieces goes through it, so
// that which slots hold a piece and where a piece's type comes from are said here once:
//   for (const auto& [i, v, type] : Pieces_Posees(Reseau.Reseau_Voies)) ...
// The pieces may be changed during the walk, but not the array's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "track/Catalogue_Voies.h"
#include "track/Element_Voie.h"

// One placed piece: its slot, the piece (const when the array is) and its type.
template <typename Element>
struct Piece_Posee {
  int16_t Numero;
  Element& Piece;
  const ModeleVoie& Type;
};

template <typename Element>
class Pieces_Posees_De {
 public:
  class Iterateur {
   public:
    using value_type = Piece_Posee<Element>;
    using difference_type = std::ptrdiff_t;
    Iterateur() = default;
    Iterateur(Element* debut, Element* p, Element* fin) : debut_(debut), p_(p), fin_(fin) { saute_vides(); }
    Piece_Posee<Element> operator*() const {
      return {static_cast<int16_t>(p_ - debut_), *p_, Modele_Voie(p_->Modele)};
    }
    Iterateur& operator++() {
      ++p_;
      saute_vides();
      return *this;
    }
    Iterateur operator++(int) {
      Iterateur avant = *this;
      ++*this;
      return avant;
    }
    bool operator==(const Iterateur& autre) const { return p_ == autre.p_; }

   private:
    void saute_vides() {
      while (p_ != fin_ && p_->Modele == 0) ++p_;
    }
    Element* debut_ = nullptr;
    Element* p_ = nullptr;
    Element* fin_ = nullptr;
  };

  Pieces_Posees_De(Element* debut, size_t taille) : debut_(debut), fin_(debut + taille) {}
  // Slot 0 is never a piece.
  Iterateur begin() const { return {debut_, debut_ == fin_ ? fin_ : debut_ + 1, fin_}; }
  Iterateur end() const { return {debut_, fin_, fin_}; }
  bool empty() const { return begin() == end(); }

 private:
  Element* debut_;
  Element* fin_;
};

inline Pieces_Posees_De<ElementVoie> Pieces_Posees(std::vector<ElementVoie>& voies) {
  return {voies.data(), voies.size()};
}
inline Pieces_Posees_De<const ElementVoie> Pieces_Posees(const std::vector<ElementVoie>& voies) {
  return {voies.data(), voies.size()};
}

// Slot n of the array holds a placed piece (a link may still name a slot left empty).
inline bool Piece_Presente(const std::vector<ElementVoie>& voies, int n) {
  return n >= 1 && static_cast<size_t>(n) < voies.size() && voies[static_cast<size_t>(n)].Modele != 0;
}
