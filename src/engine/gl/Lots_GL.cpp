/*
 * Merges the still visuals of a scene into per-cell vertex buffers and draws them, and draws
 * moving meshes that occur several times with instanced calls. Lots_Scene::Prepare compares the
 * incoming list with instances_ (keyed by frame and visual), gives each instance a place (a slot
 * of matrices in a float texture buffer), and rebuilds only the dirty cells through Refait and
 * Remplit. Lots_Scene::Dessine then writes every place's matrices for the camera, culls cells and
 * visuals, picks each visual's level of detail and issues one call per texture-and-winding group
 * through Dessine_Tampon. Prepare must run before Dessine, whose cell lists point into instances_.
 * Repetes gathers occurrences with Ajoute, packs their matrices in Prepare and draws each mesh
 * once in Dessine.
 */
#include "engine/gl/Lots_GL.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// About this many triangles share a cell: few calls for the whole layout, and a cell
// made again after an edit is quickly made.
constexpr double Triangles_Par_Cellule = 32768;
// 11 texels of 4 floats make 44 floats: 16 for the clip transform, 16 for the world transform and
// 3 columns of 4 for the normals' transform.
constexpr int Texels_Par_Place = 11;

// One vertex of a merged buffer: the visual's vertex and the visual's place.
struct Sommet_Lot {
  // Must stay the first member, so the offsets of Sommet_GL's fields serve as offsets within
  // Sommet_Lot when Remplit sets the attributes.
  Sommet_GL s;
  // Read by vertex attribute 4 as an integer, to find this vertex's row of matrices in the places
  // buffer.
  int32_t place;
};

// Compares bytes, so -0 and +0 differ and a NaN equals itself; a false difference only costs a
// rebuild or an upload.
bool Meme_Matrice(const Matrice& a, const Matrice& b) { return std::memcmp(&a.m, &b.m, sizeof a.m) == 0; }

}  // namespace

// Example: diagonal 10, echelle 500, nearest point of the box 50 units from the eye gives 10 * 500
// / 50 = 100 pixels.
float Mesure_Ecran::Pixels(float diagonale, const Boite& b) const {
  if (!perspective) return diagonale * echelle;
  // Clamping the eye into the box gives the box's nearest point to it.
  const Vecteur proche{std::clamp(oeil.x, b.min.x, b.max.x), std::clamp(oeil.y, b.min.y, b.max.y),
                       std::clamp(oeil.z, b.min.z, b.max.z)};
  const float d = Longueur(proche - oeil);
  // With the eye inside the box the distance is 0 and the size infinite, so such a visual is never
  // reduced.
  return d > 0 ? diagonale * echelle / d : std::numeric_limits<float>::infinity();
}

bool Mesure_Ecran::Reduit(const Boite& b, float echelle, bool deja) const {
  // Hysteresis: a visual reduced in the last picture stays reduced until it reaches 1.25 times
  // Pixels_Detail, rather than switching back at Pixels_Detail itself.
  return Pixels(Diagonale(b) * echelle, b) < Pixels_Detail * (deja ? 1.25f : 1.0f);
}

// Level 2 needs the visual to be small at both scales, and each test gets its own hysteresis from
// avant.
int Mesure_Ecran::Niveau(const Boite& b, float echelle, bool loin, float echelle_loin, int avant) const {
  if (!Reduit(b, echelle, avant >= 1)) return 0;
  return loin && Reduit(b, echelle_loin, avant >= 2) ? 2 : 1;
}

Boite Boite_Monde(const Boite& b, const Matrice& monde) {
  // Corner 0 (all minimums) seeds the box; the loop adds the other seven.
  Boite r{monde.Point(b.min), monde.Point(b.min)};
  for (int k = 1; k < 8; ++k) {
    // Bit 0 of k picks x, bit 1 y, bit 2 z: k = 5 gives (max.x, min.y, max.z).
    const Vecteur p =
        monde.Point({k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z});
    r.Ajoute(p);
  }
  return r;
}

