// What every fuzz harness shares: a working folder like the program's, whose data
// folder Vorbel/ shows the shipped files, and a windowing interface that answers
// every message at once.
//
// Each harness is one file defining the two libFuzzer entry points:
//   LLVMFuzzerInitialize  prepares the working folder and loads what start-up would
//                         have loaded before the reader under test;
//   LLVMFuzzerTestOneInput writes the input where the program would find the file and
//                         calls the program's own loading routine on it.
// The same file links with libFuzzer (fuzz_NAME, clang) or with Rejoue.cpp
// (rejoue_NAME, any compiler), which runs the entry point over files once each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/Interface.h"

// Makes a fresh temporary folder the working directory (in /dev/shm, in memory, where
// the system has it), with a data folder Vorbel/ whose entries are links to the
// shipped data folder's, except those named in `propres` (paths inside Vorbel/,
// written by the harness itself). Vorbel/Essai/ is an empty folder of the harness's
// own. The folder is removed at exit.
void Prepare_Banc(std::initializer_list<const char*> propres = {});

// Writes the input as Vorbel/<relatif> of the working folder and returns the name
// as the data files write it (".\Vorbel\Essai\Objet.wall").
std::string Ecrit_Entree(const std::string& relatif, const uint8_t* donnees, size_t taille);

// The interface of the harnesses: every message is counted and answered with its
// first button, except Retry/Cancel, which is answered Cancel; ending the program
// throws Fin_Programme, which the harness catches as the program's end.
struct Fin_Programme {};
class Interface_Banc : public Interface_Silencieuse {
 public:
  int messages = 0;
  std::string dernier;  // the last message's text

  Reponse Message(const std::string& texte, Boutons boutons, Icone, const std::string&) override;
  [[noreturn]] void Termine() override { throw Fin_Programme{}; }
};

// The interface installed by Prepare_Banc.
Interface_Banc& UI_Banc();

// Stops the run with a message on standard error when a harness's own check of the
// program's result fails (libFuzzer keeps the input as a crash).
[[noreturn]] void Echec_Banc(const std::string& quoi);

class Visual;
// The harnesses' check of a loaded mesh: every face index names a vertex of the mesh
// and every face has at least three vertices.
void Verifie_Maillage(const Visual& v);
