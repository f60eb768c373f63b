#include "icoencoder.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// The standard 16-colour Windows palette, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> windowsPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr char transparentPixel = '.';
constexpr int iconDirSize = 6 + 16;
constexpr int infoHeaderSize = 40;
constexpr int paletteSize = 16 * 4;
constexpr int xorRowBytes = iconSize / 2; // 4 bits per pixel, already a multiple of 4
constexpr int andRowBytes = 4;            // 32 mask bits, padded to 4 bytes
constexpr int maskBytes = andRowBytes * iconSize;
constexpr int pixelBytes = xorRowBytes * iconSize + maskBytes;
constexpr int imageBytes = infoHeaderSize + paletteSize + pixelBytes;

void put16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

// Transparent pixels take colour 0 so that the XOR pass leaves the screen as it is.
std::uint8_t paletteIndex(const IconDesign &design, int x, int y)
{
    const char c = design.rows[static_cast<std::size_t>(y)][x];
    if (c == transparentPixel)
        return 0;
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    throw std::invalid_argument(std::string(design.fileName) + ": bad pixel '" + c + "' at " + std::to_string(x) + ","
                                + std::to_string(y));
}

void checkSize(const IconDesign &design)
{
    for (std::size_t y = 0; y < design.rows.size(); ++y) {
        if (design.rows[y] == nullptr || std::strlen(design.rows[y]) != iconSize)
            throw std::invalid_argument(std::string(design.fileName) + ": row " + std::to_string(y) + " is not "
                                        + std::to_string(iconSize) + " pixels wide");
    }
}

} // namespace

std::vector<std::uint8_t> encodeIcon(const IconDesign &design)
{
    checkSize(design);

    std::vector<std::uint8_t> out;
    out.reserve(iconDirSize + imageBytes);

    // ICONDIR
    put16(out, 0); // reserved
    put16(out, 1); // type: icon
    put16(out, 1); // one image
    // ICONDIRENTRY
    out.push_back(iconSize);
    out.push_back(iconSize);
    out.push_back(16); // colour count
    out.push_back(0);  // reserved
    put16(out, 1);     // planes
    put16(out, 4);     // bits per pixel
    put32(out, imageBytes);
    put32(out, iconDirSize);

    // BITMAPINFOHEADER; the height counts the XOR and the AND bitmap together.
    put32(out, infoHeaderSize);
    put32(out, iconSize);
    put32(out, 2 * iconSize);
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, 0); // BI_RGB
    put32(out, pixelBytes);
    put32(out, 0);  // x pixels per metre
    put32(out, 0);  // y pixels per metre
    put32(out, 16); // colours used
    put32(out, 0);  // colours important

    for (const std::uint32_t rgb : windowsPalette) {
        out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
        out.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFF));
        out.push_back(0);
    }

    // Both bitmaps are stored bottom-up, leftmost pixel in the high bits.
    for (int y = iconSize - 1; y >= 0; --y) {
        for (int x = 0; x < iconSize; x += 2)
            out.push_back(static_cast<std::uint8_t>(paletteIndex(design, x, y) << 4 | paletteIndex(design, x + 1, y)));
    }
    for (int y = iconSize - 1; y >= 0; --y) {
        for (int byte = 0; byte < andRowBytes; ++byte) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (design.rows[static_cast<std::size_t>(y)][byte * 8 + bit] == transparentPixel)
                    bits |= static_cast<std::uint8_t>(0x80 >> bit);
            }
            out.push_back(bits);
        }
    }
    return out;
}
