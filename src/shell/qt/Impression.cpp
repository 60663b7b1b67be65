/*
 * Prints text lines down the page with the application's font family, each line in its own point
 * size and weight. When a line does not fit below the previous one, it starts a new page. errno is
 * cleared before each call that can fail, so Echec reports that call's own error.
 */
#include "shell/qt/Impression.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <cerrno>
#include <cstring>

namespace {

// The failure as the system tells it; a failure the system gives no number for is an
// input/output error.
Resultat_Impression Echec() {
  // If errno is 0 the error is EIO, so a failure always has a non-zero number and a description.
  const int numero = errno != 0 ? errno : EIO;
  return {Resultat_Impression::Echec, numero, std::strerror(numero)};
}

}  // namespace

Resultat_Impression Imprime_Lignes(QPrinter& imprimante, const std::string& document,
                                   const std::vector<Ligne_Imprimee>& lignes) {
  imprimante.setDocName(QString::fromStdString(document));
  errno = 0;
  QPainter p;
  if (!p.begin(&imprimante)) return Echec();
  const int hauteur = p.device()->height();
  const QString famille = QApplication::font().family();
  int y = 0;
  for (const Ligne_Imprimee& l : lignes) {
    QFont f(famille);
    f.setPointSize(l.Taille);
    f.setBold(l.Gras);
    p.setFont(f);
    const QFontMetrics m = p.fontMetrics();
    // The y > 0 test puts at least one line on every page, so a line taller than the page is
    // printed rather than causing empty pages.
    if (y > 0 && y + m.height() > hauteur) {
      errno = 0;
      if (!imprimante.newPage()) {
        Resultat_Impression r = Echec();
        p.end();
        return r;
      }
      y = 0;
    }
    p.drawText(0, y + m.ascent(), QString::fromStdString(l.Texte));
    // The step is lineSpacing, which includes the font's leading, while the baseline is placed at
    // the top plus the ascent.
    y += m.lineSpacing();
  }
  errno = 0;
  if (!p.end() || imprimante.printerState() == QPrinter::Error) return Echec();
  return {Resultat_Impression::Imprime, 0, {}};
}