namespace {

// With premiere the box is replaced, so whatever b held before does not widen the union.
void Etend(Boite& b, const Boite& a, bool premiere) {
  if (premiere) {
    b = a;
    return;
  }
  b.Ajoute(a.min);
  b.Ajoute(a.max);
}

}  // namespace

void Lots_Scene::Pose(Instance& in, const Visuel_Fixe& v) {
  in.monde = *v.monde;
  in.mesh = v.mesh;
  in.simple = v.simple;
  in.echelle = v.echelle;
  // A loin mesh is kept only alongside a simple one, so level 2 always has level 1 beneath it.
  in.loin = v.simple ? v.loin : nullptr;
  in.echelle_loin = v.echelle_loin;
  in.boite = Boite_Monde(v.mesh->boite, in.monde);
  // The normals' transform and the faces' turn, as Moteur_GL::Regle_Matrices makes
  // them for a visual drawn alone.
  const Matrice inv = Inverse(in.monde);
  // Stores the transpose of the inverse, row by row, as the normals' 3x3 transform.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) in.normales[i * 3 + j] = inv.m[j][i];
  const auto& m = in.monde.m;
  // Determinant of the upper 3x3 part; a negative value means the transform mirrors, so the faces'
  // winding flips.
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  in.miroir = det < 0;
  // Must follow the box, which gives the cell its centre.
  in.cellule = Cellule_De(in.boite);
}

int64_t Lots_Scene::Cellule_De(const Boite& b) const {
  // Before any layout every instance falls in cell 0.
  if (cote_ <= 0) return 0;
  // Only x and z count, so cells are columns on the ground; a centre at x = 25 with side 10 lands
  // in column 2.
  const double x = std::floor(double(b.min.x + b.max.x) / 2 / cote_);
  const double z = std::floor(double(b.min.z + b.max.z) / 2 / cote_);
  const auto i = int64_t(std::clamp(x, -1e9, 1e9)), j = int64_t(std::clamp(z, -1e9, 1e9));
  // With both indices clamped to 1e9 in magnitude, the multiplier exceeds the span of j, so
  // distinct (i, j) pairs give distinct keys without overflowing int64_t.
  return i * 4000000007ll + j;
}

