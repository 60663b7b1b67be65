#include <QApplication>

#include "shell/qt/Application.h"

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  return Lance_Vorbel(a);
}
