#include "engine/gl/Rendu_GL.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/gl/Cache_GL.h"
#include "engine/gl/Lots_GL.h"
#include "engine/gl/Surface_Dessin.h"

namespace {

struct Lumieres {
  Vecteur ambiante;
  std::vector<Vecteur> pos_points, col_points, dir_directions, col_directions;
};

Matrice Projection_GL(const Viewport& v) {
  float dl, dh;
  v.Demi_Champ(dl, dh);
  float f = v.GetFront(), b = v.GetBack();
  Matrice p;
  if (v.GetProjection() == Projection_Orthographic) {
    p.m[0] = {1 / dl, 0, 0, 0};
    p.m[1] = {0, 1 / dh, 0, 0};
    p.m[2] = {0, 0, 2 / (b - f), 0};
    p.m[3] = {0, 0, -(b + f) / (b - f), 1};
  } else {
    p.m[0] = {f / dl, 0, 0, 0};
    p.m[1] = {0, f / dh, 0, 0};
    p.m[2] = {0, 0, (b + f) / (b - f), 1};
    p.m[3] = {0, 0, -2 * b * f / (b - f), 0};
  }
  return p;
}

// A frame of the scene with its transform relative to the scene's root.
struct Element_Scene {
  const Frame* frame;
  Matrice monde;
};

std::vector<Element_Scene> Elements_Scene(const Frame& scene) {
  std::vector<Element_Scene> elements;
  std::function<void(const Frame&, const Matrice&)> parcours = [&](const Frame& fr, const Matrice& monde) {
    elements.push_back({&fr, monde});
    for (const auto& e : fr.GetChildren()) parcours(*e, e->GetTransform() * monde);
  };
  parcours(scene, scene.GetTransform());
  return elements;
}

Lumieres Lumieres_De(const std::vector<Element_Scene>& elements) {
  Lumieres lum;
  for (const auto& e : elements)
    for (const auto& l : e.frame->GetLights()) {
      auto c = l->GetColor();
      Vecteur col{c[0], c[1], c[2]};
      // A black light adds nothing to any face (such as the camera's own).
      if (l->GetType() != Light_Ambient && col.x == 0 && col.y == 0 && col.z == 0) continue;
      switch (l->GetType()) {
        case Light_Ambient:
          lum.ambiante += col;
          break;
        case Light_Directional:
          lum.dir_directions.push_back(Normalise(e.monde.Direction({0, 0, 1})));
          lum.col_directions.push_back(col);
          break;
        default:
          lum.pos_points.push_back(e.monde.Point({}));
          lum.col_points.push_back(col);
          break;
      }
    }
  return lum;
}

bool elimine_hors_vue = true;
bool regroupe_fixes = true;
bool detail_reduit = true;

// The drawing state every picture starts from: depth test, back faces culled, no
// blending.
void Etats_Dessin(Moteur_GL& m) {
  auto* f = m.f;
  f->glEnable(GL_DEPTH_TEST);
  f->glDepthFunc(GL_LESS);
  f->glDepthMask(GL_TRUE);
  f->glEnable(GL_CULL_FACE);
  f->glCullFace(GL_BACK);
  f->glDisable(GL_BLEND);
}

struct Triangle_Trie {
  float profondeur;
  size_t debut;  // index of the first vertex in the frame's list
  const std::shared_ptr<Texture>* texture;
};

class Rendu_GL_Device : public Rendu_Device {
 public:
  Rendu_GL_Device(Surface_Dessin* zone, int32_t l, int32_t h, int32_t mode)
      : zone_(zone), largeur_(l), hauteur_(h), mode_(mode) {}
  ~Rendu_GL_Device() override {
    // The surface must not show the texture that goes with the framebuffer.
    if (zone_ && texture_montree_) zone_->Affiche_Texture(0, 0, 0);
    Moteur_GL* m = Moteur_Existant();
    if (m && fbo_ && m->contexte.makeCurrent(&m->surface))
      fbo_.reset();
    else
      (void)fbo_.release();  // the context is gone with its objects
  }

  void Clear(const Viewport& v, const Frame& scene, int32_t drapeaux) override {
    Moteur_GL& m = Pret();
    m.stats = {};
    uint32_t c = scene.Scene().fond;
    m.f->glEnable(GL_SCISSOR_TEST);
    Zone_Viewport(v);
    m.f->glClearColor(float((c >> 16) & 255) / 255.0f, float((c >> 8) & 255) / 255.0f,
                      float(c & 255) / 255.0f, 1);
    m.f->glClearDepthf(1);
    m.f->glDepthMask(GL_TRUE);
    GLbitfield b = 0;
    if (drapeaux & 1) b |= GL_COLOR_BUFFER_BIT;
    if (drapeaux & 2) b |= GL_DEPTH_BUFFER_BIT;
    m.f->glClear(b);
    m.f->glDisable(GL_SCISSOR_TEST);
  }

