// The reader below follows the importer's own reading rules token for token (text and
// binary forms, numbers, separators, the objects it knows and the ones it skips), so
// that it sees the same structure the importer will build. Where the importer would
// go on with a doubtful input, it refuses: a file it accepts is one the importer reads
// without leaving its arrays.
#include "engine/Controle_DirectX.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

struct Refus {
  std::string raison;
};

[[noreturn]] void Refuse(std::string raison) { throw Refus{std::move(raison)}; }

std::string Sur(uint32_t i, uint32_t n) { return std::to_string(i) + " of " + std::to_string(n); }

// Frames nest by recursion in the importer: deeper than this, a file could exhaust its stack.
constexpr int Cadres_Imbriques_Max = 256;

// What a mesh's later objects are checked against.
struct Etat_Maillage {
  uint32_t sommets = 0;
  std::vector<uint32_t> coins;  // corners of each face
  int jeux_coordonnees = 0, jeux_couleurs = 0;
  bool liste_materiaux = false;
};

class Lecteur_DirectX {
 public:
  Lecteur_DirectX(const char* debut, const char* fin, bool binaire, unsigned octets_flottant)
      : p_(debut), fin_(fin), binaire_(binaire), octets_flottant_(octets_flottant) {}

  void Fichier() {
    if (!binaire_) Fin_De_Ligne();  // the rest of the header line
    for (;;) {
      const std::string nom = Jeton();
      if (nom.empty()) return;
      if (nom == "template")
        Gabarit();
      else if (nom == "Frame")
        Cadre();
      else if (nom == "Mesh")
        Maillage();
      else if (nom == "AnimTicksPerSecond") {
        Tete();
        Entier();
        Accolade_Fermante();
      } else if (nom == "AnimationSet")
        Jeu_Animations();
      else if (nom == "Material")
        Materiau();
      else if (nom != "}")
        Inconnu();
    }
  }

 private:
  const char* p_;
  const char* fin_;
  bool binaire_;
  unsigned octets_flottant_;
  uint32_t nombres_en_liste_ = 0;  // binary numbers left in the current list
  int cadres_ = 0;

