// A file of the source tree (a fixture, a regression input), read byte for byte.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string Lit_Source(const std::string& relatif) {
  std::ifstream in(std::string(VORBEL_SOURCE_DIR) + "/" + relatif, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