  void Render(const Viewport& v, const Frame& scene) override {
    Moteur_GL& m = Pret();
    Zone_Viewport(v);
    const bool fil = v.GetDevice() && v.GetDevice()->Fil_De_Fer();
    const int32_t mode_rendu = v.GetDevice() ? v.GetDevice()->GetRenderMode() : 0;
    const Matrice vue = v.Vue();
    const Matrice vue_proj = vue * Projection_GL(v);

    const std::vector<Element_Scene> elements = Elements_Scene(scene);
    const Lumieres lumieres = Lumieres_De(elements);
    m.variante = Forme_Programmes(scene, lumieres);
    Prepare_Faces_Opaques(m);
    Regle_Scene(m, scene, lumieres, vue);
    // Still visuals go merged (drawn where the first of them comes), but not in
    // wireframe.
    Lots_Scene* lots = regroupe_fixes && !fil ? &Prepare_Lots(m, scene, elements) : nullptr;
    // Far visuals through their stand-ins, but not in wireframe.
    Mesure_Ecran mesure;
    mesure.oeil = Inverse(vue).Point({});
    mesure.echelle = Projection_GL(v).m[1][1] * float(v.GetHeight()) / 2;
    mesure.perspective = v.GetProjection() != Projection_Orthographic;
    const Mesure_Ecran* reduit = detail_reduit && !fil ? &mesure : nullptr;
    // Moving visuals that come several times: each mesh once for all its frames,
    // where the first of them comes.
    Repetes repetes;
    if (regroupe_fixes && !fil) Prepare_Repetes(m, elements, vue_proj, reduit, repetes);
    auto dessine_repete = [&](uint64_t visuel) {
      Avec_Programme_Lots(m, scene, lumieres, vue, [&] { repetes.Dessine(m, visuel); });
    };
    Faces_Melangees melangees;
    for (const auto& e : elements) {
      if (lots && e.frame->IsStill() && !e.frame->GetVisuals().empty()) {
        Avec_Programme_Lots(m, scene, lumieres, vue,
                            [&] { lots->Dessine(m, vue_proj, elimine_hors_vue, reduit); });
        lots = nullptr;
      }
      Dessine_Frame(m, e, vue, vue_proj, fil, regroupe_fixes && !fil, reduit,
                    regroupe_fixes && !fil ? &repetes : nullptr, dessine_repete, melangees);
    }
    Dessine_Faces_Melangees(m, melangees, vue_proj, mode_rendu);
    Termine_Image(m);
  }

  // The picture stays in the framebuffer; it is read back to the processor only for
  // what needs its pixels (Lit_Pixels, a surface that shows pictures as QImage).
  void Update(const Device&) override {
    Moteur_GL& m = Pret();
    m.f->glFlush();
    fini_ = true;
    image_lue_ = false;
    if (mode_ == 0) Montre();
  }

  void Present() override { Montre(); }

  // One picture of triangles already in world axes (n vertices of vao), drawn in one
  // call with one texture (or none), cleared and read back as Render and Update do.
  void Dessine_Brut(const Viewport& v, const Frame& scene, GLuint vao, GLsizei n,
                    const std::shared_ptr<Texture>& texture, const Device& d) {
    Clear(v, scene, 7);
    Moteur_GL& m = Pret();
    Zone_Viewport(v);
    const Matrice vue = v.Vue();
    Etats_Dessin(m);
    const Lumieres lumieres = Lumieres_De(Elements_Scene(scene));
    m.variante = Forme_Programmes(scene, lumieres);
    Regle_Scene(m, scene, lumieres, vue);
    m.Regle_Matrices(Matrice{}, vue * Projection_GL(v));
    m.Regle_Texture(texture);
    m.f->glBindVertexArray(vao);
    m.f->glDrawArrays(GL_TRIANGLES, 0, n);
    m.f->glBindVertexArray(0);
    m.Programme().release();
    m.stats.Appels_Dessin = 1;
    m.stats.Triangles = m.stats.Triangles_Scene = int(n / 3);
    Update(d);
    m.f->glFinish();
  }

