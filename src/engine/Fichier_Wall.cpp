/*
 * Reads and writes the object file layout described in the header. Decode_Fichier_Wall reads the
 * sections in file order through Lecteur_Binaire. Before sizing any array, it checks each count
 * against the bytes left. Encode_Fichier_Wall validates the description first, then writes the
 * same sections in the same order. Lit_Fichier_Wall and Ecrit_Fichier_Wall wrap the two with
 * reading or writing the whole file.
 */
#include "engine/Fichier_Wall.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/Regles.h"
#include "base/Texte_Fichier.h"

// Values are copied with memcpy in the machine's own byte order, which matches the file only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little, "object files are little-endian");

PoseWall Pose_Neutre() {
  PoseWall p{};
  // Values 6..8 are the scale factors; everything else stays 0.
  for (auto& s : p) s[6] = s[7] = s[8] = 1;
  return p;
}

namespace {

constexpr const char* Fin_Precoce = "the file ends early";

// Reads the little-endian fields of a file held in memory; the first read past the
// end sets the error and every later read gives 0.
class Lecteur_Binaire {
 public:
  // Keeps only a reference, so the bytes must outlive the reader.
  explicit Lecteur_Binaire(const std::string& o) : o_(o) {}
  bool Erreur() const { return erreur_; }
  std::string Probleme() const { return longueur_negative_ ? "a text has a negative length" : Fin_Precoce; }
  size_t Reste() const { return o_.size() - pos_; }
  template <class T>
  T Lit() {
    T v{};
    if (Reste() < sizeof(T)) {
      erreur_ = true;
      // Moving to the end makes every later read fail too, and Reste then gives 0.
      pos_ = o_.size();
      return v;
    }
    std::memcpy(&v, o_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  // False when the length is negative or runs past the end.
  bool Lit_Chaine(std::string& s) {
    int16_t n = Lit<int16_t>();
    // The flag is set only when the length itself was read, so Probleme can tell a negative length
    // apart from a short file.
    if (!erreur_ && n < 0) longueur_negative_ = true;
    // A length of 5 with 3 bytes left fails without consuming the text.
    if (erreur_ || n < 0 || Reste() < size_t(n)) {
      erreur_ = true;
      return false;
    }
    s = Cp1252_Vers_Utf8(o_.substr(pos_, size_t(n)));
    pos_ += size_t(n);
    return true;
  }

 private:
  const std::string& o_;
  size_t pos_ = 0;
  bool erreur_ = false;
  bool longueur_negative_ = false;
};

template <class T>
void ecrit(std::string& o, T v) {
  char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  o.append(b, sizeof(T));
}
// Encode_Fichier_Wall checks beforehand that every converted text fits in 32767 bytes, so the
// int16 length cannot wrap.
void ecrit_chaine(std::string& o, const std::string& s) {
  std::string c = Utf8_Vers_Cp1252(s);
  ecrit<int16_t>(o, int16_t(c.size()));
  o += c;
}

}  // namespace

std::string Decode_Fichier_Wall(const std::string& octets, Fichier_Wall& f) {
  f = Fichier_Wall{};
  // Also drops the default neutral pose, so a failed decode leaves no pose.
  f.Poses.clear();
  Lecteur_Binaire l(octets);
  int16_t n = l.Lit<int16_t>();
  if (l.Erreur()) return Fin_Precoce;
  if (n < 0) return "the face count is negative (" + std::to_string(n) + ")";
  // The file stores the last index, so N = 0 means one face.
  size_t nb = size_t(n) + 1;
  // Each face needs a 2-byte slot plus a 56-byte record; the check comes before the resize, so a
  // false count cannot allocate. N = 32767 needs 1,900,544 bytes.
  if (l.Reste() < nb * (2 + 56)) return Fin_Precoce;
  f.Faces.resize(nb);
  for (size_t i = 0; i < nb; ++i) {
    f.Faces[i].Slot = l.Lit<int16_t>();
    if (f.Faces[i].Slot < 1 || f.Faces[i].Slot > 256)
      return "face " + std::to_string(i) + " names slot " + std::to_string(f.Faces[i].Slot) +
             ", outside 1..256";
  }
  for (auto& face : f.Faces) {
    face.NbSommets = l.Lit<int16_t>();
    // All four vertices are read whatever NbSommets says, so every record is exactly 56 bytes (2 +
    // 48 + 2 + 4).
    for (auto& s : face.Sommets) {
      s.x = l.Lit<float>();
      s.y = l.Lit<float>();
      s.z = l.Lit<float>();
    }
    face.Texture = l.Lit<int16_t>();
    face.Rouge = l.Lit<uint8_t>();
    face.Vert = l.Lit<uint8_t>();
    face.Bleu = l.Lit<uint8_t>();
    face.Alpha = l.Lit<uint8_t>();
  }
  for (auto& e : f.Elements) {
    // Errors are checked once per slot record; reads after a failure give empty values and 0.
    l.Lit_Chaine(e.Fichier);
    l.Lit_Chaine(e.Chaine2);
    e.Utilise = l.Lit<int16_t>();
    e.TypePlacage = l.Lit<int16_t>();
    e.TexturePlacage = l.Lit<int16_t>();
    e.RepetitionX = l.Lit<int16_t>();
    e.RepetitionY = l.Lit<int16_t>();
    e.Parent = l.Lit<int16_t>();
    l.Lit_Chaine(e.Chaine3);
    if (l.Erreur()) return l.Probleme();
  }
  int16_t p = l.Lit<int16_t>();
  if (l.Erreur()) return Fin_Precoce;
  if (p < 0) return "the pose count is negative (" + std::to_string(p) + ")";
  size_t nb_poses = size_t(p) + 1;
  // Each pose takes 12 × 257 × 4 = 12336 bytes, checked before allocating.
  if (l.Reste() < nb_poses * 12 * Nb_Slots_Wall * 4) return Fin_Precoce;
  f.Poses.assign(nb_poses, PoseWall{});
  // The pose varies fastest, then the value, then the slot.
  for (size_t s = 0; s < Nb_Slots_Wall; ++s)
    for (size_t k = 0; k < 12; ++k)
      for (size_t q = 0; q < nb_poses; ++q) f.Poses[q][s][k] = float(double(l.Lit<int32_t>()) / 100000.0);
  f.NbTextures = l.Lit<int16_t>();
  if (l.Erreur()) return Fin_Precoce;
  if (f.NbTextures < 0 || f.NbTextures > 256)
    return "the texture count " + std::to_string(f.NbTextures) + " is outside 0..256";
  // Texture records exist only when T is non-zero, and then all 257 are read, whatever the count.
  if (f.NbTextures != 0) {
    for (auto& t : f.Textures) {
      l.Lit_Chaine(t.Fichier);
      t.Transparent = l.Lit<int16_t>();
      t.CouleurTransparente = l.Lit<int32_t>();
      if (l.Erreur()) return l.Probleme();
    }
  }
  // Bytes left after the textures are ignored.
  return {};
}

std::string Lit_Fichier_Wall(const std::string& nom, Fichier_Wall& f) {
  std::ifstream in(Chemin_Natif(nom), std::ios::binary);
  if (!in) {
    f = Fichier_Wall{};
    return "the file cannot be opened";
  }
  // The whole file is read into memory before decoding.
  std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode_Fichier_Wall(octets, f);
}

std::string Encode_Fichier_Wall(const Fichier_Wall& f, std::string& o) {
  o.clear();
  // Counts are stored as last index in an int16, so 1..32768 faces or poses fit.
  if (f.Faces.empty()) return "an object file needs at least one face";
  if (f.Faces.size() > 32768) return "an object file holds at most 32768 faces";
  if (f.Poses.empty()) return "an object file needs at least one pose";
  if (f.Poses.size() > 32768) return "an object file holds at most 32768 poses";
  if (f.NbTextures < 0 || f.NbTextures > 256) return "the texture count must lie in 0..256";
  // Lengths are measured after conversion to Windows-1252, the bytes actually written.
  auto trop_long = [](const std::string& s) { return Utf8_Vers_Cp1252(s).size() > 32767; };
  for (const auto& e : f.Elements)
    if (trop_long(e.Fichier) || trop_long(e.Chaine2) || trop_long(e.Chaine3)) return "a text is too long";
  for (const auto& t : f.Textures)
    if (trop_long(t.Fichier)) return "a text is too long";
  ecrit<int16_t>(o, int16_t(f.Faces.size() - 1));
  for (const auto& face : f.Faces) {
    if (face.Slot < 1 || face.Slot > 256) {
      // Partial output is discarded, so the caller never gets half a file.
      o.clear();
      return "face slot " + std::to_string(face.Slot) + " is outside 1..256";
    }
    ecrit<int16_t>(o, face.Slot);
  }
  for (const auto& face : f.Faces) {
    ecrit<int16_t>(o, face.NbSommets);
    for (const auto& s : face.Sommets) {
      ecrit<float>(o, s.x);
      ecrit<float>(o, s.y);
      ecrit<float>(o, s.z);
    }
    ecrit<int16_t>(o, face.Texture);
    ecrit<uint8_t>(o, face.Rouge);
    ecrit<uint8_t>(o, face.Vert);
    ecrit<uint8_t>(o, face.Bleu);
    ecrit<uint8_t>(o, face.Alpha);
  }
  for (const auto& e : f.Elements) {
    ecrit_chaine(o, e.Fichier);
    ecrit_chaine(o, e.Chaine2);
    ecrit<int16_t>(o, e.Utilise);
    ecrit<int16_t>(o, e.TypePlacage);
    ecrit<int16_t>(o, e.TexturePlacage);
    ecrit<int16_t>(o, e.RepetitionX);
    ecrit<int16_t>(o, e.RepetitionY);
    ecrit<int16_t>(o, e.Parent);
    ecrit_chaine(o, e.Chaine3);
  }
  ecrit<int16_t>(o, int16_t(f.Poses.size() - 1));
  for (size_t s = 0; s < Nb_Slots_Wall; ++s)
    for (size_t k = 0; k < 12; ++k)
      for (const auto& pose : f.Poses) ecrit<int32_t>(o, Arrondi32(double(pose[s][k]) * 100000.0));
  ecrit<int16_t>(o, f.NbTextures);
  // Mirrors the decoder: texture records are written only when the count is non-zero.
  if (f.NbTextures != 0) {
    for (const auto& t : f.Textures) {
      ecrit_chaine(o, t.Fichier);
      ecrit<int16_t>(o, t.Transparent);
      ecrit<int32_t>(o, t.CouleurTransparente);
    }
  }
  return {};
}

std::string Ecrit_Fichier_Wall(const std::filesystem::path& chemin, const Fichier_Wall& f) {
  std::string octets;
  std::string e = Encode_Fichier_Wall(f, octets);
  if (!e.empty()) return e;
  // Reached only when encoding succeeded, so nothing is written for a description that fails
  // validation.
  return Ecrit_Fichier_Sur(chemin, octets);
}
