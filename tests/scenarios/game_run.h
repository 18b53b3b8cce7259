#pragma once

// The real game binary run headless by the scenario tests, in a folder of its own.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace scenarios {

struct Played {
    int status = -1;
    std::string output;  // what it printed, both streams
};

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game played headless in `work` with its data folder there, the built assets and `args`.
inline Played runGame(const std::filesystem::path& work, const std::string& args) {
    const std::string cmd = "cd '" + work.string() +
                            "' && '" RS_GAME_BINARY "' --headless --data-dir data --assets '" RS_ASSETS_DIR
                            "' " +
                            args + " > out.txt 2>&1";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, readAll(work / "out.txt")};
}

}  // namespace scenarios
