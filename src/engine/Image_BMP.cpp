#include "engine/Image_BMP.h"

#include <fstream>
#include <iterator>

#include "base/Texte_Fichier.h"

namespace {

uint32_t lit32(const std::string& o, size_t p) {
  return uint32_t(uint8_t(o[p])) | uint32_t(uint8_t(o[p + 1])) << 8 | uint32_t(uint8_t(o[p + 2])) << 16 |
         uint32_t(uint8_t(o[p + 3])) << 24;
}
uint16_t lit16(const std::string& o, size_t p) { return uint16_t(uint8_t(o[p]) | uint8_t(o[p + 1]) << 8); }

void ecrit32(std::string& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(char((v >> (8 * i)) & 0xFF));
}
void ecrit16(std::string& o, uint16_t v) {
  o.push_back(char(v & 0xFF));
  o.push_back(char(v >> 8));
}

// Extracts a colour channel given by a bit mask and scales it to 0..255.
uint32_t canal(uint32_t valeur, uint32_t masque) {
  if (masque == 0) return 0;
  int decalage = 0;
  while (!(masque & (1u << decalage))) ++decalage;
  uint32_t m = masque >> decalage;
  uint32_t v = (valeur & masque) >> decalage;
  return uint32_t((uint64_t(v) * 255 + m / 2) / m);
}

}  // namespace

std::string Decode_BMP(const std::string& o, Image_ARGB& image) {
  image = Image_ARGB{};
  if (o.size() < 26 || o[0] != 'B' || o[1] != 'M') return "not a bitmap file";
  uint32_t debut_pixels = lit32(o, 10);
  uint32_t taille_entete = lit32(o, 14);
  int64_t largeur, hauteur;
  uint16_t bits;
  uint32_t compression = 0, nb_couleurs = 0;
  if (taille_entete == 12) {
    largeur = lit16(o, 18);
    hauteur = int16_t(lit16(o, 20));
    bits = lit16(o, 24);
  } else if (taille_entete >= 40 && o.size() >= 14 + size_t(taille_entete)) {
    largeur = int32_t(lit32(o, 18));
    hauteur = int32_t(lit32(o, 22));
    bits = lit16(o, 28);
    compression = lit32(o, 30);
    nb_couleurs = lit32(o, 46);
  } else {
    return "unknown bitmap header";
  }
  bool haut_en_bas = hauteur < 0;
  if (haut_en_bas) hauteur = -hauteur;
  if (largeur <= 0 || hauteur <= 0 || largeur > 32768 || hauteur > 32768) return "bad bitmap size";
  uint32_t masques[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  if (bits == 16) masques[0] = 0x7C00, masques[1] = 0x03E0, masques[2] = 0x001F;
  if (compression == 3 || compression == 6) {  // bit fields
    if (bits != 16 && bits != 32) return "unsupported bitmap compression";
    size_t p = 14 + 40;  // right after the short header, or inside the larger ones
    if (o.size() < p + 12) return "bitmap ends early";
    masques[0] = lit32(o, p), masques[1] = lit32(o, p + 4), masques[2] = lit32(o, p + 8);
    if ((taille_entete >= 56 || compression == 6) && o.size() >= p + 16) masques[3] = lit32(o, p + 12);
  } else if (compression != 0) {
    return "unsupported bitmap compression";
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return "unsupported bits per pixel";
  // Palette.
  std::vector<uint32_t> palette;
  if (bits <= 8) {
    size_t n = nb_couleurs ? nb_couleurs : (1u << bits);
    if (n > 256) return "bad bitmap palette";
    size_t entree = taille_entete == 12 ? 3 : 4;
    size_t p = 14 + taille_entete;
    if (o.size() < p + n * entree) return "bitmap ends early";
    for (size_t i = 0; i < n; ++i) {
      size_t q = p + i * entree;
      palette.push_back(0xFF000000u | uint32_t(uint8_t(o[q + 2])) << 16 | uint32_t(uint8_t(o[q + 1])) << 8 |
                        uint8_t(o[q]));
    }
  }
  size_t ligne = ((size_t(largeur) * bits + 31) / 32) * 4;
  if (debut_pixels > o.size() || o.size() - debut_pixels < ligne * size_t(hauteur))
    return "bitmap ends early";
  Image_ARGB r{int32_t(largeur), int32_t(hauteur)};
  for (int64_t y = 0; y < hauteur; ++y) {
    size_t base = debut_pixels + size_t(y) * ligne;
    int32_t dest_y = int32_t(haut_en_bas ? y : hauteur - 1 - y);
    for (int64_t x = 0; x < largeur; ++x) {
      uint32_t c;
      if (bits <= 8) {
        size_t bit = size_t(x) * bits;
        uint8_t octet = uint8_t(o[base + bit / 8]);
        uint32_t index = (octet >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index >= palette.size()) return "bad bitmap palette index";
        c = palette[index];
      } else if (bits == 24) {
        size_t q = base + size_t(x) * 3;
        c = 0xFF000000u | uint32_t(uint8_t(o[q + 2])) << 16 | uint32_t(uint8_t(o[q + 1])) << 8 |
            uint8_t(o[q]);
      } else {
        uint32_t v = bits == 16 ? lit16(o, base + size_t(x) * 2) : lit32(o, base + size_t(x) * 4);
        uint32_t a = masques[3] ? canal(v, masques[3]) : 255;
        c = a << 24 | canal(v, masques[0]) << 16 | canal(v, masques[1]) << 8 | canal(v, masques[2]);
      }
      r(int32_t(x), dest_y) = c;
    }
  }
  image = std::move(r);
  return {};
}

std::string Lit_BMP(const std::filesystem::path& chemin, Image_ARGB& image) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) {
    image = Image_ARGB{};
    return "cannot be opened";
  }
  std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return Decode_BMP(octets, image);
}