void Lots_Scene::Prepare(Moteur_GL& m, const std::vector<Visuel_Fixe>& fixes) {
  // Each instance seen in this call gets this tour; those left with an older one were dropped from
  // the scene.
  ++tour_;
  std::vector<int64_t> sales;
  size_t changes = 0;
  for (size_t i = 0; i < fixes.size(); ++i) {
    const Visuel_Fixe& v = fixes[i];
    auto [it, neuf] = instances_.try_emplace(Cle{v.frame, v.visuel});
    Instance& in = it->second;
    in.tour = tour_;
    in.ordre = i;
    const uint64_t revision_simple = v.simple ? v.simple->revision : 0;
    Mesh_GL* const loin = v.simple ? v.loin : nullptr;
    const uint64_t revision_loin = loin ? loin->revision : 0;
    // An instance identical in mesh, simple and loin meshes, their revisions, scales and transform
    // keeps its buffers untouched.
    if (!neuf && in.revision == v.mesh->revision && in.mesh == v.mesh && in.simple == v.simple &&
        in.revision_simple == revision_simple && in.loin == loin && in.revision_loin == revision_loin &&
        in.echelle == v.echelle && in.echelle_loin == v.echelle_loin && Meme_Matrice(in.monde, *v.monde))
      continue;
    ++changes;
    if (neuf) {
      // A freed place is reused first, which keeps places_ and the places buffer from growing with
      // churn.
      if (!places_libres_.empty()) {
        in.place = places_libres_.back();
        places_libres_.pop_back();
      } else {
        in.place = places_++;
      }
    } else {
      // A changed instance may move to another cell, so its old cell is dirty as well as its new
      // one.
      sales.push_back(in.cellule);
    }
    in.revision = v.mesh->revision;
    in.revision_simple = revision_simple;
    in.revision_loin = revision_loin;
    Pose(in, v);
    sales.push_back(in.cellule);
  }
  for (auto it = instances_.begin(); it != instances_.end();) {
    if (it->second.tour == tour_) {
      ++it;
      continue;
    }
    ++changes;
    sales.push_back(it->second.cellule);
    // The freed place keeps its stale matrices until the next upload rewrites the whole array.
    places_libres_.push_back(it->second.place);
    it = instances_.erase(it);
  }
  if (!changes) return;
  // Places changed, so Dessine must upload them again even with the same camera.
  places_a_jour_ = false;

  // Most of the scene changed, or cells were never laid out: a new side from the
  // extent of the visuals, every cell made again.
  if (cote_ <= 0 || changes * 2 > instances_.size()) {
    for (auto& [cle, c] : cellules_) Libere_Cellule(m, c);
    cellules_.clear();
    sales.clear();
    if (instances_.empty()) {
      cote_ = 0;
    } else {
      // The extent of the visuals' centres, not of their boxes, since only centres choose cells.
      Boite tout;
      bool premiere = true;
      for (const auto& [cle, in] : instances_) {
        const Vecteur c = (in.boite.min + in.boite.max) * 0.5f;
        Etend(tout, {c, c}, premiere);
        premiere = false;
      }
      double triangles = 0;
      for (const auto& [cle, in] : instances_) triangles += in.mesh->triangles;
      const double ex = tout.max.x - tout.min.x, ez = tout.max.z - tout.min.z;
      // n is the number of cells wanted; fewer than Triangles_Par_Cellule triangles in all still
      // give one cell.
      const double n = std::max(1.0, triangles / Triangles_Par_Cellule);
      // Example: extents 1000 by 100 with 327680 triangles give n = 10 and side max(100, 100) =
      // 100; a flat strip of 1000 by 0 still gets 1000 / 10 = 100 from the second term, and 1e-3
      // keeps the side positive when all centres coincide.
      cote_ = float(std::max({std::sqrt(ex * ez / n), std::max(ex, ez) / n, 1e-3}));
      for (auto& [cle, in] : instances_) {
        in.cellule = Cellule_De(in.boite);
        sales.push_back(in.cellule);
      }
    }
  }

  std::sort(sales.begin(), sales.end());
  sales.erase(std::unique(sales.begin(), sales.end()), sales.end());
  std::unordered_map<int64_t, std::vector<const Instance*>> membres;
  // Every dirty cell gets an entry, even an empty one, so a cell whose visuals all left is found
  // and freed below.
  for (int64_t c : sales) membres[c];
  for (const auto& [cle, in] : instances_) {
    auto it = membres.find(in.cellule);
    if (it != membres.end()) it->second.push_back(&in);
  }
  for (auto& [cle, liste] : membres) {
    // Buffers follow the picture's drawing order within a cell.
    std::sort(liste.begin(), liste.end(),
              [](const Instance* a, const Instance* b) { return a->ordre < b->ordre; });
    if (liste.empty()) {
      auto it = cellules_.find(cle);
      if (it != cellules_.end()) {
        Libere_Cellule(m, it->second);
        cellules_.erase(it);
      }
      continue;
    }
    // operator[] creates the cell when it is new.
    Refait(m, cellules_[cle], liste);
  }
  ordre_.clear();
  // Rebuilt after every change since cells may have been added or erased; the pointers stay valid
  // until the next erase or clear of cellules_.
  for (auto& [cle, c] : cellules_) ordre_.push_back(&c);
  std::sort(ordre_.begin(), ordre_.end(),
            [](const Cellule* a, const Cellule* b) { return a->premier < b->premier; });
}

void Lots_Scene::Refait(Moteur_GL& m, Cellule& c, const std::vector<const Instance*>& membres) {
  c.membres = int(membres.size());
  c.liste = membres;
  // Levels restart at 0, so a rebuilt cell loses the last picture's hysteresis.
  c.niveaux.assign(membres.size(), 0);
  c.premier = membres.front()->ordre;
  bool premiere = true, simples = false, loins = false;
  for (const Instance* in : membres) {
    Etend(c.boite, in->boite, premiere);
    premiere = false;
    if (in->simple) simples = true;
    if (in->loin) loins = true;
  }
  // Buffer 0 always exists; buffers 1 and 2 only when some member has a simple or loin mesh, and
  // Mesh_Niveau makes each built buffer hold every member.
  Remplit(m, c.tampons[0], membres, 0);
  for (int n : {1, 2})
    if (n == 1 ? simples : loins)
      Remplit(m, c.tampons[n], membres, n);
    else
      Libere_Tampon(m, c.tampons[n]);
}

