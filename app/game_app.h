#pragma once

#include <memory>
#include <string>

#include "command_line.h"
#include "engine/core/asset_manifest.h"
#include "trace.h"

namespace eng {
class Engine;
class Renderer;
class Input;
}  // namespace eng

// Sets up SDL, the engine with every platform service, and the game's build table; then plays in a
// window or runs a script headless.
class GameApp {
public:
    explicit GameApp(CommandLine options);
    ~GameApp();

    // Returns the process exit status: 0 played or passed, 1 a failure (named on stderr).
    int run();

private:
    bool start(std::string& error);
    bool findAssets(std::string& error);
    void wireTrace();
    int runWindow();
    int runHeadless();
    int listScenePictures();

    CommandLine options_;
    eng::AssetManifest manifest_;
    std::string dataDir_;
    Trace trace_;
    std::unique_ptr<eng::Engine> engine_;
    bool sdlStarted_ = false;
};
