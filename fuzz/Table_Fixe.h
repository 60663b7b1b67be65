// What a harness remembers from one input to the next (the pieces or shapes it has
// already gone through, the objects a name leads to), kept as 64-bit fingerprints in a
// table made once: it never allocates afterwards. libFuzzer takes an input after which
// the heap holds more blocks than before for a possible leak and runs it a second time
// under the leak checker, which scans the whole heap; a memory that grew with each
// new input would pay that scan on most inputs. When half full, the table forgets
// everything and starts again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The fingerprint of some bytes. Two different keys sharing one fingerprint would only
// make a harness skip work it has not done, or take a shipped object for another: with
// the tables' sizes, under one chance in a billion per filling of a table.
inline uint64_t Empreinte(std::string_view octets) {
  const uint64_t e = std::hash<std::string_view>{}(octets);
  return e == 0 ? 1 : e;  // 0 marks a free place
}

template <class V>
class Table_Fixe {
 public:
  // 2^bits places.
  explicit Table_Fixe(unsigned bits) : cles_(size_t(1) << bits, 0), valeurs_(size_t(1) << bits) {}

  // The value kept for the fingerprint, or null.
  const V* Cherche(uint64_t cle) const {
    const size_t p = Place(cle);
    return cles_[p] == cle ? &valeurs_[p] : nullptr;
  }

  // Keeps the value; false (and the value kept before stays) when the fingerprint is
  // there already.
  bool Ajoute(uint64_t cle, const V& valeur) {
    if (2 * (compte_ + 1) > cles_.size()) {
      std::fill(cles_.begin(), cles_.end(), 0);
      compte_ = 0;
    }
    const size_t p = Place(cle);
    if (cles_[p] == cle) return false;
    cles_[p] = cle;
    valeurs_[p] = valeur;
    ++compte_;
    return true;
  }

 private:
  // Where the fingerprint is, or the free place where it goes (open addressing).
  size_t Place(uint64_t cle) const {
    const size_t masque = cles_.size() - 1;
    size_t p = static_cast<size_t>(cle) & masque;
    while (cles_[p] != 0 && cles_[p] != cle) p = (p + 1) & masque;
    return p;
  }

  std::vector<uint64_t> cles_;
  std::vector<V> valeurs_;
  size_t compte_ = 0;
};
