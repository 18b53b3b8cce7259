#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

// The text of the asset manifest, shared by the build's tool that writes it and the game that reads
// it (standard library only, so the tool needs nothing else):
//   <kind> <name> <path> <bytes> <checksum> [<width px> <height px>]   one line an asset
//   end <count> <checksum of every line before this one>                the last line
// A checksum is sixteen hex digits (checksum() below). The end line makes a cut or edited list, and an
// empty one, unreadable: the game plays only with the whole list the build made.
struct ManifestFormat {
    // FNV-1a (64-bit) taken over little-endian 64-bit words, the last few bytes one by one: a word a
    // multiply keeps the check of every asset at start-up within a few milliseconds.
    static uint64_t checksum(std::string_view bytes) {
        uint64_t h = 14695981039346656037ull;
        constexpr uint64_t kPrime = 1099511628211ull;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        size_t n = bytes.size(), i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w = 0;
            for (int k = 7; k >= 0; --k) w = (w << 8) | p[i + size_t(k)];
            h = (h ^ w) * kPrime;
        }
        for (; i < n; ++i) h = (h ^ p[i]) * kPrime;
        return h;
    }

    static std::string hex(uint64_t v) {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
        return buf;
    }
    // One asset's line; art carries its pixel size (0 x 0: none).
    static std::string line(std::string_view kind, std::string_view name, std::string_view path,
                            uint64_t bytes, uint64_t sum, int width = 0, int height = 0) {
        std::string s;
        s.append(kind).append(" ").append(name).append(" ").append(path);
        s += " " + std::to_string(bytes) + " " + hex(sum);
        if (width > 0 || height > 0) s += " " + std::to_string(width) + " " + std::to_string(height);
        return s + "\n";
    }
    // The lines with their end line after them.
    static std::string seal(const std::string& lines, int count) {
        return lines + "end " + std::to_string(count) + " " + hex(checksum(lines)) + "\n";
    }
};

}  // namespace eng
