// A check of a DirectX model file's structure before the model importer reads it.
// The importer's DirectX reader trusts the indices and counts it reads: a face naming
// a vertex past the end, a normal, material or skin weight out of range, a material
// list without materials, a count larger than the file, a frame's name too long for
// its buffer or frames nested without end make it read or write outside its arrays.
// The check reads the file with the same rules as the importer and refuses such a
// file before the importer sees it.
#pragma once

#include <string>
#include <string_view>

// Whether the importer reads the file named `chemin` with these bytes as a DirectX
// file: by its extension ".x", or by its first four bytes "xof ".
bool Lu_Comme_DirectX(const std::string& chemin, std::string_view octets);

// Empty when the DirectX file's structure is sound; otherwise what is wrong, in a few
// words ("a face names vertex 9 of 4").
std::string Controle_DirectX(std::string_view octets);
