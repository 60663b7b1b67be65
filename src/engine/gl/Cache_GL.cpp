/*
 * Keeps the renderer's single OpenGL context and a cache of what it has sent to the graphics card.
 * Moteur() starts the context lazily; Mesh_De turns a visual's faces into fanned triangles, keeps
 * opaque ones grouped by texture in one vertex buffer and blended ones aside, and Texture_De
 * uploads images as RGBA. Lie, Regle_Texture, Regle_Matrices and Regle_Place choose the program
 * and record per-draw values, with Envoie_Dessin pushing them as uniforms. Cache entries are keyed
 * by id and rebuilt when the revision changes; Menage drops entries whose owner has expired. GL
 * calls need the context current first (Courant).
 */
#include "engine/gl/Cache_GL.h"

#include <QGuiApplication>
#include <QSurfaceFormat>
#include <algorithm>
#include <cmath>

#include "engine/gl/Shaders_GL.h"

// c is packed ARGB; the bytes are reordered to r, g, b, a for attribute 3, so 0x80FF0000 gives
// {255, 0, 0, 128}.
Sommet_GL Sommet_De(Vecteur p, Vecteur n, float u, float v, uint32_t c) {
  return {{p.x, p.y, p.z},
          {n.x, n.y, n.z},
          {u, v},
          {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)}};
}

// Reads indices[0], so the face needs at least one index; callers check Indices_Valides first.
Vecteur Normale_Face(const Geometrie& g, const Donnees_Face& f) {
  const Vecteur a = g.sommets[size_t(f.indices[0])].p;
  // Tries each fan triangle in turn and returns the first with nonzero area; a face of fewer than
  // three indices, or with all triangles flat, gets (0, 1, 0).
  for (size_t k = 1; k + 1 < f.indices.size(); ++k) {
    Vecteur n =
        Produit_Vectoriel(g.sommets[size_t(f.indices[k])].p - a, g.sommets[size_t(f.indices[k + 1])].p - a);
    if (Longueur(n) > 0) return Normalise(n);
  }
  return {0, 1, 0};
}

namespace {

// Meshes of more triangles than this are cut in runs of Triangles_Morceau.
constexpr size_t Triangles_Morceaux = 8192;
// Mesh_De cuts only meshes of more than Triangles_Morceaux triangles, in runs of 256 triangles
// (768 vertices); a group of 1000 triangles gives runs of 256, 256, 256 and 232.
constexpr size_t Triangles_Morceau = 256;

// The group's triangles in tout (the mesh's whole buffer) cut in runs with their boxes.
void Coupe_En_Morceaux(Groupe& g, const std::vector<Sommet_GL>& tout) {
  const size_t fin_groupe = size_t(g.premier) + size_t(g.nombre);
  // premier and nombre count vertices, hence the step of three per triangle.
  for (size_t debut = size_t(g.premier); debut < fin_groupe; debut += Triangles_Morceau * 3) {
    const size_t fin = std::min(fin_groupe, debut + Triangles_Morceau * 3);
    auto point = [&](size_t k) { return Vecteur{tout[k].p[0], tout[k].p[1], tout[k].p[2]}; };
    // The box is seeded with the run's first vertex so that Ajoute grows it from a real point.
    Morceau_GL mo{GLint(debut), GLsizei(fin - debut), {point(debut), point(debut)}};
    for (size_t k = debut + 1; k < fin; ++k) mo.boite.Ajoute(point(k));
    g.morceaux.push_back(mo);
  }
}

// The group's triangles in tout cut at the parts' bounds (partie_triangle: the part
// of each triangle of tout), and each part's box grown by them.
void Coupe_En_Parties(Groupe& g, const std::vector<Sommet_GL>& tout, const std::vector<int>& partie_triangle,
                      std::vector<Boite>& boites, std::vector<char>& boites_faites) {
  const size_t fin_groupe = size_t(g.premier) + size_t(g.nombre);
  // Walks one triangle at a time; partie_triangle is indexed by triangle number in tout, because
  // Mesh_De concatenates the groups' vertices and parts in the same order.
  for (size_t k = size_t(g.premier); k < fin_groupe; k += 3) {
    const int p = partie_triangle[k / 3];
    // A new run starts whenever the part changes, so a part whose triangles are not contiguous
    // gets several runs.
    if (g.morceaux.empty() || g.morceaux.back().partie != p) g.morceaux.push_back({GLint(k), 0, {}, p});
    Morceau_GL& mo = g.morceaux.back();
    for (size_t j = k; j < k + 3; ++j) {
      const Vecteur v{tout[j].p[0], tout[j].p[1], tout[j].p[2]};
      // Seeds the box of a new run with its first vertex; boites_faites does the same once per
      // part and is shared across groups, so a part's box spans every group.
      if (mo.nombre == 0 && j == k) mo.boite = {v, v};
      mo.boite.Ajoute(v);
      if (!boites_faites[size_t(p)]) boites[size_t(p)] = {v, v}, boites_faites[size_t(p)] = 1;
      boites[size_t(p)].Ajoute(v);
    }
    mo.nombre += 3;
  }
}

}  // namespace

