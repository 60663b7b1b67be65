// The shipped data folder as the build assembles it in the run directory, and a
// fixture that works from there, as the program does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Texte_Fichier.h"

inline std::filesystem::path Dossier_Run() { return std::filesystem::path(VORBEL_RUN_DIR); }
inline std::filesystem::path Dossier_Vorbel() { return Dossier_Run() / "Vorbel"; }

class Dans_Dossier_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    avant_ = std::filesystem::current_path();
    std::filesystem::current_path(Dossier_Run());
  }
  void TearDown() override { std::filesystem::current_path(avant_); }

 private:
  std::filesystem::path avant_;
};

// The items of a catalogue file after its count, read as texts, records of n items.
inline std::vector<std::vector<std::string>> Lit_Enregistrements(const std::string& nom, size_t n) {
  Lecteur_Texte l;
  EXPECT_TRUE(l.Ouvre(Dossier_Vorbel() / nom)) << nom;
  int nb = l.Lit_Entier();
  std::vector<std::vector<std::string>> r;
  for (int i = 0; i < nb; ++i) {
    std::vector<std::string> e;
    for (size_t k = 0; k < n; ++k) e.push_back(l.Lit_Texte());
    r.push_back(e);
  }
  EXPECT_FALSE(l.Erreur()) << nom << ": " << l.Message_Erreur();
  EXPECT_TRUE(l.Fin()) << nom << " holds more than its count announces";
  return r;
}
