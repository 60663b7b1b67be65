#include "engine/Image_PNG.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "base/Texte_Fichier.h"

namespace {

void Ajoute_32(std::string& s, uint32_t v) {
  for (int d = 24; d >= 0; d -= 8) s.push_back(static_cast<char>((v >> d) & 0xFF));
}

// One chunk: length, type, data and the CRC of type and data.
void Ajoute_Bloc(std::string& s, const char* type, const std::string& donnees) {
  Ajoute_32(s, static_cast<uint32_t>(donnees.size()));
  const std::string corps = std::string(type, 4) + donnees;
  s += corps;
  Ajoute_32(s, static_cast<uint32_t>(
                   crc32(0L, reinterpret_cast<const Bytef*>(corps.data()), static_cast<uInt>(corps.size()))));
}

}  // namespace

std::string Encode_PNG(const Image_ARGB& image, bool avec_alpha) {
  const size_t l = size_t(std::max(image.Largeur, 0)), h = size_t(std::max(image.Hauteur, 0));
  const size_t octets = avec_alpha ? 4 : 3;
  // Every row starts with filter type 0 (none).
  std::string brut;
  brut.reserve(h * (1 + l * octets));
  for (size_t y = 0; y < h; ++y) {
    brut.push_back(0);
    for (size_t x = 0; x < l; ++x) {
      const uint32_t p = image.Pixels[y * l + x];
      brut.push_back(static_cast<char>((p >> 16) & 0xFF));
      brut.push_back(static_cast<char>((p >> 8) & 0xFF));
      brut.push_back(static_cast<char>(p & 0xFF));
      if (avec_alpha) brut.push_back(static_cast<char>(p >> 24));
    }
  }
  uLongf taille = compressBound(static_cast<uLong>(brut.size()));
  std::string comprime(taille, '\0');
  compress2(reinterpret_cast<Bytef*>(comprime.data()), &taille, reinterpret_cast<const Bytef*>(brut.data()),
            static_cast<uLong>(brut.size()), 6);
  comprime.resize(taille);

  std::string s("\x89PNG\r\n\x1a\n", 8);
  std::string entete;
  Ajoute_32(entete, static_cast<uint32_t>(l));
  Ajoute_32(entete, static_cast<uint32_t>(h));
  entete += std::string{8, static_cast<char>(avec_alpha ? 6 : 2), 0, 0, 0};
  Ajoute_Bloc(s, "IHDR", entete);
  Ajoute_Bloc(s, "IDAT", comprime);
  Ajoute_Bloc(s, "IEND", "");
  return s;
}

std::string Ecrit_PNG(const std::filesystem::path& chemin, const Image_ARGB& image, bool avec_alpha) {
  return Ecrit_Fichier_Sur(chemin, Encode_PNG(image, avec_alpha));
}