std::string Encode_BMP(const Image_ARGB& image, bool avec_alpha) {
  uint32_t bits = avec_alpha ? 32 : 24;
  size_t ligne = ((size_t(image.Largeur) * bits + 31) / 32) * 4;
  uint32_t entete = avec_alpha ? 56 : 40;
  uint32_t debut = 14 + entete;
  std::string o;
  o.reserve(debut + ligne * size_t(image.Hauteur));
  o += "BM";
  ecrit32(o, uint32_t(debut + ligne * size_t(image.Hauteur)));
  ecrit32(o, 0);
  ecrit32(o, debut);
  ecrit32(o, entete);
  ecrit32(o, uint32_t(image.Largeur));
  ecrit32(o, uint32_t(image.Hauteur));
  ecrit16(o, 1);
  ecrit16(o, uint16_t(bits));
  ecrit32(o, avec_alpha ? 3 : 0);
  ecrit32(o, uint32_t(ligne * size_t(image.Hauteur)));
  ecrit32(o, 2835);  // 72 dots per inch
  ecrit32(o, 2835);
  ecrit32(o, 0);
  ecrit32(o, 0);
  if (avec_alpha) {
    ecrit32(o, 0x00FF0000);
    ecrit32(o, 0x0000FF00);
    ecrit32(o, 0x000000FF);
    ecrit32(o, 0xFF000000);
  }
  for (int32_t y = image.Hauteur - 1; y >= 0; --y) {
    size_t debut_ligne = o.size();
    for (int32_t x = 0; x < image.Largeur; ++x) {
      uint32_t c = image(x, y);
      o.push_back(char(c & 0xFF));
      o.push_back(char((c >> 8) & 0xFF));
      o.push_back(char((c >> 16) & 0xFF));
      if (avec_alpha) o.push_back(char(c >> 24));
    }
    o.append(ligne - (o.size() - debut_ligne), '\0');
  }
  return o;
}

std::string Ecrit_BMP(const std::filesystem::path& chemin, const Image_ARGB& image, bool avec_alpha) {
  return Ecrit_Fichier_Sur(chemin, Encode_BMP(image, avec_alpha));
}
