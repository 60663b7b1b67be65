// The still visuals of a scene (those of the frames marked still: placed pieces,
// decors) merged into few buffers. The scene is cut into square cells on the ground;
// each cell holds the opaque triangles of its visuals in one buffer, grouped by
// texture and by the way their faces turn, and draws each group in one call. A vertex
// keeps its visual's own coordinates and names its visual's place, whose transforms
// the renderer hands every picture, so a merged visual gives exactly the pixels it
// gives drawn alone.
//
// Before each picture the still visuals are compared with those of the last one (the
// frame, the visual and its revision, the transform to world axes): only the cells of
// what was added, taken away, changed or moved are made again; when most of the scene
// changed (another layout, the other mode) the cells are laid out anew.
// Only engine/gl includes this header.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gl/Cache_GL.h"

// How many pixels a visual covers on screen: the diagonal of its box seen at the
// distance of the box's nearest point from the eye (or at any distance in an
// orthographic view).
struct Mesure_Ecran {
  Vecteur oeil;
  float echelle = 0;  // pixels per unit at unit distance (orthographic: per unit)
  bool perspective = true;
  float Pixels(float diagonale, const Boite& b) const;
  // Whether a visual of box b (in world axes) with a stand-in of that echelle
  // (Visual::GetEchelleSimple) is drawn through it (deja: it was in the last picture).
  bool Reduit(const Boite& b, float echelle, bool deja) const;
  // The level of detail of a visual of box b (in world axes) with a stand-in of that
  // echelle and, when loin, a stand-in of the stand-in's own of echelle_loin: 0 in
  // full, 1 through its stand-in, 2 through the stand-in's own (avant: its level in
  // the last picture).
  int Niveau(const Boite& b, float echelle, bool loin, float echelle_loin, int avant) const;
};
// The box carried to world axes by monde (the box of its eight corners).
Boite Boite_Monde(const Boite& b, const Matrice& monde);

// A place's 11 texels (transform to clip space, to world axes, of the normals, each
// column by column) as the single program's uniforms take them for a visual drawn
// alone with transform monde.
void Ecrit_Place(float* d, const Matrice& monde, const Matrice& vue_proj);

// A still visual of the picture to draw: its frame, its uploaded mesh and its
// transform to world axes, in drawing order.
struct Visuel_Fixe {
  const Frame* frame;
  uint64_t visuel;  // the visual's id
  Mesh_GL* mesh;
  Mesh_GL* simple;  // its stand-in's, or null
  float echelle;    // how many times smaller than a stand-in's usual size it serves
  const Matrice* monde;
  Mesh_GL* loin = nullptr;  // the stand-in's own stand-in's, or null
  float echelle_loin = 1;   // the stand-in's (Visual::GetEchelleSimple of the stand-in)
};

class Lots_Scene : public Tampons_Scene {
 public:
  explicit Lots_Scene(const Frame& racine) : racine_(racine.weak_from_this()) {}
  bool Expire() const override { return racine_.expired(); }
  // Takes the still visuals of the next picture and makes again the cells that
  // changed.
  void Prepare(Moteur_GL& m, const std::vector<Visuel_Fixe>& fixes);
  // Draws the cells (those the camera can see when elimine) with programme_lots, in
  // use; counts the calls and triangles in m.stats. With a measure, the cells whose
  // visuals cover few pixels are drawn through their stand-ins.
  void Dessine(Moteur_GL& m, const Matrice& vue_proj, bool elimine, const Mesure_Ecran* reduit);
  // Releases the buffers (the context current).
  void Libere(Moteur_GL& m) override;
  int Cellules() const { return int(cellules_.size()); }

