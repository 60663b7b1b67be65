// The shaders of the OpenGL renderer: one program draws every face (colour, texture
// with its colour key, the scene's lights, linear fog).
#pragma once

#include <QOpenGLShaderProgram>

// Compiles and links the program into p; false when the driver refuses it.
bool Compile_Programme_GL(QOpenGLShaderProgram& p);