  Image_ARGB Lit_Pixels() override {
    Lit_Image();
    Image_ARGB r(image_.width(), image_.height());
    for (int y = 0; y < image_.height(); ++y) {
      const auto* ligne = reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
      std::copy(ligne, ligne + image_.width(), r.Pixels.begin() + long(y) * image_.width());
    }
    return r;
  }

 private:
  // The finished picture handed to the surface: as the framebuffer's texture to a
  // surface that draws it with OpenGL, else as a picture read back.
  void Montre() {
    if (!zone_ || !fini_) return;
    if (zone_->Affiche_Texture(fbo_->texture(), largeur_, hauteur_)) {
      texture_montree_ = true;
      return;
    }
    Lit_Image();
    if (!image_.isNull()) zone_->Affiche(image_);
  }

  void Lit_Image() {
    if (image_lue_ || !fini_) return;
    Pret();
    image_ = fbo_->toImage(true).convertToFormat(QImage::Format_ARGB32);
    image_lue_ = true;
  }

  Moteur_GL& Pret() {
    Moteur_GL* moteur = Moteur_Existant();
    if (!moteur) throw Erreur_Moteur("the OpenGL renderer is not running", 5);
    moteur->Courant();
    if (!fbo_) {
      QOpenGLFramebufferObjectFormat fmt;
      fmt.setAttachment(QOpenGLFramebufferObject::Depth);
      fmt.setInternalTextureFormat(GL_RGBA8);
      fbo_ = std::make_unique<QOpenGLFramebufferObject>(largeur_, hauteur_, fmt);
      if (!fbo_->isValid()) {
        fbo_.reset();
        throw Erreur_Moteur("no off-screen surface of " + std::to_string(largeur_) + " x " +
                                std::to_string(hauteur_) + " pixels can be made",
                            7);
      }
    }
    fbo_->bind();
    return *moteur;
  }

  void Zone_Viewport(const Viewport& v) {
    GLint x = v.GetX(), y = hauteur_ - v.GetY() - v.GetHeight();
    auto* f = Moteur_Existant()->f;
    f->glViewport(x, y, v.GetWidth(), v.GetHeight());
    f->glScissor(x, y, v.GetWidth(), v.GetHeight());
  }

  // Blended triangles of the whole picture, in world axes, each with its depth.
  struct Faces_Melangees {
    std::vector<Sommet_GL> sommets;
    std::vector<Triangle_Trie> triangles;
  };

  static void Prepare_Faces_Opaques(Moteur_GL& m) {
    Etats_Dessin(m);
    m.lots_actif = false;
    m.Lie(m.texture);
  }

  // The merged buffers of the scene, made again where its still visuals changed.
  static Lots_Scene& Prepare_Lots(Moteur_GL& m, const Frame& scene,
                                  const std::vector<Element_Scene>& elements) {
    std::vector<Visuel_Fixe> fixes;
    for (const auto& e : elements) {
      if (!e.frame->IsStill()) continue;
      for (const auto& vis : e.frame->GetVisuals()) {
        Mesh_GL& mg = m.Mesh_De(vis);
        if (mg.vide || mg.triangles == 0) continue;
        Mesh_GL* simple = vis->GetSimple() ? &m.Mesh_De(vis->GetSimple()) : nullptr;
        if (simple && simple->vide) simple = nullptr;
        Mesh_GL* loin = nullptr;
        float echelle_loin = 1;
        if (simple && vis->GetSimple()->GetSimple()) {
          loin = &m.Mesh_De(vis->GetSimple()->GetSimple());
          if (loin->vide) loin = nullptr;
          echelle_loin = vis->GetSimple()->GetEchelleSimple();
        }
        fixes.push_back(
            {e.frame, vis->Id(), &mg, simple, vis->GetEchelleSimple(), &e.monde, loin, echelle_loin});
      }
    }
    Lots_Scene& lots = Lots_De(m, scene);
    lots.Prepare(m, fixes);
    return lots;
  }

  // The moving visuals the camera can see, by mesh drawn (the visual's, or its
  // stand-in's while it covers few pixels).
  static void Prepare_Repetes(Moteur_GL& m, const std::vector<Element_Scene>& elements,
                              const Matrice& vue_proj, const Mesure_Ecran* reduit, Repetes& repetes) {
    for (const auto& e : elements) {
      if (e.frame->IsStill()) continue;
      const Matrice vers_clip = e.monde * vue_proj;
      for (const auto& vis : e.frame->GetVisuals()) {
        Mesh_GL& mg = m.Mesh_De(vis);
        if (mg.vide || !mg.vao || (elimine_hors_vue && Hors_Vue(mg.boite, vers_clip))) continue;
        const Vu vu = Mesh_Vu(m, mg, *vis, e.monde, reduit);
        if (vu.mesh->vao) repetes.Ajoute(vu.visuel, vu.mesh, e.monde);
      }
    }
    repetes.Prepare(m, vue_proj);
  }