// All the box's corners beyond one of the six planes; a small margin keeps what only
// touches a plane.
bool Hors_Vue(const Boite& b, const Matrice& vers_clip) {
  // dehors counts, per plane (-x, +x, -y, +y, -z, +z), the corners beyond it; the box is rejected
  // only when all 8 lie beyond the same plane.
  int dehors[6] = {0, 0, 0, 0, 0, 0};
  const auto& m = vers_clip.m;
  for (int k = 0; k < 8; ++k) {
    const float x = k & 1 ? b.max.x : b.min.x, y = k & 2 ? b.max.y : b.min.y, z = k & 4 ? b.max.z : b.min.z;
    float c[4];
    // Row-vector convention: the point times the matrix, with row 3 holding the translation; c is
    // the clip-space (x, y, z, w).
    for (int j = 0; j < 4; ++j) c[j] = x * m[0][j] + y * m[1][j] + z * m[2][j] + m[3][j];
    // The margin grows with |w|, so distant corners keep the same relative slack.
    const float marge = 1e-4f * (std::fabs(c[3]) + 1);
    for (int a = 0; a < 3; ++a) {
      if (c[a] < -c[3] - marge) ++dehors[2 * a];
      if (c[a] > c[3] + marge) ++dehors[2 * a + 1];
    }
  }
  for (int d : dehors)
    if (d == 8) return true;
  return false;
}

// Asks for a 3.3 core profile with a 24-bit depth buffer; the surface and the context share one
// format.
bool Moteur_GL::Demarre() {
  QSurfaceFormat fmt;
  fmt.setVersion(3, 3);
  fmt.setProfile(QSurfaceFormat::CoreProfile);
  fmt.setDepthBufferSize(24);
  surface.setFormat(fmt);
  surface.create();
  contexte.setFormat(fmt);
  // With Qt's shared contexts on, the windows' contexts share the pictures' textures.
  if (auto* partage = QOpenGLContext::globalShareContext()) contexte.setShareContext(partage);
  // When creation with the shared context fails, tries again without sharing.
  if (!contexte.create()) {
    contexte.setShareContext(nullptr);
    if (!contexte.create()) return false;
  }
  // The created context may report a lower version than requested; such a context is refused.
  if (contexte.format().version() < qMakePair(3, 3)) return false;
  if (!contexte.makeCurrent(&surface)) return false;
  f = contexte.extraFunctions();
  // May be null; Dessine_Suites then draws each run separately.
  multi_draw = reinterpret_cast<decltype(multi_draw)>(contexte.getProcAddress("glMultiDrawArrays"));
  // Builds every variant, the index being lights + 2 * fog + 4 * texture form (0 to 2), for both
  // the single-visual and the merged-buffer programs; any failure stops the start.
  for (int v = 0; v < 12; ++v)
    if (!Compile_Programme_GL(programmes[0][v].p, v & 1, v & 2, v / 4) ||
        !Compile_Programme_Lots_GL(programmes[1][v].p, v & 1, v & 2, v / 4))
      return false;
  f->glGenVertexArrays(1, &vao_flux);
  f->glGenBuffers(1, &vbo_flux);
  Prepare_Attributs(vao_flux, vbo_flux);
  f->glGenBuffers(1, &tampon_repetes);
  f->glGenTextures(1, &texture_repetes);
  return true;
}

