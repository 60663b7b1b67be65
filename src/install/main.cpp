// The install program: started by the system's installer while it installs Vorbel, it
// waits for Vorbel's registration and copies the folders lying beside it (above all
// the data folder) into the folder of the installed program.
#include <QApplication>
#include <QMessageBox>

#include "install/Installation.h"
#include "install/Systeme.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Etapes_Install etapes;
  etapes.Attend_Une_Seconde = Attend_Une_Seconde;
  etapes.Lit_Enregistrement = [](std::string& valeur, int16_t& trouve) {
    GetKeyValue(Racine_Registre::Machine_Locale, Cle_Vorbel, "", valeur, trouve);
  };
  etapes.Message = [](const std::string& texte, bool erreur) {
    QMessageBox boite(erreur ? QMessageBox::Critical : QMessageBox::Information, Titre_Install,
                      QString::fromStdString(texte), QMessageBox::Ok);
    boite.exec();
  };
  return Form1_Load(QCoreApplication::applicationDirPath().toStdString(), etapes);
}
