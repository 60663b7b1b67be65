// The data folder of the run folder with two small language files of our own (Alpha
// and Zulu) in place of the shipped ones: every window section with as many texts as
// the windows take, and none of the sections of our own.
#pragma once

#include <filesystem>
#include <string>

#include "support/Dossier_Temp.h"

inline std::string Langue_Test(const std::string& mot) {
  std::string t = "[MENUS]\r\n";
  for (int i = 1; i <= 22; ++i) t += mot + " menu " + std::to_string(i) + "\r\n";
  t += "[PRINCIPALE]\r\n" + mot + " mode\r\n" + mot + " edition\r\n" + mot + " visu\r\n" + mot + " about\r\n";
  for (int i = 4; i <= 22; ++i) t += mot + " p" + std::to_string(i) + "\r\n";
  t += "[VUE]\r\n";
  for (int i = 0; i < 4; ++i) t += mot + " v" + std::to_string(i) + "\r\n";
  t += "[EDITION]\r\n";
  for (int i = 0; i < 5; ++i) t += mot + " e" + std::to_string(i) + "\r\n";
  t += "[SAISIE TRAIN]\r\n" + mot + " zazov\r\n" + mot + " relief\r\n" + mot + " catenaire\r\n" + mot +
       " sens\r\n";
  t += "[INVENTAIRE]\r\n" + mot + " i0\r\n" + mot + " i1\r\n" + mot + " i2\r\n" + mot + " Vorbel\r\n";
  for (int i = 4; i < 7; ++i) t += mot + " i" + std::to_string(i) + "\r\n";
  t += "[A PROPOS]\r\n" + mot + " description\r\n" + mot + " garantie\r\n" + mot + " ecrire\r\n" + mot +
       " tel\r\n";
  t += "[DRIVER]\r\n" + mot + " choisir\r\n" + mot + " ok\r\n" + mot + " titre\r\n" + mot + " texture\r\n";
  return t;
}

inline void Ecrit_Donnees(const Dossier_Temp& d) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(VORBEL_RUN_DIR) / "Vorbel", d.chemin() / "Vorbel", fs::copy_options::recursive);
  fs::remove_all(d.chemin() / "Vorbel" / "Local");
  d.ecrit("Vorbel/Local/Zulu.txt", Langue_Test("zulu"));
  d.ecrit("Vorbel/Local/Alpha.txt", Langue_Test("alpha"));
  d.ecrit("Vorbel/Local/notes.doc", "");
  d.ecrit("Vorbel/Zazov.ini", "0\r\n./a.res\r\n\r\n\r\n\r\n");
}
