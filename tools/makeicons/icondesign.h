#ifndef ICONDESIGN_H
#define ICONDESIGN_H

#include <array>

constexpr int iconSize = 32;

// One icon drawn as text: each character is a palette index in hex
// ('0'-'9', 'a'-'f') or '.' for a transparent pixel.
struct IconDesign {
    const char *fileName;
    std::array<const char *, iconSize> rows;
};

extern const std::array<IconDesign, 13> iconDesigns;

#endif
