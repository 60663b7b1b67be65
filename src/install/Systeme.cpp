/*
 * Reads the installed program's registration through QSettings: from the registry's local-machine
 * root on Windows, and elsewhere from the system-wide then the user's configuration. The
 * one-second wait runs a local event loop, so pending events keep being handled.
 */
#include "install/Systeme.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>

namespace {

// The text of a value as read, without a final zero character; empty when the value
// is not text.
std::string Texte_Valeur(const QVariant& lu) {
  if (lu.typeId() != QMetaType::QString) return {};
  QString texte = lu.toString();
  if (texte.endsWith(QChar(0))) texte.chop(1);
  return texte.toStdString();
}

bool Lit_Valeur(QSettings& reglages, const QString& cle, std::string& valeur) {
  // With fallbacks off, only this configuration is searched, not the broader ones QSettings would
  // otherwise also consult.
  reglages.setFallbacksEnabled(false);
  if (reglages.status() != QSettings::NoError || !reglages.contains(cle)) return false;
  valeur = Texte_Valeur(reglages.value(cle));
  return true;
}

}  // namespace

void GetKeyValue(Racine_Registre, const std::string& cle, const std::string& nom_valeur, std::string& valeur,
                 int16_t& trouve) {
  valeur.clear();
  trouve = 0;
  // An empty value name becomes "Default", the name under which QSettings gives a Windows registry
  // key's default value.
  const QString nom = nom_valeur.empty() ? QStringLiteral("Default") : QString::fromStdString(nom_valeur);
#ifdef _WIN32
  QSettings registre(QStringLiteral("HKEY_LOCAL_MACHINE\\") + QString::fromStdString(cle),
                     QSettings::NativeFormat);
  if (Lit_Valeur(registre, nom, valeur)) trouve = -1;
#else
  const QString chemin = QString::fromStdString(cle).replace('\\', '/') + '/' + nom;
  // The system scope is tried first, so a system-wide value wins over the user's.
  for (auto portee : {QSettings::SystemScope, QSettings::UserScope}) {
    QSettings configuration(QSettings::NativeFormat, portee, QStringLiteral("Vorbel"),
                            QStringLiteral("Vorbel"));
    if (Lit_Valeur(configuration, chemin, valeur)) {
      trouve = -1;
      return;
    }
  }
#endif
}

void Attend_Une_Seconde() {
  QEventLoop boucle;
  QTimer::singleShot(1000, &boucle, &QEventLoop::quit);
  boucle.exec();
}
