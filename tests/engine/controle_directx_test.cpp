#include "engine/Controle_DirectX.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/Direct3DRM.h"
#include "engine/MeshBuilder.h"
#include "support/Dossier_Temp.h"
#include "support/Lit_Source.h"

namespace {

// A triangle in text form; `suite` goes inside the mesh after its faces.
std::string Triangle(const std::string& suite, const std::string& faces = "1;\n 3;0,1,2;;") {
  return "xof 0302txt 0032\nMesh {\n 3;\n 0.0;0.0;0.0;,\n 1.0;0.0;0.0;,\n 0.0;1.0;0.0;;\n " + faces + "\n " +
         suite + "\n}\n";
}

const std::string Materiau = "Material { 1.0;0.0;0.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }";
const std::string Seize = "1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;";

// The binary form's tokens.
struct Binaire {
  std::string o = "xof 0302bin 0032";
  void mot(uint16_t v) { o.append(reinterpret_cast<const char*>(&v), 2); }
  void mot4(uint32_t v) { o.append(reinterpret_cast<const char*>(&v), 4); }
  Binaire& nom(const std::string& s) {
    mot(1), mot4(uint32_t(s.size())), o += s;
    return *this;
  }
  Binaire& ouvre() { return mot(0x0a), *this; }
  Binaire& ferme() { return mot(0x0b), *this; }
  Binaire& entiers(std::initializer_list<uint32_t> l) {
    mot(6), mot4(uint32_t(l.size()));
    for (uint32_t v : l) mot4(v);
    return *this;
  }
  Binaire& flottants(std::initializer_list<float> l) {
    mot(7), mot4(uint32_t(l.size()));
    for (float v : l) o.append(reinterpret_cast<const char*>(&v), 4);
    return *this;
  }
  // A green square of two triangles with a material list of `materiaux` materials.
  static std::string Carre(int materiaux, uint32_t dernier_sommet = 3) {
    Binaire b;
    b.nom("Mesh").nom("Carre").ouvre().entiers({4});
    b.flottants({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    b.entiers({2, 3, 0, 1, 2, 3, 0, 2, dernier_sommet});
    b.nom("MeshMaterialList").ouvre().entiers({uint32_t(materiaux), 1, 0});
    for (int m = 0; m < materiaux; ++m)
      b.nom("Material").ouvre().flottants({0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}).ferme();
    b.ferme().ferme();
    return b.o;
  }
};

TEST(Controle_DirectX, FichiersSainsAcceptes) {
  const std::string plaque = Lit_Source("tests/engine/fixtures/Plaque.x");
  ASSERT_FALSE(plaque.empty());
  for (const auto& [nom, octets] : std::vector<std::pair<std::string, std::string>>{
           {"Plaque", plaque},
           {"Plaque after a UTF-8 mark", "\xEF\xBB\xBF" + plaque},
           {"Riche", Lit_Source("tests/engine/fixtures/Riche.x")},
           {"material by reference", Triangle("MeshMaterialList { 1; 1; 0;; { Rouge } }")},
           {"one material", Triangle("MeshMaterialList { 1; 1; 0;; " + Materiau + " }")},
           {"normals", Triangle("MeshNormals { 1; 0.0;0.0;1.0;; 1; 3;0,0,0;; }")},
           {"exponents and undefined numbers",
            Triangle("MeshNormals { 1; 1.5e-3;-1.#IND00;1.#QNAN0;; 1; 3;0,0,0;; }")},
           {"binary", Binaire::Carre(1)},
       })
    EXPECT_EQ(Controle_DirectX(octets), "") << nom;
}

TEST(Controle_DirectX, FichiersAbimesRefuses) {
  std::string profond = "xof 0302txt 0032\n";
  for (int i = 0; i < 300; ++i) profond += "Frame {\n";
  for (int i = 0; i < 300; ++i) profond += "}\n";
  std::string sans_materiau_binaire = Binaire::Carre(0);
  std::string binaire_coupe = Binaire::Carre(1);
  binaire_coupe.resize(binaire_coupe.size() - 20);
  struct Cas {
    std::string nom, octets, raison;
  };
  for (const Cas& c : std::vector<Cas>{
           {"vertex out of range", Triangle("", "1;\n 3;0,1,3;;"), "a face names vertex 3 of 3"},
           {"negative vertex", Triangle("", "1;\n 3;0,1,-1;;"), "a face names vertex 4294967295 of 3"},
           {"list without material", Triangle("MeshMaterialList { 1; 1; 0;; }"),
            "a material list holds no material"},
           // A misspelt material is an unknown object: the list is left without one.
           {"misspelt material", Triangle("MeshMaterialList { 1; 1; 0;; Materil { 1.0;0.0;0.0;1.0;; } }"),
            "a material list holds no material"},
           {"two material lists",
            Triangle("MeshMaterialList { 1; 1; 0;; " + Materiau + " }\n MeshMaterialList { 1; 1; 0;; " +
                     Materiau + " }"),
            "a mesh has two material lists"},
           {"material out of range", Triangle("MeshMaterialList { 1; 1; 1;; " + Materiau + " }"),
            "a face names material 1 of 1"},
           {"normal out of range", Triangle("MeshNormals { 1; 0.0;0.0;1.0;; 1; 3;0,0,1;; }"),
            "a face names normal 1 of 1"},
           {"normals short of a corner", Triangle("MeshNormals { 1; 0.0;0.0;1.0;; 1; 2;0,0;; }"),
            "a face has 3 corners and 2 normals"},
           {"skin weight out of range", Triangle("SkinWeights { \"Os\"; 1; 7; 1.0; " + Seize + " }"),
            "a skin weight names vertex 7 of 3"},
           {"count past the end", Triangle("", "4000000000;\n 3;0,1,2;;"), "a count of 4000000000 faces"},
           {"decimal comma", Triangle("MeshNormals { 1; 0,5;0.0;1.0;; 1; 3;0,0,0;; }"), "decimal comma"},
           {"cut short", Triangle("").substr(0, Triangle("").size() - 2), "the file ends inside a mesh"},
           {"frames nested too deep", profond, "frames nested more than 256 deep"},
           {"frame name too long", "xof 0302txt 0032\nFrame " + std::string(1024, 'F') + " {\n}\n",
            "a frame's name is longer than 1023 characters"},
           {"NUL byte", Triangle(std::string("\0", 1)), "a NUL byte in a text DirectX file"},
           {"compressed", "xof 0302tzip0032" + std::string(40, 'a'), "a compressed DirectX file"},
           {"UTF-16", "\xFF\xFEx\0o\0f\0 \0" + std::string(40, 'a'), "UTF-16"},
           {"header alone", "xof 0303txt 0032\nto ", "the file ends inside an object"},
           {"binary list without material", sans_materiau_binaire, "a material list holds no material"},
           {"binary vertex out of range", Binaire::Carre(1, 4), "a face names vertex 4 of 4"},
           {"binary cut short", binaire_coupe, "the file ends inside a number"},
       }) {
    const std::string r = Controle_DirectX(c.octets);
    EXPECT_NE(r.find(c.raison), std::string::npos) << c.nom << ": " << r;
  }
}

TEST(Controle_DirectX, LuCommeDirectX) {
  EXPECT_TRUE(Lu_Comme_DirectX("a/b.x", "anything"));
  EXPECT_TRUE(Lu_Comme_DirectX("a/b.X", "anything"));
  EXPECT_TRUE(Lu_Comme_DirectX("a/b.obj", "xof 0302txt 0032"));
  EXPECT_FALSE(Lu_Comme_DirectX("a/b.obj", "v 0 0 0"));
  EXPECT_FALSE(Lu_Comme_DirectX("a/b.xx", "v 0 0 0"));
}

// A binary file the check accepts is one the importer reads, into the same square.
TEST(Controle_DirectX, BinaireLuParLImporteur) {
  Dossier_Temp d;
  d.ecrit("Carre.x", Binaire::Carre(1));
  auto b = Charge_Modele_3D((d.chemin() / "Carre.x").string(), {});
  ASSERT_EQ(b->Geometry().faces.size(), 2u);
  EXPECT_EQ(b->Geometry().faces[0].couleur, 0xFF00FF00u);
}

}  // namespace
