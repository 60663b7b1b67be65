// Runs vorbel-cli with arguments and gives back its output and exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Sortie_Cli {
  std::string texte;
  int statut = -1;
};

inline std::string Entre_Guillemets(const std::string& a) {
  std::string q;
  for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return "'" + q + "'";
}

// Each argument is passed as is (quoted for the shell); `erreurs` merges stderr in. The
// program runs in `dossier` when one is given.
inline Sortie_Cli Lance_Cli(const std::vector<std::string>& args, bool erreurs = false,
                            const std::string& dossier = {}) {
  std::string cmd = dossier.empty() ? std::string() : "cd " + Entre_Guillemets(dossier) + " && ";
  cmd += Entre_Guillemets(VORBEL_CLI);
  for (const auto& a : args) cmd += " " + Entre_Guillemets(a);
  cmd += erreurs ? " 2>&1" : " 2>/dev/null";
  Sortie_Cli s;
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return s;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.texte.append(buf, n);
  int st = pclose(f);
  s.statut = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

inline std::string Source(const std::string& relatif) {
  return std::string(VORBEL_SOURCE_DIR) + "/" + relatif;
}
