// The shaders of the OpenGL renderer: one program draws every face (colour, texture
// with its colour key, the scene's lights, linear fog); a second one draws the merged
// buffers of still visuals with the same pixels, each vertex taking its transforms
// from a buffer of places. Each comes in twelve forms: with or without lights other
// than the ambient one (without them the lit colour is the ambient one, and the
// shader need not carry positions and normals to the pixels), with or without fog,
// without a texture, with one, or with one and its colour key.
#pragma once

#include <QOpenGLShaderProgram>

// Compiles and links the program into p; false when the driver refuses it. texture: 0
// none, 1 a texture, 2 a texture with its colour key.
bool Compile_Programme_GL(QOpenGLShaderProgram& p, bool eclaire, bool brouillard, int texture);
// The program of the merged buffers (vertex attribute 4: the place).
bool Compile_Programme_Lots_GL(QOpenGLShaderProgram& p, bool eclaire, bool brouillard, int texture);