// Deleting GL objects needs the context current, so that is tried first; if f is null, nothing is
// deleted.
Moteur_GL::~Moteur_GL() {
  if (f && contexte.makeCurrent(&surface)) {
    for (auto& [racine, l] : lots) l->Libere(*this);
    for (auto& [id, m] : meshes) Libere(m);
    for (auto& [id, t] : textures) f->glDeleteTextures(1, &t.nom);
    f->glDeleteVertexArrays(1, &vao_flux);
    f->glDeleteBuffers(1, &vbo_flux);
    f->glDeleteBuffers(1, &tampon_repetes);
    f->glDeleteTextures(1, &texture_repetes);
    for (auto& forme : programmes)
      for (auto& p : forme) p.p.removeAllShaders();
    contexte.doneCurrent();
  }
}

void Moteur_GL::Courant() {
  if (!contexte.makeCurrent(&surface)) throw Erreur_Moteur("the OpenGL context cannot be made current", 5);
}

// Locations are cached per program and name; a location of -1 for an unknown uniform is cached
// too.
GLint Moteur_GL::Uniforme(const char* nom) {
  auto& table = programmes[lots_actif][Forme()].uniformes;
  auto it = table.find(nom);
  if (it != table.end()) return it->second;
  GLint l = Actif().uniformLocation(nom);
  table[nom] = l;
  return l;
}

// A single run, or a driver without glMultiDrawArrays, takes one glDrawArrays per run; nombres
// count vertices, hence the division by 3.
void Moteur_GL::Dessine_Suites(const Suites_GL& s) {
  if (s.premiers.size() > 1 && multi_draw)
    multi_draw(GL_TRIANGLES, s.premiers.data(), s.nombres.data(), GLsizei(s.premiers.size()));
  else
    for (size_t k = 0; k < s.premiers.size(); ++k) f->glDrawArrays(GL_TRIANGLES, s.premiers[k], s.nombres[k]);
  for (GLsizei n : s.nombres) stats.Triangles += int(n / 3);
}

// Attribute locations 0 to 3 take the position, normal, uv and colour of Sommet_GL, the colour
// bytes normalised to 0..1; unbinding the VAO afterwards keeps later attribute calls from changing
// it.
void Moteur_GL::Prepare_Attributs(GLuint vao, GLuint vbo) {
  f->glBindVertexArray(vao);
  f->glBindBuffer(GL_ARRAY_BUFFER, vbo);
  f->glEnableVertexAttribArray(0);
  f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Sommet_GL),
                           reinterpret_cast<void*>(offsetof(Sommet_GL, p)));
  f->glEnableVertexAttribArray(1);
  f->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Sommet_GL),
                           reinterpret_cast<void*>(offsetof(Sommet_GL, n)));
  f->glEnableVertexAttribArray(2);
  f->glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Sommet_GL),
                           reinterpret_cast<void*>(offsetof(Sommet_GL, uv)));
  f->glEnableVertexAttribArray(3);
  f->glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Sommet_GL),
                           reinterpret_cast<void*>(offsetof(Sommet_GL, c)));
  f->glBindVertexArray(0);
}