  size_t Reste() const { return p_ < fin_ ? size_t(fin_ - p_) : 0; }
  // The importer's copy of the file ends in a zero byte; reads past the end see zeros.
  char Car(size_t i = 0) const { return i < Reste() ? p_[i] : '\0'; }
  void Avance(size_t n) { p_ += n < Reste() ? n : Reste(); }
  static bool Blanc(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
  static bool Chiffre(char c) { return c >= '0' && c <= '9'; }

  // A count is never larger than the bytes left: every element takes at least one.
  void Compte(uint32_t n, const char* quoi) {
    if (n > Reste())
      Refuse("a count of " + std::to_string(n) + " " + quoi + " runs past the end of the file");
  }

  // ---- Tokens and numbers, text form ----

  void Fin_De_Ligne() {
    while (p_ < fin_) {
      const char c = *p_++;
      if (c == '\n' || c == '\r') return;
    }
  }

  void Blancs() {
    if (binaire_) return;
    for (;;) {
      while (p_ < fin_ && Blanc(*p_)) ++p_;
      if (p_ >= fin_) return;
      if ((Car(0) == '/' && Car(1) == '/') || Car(0) == '#')
        Fin_De_Ligne();
      else
        return;
    }
  }

  std::string Jeton() {
    if (binaire_) return Jeton_Binaire();
    std::string s;
    Blancs();
    while (p_ < fin_ && !Blanc(*p_)) {
      const char c = *p_;
      if (c == ';' || c == '}' || c == '{' || c == ',') {
        if (s.empty()) {
          s = c;
          ++p_;
        }
        break;
      }
      s += c;
      ++p_;
    }
    return s;
  }

  // Digits from position i on, without moving.
  size_t Chiffres(size_t i) const {
    size_t n = 0;
    while (Chiffre(Car(i + n))) ++n;
    return n;
  }

  bool Commence(std::string_view mot) const {
    for (size_t i = 0; i < mot.size(); ++i)
      if (Car(i) != mot[i]) return false;
    return true;
  }

  // The forms of a decimal number every exporter writes: [+-]digits[.digits][(e|E)[+-]digits].
  // The importer reads others too (a decimal comma, ".5", "nan"), each its own way: they are refused.
  void Decimal_Texte() {
    size_t i = (Car(0) == '-' || Car(0) == '+') ? 1 : 0;
    const size_t entiers = Chiffres(i);
    if (entiers == 0 || entiers > 18) Refuse("a number is expected");
    i += entiers;
    if (Car(i) == ',' && Chiffre(Car(i + 1))) Refuse("a number is written with a decimal comma");
    if (Car(i) == '.') {
      const size_t decimales = Chiffres(i + 1);
      if (decimales == 0) Refuse("a number ends in a point");
      i += 1 + decimales;
    }
    if (Car(i) == 'e' || Car(i) == 'E') {
      size_t j = i + 1;
      if (Car(j) == '-' || Car(j) == '+') ++j;
      const size_t exposant = Chiffres(j);
      if (exposant == 0 || exposant > 18) Refuse("a number has no exponent");
      i = j + exposant;
    }
    Avance(i);
  }

  void Separateur() {
    if (binaire_) return;
    const std::string t = Jeton();
    if (t != "," && t != ";") Refuse("a separator is expected");
  }

  void Point_Virgule() {
    if (binaire_) return;
    if (Jeton() != ";") Refuse("a semicolon is expected");
  }

  void Separateur_Facultatif() {
    if (binaire_) return;
    Blancs();
    if (Car() == ';' || Car() == ',') ++p_;
  }

  // ---- Tokens and numbers, binary form ----

  unsigned Mot() {
    const auto* q = reinterpret_cast<const unsigned char*>(p_);
    p_ += 2;
    return q[0] | (q[1] << 8);
  }

  uint32_t Double_Mot() {
    const auto* q = reinterpret_cast<const unsigned char*>(p_);
    p_ += 4;
    return uint32_t(q[0]) | (uint32_t(q[1]) << 8) | (uint32_t(q[2]) << 16) | (uint32_t(q[3]) << 24);
  }

  void Saute(uint64_t octets) {
    if (octets > Reste()) Refuse("a binary token runs past the end of the file");
    p_ += octets;
  }

  std::string Jeton_Binaire() {
    if (Reste() < 2) return "";
    const unsigned jeton = Mot();
    switch (jeton) {
      case 1:    // name
      case 2: {  // string, followed by its end mark
        if (Reste() < 4) Refuse("a binary token runs past the end of the file");
        const uint32_t n = Double_Mot();
        if (uint64_t(n) + (jeton == 2 ? 2 : 0) > Reste())
          Refuse("a binary token runs past the end of the file");
        std::string s(p_, n);
        p_ += n + (jeton == 2 ? 2 : 0);
        return s;
      }
      case 3:
        Saute(4);
        return "<integer>";
      case 5:
        Saute(16);
        return "<guid>";
      case 6:
      case 7: {
        if (Reste() < 4) Refuse("a binary token runs past the end of the file");
        const uint32_t n = Double_Mot();
        Saute(uint64_t(n) * (jeton == 6 ? 4 : octets_flottant_));
        return jeton == 6 ? "<int_list>" : "<flt_list>";
      }
    }
    // Punctuation, keywords and types, each one word.
    static constexpr std::pair<unsigned, const char*> Mots[] = {
        {0x0a, "{"},      {0x0b, "}"},        {0x0c, "("},       {0x0d, ")"},       {0x0e, "["},
        {0x0f, "]"},      {0x10, "<"},        {0x11, ">"},       {0x12, "."},       {0x13, ","},
        {0x14, ";"},      {0x1f, "template"}, {0x28, "WORD"},    {0x29, "DWORD"},   {0x2a, "FLOAT"},
        {0x2b, "DOUBLE"}, {0x2c, "CHAR"},     {0x2d, "UCHAR"},   {0x2e, "SWORD"},   {0x2f, "SDWORD"},
        {0x30, "void"},   {0x31, "string"},   {0x32, "unicode"}, {0x33, "cstring"}, {0x34, "array"}};
    for (const auto& [code, mot] : Mots)
      if (code == jeton) return mot;
    Refuse("an unknown binary token " + std::to_string(jeton));
  }

  // A binary number comes alone or from a list; the importer keeps count of the list.
  void Debut_Nombre_Binaire(unsigned marque_liste) {
    if (nombres_en_liste_ == 0 && Reste() >= 2) {
      const unsigned t = Mot();
      nombres_en_liste_ = (t == marque_liste && Reste() >= 4) ? Double_Mot() : 1;
    }
    --nombres_en_liste_;
  }

  // ---- Numbers, both forms ----

  uint32_t Entier() {
    if (binaire_) {
      Debut_Nombre_Binaire(6);
      if (Reste() < 4) Refuse("the file ends inside a number");
      return Double_Mot();
    }
    Blancs();
    const bool negatif = Car() == '-';
    if (negatif) ++p_;
    if (!std::isdigit(static_cast<unsigned char>(Car()))) Refuse("a number is expected");
    uint32_t n = 0;
    while (p_ < fin_ && std::isdigit(static_cast<unsigned char>(*p_))) n = n * 10 + uint32_t(*p_++ - '0');
    Separateur();
    return negatif ? 0u - n : n;
  }

  void Flottant() {
    if (binaire_) {
      Debut_Nombre_Binaire(7);
      if (Reste() < octets_flottant_) Refuse("the file ends inside a number");
      p_ += octets_flottant_;
      return;
    }
    Blancs();
    // Marks some exporters write for an undefined number; the importer skips nine
    // characters for the first two.
    if (Commence("-1.#IND00") || Commence("1.#IND00"))
      Avance(9);
    else if (Commence("1.#QNAN0"))
      Avance(8);
    else
      Decimal_Texte();
    Separateur();
  }

  void Flottants(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) Flottant();
  }
  void Vecteur(int n) {
    Flottants(n);
    Separateur_Facultatif();
  }

