// Object files (*.wall): the binary files that hold every 3D object of the program
// (sleepers, buffer stops, masts, wheels, markers, wagon bodies, scenery items).
//
// The program only reads them (Charge_Objet, engine/Objet_Wall.h); the data tools and
// the tests write them with Ecrit_Fichier_Wall from the plain description below.
//
// Layout of a file, little-endian, no header, no padding; Integer = int16, Long =
// int32, Single = float, a String is an Integer length followed by that many bytes
// (Windows-1252; UTF-8 in memory):
//   Integer N                 index of the last face (N + 1 faces)
//   (N + 1) Integers          slot (1..256) of each face
//   (N + 1) face records      56 bytes each: Integer NbSommets (3 = triangle, any
//                             other value = quadrangle), 4 x (x, y, z) Singles, Integer
//                             Texture (0 = none), Bytes red, green, blue, alpha
//   257 slot records          Fichier, Chaine2 (Strings), Utilise, TypePlacage,
//                             TexturePlacage, RepetitionX, RepetitionY, Parent
//                             (Integers), Chaine3 (String)
//   Integer P                 index of the last pose (P + 1 poses)
//   (P + 1) x 12 x 257 Longs  transform values x 100000; value k of slot s in pose p is
//                             the Long number (s x 12 + k) x (P + 1) + p
//   Integer T                 number of textures (0..256)
//   only when T != 0: 257 texture records: Fichier (String), Transparent (Integer),
//                             CouleurTransparente (Long)
//
// Transform values k of a slot: 0..2 translation x, y, z (layout units); 3..5 first
// rotation about y, x, z (degrees); 6..8 scale x, y, z; 9..11 second rotation about
// y, x, z (degrees). A point of a slot is scaled, turned about y, x, z, moved, then
// turned again about y, x, z, and so on up through the parent slots.
//
// Writing an object (e.g. one red triangle in slot 1):
//   Fichier_Wall f;                      // one neutral pose, no texture
//   FaceWall t;  t.Slot = 1;  t.NbSommets = 3;
//   t.Sommets = {{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {}}};
//   t.Rouge = 255;  t.Vert = t.Bleu = 0;
//   f.Faces.push_back(t);
//   f.Elements[1].Utilise = -1;
//   f.Poses[0][1][0] = 5;                // move slot 1 by 5 along x
//   std::string erreur = Ecrit_Fichier_Wall("Objet.wall", f);   // empty = written
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Vecteur.h"

inline constexpr int Nb_Slots_Wall = 257;  // slots 0..256; slot 0 is never used

struct FaceWall {
  int16_t Slot = 1;                  // slot 1..256 the face belongs to
  int16_t NbSommets = 4;             // 3 = triangle (first three vertices), other = quadrangle
  std::array<Vecteur, 4> Sommets{};  // in drawing order, layout units
  int16_t Texture = 0;               // texture table index, 0 = none
  uint8_t Rouge = 255, Vert = 255, Bleu = 255, Alpha = 255;
};

struct ElementWall {
  std::string Fichier;         // model file of the slot; when set, the faces are not used
  std::string Chaine2;         // not used by the program
  int16_t Utilise = 0;         // -1: the slot is part of the object
  int16_t TypePlacage = 0;     // wrap type 0..5
  int16_t TexturePlacage = 0;  // texture table index of the wrap, 0 = no wrap
  int16_t RepetitionX = 0, RepetitionY = 0;
  int16_t Parent = 0;   // parent slot, 0 = the object's root
  std::string Chaine3;  // not used by the program
};

struct TextureWall {
  std::string Fichier;  // bitmap file as stored (".\Vorbel\Textures\Roue.bmp"), empty = none
  int16_t Transparent = 0;
  int32_t CouleurTransparente = 0;
};

// The twelve transform values of every slot 0..256 for one pose, in natural units.
using PoseWall = std::array<std::array<float, 12>, Nb_Slots_Wall>;
// A pose that leaves every slot where it is: all zero but the scale factors 1.
PoseWall Pose_Neutre();

struct Fichier_Wall {
  std::vector<FaceWall> Faces;  // at least one face
  std::array<ElementWall, Nb_Slots_Wall> Elements;
  std::vector<PoseWall> Poses{Pose_Neutre()};  // at least one pose
  int16_t NbTextures = 0;                      // textures 1..NbTextures are used
  std::array<TextureWall, Nb_Slots_Wall> Textures;
};

// Decodes the bytes of an object file. Returns an empty text on success, else the
// problem (the file ends early, a face names a slot outside 1..256, a negative face
// or pose count, a texture count outside 0..256, a negative text length).
std::string Decode_Fichier_Wall(const std::string& octets, Fichier_Wall& fichier);
// Reads an object file given as the data files name it (backslashes, relative to the
// working directory).
std::string Lit_Fichier_Wall(const std::string& nom, Fichier_Wall& fichier);

// The bytes of the object file. Returns an empty text on success, else why the
// description cannot be written (no face, no pose, too many faces or poses, a face
// slot outside 1..256, a texture count outside 0..256, a text longer than 32767).
std::string Encode_Fichier_Wall(const Fichier_Wall& fichier, std::string& octets);
// Writes the object file safely (see Ecrit_Fichier_Sur); empty text on success.
std::string Ecrit_Fichier_Wall(const std::filesystem::path& chemin, const Fichier_Wall& fichier);
