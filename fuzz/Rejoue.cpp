// Runs a harness's entry point once over each file named on the command line, in
// place of libFuzzer: the regression files and the seeds of the test run. A folder
// stands for every file in it; "FOLDER/*.ext" for its files ending in .ext. An
// argument that names nothing is an error, so that a moved folder cannot silently
// empty the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace fs = std::filesystem;

namespace {

bool Termine_Par(const std::string& s, const std::string& fin) {
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// The files an argument names, in name order; false when it names nothing.
bool Fichiers(const std::string& argument, std::vector<fs::path>& liste) {
  fs::path dossier = argument;
  std::string extension;
  size_t etoile = argument.rfind("/*");
  if (etoile != std::string::npos) {
    dossier = argument.substr(0, etoile);
    extension = argument.substr(etoile + 2);
  }
  std::error_code ec;
  if (extension.empty() && fs::is_regular_file(dossier, ec)) {
    liste.push_back(dossier);
    return true;
  }
  if (!fs::is_directory(dossier, ec)) return false;
  std::vector<fs::path> trouves;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.is_regular_file(ec) && Termine_Par(e.path().filename().string(), extension))
      trouves.push_back(e.path());
  std::sort(trouves.begin(), trouves.end());
  liste.insert(liste.end(), trouves.begin(), trouves.end());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> liste;
  for (int i = 1; i < argc; ++i) {
    // Absolute before the harness changes the working directory.
    std::string a = argv[i];
    if (!Fichiers(a, liste)) {
      std::fprintf(stderr, "%s: nothing at %s\n", argv[0], a.c_str());
      return 2;
    }
  }
  for (auto& p : liste) p = fs::absolute(p);
  LLVMFuzzerInitialize(&argc, &argv);
  for (const auto& p : liste) {
    std::ifstream f(p, std::ios::binary);
    std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::printf("%s (%zu bytes)\n", p.string().c_str(), octets.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
  }
  std::printf("%zu files replayed\n", liste.size());
  return 0;
}