// The mesh of a visual at a level of detail: its own (0), its stand-in's (1), its
// stand-in's own stand-in's (2), or the nearest it has.
const Mesh_GL& Lots_Scene::Mesh_Niveau(const Instance& in, int niveau) {
  // Falls back level by level, so a visual lacking a mesh for the level appears in that buffer in
  // its nearest form.
  if (niveau >= 2 && in.loin) return *in.loin;
  if (niveau >= 1 && in.simple) return *in.simple;
  return *in.mesh;
}

// The triangles of each texture and turn, in the order of the visuals (at that level
// of detail).
void Lots_Scene::Remplit(Moteur_GL& m, Tampon& t, const std::vector<const Instance*>& membres, int niveau) {
  struct Paquet {
    std::shared_ptr<Texture> texture;
    bool miroir;
    std::vector<Sommet_Lot> sommets;
    std::vector<Morceau> morceaux;  // from the packet's start
  };
  std::vector<Paquet> paquets;
  for (size_t i = 0; i < membres.size(); ++i) {
    const Instance* in = membres[i];
    const Mesh_GL& mesh = Mesh_Niveau(*in, niveau);
    for (const Groupe& g : mesh.groupes) {
      // Linear search over packets keyed by texture and winding; a cell has few.
      auto it = std::find_if(paquets.begin(), paquets.end(), [&](const Paquet& p) {
        return p.texture == g.texture && p.miroir == in->miroir;
      });
      if (it == paquets.end()) {
        paquets.push_back({g.texture, in->miroir, {}, {}});
        it = paquets.end() - 1;
      }
      // Consecutive groups of the same visual landing in one packet extend its last run instead of
      // adding one.
      if (!it->morceaux.empty() && it->morceaux.back().membre == i)
        it->morceaux.back().nombre += g.nombre;
      else
        it->morceaux.push_back({i, GLint(it->sommets.size()), g.nombre});
      for (GLsizei k = 0; k < g.nombre; ++k)
        it->sommets.push_back({mesh.opaques[size_t(g.premier + k)], in->place});
    }
  }
  std::vector<Sommet_Lot> tout;
  t.groupes.clear();
  for (auto& p : paquets) {
    // Runs were counted from their packet's start; a run at 40 in a packet placed after 300
    // vertices becomes 340.
    for (auto& mo : p.morceaux) mo.premier += GLint(tout.size());
    t.groupes.push_back(
        {p.texture, p.miroir, GLint(tout.size()), GLsizei(p.sommets.size()), std::move(p.morceaux)});
    tout.insert(tout.end(), p.sommets.begin(), p.sommets.end());
  }
  auto* f = m.f;
  // The vertex array and its layout are made once per buffer; later rebuilds only reload the data.
  if (!t.vao) {
    f->glGenVertexArrays(1, &t.vao);
    f->glGenBuffers(1, &t.vbo);
    f->glBindVertexArray(t.vao);
    f->glBindBuffer(GL_ARRAY_BUFFER, t.vbo);
    const auto pas = GLsizei(sizeof(Sommet_Lot));
    auto decalage = [](size_t o) { return reinterpret_cast<void*>(o); };
    f->glEnableVertexAttribArray(0);
    f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, pas, decalage(offsetof(Sommet_GL, p)));
    f->glEnableVertexAttribArray(1);
    f->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, pas, decalage(offsetof(Sommet_GL, n)));
    f->glEnableVertexAttribArray(2);
    f->glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, pas, decalage(offsetof(Sommet_GL, uv)));
    f->glEnableVertexAttribArray(3);
    f->glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, pas, decalage(offsetof(Sommet_GL, c)));
    f->glEnableVertexAttribArray(4);
    // The integer variant keeps the place an int in the shader instead of converting it to float.
    f->glVertexAttribIPointer(4, 1, GL_INT, pas, decalage(offsetof(Sommet_Lot, place)));
    f->glBindVertexArray(0);
  }
  f->glBindBuffer(GL_ARRAY_BUFFER, t.vbo);
  // The whole buffer is replaced, so a rebuilt cell costs one upload of all its vertices.
  f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(tout.size() * sizeof(Sommet_Lot)), tout.data(), GL_STATIC_DRAW);
}

