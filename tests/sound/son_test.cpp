#include <gtest/gtest.h>

#include "Fixtures_Son.h"
#include "base/Etat.h"
#include "sound/ClassDirectSound.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"

namespace {

// Mixes of a fixed length; the first one after a change is thrown away so that the
// mixer's gain ramps have settled.
constexpr int Images = 4096;

std::vector<int16_t> Mix_Etabli(ClassDirectSound& s) {
  s.Rend(Images);
  return s.Rend(Images);
}

enum class Sortie { Memoire, Absente };

std::unique_ptr<ClassDirectSound> Ouvre(Sortie o) {
  if (o == Sortie::Memoire) return std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
  return std::make_unique<ClassDirectSound>("Vorbel: aucun périphérique de ce nom");
}

class Son_Test : public Etat_Neuf, public ::testing::Test {
 protected:
  void SetUp() override {
    App.Nom_Journal = "Vorbel.log";
    Ecrit_Sinus(dossier.chemin() / "Vorbel" / "A.wav", 0.5);
    Ecrit_Sinus(dossier.chemin() / "Vorbel" / "B.wav", 0.5, 660, 2);
    Ecrit_Sinus(dossier.chemin() / "Vorbel" / "Court.wav", 0.05);
  }
  Dossier_Temp dossier;
};

class Numerotation : public Son_Test, public ::testing::WithParamInterface<Sortie> {};

// Sounds and channels are numbered alike with or without a device.
TEST_P(Numerotation, SonsEtCanaux) {
  auto s = Ouvre(GetParam());
  EXPECT_EQ(s->Sonore(), GetParam() == Sortie::Memoire);

  Avis avis;
  EXPECT_EQ(s->Add("", &avis), 0);
  EXPECT_EQ(s->Add(".\\Vorbel\\A.wav", &avis), 1);
  EXPECT_EQ(s->Add(".\\Vorbel\\B.wav", &avis), 2);
  EXPECT_EQ(s->Add(".\\Vorbel\\A.wav", &avis), 1);
  EXPECT_EQ(s->Add(".\\vorbel\\a.wav"), 3) << "names are compared exactly";
  EXPECT_EQ(s->Dernier_Son(), 3);
  EXPECT_TRUE(avis.Vide()) << avis.Texte;

  EXPECT_EQ(s->Play3D(0, 0, 0, 0, 1, 0, 0, 0), 0) << "sound 0 holds nothing before PlayFile";
  EXPECT_EQ(s->Play3D(1, 0, 0, 0, 1, 0, 0, 0), 1);
  EXPECT_EQ(s->Play3D(1, 0, 0, 0, 1, 0, 0, 0), 2);
  EXPECT_EQ(s->Play3D(2, 0, 0, 0, 1, 0, 0, 0), 3);
  s->StopPlaying(2);
  EXPECT_FALSE(s->Occupe(2));
  EXPECT_EQ(s->Play3D(1, 0, 0, 0, 1, 0, 0, 0), 2) << "a stopped channel is handed out again";
  EXPECT_EQ(s->Play3D(1, 0, 0, 0, 1, 0, 0, 0), 4);
  for (int16_t c = 1; c <= 4; ++c) EXPECT_TRUE(s->Occupe(c)) << c;

  // Numbers never handed out are ignored.
  EXPECT_EQ(s->Play3D(4, 0, 0, 0, 1, 0, 0, 0), 0);
  EXPECT_EQ(s->Play3D(-1, 0, 0, 0, 1, 0, 0, 0), 0);
  for (int16_t c : {0, -1, 5, 32767}) {
    s->SetPosition(c, 1, 2, 3);
    s->SetVolume(c, -500);
    s->StopPlaying(c);
  }
  EXPECT_EQ(s->Dernier_Canal(), 4);
  EXPECT_EQ(s->Play3D(1, 0, 0, 0, 1, 0, 0, 0), 5);

  // PlayFile fills sound 0 and plays it once.
  s->PlayFile(".\\Vorbel\\Court.wav");
  EXPECT_EQ(s->Fichier_Son(0), ".\\Vorbel\\Court.wav");
  EXPECT_EQ(s->Dernier_Canal(), 6);
}

INSTANTIATE_TEST_SUITE_P(Sorties, Numerotation, ::testing::Values(Sortie::Memoire, Sortie::Absente),
                         [](const auto& i) { return i.param == Sortie::Memoire ? "Memoire" : "Absente"; });

TEST_F(Son_Test, SansPeripheriqueUneLigneDeJournal) {
  auto s = Ouvre(Sortie::Absente);
  s->MainForm(0, 2, 16);
  EXPECT_EQ(s->Add(".\\Vorbel\\A.wav"), 1);
  EXPECT_EQ(s->Play3D(1, 0, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_FALSE(s->Occupe(1)) << "a copy played once is over at once when nothing is heard";
  EXPECT_EQ(s->Play3D(1, 0, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_TRUE(Silencieux(s->Rend(256)));
  std::string journal = dossier.lit("Vorbel.log");
  EXPECT_NE(journal.find("Pas de son"), std::string::npos);
  EXPECT_EQ(journal.find("\r\n"), journal.size() - 2) << "one line only: " << journal;
}

// Every copy plays its sound's own samples: a hundred looping channels hold one buffer.
TEST_F(Son_Test, LesCopiesPartagentLesEchantillons) {
  ClassDirectSound s(ClassDirectSound::En_Memoire{});
  int16_t n = s.Add(".\\Vorbel\\A.wav");
  ASSERT_NE(s.Tampon_Son(n), 0u);
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(s.Play3D(n, 0, 0, 100, 1, 0, 0, 0), i);
  for (int16_t c = 1; c <= 100; ++c) EXPECT_EQ(s.Tampon_Canal(c), s.Tampon_Son(n));
  EXPECT_GT(Efficace(Mix_Etabli(s), 2, 0), 1000);
}

// A missing or unreadable file: a message naming it, a number all the same, channels
// that keep their numbering and play nothing.
TEST_F(Son_Test, FichierManquantOuIllisible) {
  dossier.ecrit("Vorbel/Faux.wav", "RIFF, but not really a sound file");
  const struct {
    const char* fichier;
    const char* message;
  } cas[] = {
      {".\\Vorbel\\Absent.wav", "This file .\\Vorbel\\Absent.wav\rdoesn't exist..."},
      {".\\Vorbel\\Faux.wav", "This file .\\Vorbel\\Faux.wav\ris not a sound that can be played..."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    ClassDirectSound s(ClassDirectSound::En_Memoire{});
    Avis avis;
    EXPECT_EQ(s.Add(c.fichier, &avis), 1);
    EXPECT_EQ(avis.Texte, c.message);
    EXPECT_EQ(avis.Genre, Icone::Avertissement);
    avis = {};
    EXPECT_EQ(s.Add(c.fichier, &avis), 1);
    EXPECT_TRUE(avis.Vide()) << "the file is tried once";
    EXPECT_EQ(s.Tampon_Son(1), 0u);

    EXPECT_EQ(s.Play3D(1, 0, 0, 0, 1, 0, 0, 0), 1);
    EXPECT_EQ(s.Play3D(1, 0, 0, 0, 1, 0, 0, 0), 2);
    EXPECT_TRUE(s.Occupe(1)) << "a looping copy keeps its channel until stopped";
    s.SetVolume(1, 0);
    s.StopPlaying(1);
    EXPECT_EQ(s.Play3D(1, 0, 0, 0, 1, 0, 0, 0), 1);
    EXPECT_TRUE(Silencieux(Mix_Etabli(s)));
  }
}

// A copy played once frees its channel when it has been heard to the end.
TEST_F(Son_Test, CanalLibereEnFinDeSon) {
  ClassDirectSound s(ClassDirectSound::En_Memoire{});
  int16_t n = s.Add(".\\Vorbel\\Court.wav");  // 0.05 s
  EXPECT_EQ(s.Play3D(n, 0, 0, 100, 0, 0, 0, 0), 1);
  EXPECT_EQ(s.Play3D(n, 0, 0, 100, 1, 0, 0, 0), 2);
  EXPECT_TRUE(s.Occupe(1));
  s.Rend(22050 / 5);
  EXPECT_FALSE(s.Occupe(1));
  EXPECT_TRUE(s.Occupe(2));
  EXPECT_EQ(s.Play3D(n, 0, 0, 100, 1, 0, 0, 0), 1);
}

// Volumes in hundredths of a decibel: 0 full, -2000 a tenth of the amplitude, -10000
// and below silent; above 0 is full.
TEST_F(Son_Test, VolumeEnCentiemesDeDecibel) {
  ClassDirectSound s(ClassDirectSound::En_Memoire{});
  s.MainForm(0, 2, 16);
  int16_t c = s.Play3D(s.Add(".\\Vorbel\\A.wav"), 0, 0, 100, 1, 0, 0, 0);  // 1 unit ahead
  s.SetVolume(c, 0);
  double plein = Efficace(Mix_Etabli(s), 2, 0);
  EXPECT_GT(plein, 1000);
  s.SetVolume(c, -2000);
  EXPECT_NEAR(Efficace(Mix_Etabli(s), 2, 0) / plein, 0.1, 0.02);
  s.SetVolume(c, -10000);
  EXPECT_TRUE(Silencieux(Mix_Etabli(s)));
  s.SetVolume(c, -20000);
  EXPECT_TRUE(Silencieux(Mix_Etabli(s)));
  s.SetVolume(c, 800);
  EXPECT_NEAR(Efficace(Mix_Etabli(s), 2, 0) / plein, 1, 0.02);
  s.SetVolume(c, -0.4f);  // rounds to 0
  EXPECT_NEAR(Efficace(Mix_Etabli(s), 2, 0) / plein, 1, 0.02);
}

// The mix format set by MainForm: one channel of 8 bits is still heard.
TEST_F(Son_Test, FormatDeSortie) {
  ClassDirectSound s(ClassDirectSound::En_Memoire{});
  s.MainForm(0, 1, 8);
  EXPECT_EQ(s.Voies_Sortie(), 1);
  EXPECT_EQ(s.Frequence(), 22050);
  s.Play3D(s.Add(".\\Vorbel\\A.wav"), 0, 0, 100, 1, 0, 0, 0);
  std::vector<int16_t> mix = Mix_Etabli(s);
  EXPECT_EQ(mix.size(), static_cast<size_t>(Images));
  EXPECT_GT(Efficace(mix, 1, 0), 1000);
}

// Sources are placed in the engine's frame (x right, y up, z forward) around a listener
// turned by its front and top vectors.
TEST_F(Son_Test, GaucheEtDroite) {
  const struct {
    Vecteur front, top;
    int forte;  // 0 left, 1 right, -1 both alike
  } cas[] = {
      {{0, 0, 1}, {0, 1, 0}, 0},  {{0, 0, -1}, {0, 1, 0}, 1},  // turned round: the source is on the right
      {{0, 0, 1}, {0, -1, 0}, 1},                              // upside down
      {{1, 0, 0}, {0, 1, 0}, -1},                              // the source is behind
      {{0, 0, 5}, {0, 2, 0}, 0},                               // lengths do not matter
  };
  // A stereo file is placed as well as a mono one.
  for (const char* fichier : {".\\Vorbel\\A.wav", ".\\Vorbel\\B.wav"}) {
    ClassDirectSound s(ClassDirectSound::En_Memoire{});
    s.MainForm(0, 2, 16);
    int16_t c = s.Play3D(s.Add(fichier), 0, 0, 0, 1, 0, 0, 0);
    s.SetVolume(c, 0);
    s.SetPosition(c, -1, 0, 0);  // to the left of a listener facing +z
    for (const auto& k : cas) {
      SCOPED_TRACE(::testing::Message()
                   << fichier << " " << k.front.x << "," << k.front.y << "," << k.front.z);
      s.dsListener.SetOrientation(k.front, k.top, Application_3D::Immediate);
      std::vector<int16_t> mix = Mix_Etabli(s);
      double g = Efficace(mix, 2, 0), d = Efficace(mix, 2, 1);
      if (k.forte == 0) {
        EXPECT_GT(g, 2 * d);
      } else if (k.forte == 1) {
        EXPECT_GT(d, 2 * g);
      } else {
        EXPECT_NEAR(g / d, 1, 0.05);
      }
    }
  }
}

// Each doubling of the distance halves the amplitude, and a copy starts where Play3D
// puts it, in layout units (a hundredth of a scene unit).
TEST_F(Son_Test, DistanceEtPositionDeDepart) {
  ClassDirectSound s(ClassDirectSound::En_Memoire{});
  int16_t n = s.Add(".\\Vorbel\\A.wav");
  int16_t c = s.Play3D(n, 0, 0, 100, 1, 0, 0, 0);
  double pres = Efficace(Mix_Etabli(s), 2, 0);
  s.SetPosition(c, 0, 0, 4);
  EXPECT_NEAR(Efficace(Mix_Etabli(s), 2, 0) / pres, 0.25, 0.02);
  s.StopPlaying(c);
  s.Play3D(n, 0, 0, 200, 1, 0, 0, 0);
  EXPECT_NEAR(Efficace(Mix_Etabli(s), 2, 0) / pres, 0.5, 0.03);
}

// Deferred listener settings wait for a commit; Play3D commits them.
TEST_F(Son_Test, ReglagesDifferesDeLEcouteur) {
  ClassDirectSound s(ClassDirectSound::En_Memoire{});
  EXPECT_EQ(s.dsListener.GetVelocity(), (Vecteur{1, 1, 1}));
  EXPECT_EQ(s.dsListener.GetDopplerFactor(), 1);
  s.dsListener.SetOrientation({0, 0, -1}, {0, 1, 0}, Application_3D::Differee);
  s.dsListener.SetDopplerFactor(2, Application_3D::Immediate);
  EXPECT_EQ(s.dsListener.GetFront(), (Vecteur{0, 0, 1})) << "an immediate setting applies itself alone";
  EXPECT_EQ(s.dsListener.GetDopplerFactor(), 2);
  int16_t c = s.Play3D(s.Add(".\\Vorbel\\A.wav"), -100, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(s.dsListener.GetFront(), (Vecteur{0, 0, -1}));
  std::vector<int16_t> mix = Mix_Etabli(s);
  EXPECT_GT(Efficace(mix, 2, 1), 2 * Efficace(mix, 2, 0)) << "heard turned round";
  EXPECT_EQ(c, 1);
}

// Two wrappers at once keep to their own mixes.
TEST_F(Son_Test, DeuxMelangesSepares) {
  ClassDirectSound a(ClassDirectSound::En_Memoire{});
  ClassDirectSound b(ClassDirectSound::En_Memoire{});
  a.Play3D(a.Add(".\\Vorbel\\A.wav"), 0, 0, 100, 1, 0, 0, 0);
  EXPECT_EQ(b.Add(".\\Vorbel\\B.wav"), 1);
  EXPECT_TRUE(Silencieux(Mix_Etabli(b)));
  EXPECT_GT(Efficace(Mix_Etabli(a), 2, 0), 1000);
}

}  // namespace
