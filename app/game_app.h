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

    // The process exit statuses; every failure is named in one line on stderr.
    static constexpr int kPassed = 0;         // played, or every script command passed
    static constexpr int kFailed = 1;         // the run started and failed (a script check, a lost write)
    static constexpr int kCouldNotStart = 2;  // bad options, script, folders or assets: nothing ran

    int run();

  private:
    bool start(std::string& error);
    bool findAssets(std::string& error);
    void wireTrace();
    // The language of this run: --lang, else the grown-up's stored choice, else the device's (a headless
    // run: English); the trace names it, and every change after it.
    void chooseLanguage();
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
