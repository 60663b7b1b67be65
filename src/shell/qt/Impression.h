// Printing of the program's documents: lines one below the other, each in its size,
// on as many pages as they need.
#pragma once

#include <string>
#include <vector>

#include "base/Interface.h"

class QPrinter;

// Prints the lines as one document on the printer, as it is set up. A failure gives
// the system's error number and its description; what was printed before it stays.
Resultat_Impression Imprime_Lignes(QPrinter& imprimante, const std::string& document,
                                   const std::vector<Ligne_Imprimee>& lignes);
