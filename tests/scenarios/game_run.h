#pragma once

// The real game binary run by the tests that play it: its command line, its exit status, and a headless
// run in a folder of its own as the scenario tests play it.
#include <sys/wait.h>
#include <unistd.h>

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

// An empty folder of this process under the system's temporary one, named "rs-NAME-PID".
inline std::filesystem::path freshFolder(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rs-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The options of a headless run over the built assets, its data folder `data`.
inline std::string headlessOver(const std::filesystem::path& data) {
    return "--headless --assets '" RS_ASSETS_DIR "' --data-dir '" + data.string() + "'";
}

// The game binary run through the shell as `before` (a cd, variables) then the binary then `args`
// (options and redirections); its exit status, -1 when it did not exit by itself.
inline int runBinary(const std::string& args, const std::string& before = "") {
    const int rc = std::system((before + "'" RS_GAME_BINARY "' " + args).c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The game played headless in `work` with its data folder there, the built assets and `args`.
inline Played runGame(const std::filesystem::path& work, const std::string& args) {
    const int status =
        runBinary(headlessOver("data") + " " + args + " > out.txt 2>&1", "cd '" + work.string() + "' && ");
    return {status, readAll(work / "out.txt")};
}

}  // namespace scenarios
