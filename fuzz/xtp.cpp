// Track makers' parameter files (*.xtp): read, every piece converted through the
// catalogue's own reading and derivation, and the converted pieces written as a
// catalogue's text and read back. The reader works on the bytes in memory, as the
// import hands them over. The harness needs nothing of the program's start-up: it
// links the import's library only.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Texte_Fichier.h"
#include "import/Conversion_XTP.h"
#include "import/Parametres_XTP.h"
#include "track/Catalogue_Voies.h"

namespace {

[[noreturn]] void Echec(const std::string& quoi) {
  std::fprintf(stderr, "fuzz_xtp: %s\n", quoi.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string octets(reinterpret_cast<const char*>(donnees), taille);
  Fichier_XTP f = Lit_Parametres_XTP(octets);
  std::vector<Type_Ecrit> types;
  for (const auto& p : f.Pieces) {
    Conversion_XTP c = Convertit_Piece_XTP(p);
    if (!c.Convertie) continue;
    if (!(c.Ecart_mm <= Ecart_Max_Bout_mm)) Echec("a converted piece lies off its ends");
    types.push_back(c.Type);
  }
  Lecteur_Texte l;
  l.Depuis_Texte(Texte_Catalogue(types));
  std::vector<ModeleVoie> lus;
  if (!Lit_Rail(l, lus) || lus.size() != types.size() + 1)
    Echec("the converted catalogue does not read back: " + l.Message_Erreur());
  return 0;
}