void Lots_Scene::Libere_Tampon(Moteur_GL& m, Tampon& t) {
  if (t.vao) m.f->glDeleteVertexArrays(1, &t.vao);
  if (t.vbo) m.f->glDeleteBuffers(1, &t.vbo);
  // Zeroed ids let a later Remplit make a new vertex array, and the groups are emptied.
  t = Tampon{};
}

void Lots_Scene::Libere_Cellule(Moteur_GL& m, Cellule& c) {
  for (Tampon& t : c.tampons) Libere_Tampon(m, t);
}

void Lots_Scene::Dessine(Moteur_GL& m, const Matrice& vue_proj, bool elimine, const Mesure_Ecran* reduit) {
  if (ordre_.empty()) return;
  auto* f = m.f;
  if (!tampon_places_) {
    f->glGenBuffers(1, &tampon_places_);
    f->glGenTextures(1, &texture_places_);
  }
  // Every place's transforms for this camera, made as the single program's uniforms
  // are made for a visual drawn alone.
  if (!places_a_jour_ || !Meme_Matrice(vue_proj, vue_proj_places_)) {
    // At least one place, so the buffer is never empty; freed places stay zero.
    donnees_places_.assign(size_t(std::max(places_, 1)) * Texels_Par_Place * 4, 0.0f);
    for (const auto& [cle, in] : instances_) {
      float* d = &donnees_places_[size_t(in.place) * Texels_Par_Place * 4];
      // Same layout as Ecrit_Place, but with the normals' transform cached by Pose instead of
      // inverting each picture.
      const Matrice mvp = in.monde * vue_proj;
      std::memcpy(d, &mvp.m[0][0], 16 * sizeof(float));
      std::memcpy(d + 16, &in.monde.m[0][0], 16 * sizeof(float));
      for (int col = 0; col < 3; ++col)
        for (int k = 0; k < 3; ++k) d[32 + col * 4 + k] = in.normales[col * 3 + k];
    }
    f->glBindBuffer(GL_TEXTURE_BUFFER, tampon_places_);
    f->glBufferData(GL_TEXTURE_BUFFER, GLsizeiptr(donnees_places_.size() * sizeof(float)),
                    donnees_places_.data(), GL_STREAM_DRAW);
    f->glBindBuffer(GL_TEXTURE_BUFFER, 0);
    vue_proj_places_ = vue_proj;
    places_a_jour_ = true;
  }
  f->glActiveTexture(GL_TEXTURE1);
  f->glBindTexture(GL_TEXTURE_BUFFER, texture_places_);
  // Each RGBA32F texel holds 4 floats, so a place spans Texels_Par_Place texels.
  f->glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, tampon_places_);
  f->glActiveTexture(GL_TEXTURE0);
  // Base 0, since merged vertices carry absolute places.
  m.Regle_Place(0);
  std::vector<char> etats;
  for (Cellule* c : ordre_) {
    // A whole cell outside the view is skipped with one box test.
    if (elimine && Hors_Vue(c->boite, vue_proj)) {
      m.stats.Visuels_Caches += c->membres;
      continue;
    }
    // Each visual hidden (0) or drawn from buffer etat - 1, at the level of detail of
    // its size on screen; back to a nearer level only a quarter above the size where
    // the farther one starts, so that nothing flickers.
    etats.assign(c->liste.size(), 1);
    size_t caches = 0;
    // Single visuals are hidden only with multi_draw; otherwise every visual of a visible cell
    // stays drawn.
    if (elimine && m.multi_draw)
      for (size_t i = 0; i < etats.size(); ++i)
        if (Hors_Vue(c->liste[i]->boite, vue_proj)) etats[i] = 0, ++caches;
    m.stats.Visuels_Caches += int(caches);
    // The levels whose buffers would draw each visual as it is due: one buffer for
    // the whole cell when they share one, else each from the buffer of its level.
    int commun_bas = 0, commun_haut = Niveaux - 1;
    for (size_t i = 0; i < etats.size(); ++i) {
      const Instance* in = c->liste[i];
      char& n = c->niveaux[i];
      const int niveau =
          reduit && in->simple ? reduit->Niveau(in->boite, in->echelle, in->loin, in->echelle_loin, n) : 0;
      n = char(niveau);
      if (!etats[i]) continue;
      int bas = niveau, haut = niveau;
      // A visual without simple mesh appears the same in every buffer, and one with a simple but
      // no loin mesh at level 1 or more appears the same in buffers 1 and 2.
      if (!in->simple)
        bas = 0, haut = Niveaux - 1;
      else if (niveau >= 1 && !in->loin)
        bas = 1, haut = Niveaux - 1;
      etats[i] = char(bas + 1);
      commun_bas = std::max(commun_bas, bas);
      commun_haut = std::min(commun_haut, haut);
    }
    // Example: a plain visual (0 to 2) with one at level 1 (1 to 1) share buffer 1; adding one at
    // level 0 with a simple mesh (0 to 0) gives 1 > 0, so each level's buffer draws only its own
    // visuals.
    if (commun_bas <= commun_haut) {
      for (char& e : etats)
        if (e) e = char(commun_bas + 1);
      // Drawn in full unless some visual was hidden.
      Dessine_Tampon(m, c->tampons[commun_bas], etats, char(commun_bas + 1), caches > 0);
    } else {
      for (int n = 0; n < Niveaux; ++n)
        if (std::count(etats.begin(), etats.end(), char(n + 1)))
          Dessine_Tampon(m, c->tampons[n], etats, char(n + 1), true);
    }
  }
  f->glBindVertexArray(0);
}