  // Draws with the merged buffers' program, set for the scene, then goes back to the single
  // program.
  template <class F>
  static void Avec_Programme_Lots(Moteur_GL& m, const Frame& scene, const Lumieres& lumieres,
                                  const Matrice& vue, F&& dessine) {
    m.Programme().release();
    m.lots_actif = true;
    Regle_Scene(m, scene, lumieres, vue);
    dessine();
    m.Programme_Lots().release();
    m.lots_actif = false;
    m.Lie(m.texture);
  }

  // Draws the opaque faces of a frame's visuals (only their outlines in wireframe) and
  // sets its blended triangles aside.
  // A still frame's opaque faces went merged (fusionnes): only its blended ones are
  // left.
  static void Dessine_Frame(Moteur_GL& m, const Element_Scene& e, const Matrice& vue, const Matrice& vue_proj,
                            bool fil, bool fusionnes, const Mesure_Ecran* reduit, const Repetes* repetes,
                            const std::function<void(uint64_t)>& dessine_repete, Faces_Melangees& melangees) {
    auto* f = m.f;
    bool matrices = false;
    const Matrice vers_clip = e.monde * vue_proj;
    const bool fixe = fusionnes && e.frame->IsStill();
    for (const auto& vis : e.frame->GetVisuals()) {
      Mesh_GL& mg = m.Mesh_De(vis);
      const int triangles = mg.triangles + int(mg.textures_transparents.size());
      m.stats.Triangles_Scene += triangles;
      if (mg.vide) continue;
      if (fixe) {
        if (!mg.transparents.empty() && !(elimine_hors_vue && Hors_Vue(mg.boite, vers_clip)))
          Reserve_Faces_Melangees(mg, e.monde, vue, melangees);
        continue;
      }
      if (elimine_hors_vue && Hors_Vue(mg.boite, vers_clip)) {
        ++m.stats.Visuels_Caches;
        continue;
      }
      if (!fil && reduit) {
        if (Mesh_GL* simple = Simple_Par_Parties(m, mg, *vis)) {
          if (!matrices) {
            m.Regle_Matrices(e.monde, vue_proj);
            matrices = true;
          }
          Dessine_Parties(m, mg, *simple, *vis, e.monde, vers_clip, *reduit);
          Reserve_Faces_Melangees(mg, e.monde, vue, melangees);
          continue;
        }
      }
      const Vu vu = Mesh_Vu(m, mg, *vis, e.monde, reduit);
      Mesh_GL& dessin = *vu.mesh;
      if (repetes && repetes->Repete(vu.visuel)) {
        dessine_repete(vu.visuel);
        Reserve_Faces_Melangees(dessin, e.monde, vue, melangees);
        continue;
      }
      if (!matrices) {
        m.Regle_Matrices(e.monde, vue_proj);
        matrices = true;
      }
      if (fil) {
        m.Lignes(mg, *vis);
        if (!mg.nb_lignes) continue;
        m.Regle_Texture(nullptr);
        f->glBindVertexArray(mg.vao_lignes);
        f->glDrawArrays(GL_LINES, 0, mg.nb_lignes);
        ++m.stats.Appels_Dessin;
        continue;
      }
      if (dessin.vao) {
        f->glBindVertexArray(dessin.vao);
        for (const auto& g : dessin.groupes) Dessine_Groupe(m, g, vers_clip);
      }
      Reserve_Faces_Melangees(dessin, e.monde, vue, melangees);
    }
  }

  // A group of a mesh, only the runs the camera can see when it is cut in runs.
  static void Dessine_Groupe(Moteur_GL& m, const Groupe& g, const Matrice& vers_clip) {
    if (g.morceaux.empty() || !elimine_hors_vue) {
      m.Regle_Texture(g.texture);
      m.f->glDrawArrays(GL_TRIANGLES, g.premier, g.nombre);
      ++m.stats.Appels_Dessin;
      m.stats.Triangles += int(g.nombre / 3);
      return;
    }
    Suites_GL suites;
    for (const Morceau_GL& mo : g.morceaux)
      if (!Hors_Vue(mo.boite, vers_clip)) suites.Ajoute(mo.premier, mo.nombre);
    if (suites.Vides()) return;
    m.Regle_Texture(g.texture);
    m.Dessine_Suites(suites);
    ++m.stats.Appels_Dessin;
  }

