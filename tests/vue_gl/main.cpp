#include <QCoreApplication>

#include "support/Main_Dessin.h"

// As the program: windows' OpenGL contexts share the renderer's textures.
int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return Lance_Tests_Dessin(argc, argv);
}