// The groups of a buffer: whole, or (en_partie) only the runs of the visuals whose
// state is garde, in one call per group.
void Lots_Scene::Dessine_Tampon(Moteur_GL& m, const Tampon& t, const std::vector<char>& etats, char garde,
                                bool en_partie) {
  auto* f = m.f;
  f->glBindVertexArray(t.vao);
  for (const auto& g : t.groupes) {
    suites_.Vide();
    if (en_partie) {
      for (const Morceau& mo : g.morceaux)
        if (etats[mo.membre] == garde) suites_.Ajoute(mo.premier, mo.nombre);
    } else {
      suites_.Ajoute(g.premier, g.nombre);
    }
    if (suites_.Vides()) continue;
    // Mirrored groups flip the front face to keep culling of back faces right.
    f->glFrontFace(g.miroir ? GL_CCW : GL_CW);
    m.Regle_Texture(g.texture);
    m.Dessine_Suites(suites_);
    ++m.stats.Appels_Dessin;
  }
}

void Lots_Scene::Libere(Moteur_GL& m) {
  for (auto& [cle, c] : cellules_) Libere_Cellule(m, c);
  cellules_.clear();
  ordre_.clear();
  if (tampon_places_) m.f->glDeleteBuffers(1, &tampon_places_);
  if (texture_places_) m.f->glDeleteTextures(1, &texture_places_);
  // Zeroed ids make the next Dessine create new ones.
  tampon_places_ = texture_places_ = 0;
}

Lots_Scene& Lots_De(Moteur_GL& m, const Frame& racine) {
  auto& l = m.lots[&racine];
  // A scene made where a dropped one was gets buffers of its own.
  if (l && l->Expire()) {
    l->Libere(m);
    l.reset();
  }
  if (!l) l = std::make_unique<Lots_Scene>(racine);
  return static_cast<Lots_Scene&>(*l);
}

