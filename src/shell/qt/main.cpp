#include <QApplication>

#include "shell/qt/Application.h"

int main(int argc, char** argv) {
  // The view shows the renderer's pictures as textures of its own OpenGL context.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication a(argc, argv);
  return Lance_Vorbel(a);
}