  // ---- Objects ----

  void Accolade_Fermante() {
    if (Jeton() != "}") Refuse("a closing brace is expected");
  }

  // An object's optional name and its opening brace; returns the name.
  std::string Tete() {
    const std::string t = Jeton();
    if (t == "{") return "";
    if (Jeton() != "{") Refuse("an opening brace is expected");
    return t;
  }

  void Chaine() {
    if (binaire_) {
      Jeton();
      return;
    }
    Blancs();
    if (Car() != '"') Refuse("a quoted name is expected");
    ++p_;
    while (p_ < fin_ && *p_ != '"') ++p_;
    if (Reste() < 2 || p_[1] != ';') Refuse("a quoted name is not closed");
    p_ += 2;
  }

  // An object's inner objects up to its closing brace, each handed to `lit` by its name.
  template <class F>
  void Objets_Internes(const char* objet, F lit) {
    for (;;) {
      const std::string nom = Jeton();
      if (nom.empty()) Refuse(std::string("the file ends inside ") + objet);
      if (nom == "}") return;
      lit(nom);
    }
  }

  void Inconnu() {
    for (std::string t = Jeton(); t != "{"; t = Jeton())
      if (t.empty()) Refuse("the file ends inside an object");
    for (int ouvertes = 1; ouvertes > 0;) {
      const std::string t = Jeton();
      if (t.empty()) Refuse("the file ends inside an object");
      if (t == "{") ++ouvertes;
      if (t == "}") --ouvertes;
    }
  }

  void Gabarit() {
    Tete();
    Jeton();  // its identifier
    for (std::string t = Jeton(); t != "}"; t = Jeton())
      if (t.empty()) Refuse("the file ends inside a template");
  }

  void Cadre() {
    if (++cadres_ > Cadres_Imbriques_Max)
      Refuse("frames nested more than " + std::to_string(Cadres_Imbriques_Max) + " deep");
    // The importer copies a frame's name into a buffer of 1024 bytes, its end mark included.
    if (Tete().size() > 1023) Refuse("a frame's name is longer than 1023 characters");
    Objets_Internes("a frame", [&](const std::string& nom) {
      if (nom == "Frame")
        Cadre();
      else if (nom == "FrameTransformMatrix") {
        Tete();
        Flottants(16);
        Point_Virgule();
        Accolade_Fermante();
      } else if (nom == "Mesh")
        Maillage();
      else
        Inconnu();
    });
    --cadres_;
  }

