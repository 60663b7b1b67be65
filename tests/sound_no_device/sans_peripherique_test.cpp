// The sound start-up on a machine where no output device at all can be opened: the
// sound library is given a driver list that names no driver it has, before it first
// reads it (once per process, hence this program of its own).
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Etat.h"
#include "sound/Fixtures_Son.h"
#include "sound/Son.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

namespace {

class Demarrage_Son : public Etat_Neuf, public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "aucun", 1); }
  void SetUp() override { App.Nom_Journal = "Vorbel.log"; }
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

// The default device cannot be opened: start-up logs it and goes on without sound,
// with the same numbering of sounds and channels.
TEST_F(Demarrage_Son, SansAucunPeripherique) {
  Ecrit_Sinus(dossier.chemin() / "Vorbel" / "Roule.wav", 0.5);
  const Avis avis = Cree_Son(0);
  EXPECT_FALSE(DSound().Sonore());
  std::vector<std::string> j = journal();
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[0], "Creation DSound");
  EXPECT_EQ(j[1].rfind("Pas de son", 0), 0u) << j[1];
  EXPECT_TRUE(avis.Vide()) << avis.Texte;
  EXPECT_EQ(DSound().Play3D(Son_Roule, 0, 0, 0, 1, 0, 0, 0), 1);
  EXPECT_EQ(DSound().Play3D(Son_Roule, 0, 0, 0, 1, 0, 0, 0), 2);
  DSound().SetVolume(1, -10000);
  DSound().StopPlaying(1);
  EXPECT_EQ(DSound().Play3D(Son_Roule, 0, 0, 0, 1, 0, 0, 0), 1);
  Libere_Son();
}

}  // namespace