  // The stand-in of a visual in parts whose stand-in has the same parts (each part
  // then chooses on its own), else null.
  static Mesh_GL* Simple_Par_Parties(Moteur_GL& m, const Mesh_GL& mg, const Visual& vis) {
    const auto& s = vis.GetSimple();
    if (!s || mg.boites_parties.empty()) return nullptr;
    Mesh_GL& simple = m.Mesh_De(s);
    return simple.boites_parties.size() == mg.boites_parties.size() ? &simple : nullptr;
  }

  // A visual in parts: each part the camera can see in full, or through the stand-in's
  // part while it covers few pixels, the parts of each state in one call per group; or
  // the whole visual through the stand-in's own stand-in (which has no parts) while
  // the whole visual covers few pixels by its measure.
  static void Dessine_Parties(Moteur_GL& m, Mesh_GL& mg, const Mesh_GL& simple, const Visual& vis,
                              const Matrice& monde, const Matrice& vers_clip, const Mesure_Ecran& mesure) {
    const Visual& vs = *vis.GetSimple();
    if (const auto& entier = vs.GetSimple()) {
      const bool reduit = mesure.Reduit(Boite_Monde(mg.boite, monde), vs.GetEchelleSimple(), mg.niveau >= 2);
      mg.niveau = reduit ? 2 : 0;
      Mesh_GL& me = m.Mesh_De(entier);
      if (reduit && me.vao) {
        m.f->glBindVertexArray(me.vao);
        for (const auto& g : me.groupes) Dessine_Groupe(m, g, vers_clip);
        return;
      }
    }
    const float echelle = vis.GetEchelleSimple();
    std::vector<char> etats(mg.boites_parties.size(), 0);  // hidden, full, stand-in
    for (size_t p = 0; p < etats.size(); ++p) {
      const Boite& b = mg.boites_parties[p];
      if (elimine_hors_vue && Hors_Vue(b, vers_clip)) continue;
      char& r = mg.parties_reduites[p];
      r = mesure.Reduit(Boite_Monde(b, monde), echelle, r);
      etats[p] = r ? 2 : 1;
    }
    auto dessine = [&](const Mesh_GL& mesh, char garde) {
      if (!mesh.vao) return;
      m.f->glBindVertexArray(mesh.vao);
      Suites_GL suites;
      for (const Groupe& g : mesh.groupes) {
        suites.Vide();
        for (const Morceau_GL& mo : g.morceaux)
          if (etats[size_t(mo.partie)] == garde) suites.Ajoute(mo.premier, mo.nombre);
        if (suites.Vides()) continue;
        m.Regle_Texture(g.texture);
        m.Dessine_Suites(suites);
        ++m.stats.Appels_Dessin;
      }
    };
    dessine(mg, 1);
    dessine(simple, 2);
  }

  // The mesh to draw for a visual (mg its own) and the visual it belongs to: its
  // stand-in's while the visual covers few pixels (reduit: the level of detail on).
  // A visual in parts chooses part by part (Dessine_Parties), not here.
  struct Vu {
    Mesh_GL* mesh;
    uint64_t visuel;
  };
  static Vu Mesh_Vu(Moteur_GL& m, Mesh_GL& mg, const Visual& vis, const Matrice& monde,
                    const Mesure_Ecran* reduit) {
    const auto& s = vis.GetSimple();
    if (!reduit || !s || Simple_Par_Parties(m, mg, vis)) return {&mg, vis.Id()};
    const auto& loin = s->GetSimple();
    mg.niveau = reduit->Niveau(Boite_Monde(mg.boite, monde), vis.GetEchelleSimple(), bool(loin),
                               s->GetEchelleSimple(), mg.niveau);
    if (mg.niveau == 0) return {&mg, vis.Id()};
    Mesh_GL& simple = m.Mesh_De(s);
    if (simple.vide) return {&mg, vis.Id()};
    // Farther still, through the stand-in's own stand-in (measured by the visual's box).
    if (mg.niveau == 2) {
      Mesh_GL& ml = m.Mesh_De(loin);
      if (!ml.vide) return {&ml, loin->Id()};
    }
    return {&simple, s->Id()};
  }