 private:
  struct Cle {
    const Frame* frame;
    uint64_t visuel;
    bool operator==(const Cle& o) const { return frame == o.frame && visuel == o.visuel; }
  };
  struct Hache {
    size_t operator()(const Cle& c) const {
      return std::hash<const void*>()(c.frame) ^ (std::hash<uint64_t>()(c.visuel) * 0x9E3779B97F4A7C15ull);
    }
  };
  struct Instance {
    uint64_t revision = 0, revision_simple = 0, revision_loin = 0;
    Matrice monde;
    Mesh_GL* mesh = nullptr;
    Mesh_GL* simple = nullptr;
    Mesh_GL* loin = nullptr;
    float echelle = 1, echelle_loin = 1;
    int32_t place = -1;
    int64_t cellule = 0;
    uint64_t tour = 0;  // the last Prepare that saw it
    size_t ordre = 0;   // its rank in that picture's drawing order
    bool miroir = false;
    float normales[9] = {};
    Boite boite;  // in world axes
  };
  // The triangles of one visual of the cell inside a group.
  struct Morceau {
    size_t membre;  // in Cellule::liste
    GLint premier;
    GLsizei nombre;
  };
  struct Groupe_Lot {
    std::shared_ptr<Texture> texture;
    bool miroir;
    GLint premier;
    GLsizei nombre;
    std::vector<Morceau> morceaux;
  };
  // One buffer of a cell with its groups.
  struct Tampon {
    GLuint vao = 0, vbo = 0;
    std::vector<Groupe_Lot> groupes;
  };
  // A cell's buffers: its visuals in full, through their stand-ins (when one has
  // one), through their stand-ins' own (when one has one), each visual in the
  // nearest form it has.
  static constexpr int Niveaux = 3;
  struct Cellule {
    Tampon tampons[Niveaux];
    std::vector<char> niveaux;  // each visual's level of detail in the last picture
    Boite boite;
    std::vector<const Instance*> liste;  // its visuals, in drawing order
    int membres = 0;
    size_t premier = 0;  // the first drawing rank of its visuals
  };

  void Pose(Instance& in, const Visuel_Fixe& v);
  static const Mesh_GL& Mesh_Niveau(const Instance& in, int niveau);
  int64_t Cellule_De(const Boite& b) const;
  void Refait(Moteur_GL& m, Cellule& c, const std::vector<const Instance*>& membres);
  void Remplit(Moteur_GL& m, Tampon& t, const std::vector<const Instance*>& membres, int niveau);
  void Libere_Cellule(Moteur_GL& m, Cellule& c);
  static void Libere_Tampon(Moteur_GL& m, Tampon& t);
  void Dessine_Tampon(Moteur_GL& m, const Tampon& t, const std::vector<char>& etats, char garde,
                      bool en_partie);

  std::weak_ptr<const Frame> racine_;
  std::unordered_map<Cle, Instance, Hache> instances_;
  std::unordered_map<int64_t, Cellule> cellules_;
  std::vector<Cellule*> ordre_;  // cells in drawing order
  float cote_ = 0;               // cells' side; 0 until the first layout of cells
  uint64_t tour_ = 0;
  Suites_GL suites_;  // runs of the group being drawn
  // Places of the instances: each one 11 texels (transform to clip space, to world
  // axes, of the normals), filled for every picture's camera.
  std::vector<int32_t> places_libres_;
  int32_t places_ = 0;
  std::vector<float> donnees_places_;
  GLuint tampon_places_ = 0, texture_places_ = 0;
  Matrice vue_proj_places_;
  bool places_a_jour_ = false;
};

// The merged buffers of the scene whose root is racine, in m.lots.
Lots_Scene& Lots_De(Moteur_GL& m, const Frame& racine);

// The moving visuals that come several times in one picture (a train's axles and
// couplers, the switch markers): each mesh is drawn once for all its frames, one
// instanced call per texture and turn of faces, every instance with the transforms a
// visual drawn alone gets, from a buffer of places filled for the picture.
class Repetes {
 public:
  // One occurrence the camera can see: the visual's mesh, its transform to world axes.
  void Ajoute(uint64_t visuel, Mesh_GL* mesh, const Matrice& monde);
  // Keeps the meshes seen at least twice and hands their places to the context.
  void Prepare(Moteur_GL& m, const Matrice& vue_proj);
  bool Repete(uint64_t visuel) const { return groupes_.count(visuel) > 0; }
  // Draws every occurrence of the visual (the first time it is asked, with
  // programme_lots in use); counts the calls and triangles in m.stats.
  void Dessine(Moteur_GL& m, uint64_t visuel);

 private:
  struct Groupe_Repete {
    Mesh_GL* mesh = nullptr;
    std::vector<Matrice> mondes[2];  // faces turning as usual, mirrored
    GLint base[2] = {0, 0};
    bool dessine = false;
  };
  std::unordered_map<uint64_t, Groupe_Repete> groupes_;
};
