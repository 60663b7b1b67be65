#include "engine/gl/Shaders_GL.h"

#include <string>

namespace {

// One visual drawn alone takes its transforms from uniforms. With LOTS, for the merged
// buffers of still visuals, each vertex names its visual's place in u_places (or a
// repeated mesh's instance is its place after u_base_place), which holds per place the
// transform to clip space (4 texels), the transform to world axes (4) and the normals'
// transform (3), column by column as the uniforms hold them, so the same arithmetic
// gives the same positions and shades.
const char* Source_Sommets = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normale;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_couleur;
#ifdef LOTS
layout(location = 4) in int a_place;
uniform samplerBuffer u_places;
uniform int u_base_place;
#else
uniform mat4 u_mvp;
uniform mat4 u_monde;
uniform mat3 u_normales;
#endif
uniform mat4 u_vue;
out vec4 v_couleur;
out vec2 v_uv;
out vec3 v_pos;
out vec3 v_normale;
out float v_profondeur;
void main() {
#ifdef LOTS
  int b = (a_place + u_base_place + gl_InstanceID) * 11;
  mat4 mvp = mat4(texelFetch(u_places, b), texelFetch(u_places, b + 1), texelFetch(u_places, b + 2),
                  texelFetch(u_places, b + 3));
  mat4 monde = mat4(texelFetch(u_places, b + 4), texelFetch(u_places, b + 5), texelFetch(u_places, b + 6),
                    texelFetch(u_places, b + 7));
  mat3 normales = mat3(texelFetch(u_places, b + 8).xyz, texelFetch(u_places, b + 9).xyz,
                       texelFetch(u_places, b + 10).xyz);
#else
  mat4 mvp = u_mvp;
  mat4 monde = u_monde;
  mat3 normales = u_normales;
#endif
  vec4 m = monde * vec4(a_pos, 1.0);
  v_pos = m.xyz;
  v_normale = normales * a_normale;
  v_uv = a_uv;
  v_couleur = a_couleur;
  v_profondeur = (u_vue * m).z;
  gl_Position = mvp * vec4(a_pos, 1.0);
}
)";

// Compiled once per set of lights and fog (ECLAIRE: lights other than the ambient one;
// BROUILLARD: fog on) and with or without a texture (TEXTURE), with or without its
// colour key (CLE), so that a picture pays only for what its scene has: a plain face
// never samples a texture (a software renderer runs both sides of a branch on a
// uniform), and a face without a colour key never discards, which lets the depth test
// come before the shading.
const char* Source_Pixels = R"(
in vec4 v_couleur;
in vec2 v_uv;
in vec3 v_pos;
in vec3 v_normale;
in float v_profondeur;
#ifdef TEXTURE
uniform sampler2D u_texture;
#endif
#ifdef CLE
uniform vec3 u_cle;
#endif
uniform vec3 u_ambiante;
uniform int u_nb_points;
uniform vec3 u_pos_points[8];
uniform vec3 u_col_points[8];
uniform int u_nb_directions;
uniform vec3 u_dir_directions[8];
uniform vec3 u_col_directions[8];
uniform vec3 u_col_brouillard;
uniform float u_debut_brouillard;
uniform float u_fin_brouillard;
out vec4 o_couleur;
void main() {
  vec4 c = v_couleur;
#ifdef TEXTURE
  {
    vec4 t = texture(u_texture, v_uv);
#ifdef CLE
    if (all(lessThan(abs(t.rgb - u_cle), vec3(0.5 / 255.0)))) discard;
#endif
    c *= t;
  }
#endif
#ifdef ECLAIRE
  {
    vec3 n = normalize(v_normale);
    vec3 l = u_ambiante;
    for (int i = 0; i < u_nb_points; ++i)
      l += u_col_points[i] * max(dot(n, normalize(u_pos_points[i] - v_pos)), 0.0);
    for (int i = 0; i < u_nb_directions; ++i)
      l += u_col_directions[i] * max(dot(n, -u_dir_directions[i]), 0.0);
    c.rgb *= min(l, vec3(1.0));
  }
#else
  c.rgb *= min(u_ambiante, vec3(1.0));
#endif
#ifdef BROUILLARD
  {
    float f = clamp((u_fin_brouillard - v_profondeur) / max(u_fin_brouillard - u_debut_brouillard, 1e-6), 0.0, 1.0);
    c.rgb = mix(u_col_brouillard, c.rgb, f);
  }
#endif
  o_couleur = c;
}
)";

// The program in the form asked: for merged buffers (lots), with the lights beside the
// ambient one (eclaire), with fog (brouillard), with a texture (texture 1) or one with
// a colour key (2).
bool Compile(QOpenGLShaderProgram& p, bool lots, bool eclaire, bool brouillard, int texture) {
  std::string sommets = "#version 330 core\n", pixels = sommets;
  if (lots) sommets += "#define LOTS\n";
  sommets += Source_Sommets;
  if (eclaire) pixels += "#define ECLAIRE\n";
  if (brouillard) pixels += "#define BROUILLARD\n";
  if (texture) pixels += "#define TEXTURE\n";
  if (texture == 2) pixels += "#define CLE\n";
  pixels += Source_Pixels;
  return p.addShaderFromSourceCode(QOpenGLShader::Vertex, sommets.c_str()) &&
         p.addShaderFromSourceCode(QOpenGLShader::Fragment, pixels.c_str()) && p.link();
}

}  // namespace

bool Compile_Programme_GL(QOpenGLShaderProgram& p, bool eclaire, bool brouillard, int texture) {
  return Compile(p, false, eclaire, brouillard, texture);
}

bool Compile_Programme_Lots_GL(QOpenGLShaderProgram& p, bool eclaire, bool brouillard, int texture) {
  return Compile(p, true, eclaire, brouillard, texture);
}