  // A mesh's blended triangles go to the picture's list, in world axes, with their depth.
  static void Reserve_Faces_Melangees(Mesh_GL& mg, const Matrice& monde, const Matrice& vue,
                                      Faces_Melangees& melangees) {
    for (size_t t = 0; t < mg.textures_transparents.size(); ++t) {
      size_t debut = melangees.sommets.size();
      Vecteur p[3];
      float prof = 0;
      for (int k = 0; k < 3; ++k) {
        const Sommet_GL& s = mg.transparents[t * 3 + size_t(k)];
        p[k] = monde.Point({s.p[0], s.p[1], s.p[2]});
        prof += vue.Point(p[k]).z;
      }
      Vecteur n = Normalise(Produit_Vectoriel(p[1] - p[0], p[2] - p[0]));
      for (int k = 0; k < 3; ++k) {
        Sommet_GL s = mg.transparents[t * 3 + size_t(k)];
        s.p[0] = p[k].x, s.p[1] = p[k].y, s.p[2] = p[k].z;
        s.n[0] = n.x, s.n[1] = n.y, s.n[2] = n.z;
        melangees.sommets.push_back(s);
      }
      melangees.triangles.push_back({prof / 3, debut, &mg.textures_transparents[t]});
    }
  }

  // The blended triangles after the opaque ones: sorted back to front (render mode bit
  // 2) and blended (bit 1), one draw per run of triangles sharing a texture.
  static void Dessine_Faces_Melangees(Moteur_GL& m, Faces_Melangees& melangees, const Matrice& vue_proj,
                                      int32_t mode_rendu) {
    auto& tries = melangees.triangles;
    if (tries.empty()) return;
    auto* f = m.f;
    if (mode_rendu & 2)
      std::stable_sort(tries.begin(), tries.end(), [](const Triangle_Trie& a, const Triangle_Trie& b) {
        return a.profondeur > b.profondeur;
      });
    std::vector<Sommet_GL> flux;
    flux.reserve(melangees.sommets.size());
    for (const auto& t : tries)
      flux.insert(flux.end(), melangees.sommets.begin() + long(t.debut),
                  melangees.sommets.begin() + long(t.debut) + 3);
    if (mode_rendu & 1) {
      f->glEnable(GL_BLEND);
      f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      f->glDepthMask(GL_FALSE);
    }
    m.Regle_Matrices(Matrice{}, vue_proj);
    f->glBindVertexArray(m.vao_flux);
    f->glBindBuffer(GL_ARRAY_BUFFER, m.vbo_flux);
    f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(flux.size() * sizeof(Sommet_GL)), flux.data(),
                    GL_STREAM_DRAW);
    size_t i = 0;
    while (i < tries.size()) {
      size_t j = i + 1;
      while (j < tries.size() && *tries[j].texture == *tries[i].texture) ++j;
      m.Regle_Texture(*tries[i].texture);
      f->glDrawArrays(GL_TRIANGLES, GLint(i * 3), GLsizei((j - i) * 3));
      ++m.stats.Appels_Dessin;
      i = j;
    }
    m.stats.Triangles += int(tries.size());
    f->glDisable(GL_BLEND);
    f->glDepthMask(GL_TRUE);
  }

  // Leaves the context clean, reports a driver error and now and then drops the cached
  // meshes and textures nobody holds any more.
  static void Termine_Image(Moteur_GL& m) {
    m.f->glBindVertexArray(0);
    m.Programme().release();
    GLenum err = m.f->glGetError();
    if (err != GL_NO_ERROR) throw Erreur_Moteur("OpenGL error while drawing", int32_t(err));
    if (++m.rendus_depuis_menage >= 64) {
      m.rendus_depuis_menage = 0;
      m.Menage();
    }
  }

  // The programs' form for the scene: with the lights beside the ambient one, with
  // fog.
  static int Forme_Programmes(const Frame& scene, const Lumieres& lum) {
    const bool eclaire = !lum.pos_points.empty() || !lum.dir_directions.empty();
    return (eclaire ? 1 : 0) + (scene.Scene().brouillard ? 2 : 0);
  }

  // The scene's uniforms, in the three texture forms of the program of lots_actif; the
  // form in use stays bound.
  static void Regle_Scene(Moteur_GL& m, const Frame& scene, const Lumieres& lum, const Matrice& vue) {
    const int texture = m.texture;
    for (int t : {(texture + 1) % 3, (texture + 2) % 3, texture}) {
      m.Lie(t);
      Regle_Scene_Programme(m, scene, lum, vue);
    }
  }