  void Maillage() {
    Tete();
    Etat_Maillage m;
    m.sommets = Entier();
    Compte(m.sommets, "vertices");
    for (uint32_t i = 0; i < m.sommets; ++i) Vecteur(3);
    const uint32_t faces = Entier();
    Compte(faces, "faces");
    for (uint32_t f = 0; f < faces; ++f) {
      const uint32_t coins = Entier();
      Compte(coins, "corners");
      for (uint32_t c = 0; c < coins; ++c) {
        const uint32_t i = Entier();
        if (i >= m.sommets) Refuse("a face names vertex " + Sur(i, m.sommets));
      }
      m.coins.push_back(coins);
      Separateur_Facultatif();
    }
    Objets_Internes("a mesh", [&](const std::string& nom) {
      if (nom == "MeshNormals")
        Normales(m);
      else if (nom == "MeshTextureCoords")
        Coordonnees(m);
      else if (nom == "MeshVertexColors")
        Couleurs(m);
      else if (nom == "MeshMaterialList")
        Liste_Materiaux(m);
      else if (nom == "XSkinMeshHeader") {
        Tete();
        Entier(), Entier(), Entier();
        Accolade_Fermante();
      } else if (nom == "SkinWeights")
        Poids(m);
      else
        Inconnu();
    });
  }

  void Normales(const Etat_Maillage& m) {
    Tete();
    const uint32_t normales = Entier();
    Compte(normales, "normals");
    for (uint32_t i = 0; i < normales; ++i) Vecteur(3);
    const uint32_t faces = Entier();
    if (faces != m.coins.size())
      Refuse("the normals name " + Sur(faces, uint32_t(m.coins.size())) + " faces");
    for (uint32_t f = 0; f < faces; ++f) {
      const uint32_t coins = Entier();
      if (coins != m.coins[f])
        Refuse("a face has " + std::to_string(m.coins[f]) + " corners and " + std::to_string(coins) +
               " normals");
      for (uint32_t c = 0; c < coins; ++c) {
        const uint32_t i = Entier();
        if (i >= normales) Refuse("a face names normal " + Sur(i, normales));
      }
      Separateur_Facultatif();
    }
    Accolade_Fermante();
  }

  void Coordonnees(Etat_Maillage& m) {
    Tete();
    if (++m.jeux_coordonnees > 8) Refuse("a mesh has more than 8 sets of texture coordinates");
    const uint32_t n = Entier();
    if (n != m.sommets) Refuse("a mesh has " + Sur(n, m.sommets) + " texture coordinates");
    for (uint32_t i = 0; i < n; ++i) Vecteur(2);
    Accolade_Fermante();
  }

  void Couleurs(Etat_Maillage& m) {
    Tete();
    if (++m.jeux_couleurs > 8) Refuse("a mesh has more than 8 sets of vertex colours");
    const uint32_t n = Entier();
    if (n != m.sommets) Refuse("a mesh has " + Sur(n, m.sommets) + " vertex colours");
    for (uint32_t k = 0; k < n; ++k) {
      const uint32_t i = Entier();
      if (i >= m.sommets) Refuse("a colour names vertex " + Sur(i, m.sommets));
      Vecteur(4);
      Separateur_Facultatif();
    }
    Accolade_Fermante();
  }

  void Liste_Materiaux(Etat_Maillage& m) {
    // The importer appends a second list's faces after the first's, past the mesh's faces.
    if (m.liste_materiaux) Refuse("a mesh has two material lists");
    m.liste_materiaux = true;
    Tete();
    Entier();  // the count the file announces; the importer counts the materials it finds
    const uint32_t n = Entier();
    if (n != m.coins.size() && n != 1)
      Refuse("the material list names " + Sur(n, uint32_t(m.coins.size())) + " faces");
    uint32_t plus_grand = 0;  // the largest material index of the faces
    for (uint32_t f = 0; f < n; ++f) plus_grand = std::max(plus_grand, Entier());
    if (!binaire_ && Car() == ';') ++p_;
    uint32_t materiaux = 0;
    Objets_Internes("a material list", [&](const std::string& nom) {
      if (nom == "{") {  // a material defined elsewhere, by name
        Jeton();
        Accolade_Fermante();
        ++materiaux;
      } else if (nom == "Material") {
        Materiau();
        ++materiaux;
      } else if (nom != ";")
        Inconnu();
    });
    if (n > 0 && materiaux == 0) Refuse("a material list holds no material");
    if (n > 0 && plus_grand >= materiaux) Refuse("a face names material " + Sur(plus_grand, materiaux));
  }

