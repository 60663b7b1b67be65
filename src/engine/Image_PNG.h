// Pictures written as PNG files (8-bit RGB, or RGBA when asked), as the program exports
// its views.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Image_BMP.h"

// The bytes of a PNG file holding the picture.
std::string Encode_PNG(const Image_ARGB& image, bool avec_alpha = false);
// Writes the PNG file safely (see Ecrit_Fichier_Sur); empty text on success, else
// what went wrong.
std::string Ecrit_PNG(const std::filesystem::path& chemin, const Image_ARGB& image, bool avec_alpha = false);
