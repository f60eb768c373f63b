#ifndef ICOENCODER_H
#define ICOENCODER_H

#include "icondesign.h"

#include <cstdint>
#include <vector>

// Encodes a design as a single-image 32x32, 16-colour .ico file.
// Throws std::invalid_argument when the art has a wrong size or character.
std::vector<std::uint8_t> encodeIcon(const IconDesign &design);

#endif