void Ecrit_Place(float* d, const Matrice& monde, const Matrice& vue_proj) {
  const Matrice mvp = monde * vue_proj;
  std::memcpy(d, &mvp.m[0][0], 16 * sizeof(float));
  std::memcpy(d + 16, &monde.m[0][0], 16 * sizeof(float));
  const Matrice inv = Inverse(monde);
  for (int col = 0; col < 3; ++col)
    for (int k = 0; k < 3; ++k) d[32 + col * 4 + k] = inv.m[k][col];
}

namespace {

bool Miroir(const Matrice& monde) {
  const auto& m = monde.m;
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  return det < 0;
}

}  // namespace

void Repetes::Ajoute(uint64_t visuel, Mesh_GL* mesh, const Matrice& monde) {
  // operator[] creates the group on first sight; each call replaces the mesh pointer.
  Groupe_Repete& g = groupes_[visuel];
  g.mesh = mesh;
  g.mondes[Miroir(monde) ? 1 : 0].push_back(monde);
}

void Repetes::Prepare(Moteur_GL& m, const Matrice& vue_proj) {
  std::vector<float> donnees;
  GLint places = 0;
  for (auto it = groupes_.begin(); it != groupes_.end();) {
    Groupe_Repete& g = it->second;
    // Visuals seen fewer than twice are dropped, so Repete is false for them and they draw alone.
    if (g.mondes[0].size() + g.mondes[1].size() < 2) {
      it = groupes_.erase(it);
      continue;
    }
    for (int s = 0; s < 2; ++s) {
      // Places are consecutive per winding: a group with 3 usual and 2 mirrored transforms from
      // place 0 gets base {0, 3}, and the next group starts at 5.
      g.base[s] = places;
      for (const Matrice& monde : g.mondes[s]) {
        // Growth pads with zeros, which fills the floats Ecrit_Place leaves unwritten.
        donnees.resize(size_t(places + 1) * Texels_Par_Place * 4);
        Ecrit_Place(&donnees[size_t(places) * Texels_Par_Place * 4], monde, vue_proj);
        ++places;
      }
    }
    ++it;
  }
  // With no group left, nothing is uploaded.
  if (groupes_.empty()) return;
  auto* f = m.f;
  f->glBindBuffer(GL_TEXTURE_BUFFER, m.tampon_repetes);
  f->glBufferData(GL_TEXTURE_BUFFER, GLsizeiptr(donnees.size() * sizeof(float)), donnees.data(),
                  GL_STREAM_DRAW);
  f->glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

void Repetes::Dessine(Moteur_GL& m, uint64_t visuel) {
  auto it = groupes_.find(visuel);
  // The flag makes each group draw once per picture though several of its frames ask.
  if (it == groupes_.end() || it->second.dessine) return;
  Groupe_Repete& g = it->second;
  g.dessine = true;
  auto* f = m.f;
  f->glActiveTexture(GL_TEXTURE1);
  f->glBindTexture(GL_TEXTURE_BUFFER, m.texture_repetes);
  f->glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, m.tampon_repetes);
  f->glActiveTexture(GL_TEXTURE0);
  // The mesh's own buffer has no place per vertex: every vertex reads place 0.
  f->glVertexAttribI4i(4, 0, 0, 0, 0);
  f->glBindVertexArray(g.mesh->vao);
  for (int s = 0; s < 2; ++s) {
    const auto n = GLsizei(g.mondes[s].size());
    if (!n) continue;
    f->glFrontFace(s ? GL_CCW : GL_CW);
    // The first of this winding's consecutive places from Prepare.
    m.Regle_Place(g.base[s]);
    for (const Groupe& gr : g.mesh->groupes) {
      m.Regle_Texture(gr.texture);
      f->glDrawArraysInstanced(GL_TRIANGLES, gr.premier, gr.nombre, n);
      ++m.stats.Appels_Dessin;
    }
    m.stats.Triangles += g.mesh->triangles * n;
  }
  f->glBindVertexArray(0);
}
