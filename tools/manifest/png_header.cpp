/*
 * Takes the pixel size from the first 24 bytes, without reading or checking the image data behind
 * them.
 */
#include "tools/manifest/png_header.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

PngHeader PngHeader::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file shorter than 24 bytes fails on the count before its contents are compared.
    if (in.gcount() != sizeof b || std::memcmp(b, kSignature, 8) != 0 ||
        std::memcmp(b + 12, "IHDR", 4) != 0) {
        throw std::runtime_error(path + ": not a PNG file");
    }
    auto be32 = [](const unsigned char* p) {
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    PngHeader h;
    h.width = be32(b + 16);
    // IHDR's data starts at byte 16, with the big-endian width followed by the height.
    h.height = be32(b + 20);
    if (h.width == 0 || h.height == 0) throw std::runtime_error(path + ": PNG has no pixels");
    return h;
}
