// vorbel-cli plan CATALOGUE.rail LAYOUT.res --out PLAN.pdf [--scale fit|1|N]
// [--paper A4|A3|Letter] [--landscape] [--labels] [--decors BASE.deco] [--language NAME]
// [--data DIR]: the plan of the layout as a PDF file, drawn by the same code as the
// program's File > Print plan (plan/Plan_Papier.h): at full size over as many pages as
// it needs (the default), at 1:N, or fitted to one page; pages of 10 mm margins.
// --labels writes each piece's reference along it. The decors come from the data
// folder's Base.deco unless --decors names another catalogue; the texts of the pages
// from the language file (English by default). Prints {"out", "pages", "scale",
// "paper"}.
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdlib>
#include <iostream>

#include "cli/Cli_Reseau.h"
#include "cli/Donnees_Cli.h"
#include "layout/Placement.h"
#include "plan/Plan_Papier.h"

namespace {

namespace fs = std::filesystem;

std::string rail, reseau, sortie, echelle = "1", papier = "A4", decors, langue = "English";
bool paysage = false, etiquettes = false;

Reglage_Plan reglage() {
  Reglage_Plan r;
  r.References = etiquettes;
  if (echelle == "fit") {
    r.Echelle = 0;
    return r;
  }
  char* fin = nullptr;
  const long n = std::strtol(echelle.c_str(), &fin, 10);
  if (echelle.empty() || *fin != '\0' || n < 1 || n > 1000)
    throw Erreur_Cli{"--scale must be fit or a whole number N from 1 to 1000 (for 1:N)"};
  r.Echelle = int(n);
  return r;
}

QPageSize taille_papier() {
  if (papier == "A4") return QPageSize(QPageSize::A4);
  if (papier == "A3") return QPageSize(QPageSize::A3);
  if (papier == "Letter") return QPageSize(QPageSize::Letter);
  throw Erreur_Cli{"--paper must be A4, A3 or Letter"};
}

void plan() {
  const Reglage_Plan r = reglage();
  const QPageSize taille = taille_papier();
  const fs::path donnees = Cli_Dossier_Donnees(rail, reseau);
  Cli_Charge_Langue(langue, donnees);
  rail = Cli_Absolu(rail);
  reseau = Cli_Absolu(reseau);
  sortie = Cli_Absolu(sortie);
  if (!decors.empty()) decors = Cli_Absolu(decors);
  Cli_Entre_Dossier_Donnees(donnees);
  Cli_Charge_Rail(rail);
  std::error_code ec;
  if (decors.empty() && fs::is_regular_file(Chemin_Natif(Fichier_Decors), ec)) decors = Fichier_Decors;
  if (!decors.empty()) Cli_Charge_Decors(decors);
  Cli_Charge_Reseau(reseau);
  Calcule_Reseau();

  // Fonts without a display: the off-screen platform unless one is chosen.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "vorbel-cli";
  static char* argv[] = {nom, nullptr};
  QGuiApplication app(argc, argv);
  QPdfWriter pdf(QString::fromStdString(sortie));
  pdf.setCreator("Vorbel");
  pdf.setTitle(QString::fromStdString(fs::path(reseau).filename().string()));
  pdf.setPageLayout(QPageLayout(taille, paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  const Mise_En_Page m = Mise_En_Page_Pour(pdf.pageLayout(), r);
  if (!Imprime_Plan(pdf, r)) throw Erreur_Cli{sortie + ": the file cannot be written"};
  // QPdfWriter says nothing of a file it could not make.
  if (!fs::is_regular_file(Chemin_Natif(sortie), ec) || fs::file_size(Chemin_Natif(sortie), ec) == 0)
    throw Erreur_Cli{sortie + ": the file cannot be written"};

  nlohmann::ordered_json j;
  j["out"] = sortie;
  j["pages"] = m.Pages();
  j["scale"] = m.Ajuste ? "fit" : "1:" + std::to_string(r.Echelle);
  j["paper"] = papier;
  std::cout << j.dump() << "\n";
}

Enregistre_Commande enregistre([](CLI::App& app) {
  auto* c =
      app.add_subcommand("plan", "Write the layout's plan as a PDF file, as File > Print plan prints it");
  c->add_option("CATALOGUE", rail, "track catalogue (*.rail)")->required();
  c->add_option("LAYOUT", reseau, "layout file (*.res)")->required();
  c->add_option("--out", sortie, "PDF file to write")->required();
  c->add_option("--scale", echelle, "fit (one page), 1 (full size, the default) or N for 1:N");
  c->add_option("--paper", papier, "A4 (the default), A3 or Letter");
  c->add_flag("--landscape", paysage, "pages in landscape");
  c->add_flag("--labels", etiquettes, "each piece's reference written along it");
  c->add_option("--decors", decors, "decor catalogue (default the data folder's Base.deco)");
  c->add_option("--language", langue, "language of the pages' texts (default English)");
  Cli_Option_Donnees(c);
  c->callback(plan);
});

}  // namespace
