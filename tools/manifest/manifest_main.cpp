// rs_manifest: writes the asset manifest the game checks at start-up.
//   rs_manifest <list> <assets root> <out manifest>
// The list holds one "<kind> <name> <relative path>" a line; the manifest adds the byte size and, for
// sprite and ui PNGs, the pixel size.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/manifest/png_header.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: rs_manifest <list> <assets root> <out manifest>\n");
        return 2;
    }
    namespace fs = std::filesystem;
    try {
        std::ifstream list(argv[1]);
        if (!list) throw std::runtime_error(std::string(argv[1]) + ": cannot open the list");
        fs::path root = argv[2];
        std::ostringstream out;
        std::string line;
        int lineNo = 0;
        while (std::getline(list, line)) {
            ++lineNo;
            if (line.empty()) continue;
            std::istringstream in(line);
            std::string kind, name, rel, extra;
            if (!(in >> kind >> name >> rel) || (in >> extra)) {
                throw std::runtime_error(std::string(argv[1]) + ":" + std::to_string(lineNo) +
                                         ": expected <kind> <name> <path>");
            }
            fs::path file = root / rel;
            std::error_code ec;
            auto size = fs::file_size(file, ec);
            if (ec) throw std::runtime_error(file.string() + ": missing (" + ec.message() + ")");
            if (size == 0) throw std::runtime_error(file.string() + ": empty");
            out << kind << ' ' << name << ' ' << rel << ' ' << size;
            if (kind == "sprite" || kind == "ui") {
                PngHeader h = PngHeader::read(file.string());
                out << ' ' << h.width << ' ' << h.height;
            }
            out << '\n';
        }
        std::string tmp = std::string(argv[3]) + ".tmp";
        {
            std::ofstream f(tmp, std::ios::trunc);
            f << out.str();
            if (!f) throw std::runtime_error(tmp + ": cannot write");
        }
        fs::rename(tmp, argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rs_manifest: %s\n", e.what());
        return 1;
    }
    return 0;
}
