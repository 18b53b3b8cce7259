#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asked for. Parsing never exits; main() prints `error` and exits 2 on failure.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string dataDir;    // empty: SDL's per-user preferences folder
    std::string assetsDir;  // empty: next to the binary
    unsigned long long seed = 1;
    bool seedGiven = false;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    int fps = 60;
    // Headless runs draw every n-th frame; 0 draws only what a screenshot asks for.
    int drawEvery = 0;
    int scene = 0;
    bool sceneGiven = false;
    std::string script;
    std::string trace;
    std::string ads = "house";
    // A language code (en, de, es, fr, it) for this run; empty: the stored choice, else the device's
    // (a headless run takes English, not the machine's, so it plays the same everywhere).
    std::string lang;
    // Opens every scene once and writes which pictures each asks for (the build's scene_pictures.txt).
    std::string listScenePictures;
    // Headless: this many monkey events from each scene of the build table (or only --scene N).
    long monkey = 0;

    // Returns the options, or nullopt with a one-line `error` naming the bad argument.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};
