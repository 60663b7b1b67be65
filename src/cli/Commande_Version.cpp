// vorbel-cli version: prints the program's version.
#include <iostream>

#include "base/Version.h"
#include "cli/Cli.h"

namespace {
Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c = app.add_subcommand("version", "Print the version of Vorbel");
  c->callback([] { std::cout << Version_Complete << "\n"; });
});
}  // namespace
