// rs_manifest: writes the asset manifest the game checks at start-up.
//   rs_manifest <list> <assets root> <out manifest>
// The list holds one "<kind> <name> <relative path>" a line; the manifest adds the byte size, the
// checksum and, for sprite and ui PNGs, the pixel size, and ends with the count
// (engine/core/manifest_format.h).

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/manifest_format.h"
#include "tools/manifest/png_header.h"

// Checks every listed asset and collects the manifest in memory, writing nothing until the whole
// list has passed. The first problem ends the run with code 1; wrong usage returns 2.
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
        int count = 0;
        while (std::getline(list, line)) {
            // Counted before blank lines are skipped, so error messages give the true line in the
            // list.
            ++lineNo;
            if (line.empty()) continue;
            std::istringstream in(line);
            std::string kind, name, rel, extra;
            // Reading a fourth word must fail, so a line needs exactly three fields and a path
            // containing spaces is rejected.
            if (!(in >> kind >> name >> rel) || (in >> extra)) {
                throw std::runtime_error(std::string(argv[1]) + ":" + std::to_string(lineNo) +
                                         ": expected <kind> <name> <path>");
            }
            fs::path file = root / rel;
            // Binary mode stops newline translation, so the size and checksum cover the bytes as
            // stored.
            std::ifstream asset(file, std::ios::binary);
            if (!asset) throw std::runtime_error(file.string() + ": missing");
            const std::string bytes((std::istreambuf_iterator<char>(asset)),
                                    std::istreambuf_iterator<char>());
            if (asset.bad()) throw std::runtime_error(file.string() + ": cannot read");
            if (bytes.empty()) throw std::runtime_error(file.string() + ": empty");
            // Other kinds keep the default width and height of 0.
            PngHeader h;
            if (kind == "sprite" || kind == "ui") h = PngHeader::read(file.string());
            out << eng::ManifestFormat::line(kind, name, rel, bytes.size(),
                                             eng::ManifestFormat::checksum(bytes), int(h.width),
                                             int(h.height));
            ++count;
        }
        if (count == 0) throw std::runtime_error(std::string(argv[1]) + ": no assets listed");
        // Written beside the target and then renamed over it, so a failure before the rename
        // leaves the previous manifest in place.
        std::string tmp = std::string(argv[3]) + ".tmp";
        {
            // The inner scope closes the stream before the rename, so the buffered text has been
            // handed over by then.
            std::ofstream f(tmp, std::ios::trunc);
            f << eng::ManifestFormat::seal(out.str(), count);
            if (!f) throw std::runtime_error(tmp + ": cannot write");
        }
        fs::rename(tmp, argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rs_manifest: %s\n", e.what());
        return 1;
    }
    return 0;
}