void Moteur_GL::Libere(Mesh_GL& m) {
  if (m.vao) f->glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) f->glDeleteBuffers(1, &m.vbo);
  if (m.vao_lignes) f->glDeleteVertexArrays(1, &m.vao_lignes);
  if (m.vbo_lignes) f->glDeleteBuffers(1, &m.vbo_lignes);
  // Resetting the entry sets revision to 0 and lignes_faites to false, so the next Mesh_De or
  // Lignes rebuilds it.
  m = Mesh_GL{};
}

// Drops what belongs to visuals and textures that no longer exist.
void Moteur_GL::Menage() {
  for (auto it = lots.begin(); it != lots.end();) {
    if (it->second->Expire()) {
      it->second->Libere(*this);
      it = lots.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshes.begin(); it != meshes.end();) {
    if (it->second.visuel.expired()) {
      Libere(it->second);
      it = meshes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.texture.expired()) {
      f->glDeleteTextures(1, &it->second.nom);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

// operator[] makes an empty entry for a new id; the entry is rebuilt when the revision differs or
// the visual it was built for is gone.
Mesh_GL& Moteur_GL::Mesh_De(const std::shared_ptr<Visual>& v) {
  Mesh_GL& m = meshes[v->Id()];
  if (m.revision == v->Revision() && !m.visuel.expired()) return m;
  Libere(m);
  m.visuel = v;
  m.revision = v->Revision();
  const Geometrie& g = v->Geometry();
  m.vide = g.sommets.empty();
  m.boite = g.Box();
  // Opaque faces grouped by texture, in order of first appearance (with the part of
  // each triangle when the geometry has parts).
  struct Par_Texture {
    std::shared_ptr<Texture> texture;
    std::vector<Sommet_GL> sommets;
    std::vector<int> parties;
  };
  std::vector<Par_Texture> par_texture;
  const size_t nb_parties = g.parties.size();
  size_t partie = 0;
  for (size_t i = 0; i < g.faces.size(); ++i) {
    const auto& fa = g.faces[i];
    while (partie + 1 < nb_parties && size_t(g.parties[partie + 1]) <= i) ++partie;
    if (!Indices_Valides(g, fa)) continue;
    Vecteur n = Normale_Face(g, fa);
    auto sommet = [&](size_t k) {
      const Sommet& s = g.sommets[size_t(fa.indices[k])];
      return Sommet_De(s.p, n, s.u, s.v, fa.couleur);
    };
    // An alpha byte below 255 marks the face as blended; a face of 5 indices gives triangles
    // (0,1,2), (0,2,3), (0,3,4), each with its own texture entry.
    if ((fa.couleur >> 24) < 255) {
      for (size_t k = 1; k + 1 < fa.indices.size(); ++k) {
        m.transparents.push_back(sommet(0));
        m.transparents.push_back(sommet(k));
        m.transparents.push_back(sommet(k + 1));
        m.textures_transparents.push_back(fa.texture);
      }
      continue;
    }
    // Linear search by texture pointer; faces without a texture form their own group.
    auto it = std::find_if(par_texture.begin(), par_texture.end(),
                           [&](auto& p) { return p.texture == fa.texture; });
    if (it == par_texture.end()) {
      par_texture.push_back({fa.texture, {}, {}});
      it = par_texture.end() - 1;
    }
    for (size_t k = 1; k + 1 < fa.indices.size(); ++k) {
      it->sommets.push_back(sommet(0));
      it->sommets.push_back(sommet(k));
      it->sommets.push_back(sommet(k + 1));
      if (nb_parties) it->parties.push_back(int(partie));
    }
  }
  // Groups are laid end to end: groups of 6 and 9 vertices get premier 0 and 6.
  std::vector<Sommet_GL> tout;
  std::vector<int> partie_triangle;
  for (auto& p : par_texture) {
    m.groupes.push_back({p.texture, GLint(tout.size()), GLsizei(p.sommets.size()), {}});
    tout.insert(tout.end(), p.sommets.begin(), p.sommets.end());
    partie_triangle.insert(partie_triangle.end(), p.parties.begin(), p.parties.end());
  }
  m.triangles = int(tout.size() / 3);
  // Parts take precedence; size-based runs are used only for meshes without parts.
  if (nb_parties) {
    std::vector<char> faites(nb_parties);
    m.boites_parties.assign(nb_parties, Boite{});
    m.parties_reduites.assign(nb_parties, 0);
    for (Groupe& gr : m.groupes) Coupe_En_Parties(gr, tout, partie_triangle, m.boites_parties, faites);
  } else if (size_t(m.triangles) > Triangles_Morceaux) {
    for (Groupe& gr : m.groupes) Coupe_En_Morceaux(gr, tout);
  }
  m.opaques = tout;
  // An empty mesh gets no buffers, and vao stays 0.
  if (!tout.empty()) {
    f->glGenVertexArrays(1, &m.vao);
    f->glGenBuffers(1, &m.vbo);
    f->glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(tout.size() * sizeof(Sommet_GL)), tout.data(),
                    GL_STATIC_DRAW);
    Prepare_Attributs(m.vao, m.vbo);
  }
  return m;
}

// Each edge, including the closing edge from the last vertex back to the first, becomes one pair
// of vertices for line drawing, so a triangle gives 6; alpha is forced opaque.
void Moteur_GL::Lignes(Mesh_GL& m, const Visual& v) {
  if (m.lignes_faites) return;
  m.lignes_faites = true;
  const Geometrie& g = v.Geometry();
  std::vector<Sommet_GL> l;
  for (const auto& fa : g.faces) {
    if (!Indices_Valides(g, fa)) continue;
    Vecteur n = Normale_Face(g, fa);
    uint32_t c = fa.couleur | 0xFF000000u;
    for (size_t k = 0; k < fa.indices.size(); ++k) {
      const Sommet& a = g.sommets[size_t(fa.indices[k])];
      const Sommet& b = g.sommets[size_t(fa.indices[(k + 1) % fa.indices.size()])];
      l.push_back(Sommet_De(a.p, n, a.u, a.v, c));
      l.push_back(Sommet_De(b.p, n, b.u, b.v, c));
    }
  }
  m.nb_lignes = GLsizei(l.size());
  if (l.empty()) return;
  f->glGenVertexArrays(1, &m.vao_lignes);
  f->glGenBuffers(1, &m.vbo_lignes);
  f->glBindBuffer(GL_ARRAY_BUFFER, m.vbo_lignes);
  f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(l.size() * sizeof(Sommet_GL)), l.data(), GL_STATIC_DRAW);
  Prepare_Attributs(m.vao_lignes, m.vbo_lignes);
}

GLuint Moteur_GL::Texture_De(const std::shared_ptr<Texture>& t) {
  Texture_GL& e = textures[t->Id()];
  // The texture name is kept across revisions; only the image is sent again.
  if (e.nom && e.revision == t->Revision() && !e.texture.expired()) return e.nom;
  if (!e.nom) f->glGenTextures(1, &e.nom);
  e.texture = t;
  e.revision = t->Revision();
  const Image_ARGB& im = t->Image();
  std::vector<uint8_t> octets;
  // An empty image becomes one white 1 x 1 pixel.
  int l = std::max(im.Largeur, 1), h = std::max(im.Hauteur, 1);
  octets.reserve(size_t(l) * size_t(h) * 4);
  if (im.Vide()) {
    octets = {255, 255, 255, 255};
  } else {
    // ARGB pixels become r, g, b, a bytes.
    for (uint32_t c : im.Pixels) {
      octets.push_back(uint8_t(c >> 16));
      octets.push_back(uint8_t(c >> 8));
      octets.push_back(uint8_t(c));
      octets.push_back(uint8_t(c >> 24));
    }
  }
  f->glBindTexture(GL_TEXTURE_2D, e.nom);
  // Byte alignment, so no padding is expected at the end of each row.
  f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, l, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, octets.data());
  f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Repeat wrapping tiles coordinates that fall outside 0..1, which scaled wraps produce.
  f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return e.nom;
}

void Moteur_GL::Envoie_Dessin() {
  // The merged program reads its places from texture unit 1 starting at base_place; the single
  // program gets matrices only once Regle_Matrices has filled them.
  if (lots_actif) {
    Actif().setUniformValue(Uniforme("u_places"), 1);
    Actif().setUniformValue(Uniforme("u_base_place"), base_place);
  } else if (matrices.pretes) {
    f->glUniformMatrix4fv(Uniforme("u_mvp"), 1, GL_FALSE, matrices.mvp);
    f->glUniformMatrix4fv(Uniforme("u_monde"), 1, GL_FALSE, matrices.monde);
    f->glUniformMatrix3fv(Uniforme("u_normales"), 1, GL_FALSE, matrices.normales);
  }
}

void Moteur_GL::Lie(int forme_texture) {
  // Set before binding, since Actif() depends on the texture form.
  texture = forme_texture;
  Actif().bind();
  Envoie_Dessin();
}

void Moteur_GL::Regle_Place(int base) {
  base_place = base;
  Envoie_Dessin();
}

void Moteur_GL::Regle_Texture(const std::shared_ptr<Texture>& t) {
  // 0: no texture, 1: textured, 2: textured with a colour key; the program changes only when the
  // form differs.
  const int forme = !t ? 0 : t->GetDecalTransparency() ? 2 : 1;
  if (forme != texture) Lie(forme);
  if (!t) return;
  f->glActiveTexture(GL_TEXTURE0);
  f->glBindTexture(GL_TEXTURE_2D, Texture_De(t));
  if (forme < 2) return;
  // The key's low 24 bits go as normalised RGB: 0x00FF8000 gives (1, about 0.502, 0).
  const uint32_t c = t->GetDecalTransparentColor();
  Actif().setUniformValue(Uniforme("u_cle"), float((c >> 16) & 255) / 255.0f, float((c >> 8) & 255) / 255.0f,
                          float(c & 255) / 255.0f);
}

void Moteur_GL::Regle_Matrices(const Matrice& monde, const Matrice& vue_proj) {
  // Row-vector order: object to world, then world to clip.
  Matrice mvp = monde * vue_proj;
  std::copy(&mvp.m[0][0], &mvp.m[0][0] + 16, matrices.mvp);
  std::copy(&monde.m[0][0], &monde.m[0][0] + 16, matrices.monde);
  Matrice inv = Inverse(monde);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) matrices.normales[i * 3 + j] = inv.m[j][i];  // transposed inverse
  matrices.pretes = true;
  Envoie_Dessin();
  // Faces of a mirrored frame turn the other way on screen.
  const auto& m = monde.m;
  // Determinant of the upper 3 x 3; a mirror such as a scale of -1 on x makes it negative.
  float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
              m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
              m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  f->glFrontFace(det < 0 ? GL_CCW : GL_CW);
}

namespace {
std::unique_ptr<Moteur_GL> moteur;
bool essaye = false;
}  // namespace

Moteur_GL* Moteur() {
  // essaye allows one attempt until Arrete_Moteur; a failed start leaves moteur null and later
  // calls return null without retrying.
  if (!moteur && !essaye) {
    essaye = true;
    if (QGuiApplication::instance()) {
      moteur = std::make_unique<Moteur_GL>();
      if (!moteur->Demarre()) moteur.reset();
    }
  }
  return moteur.get();
}

Moteur_GL* Moteur_Existant() { return moteur.get(); }

// Clearing essaye lets the next Moteur() start a fresh context.
void Arrete_Moteur() {
  moteur.reset();
  essaye = false;
}
