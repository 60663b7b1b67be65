/*
 * Checks and opens data files through Chemin_Natif's case-tolerant lookup, turns paths inside a
 * folder into "./" forms, and appends to a log named by App.Nom_Journal. Log writes do nothing
 * until Ouvre_Journal has set that name.
 */
#include "base/Fichiers.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "base/Etat.h"
#include "base/Messages.h"
#include "base/Regles.h"

namespace fs = std::filesystem;

int16_t Fichier_Existe(const std::string& chemin) {
  fs::path p = Chemin_Natif(chemin);
  std::error_code ec;
  // An empty path or a folder counts as absent.
  if (p.empty() || fs::is_directory(p, ec)) return FAUX;
  std::ifstream f(p, std::ios::binary);
  return Drapeau(static_cast<bool>(f));
}

Avis Ouvre_Fichier(const std::string& chemin, Lecteur_Texte& lecteur) {
  if (Est_Vrai(Fichier_Existe(chemin)) && lecteur.Ouvre(Chemin_Natif(chemin))) return {};
  return {Message_Texte(Texte_Message::Fichier_Absent, {chemin})};
}

std::string Chemin_Relatif(const std::string& chemin, const std::string& dossier) {
  if (chemin.empty()) return chemin;
  fs::path p = fs::path(chemin).lexically_normal();
  fs::path d = fs::path(dossier).lexically_normal();
  fs::path rel = p.lexically_relative(d);
  // An empty result (one path relative, the other absolute) or one climbing out with ".." keeps
  // the path as given; with "/" as separator, "/d/x/a.res" in "/d" gives "./x/a.res".
  if (rel.empty() || *rel.begin() == "..") return chemin;
  return "." + std::string(1, fs::path::preferred_separator) + rel.string();
}

void Ouvre_Journal(const std::string& chemin, int16_t vider) {
  App.Nom_Journal = chemin;
  if (Est_Vrai(vider)) std::ofstream(Chemin_Natif(chemin), std::ios::binary | std::ios::trunc);
}

std::string Ligne_Journal(int16_t code, const std::string& message) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char date[64];
  std::strftime(date, sizeof date, "%d/%m/%Y %H:%M:%S", &tm);
  // Str supplies the blank or "-" between the date and the code.
  return std::string(date) + Str(code) + " " + message;
}

void Ecrit_Journal(int16_t code, const std::string& message) {
  if (App.Nom_Journal.empty()) return;
  std::ofstream f(Chemin_Natif(App.Nom_Journal), std::ios::binary | std::ios::app);
  // Lines are stored in Windows-1252, each ending in CR LF.
  std::string l = Utf8_Vers_Cp1252(Ligne_Journal(code, message)) + "\r\n";
  f.write(l.data(), static_cast<std::streamsize>(l.size()));
}
