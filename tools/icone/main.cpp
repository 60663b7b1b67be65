// vorbel-icone DOSSIER TAILLE...
// Writes the icon of the main window at each size as DOSSIER/NxN/vorbel.png, the
// layout of a desktop's icon theme. Draws off screen when no display is named.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "shell/qt/Images.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: vorbel-icone DOSSIER TAILLE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int taille = QString(argv[i]).toInt();
    const QString dossier = QString("%1/%2x%2").arg(QString::fromLocal8Bit(argv[1])).arg(taille);
    if (taille <= 0 || !QDir().mkpath(dossier) || !Image_Icone_Vorbel(taille).save(dossier + "/vorbel.png")) {
      std::fprintf(stderr, "vorbel-icone: cannot write the %s icon into %s\n", argv[i], argv[1]);
      return 1;
    }
  }
  return 0;
}