  void Materiau() {
    Tete();
    Vecteur(4);
    Flottant();
    Vecteur(3);
    Vecteur(3);
    Objets_Internes("a material", [&](const std::string& nom) {
      if (nom == "TextureFilename" || nom == "TextureFileName" || nom == "NormalmapFilename" ||
          nom == "NormalmapFileName") {
        Tete();
        Chaine();
        Accolade_Fermante();
      } else
        Inconnu();
    });
  }

  void Poids(const Etat_Maillage& m) {
    Tete();
    Chaine();
    const uint32_t n = Entier();
    Compte(n, "skin weights");
    for (uint32_t k = 0; k < n; ++k) {
      const uint32_t i = Entier();
      if (i >= m.sommets) Refuse("a skin weight names vertex " + Sur(i, m.sommets));
    }
    Flottants(n);
    Flottants(16);
    Point_Virgule();
    Accolade_Fermante();
  }

  void Jeu_Animations() {
    Tete();
    Objets_Internes("an animation set", [&](const std::string& nom) {
      if (nom == "Animation")
        Animation();
      else
        Inconnu();
    });
  }

  void Animation() {
    Tete();
    Objets_Internes("an animation", [&](const std::string& nom) {
      if (nom == "AnimationKey")
        Cle_Animation();
      else if (nom == "{") {  // the frame it moves, by name
        Jeton();
        Accolade_Fermante();
      } else
        Inconnu();
    });
  }

  void Cle_Animation() {
    Tete();
    const uint32_t sorte = Entier();
    const uint32_t cles = Entier();
    Compte(cles, "animation keys");
    for (uint32_t k = 0; k < cles; ++k) {
      Entier();  // its time
      const uint32_t valeurs = Entier();
      switch (sorte) {
        case 0:  // a rotation
          if (valeurs != 4) Refuse("a rotation key has " + std::to_string(valeurs) + " values");
          Flottants(4);
          Point_Virgule();
          break;
        case 1:  // a scale or a position
        case 2:
          if (valeurs != 3) Refuse("a vector key has " + std::to_string(valeurs) + " values");
          Vecteur(3);
          break;
        case 3:  // a whole matrix
        case 4:
          if (valeurs != 16) Refuse("a matrix key has " + std::to_string(valeurs) + " values");
          Flottants(16);
          Point_Virgule();
          break;
        default:
          Refuse("an animation key of unknown kind " + std::to_string(sorte));
      }
      Separateur();
    }
    Accolade_Fermante();
  }
};

}  // namespace

bool Lu_Comme_DirectX(const std::string& chemin, std::string_view octets) {
  // The importer takes the extension after the last point of the whole path.
  const size_t point = chemin.find_last_of('.');
  if (point != std::string::npos && point + 2 == chemin.size() &&
      (chemin[point + 1] == 'x' || chemin[point + 1] == 'X'))
    return true;
  return octets.substr(0, 4) == "xof ";
}

std::string Controle_DirectX(std::string_view octets) {
  // The importer drops a UTF-8 byte-order mark and converts UTF-16 and UTF-32 text.
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);
  if (octets.substr(0, 2) == "\xFF\xFE" || octets.substr(0, 2) == "\xFE\xFF" ||
      octets.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4))
    return "a DirectX file written in UTF-16 or UTF-32";
  if (octets.size() < 16 || octets.substr(0, 4) != "xof ") return "the DirectX header is missing";
  const std::string_view forme = octets.substr(8, 4);
  if (forme == "tzip" || forme == "bzip") return "a compressed DirectX file";
  if (forme != "txt " && forme != "bin ") return "an unknown DirectX form";
  const bool binaire = forme == "bin ";
  uint32_t bits = 0;  // the importer's reading of the four digits, bytes other than digits included
  for (char c : octets.substr(12, 4)) bits = bits * 10 + uint32_t(c - '0');
  if (bits != 32 && bits != 64) return "an unknown size of numbers";
  if (!binaire && octets.find('\0') != std::string_view::npos) return "a NUL byte in a text DirectX file";
  try {
    Lecteur_DirectX(octets.data() + 16, octets.data() + octets.size(), binaire, bits / 8).Fichier();
  } catch (const Refus& r) {
    return r.raison;
  }
  return "";
}
