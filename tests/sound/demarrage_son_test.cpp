#include <gtest/gtest.h>

#include "Fixtures_Son.h"
#include "base/Etat.h"
#include "sound/Son.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

namespace {

class Demarrage_Son : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override { App.Nom_Journal = "Vorbel.log"; }
  // The log's messages, date and time left out.
  std::vector<std::string> journal() const {
    std::vector<std::string> lignes;
    std::string t = dossier.lit("Vorbel.log");
    for (size_t debut = 0, fin; (fin = t.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
      std::string l = t.substr(debut, fin - debut);
      size_t p = l.find(" 0 ");
      lignes.push_back(p == std::string::npos ? l : l.substr(p + 3));
    }
    return lignes;
  }
  Dossier_Temp dossier;
};

TEST_F(Demarrage_Son, RouleEstLeSon1) {
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  Ecrit_Sinus(dossier.chemin() / "Vorbel" / "Roule.wav", 0.5);
  EXPECT_TRUE(Cree_Son(0).Vide());
  EXPECT_EQ(journal(), std::vector<std::string>{"Creation DSound"});
  EXPECT_EQ(DSound().Voies_Sortie(), 2);
  EXPECT_EQ(DSound().Bits_Sortie(), 16);
  EXPECT_EQ(DSound().Dernier_Son(), Son_Roule);
  EXPECT_EQ(DSound().Fichier_Son(Son_Roule), ".\\Vorbel\\Roule.wav");
  EXPECT_NE(DSound().Tampon_Son(Son_Roule), 0u);

  // As the scene starts it for a running vehicle: looping, silent until the train runs.
  int16_t c = DSound().Play3D(Son_Roule, 0, 0, 0, 1, 0, 0, 0);
  DSound().SetVolume(c, -10000);
  EXPECT_TRUE(Silencieux(DSound().Rend(1024)));
  Libere_Son();
  EXPECT_EQ(Son.DSound, nullptr);
}

TEST_F(Demarrage_Son, RouleManquant) {
  Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  EXPECT_EQ(Cree_Son(0).Texte, "This file .\\Vorbel\\Roule.wav\rdoesn't exist...");
  EXPECT_EQ(DSound().Fichier_Son(Son_Roule), ".\\Vorbel\\Roule.wav");
  EXPECT_EQ(DSound().Play3D(Son_Roule, 0, 0, 0, 1, 0, 0, 0), 1);
  EXPECT_EQ(journal(), std::vector<std::string>{"Creation DSound"});
}

}  // namespace