  static void Regle_Scene_Programme(Moteur_GL& m, const Frame& scene, const Lumieres& lum,
                                    const Matrice& vue) {
    auto& p = m.Actif();
    p.setUniformValue(m.Uniforme("u_texture"), 0);
    p.setUniformValue(m.Uniforme("u_ambiante"), lum.ambiante.x, lum.ambiante.y, lum.ambiante.z);
    auto tableau = [&](const char* nom, const std::vector<Vecteur>& v) {
      std::vector<float> d;
      for (size_t i = 0; i < std::min<size_t>(v.size(), 8); ++i) d.insert(d.end(), {v[i].x, v[i].y, v[i].z});
      if (!d.empty()) m.f->glUniform3fv(m.Uniforme(nom), GLsizei(d.size() / 3), d.data());
    };
    p.setUniformValue(m.Uniforme("u_nb_points"), int(std::min<size_t>(lum.pos_points.size(), 8)));
    tableau("u_pos_points", lum.pos_points);
    tableau("u_col_points", lum.col_points);
    p.setUniformValue(m.Uniforme("u_nb_directions"), int(std::min<size_t>(lum.dir_directions.size(), 8)));
    tableau("u_dir_directions", lum.dir_directions);
    tableau("u_col_directions", lum.col_directions);
    const Reglages_Scene& s = scene.Scene();
    uint32_t c = s.couleur_brouillard;
    p.setUniformValue(m.Uniforme("u_col_brouillard"), float((c >> 16) & 255) / 255.0f,
                      float((c >> 8) & 255) / 255.0f, float(c & 255) / 255.0f);
    p.setUniformValue(m.Uniforme("u_debut_brouillard"), s.debut_brouillard);
    p.setUniformValue(m.Uniforme("u_fin_brouillard"), s.fin_brouillard);
    m.f->glUniformMatrix4fv(m.Uniforme("u_vue"), 1, GL_FALSE, &vue.m[0][0]);
  }

  Surface_Dessin* zone_;
  int32_t largeur_, hauteur_, mode_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
  QImage image_;
  bool fini_ = false;             // a picture was finished
  bool image_lue_ = false;        // image_ holds the last finished picture
  bool texture_montree_ = false;  // the surface was handed the framebuffer's texture
};

