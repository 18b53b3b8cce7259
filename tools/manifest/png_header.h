#pragma once

#include <cstdint>
#include <string>

// The pixel size from a PNG file's IHDR chunk.
class PngHeader {
  public:
    uint32_t width = 0;
    uint32_t height = 0;

    // Throws std::runtime_error naming the file when it is not a PNG.
    static PngHeader read(const std::string& path);
};