class Fabrique_GL : public Fabrique_Rendu {
 public:
  std::vector<Description_Device> Devices() override {
    Moteur_GL* m = Moteur();
    if (!m) return {};
    m->Courant();
    auto texte = [&](GLenum e) {
      const GLubyte* s = m->f->glGetString(e);
      return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    std::string rendu = texte(GL_RENDERER), vendeur = texte(GL_VENDOR), version = texte(GL_VERSION);
    GLint max = 0;
    m->f->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
    max = std::clamp<GLint>(max, 1, 16384);
    std::string bas = rendu;
    std::transform(bas.begin(), bas.end(), bas.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    bool logiciel = bas.find("llvmpipe") != std::string::npos || bas.find("softpipe") != std::string::npos ||
                    bas.find("swrast") != std::string::npos || bas.find("software") != std::string::npos;
    Description_Device d;
    d.Description = vendeur + " " + rendu + " (OpenGL " + version + ")";
    d.Identifiant = logiciel ? "IID_IDirect3DRGBDevice" : "IID_IDirect3DHALDevice";
    d.Nom = rendu;
    d.TextureMaxWidth = d.TextureMaxHeight = int16_t(max);
    return {d};
  }
  int Profondeur_Couleur(Surface_Dessin* zone) override { return zone ? zone->Profondeur_Couleur() : 32; }
  std::unique_ptr<Rendu_Device> Cree_Rendu(Surface_Dessin* zone, const std::string&, int32_t l, int32_t h,
                                           int32_t mode) override {
    if (!Moteur()) return nullptr;
    return std::make_unique<Rendu_GL_Device>(zone, l, h, mode);
  }
};

Fabrique_GL fabrique_gl;

}  // namespace

bool Installe_Rendu_GL() {
  if (!Moteur()) return false;
  elimine_hors_vue = true;
  regroupe_fixes = true;
  detail_reduit = true;
  Installe_Fabrique_Rendu(&fabrique_gl);
  return true;
}

void Libere_Rendu_GL() {
  if (Fabrique_Rendu_Installee() == &fabrique_gl) Installe_Fabrique_Rendu(nullptr);
  Arrete_Moteur();
  elimine_hors_vue = true;
  regroupe_fixes = true;
  detail_reduit = true;
}

void Elimine_Hors_Vue_GL(bool actif) { elimine_hors_vue = actif; }

void Regroupe_Fixes_GL(bool actif) { regroupe_fixes = actif; }

void Detail_Reduit_GL(bool actif) { detail_reduit = actif; }

Statistiques_Rendu Statistiques_Dernier_Rendu() {
  Moteur_GL* m = Moteur_Existant();
  return m ? m->stats : Statistiques_Rendu{};
}

Rendu_Brut::Rendu_Brut(ClassDirectX& dx) : dx_(dx) {
  Moteur_GL* m = Moteur();
  if (!m || !dx.dxScene) return;
  m->Courant();
  std::vector<Sommet_GL> tout;
  std::map<std::shared_ptr<Texture>, size_t> textures;  // triangles per texture
  const Matrice vue_proj = dx.dxViewport ? dx.dxViewport->Vue() * Projection_GL(*dx.dxViewport) : Matrice{};
  for (const auto& e : Elements_Scene(*dx.dxScene))
    for (const auto& vis : e.frame->GetVisuals()) {
      const Geometrie& g = vis->Geometry();
      if (dx.dxViewport && !g.sommets.empty() && Hors_Vue(g.Box(), e.monde * vue_proj)) continue;
      for (const auto& fa : g.faces) {
        if (!Indices_Valides(g, fa) || (fa.couleur >> 24) < 255) continue;
        const Vecteur n = Normalise(e.monde.Direction(Normale_Face(g, fa)));
        auto sommet = [&](size_t k) {
          const Sommet& s = g.sommets[size_t(fa.indices[k])];
          return Sommet_De(e.monde.Point(s.p), n, s.u, s.v, fa.couleur);
        };
        for (size_t k = 1; k + 1 < fa.indices.size(); ++k) {
          tout.push_back(sommet(0));
          tout.push_back(sommet(k));
          tout.push_back(sommet(k + 1));
          if (fa.texture) ++textures[fa.texture];
        }
      }
    }
  triangles_ = int(tout.size() / 3);
  for (const auto& [t, n] : textures)
    if (!texture_ || n > textures[texture_]) texture_ = t;
  if (tout.empty()) return;
  m->f->glGenVertexArrays(1, &vao_);
  m->f->glGenBuffers(1, &vbo_);
  m->f->glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  m->f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(tout.size() * sizeof(Sommet_GL)), tout.data(),
                     GL_STATIC_DRAW);
  m->Prepare_Attributs(vao_, vbo_);
}

Rendu_Brut::~Rendu_Brut() {
  Moteur_GL* m = Moteur_Existant();
  if (!m || !vao_ || !m->contexte.makeCurrent(&m->surface)) return;
  m->f->glDeleteVertexArrays(1, &vao_);
  m->f->glDeleteBuffers(1, &vbo_);
}

void Rendu_Brut::Dessine() {
  auto* d = dx_.dxDevice ? dynamic_cast<Rendu_GL_Device*>(dx_.dxDevice->Rendu()) : nullptr;
  if (!d || !vao_ || !dx_.dxViewport) return;
  d->Dessine_Brut(*dx_.dxViewport, *dx_.dxScene, vao_, GLsizei(triangles_ * 3), texture_, *dx_.dxDevice);
}

bool Textures_Partagees_GL() {
  Moteur_GL* m = Moteur_Existant();
  return m && QOpenGLContext::globalShareContext() && m->contexte.shareContext();
}

void Dessine_Texture_GL(unsigned texture, int largeur, int hauteur, unsigned cible, int largeur_cible,
                        int hauteur_cible) {
  QOpenGLContext* c = QOpenGLContext::currentContext();
  if (!c) return;
  auto* f = c->extraFunctions();
  f->glBindFramebuffer(GL_FRAMEBUFFER, cible);
  f->glDisable(GL_SCISSOR_TEST);
  if (!texture) {
    f->glClearColor(0, 0, 0, 1);
    f->glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  GLuint lecture = 0;
  f->glGenFramebuffers(1, &lecture);
  f->glBindFramebuffer(GL_READ_FRAMEBUFFER, lecture);
  f->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const bool meme = largeur == largeur_cible && hauteur == hauteur_cible;
  f->glBlitFramebuffer(0, 0, largeur, hauteur, 0, 0, largeur_cible, hauteur_cible, GL_COLOR_BUFFER_BIT,
                       meme ? GL_NEAREST : GL_LINEAR);
  f->glBindFramebuffer(GL_FRAMEBUFFER, cible);
  f->glDeleteFramebuffers(1, &lecture);
}
