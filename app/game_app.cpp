/*
 * Takes the game from parsed options to an exit status. run() reads and parses the script, then
 * start() brings up SDL, the assets, the data folder, the engine with its systems, the trace, the
 * language and the first scene, each step relying on those before it. After that one way of
 * playing is chosen: the picture list, the child, the monkey, the script runner or the window
 * loop. The reports asked for are written last, and a failure there turns a good status into a
 * failed one. The engine's listeners write into trace_ through this object, so it has to outlive
 * the engine.
 */
#include "game_app.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "advert_overlay.h"
#include "child_run.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_file.h"
#include "engine/core/printable.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/wiring.h"
#include "engine/fx/fx_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/data_folder.h"
#include "engine/services/device_services.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween_system.h"
#include "game/core/language.h"
#include "game/core/sound_manager.h"
#include "game/scenes/game_build_table.h"
#include "headless_runner.h"
#include "monkey_run.h"
#include "script.h"

GameApp::GameApp(CommandLine options) : options_(std::move(options)) {}

// The order matters: the language listener holds `this` and is taken away first, then the engine
// goes while SDL is still up and the manifest and trace it was given still exist. SDL_Quit comes
// last, and only if start() got as far as starting SDL.
GameApp::~GameApp() {
    Languages::setListener(nullptr);
    engine_.reset();
    if (sdlStarted_) SDL_Quit();
}

// A folder given with --assets is taken as it stands, with no search. Either way the manifest must
// load, name each clip the game plays and list a font, or the start fails here with one message
// instead of later in a scene.
bool GameApp::findAssets(std::string& error) {
    std::string dir = options_.assetsDir;
    if (dir.empty()) {
        // The build puts the assets beside the app folder (build/assets for build/app/rescue-squad);
        // an installed game keeps them next to the binary.
        char* base = SDL_GetBasePath();
        // SDL's base path ends in a separator, so names are added to it directly: build/app/ gives
        // build/app/assets and then build/app/../assets. When SDL has no path to give, the search
        // starts from the current folder.
        std::string b = base ? base : "./";
        SDL_free(base);
        for (const std::string& candidate : {b + "assets", b + "../assets"}) {
            if (!eng::GameFile(candidate + "/manifest.txt", eng::GameFile::Mode::Read).missing()) {
                dir = candidate;
                break;
            }
        }
        // With neither manifest found a folder is still chosen, so that the load below fails on a
        // real path and sets the error.
        if (dir.empty()) dir = b + "../assets";
    }
    if (!manifest_.load(dir, &error)) return false;
    // The build's whole list may still lack what this game plays (assets from another build).
    for (const std::string& name : SoundManager::clipNames()) {
        // A clip may be listed under any of the three kinds; it is lacking only when none of them
        // has it.
        if (!manifest_.find("sound", name) && !manifest_.find("voice", name) &&
            !manifest_.find("music", name)) {
            error = "the asset manifest " + eng::printable(dir) + "/manifest.txt lacks the sound \"" + name +
                    "\" the game plays (build the project again)";
            return false;
        }
    }
    const bool font = std::any_of(manifest_.entries().begin(), manifest_.entries().end(),
                                  [](const eng::AssetManifest::Entry& e) { return e.kind == "font"; });
    if (!font) error = "the asset manifest " + eng::printable(dir) + "/manifest.txt lists no font";
    return font;
}

namespace {

// SDL's video, started before the sound device and the renderer so that a start without a display is
// one line, not the sound library's complaints first. SDL falls back to a driver that shows nothing
// when there is no display; a window nobody sees would look like a hang. A scripted run ends on its
// own, so it may play in such a window.
bool findDisplay(bool scripted, std::string& error) {
    // Without a display named, the drivers SDL tries and finds nothing for write their own lines.
    const bool quiet = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    // Keeps a copy of the error stream to put back after SDL has tried its drivers. It is -1 when
    // a display is named or the copy failed, and then the stream is left alone.
    const int saved = quiet ? ::dup(STDERR_FILENO) : -1;
    if (saved >= 0) {
        // Text still in the buffer has to go out before the descriptor is switched, or it would
        // end up in /dev/null.
        std::fflush(stderr);
        if (FILE* null = std::fopen("/dev/null", "w")) {
            ::dup2(::fileno(null), STDERR_FILENO);
            std::fclose(null);
        }
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Put back before anything else happens, as the caller prints its own error on this stream.
    if (saved >= 0) {
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    const bool nothingShown =
        driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen");
    // A start with the "dummy" driver passes for a script and fails without one; a start that
    // failed outright gets SDL's reason in the message instead of the driver's name.
    if (started && (scripted || !nothingShown)) return true;
    error = "there is no display to open the game's window on (" +
            (started ? "SDL video driver \"" + std::string(driver) + "\"" : std::string(SDL_GetError())) +
            "); run it on a desktop, or headless with --headless --script FILE";
    return false;
}

// The collider the pointer means: of all colliders under it, the one drawn on top.
eng::GameObject* topColliderAt(eng::Vec2 world) {
    eng::PhysicsWorld* physics = eng::PhysicsWorld::find();
    if (!physics) return nullptr;
    // Kept between calls so that its storage is used again.
    static std::vector<eng::Collider*> hits;
    if (physics->overlapPointAll(world, hits) == 0) return nullptr;
    eng::GameObject* best = nullptr;
    long bestKey = 0;
    for (eng::Collider* c : hits) {
        eng::GameObject& go = c->gameObject();
        // A collider with no picture in it or below it gets a key far under the usual ones, so it
        // is picked only when nothing drawn lies under the pointer.
        long key = -1000000;
        if (auto* d = go.getComponentInChildren<eng::Drawable>()) {
            // The layer outweighs the order within it: layer 2 with order 15 gives 200015 and
            // beats layer 1 with order 300, 100300. This holds while orders in neighbouring layers
            // differ by less than 100000.
            key = eng::Renderer::sortingLayerIndex(d->sortingLayer()) * 100000L + d->orderInLayer();
        }
        // The first hit is taken whatever its key; at equal keys the later one in the list wins.
        if (!best || key >= bestKey) {
            best = &go;
            bestKey = key;
        }
    }
    return best;
}

}  // namespace

// False with `error` set when a step fails. What was started by then is left for the destructor to
// take down.
bool GameApp::start(std::string& error) {
    if (options_.headless) {
        // The last 0 keeps a value already in the environment, so a driver chosen from outside
        // still counts. Both must be set before SDL video and the sound device start.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("ALSOFT_DRIVERS", "null", 0);
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, options_.headless ? "0" : "1");
    // Video is left out here: in a window findDisplay() starts it, so that a lacking display gets
    // its own message.
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // Checked before anything loads: the table is known without the assets.
    if (!gameBuildTable().byIndex(options_.scene)) {
        error = "--scene " + std::to_string(options_.scene) + ": there is no scene with that build index";
        return false;
    }
    if (!findAssets(error)) return false;
    dataDir_ = eng::DataFolder::resolve(options_.dataDir, &error);
    if (dataDir_.empty()) return false;
    if (!options_.headless && !findDisplay(!options_.script.empty(), error)) return false;

    // Headless runs use the seed even when none was given, so they repeat; a window without --seed
    // takes the clock's counter and differs from run to run.
    if (options_.headless || options_.seedGiven) {
        eng::Random::seed(options_.seed);
    } else {
        eng::Random::seed(SDL_GetPerformanceCounter());
    }

    engine_ = std::make_unique<eng::Engine>(gameBuildTable());
    eng::Engine& e = *engine_;
    // The systems have to be in place before wireTrace(), which fetches several of them and uses
    // the pointers without a test.
    e.addSystem<eng::Input>();
    e.addSystem<eng::StoredSettings>(dataDir_);
    e.addSystem<eng::DeviceServices>(options_.headless ? eng::DeviceServices::Mode::Recording
                                                       : eng::DeviceServices::Mode::Real);
    e.addSystem<eng::Analytics>(dataDir_);
    eng::AdvertsDef ads;
    // Used without a test, because the command line lets through only its three provider names and
    // starts out with "house".
    ads.provider = *eng::Adverts::parseProvider(options_.ads);
    e.addSystem<eng::Adverts>(ads);
    e.addSystem<eng::PhysicsWorld>();
    e.addSystem<eng::TweenSystem>();
    e.addSystem<eng::FxSystem>();
    eng::AudioSystemDef audio;
    audio.output = options_.headless ? eng::AudioOutput::Silent : eng::AudioOutput::Device;
    auto& sound = e.addSystem<eng::AudioSystem>(audio);
    // Passes the address of the member, so manifest_ must stay where it is, loaded, for as long as
    // the engine lives.
    sound.clips().setManifest(&manifest_);
    eng::RendererOptions ro;
    ro.headless = options_.headless;
    ro.width = options_.width;
    ro.height = options_.height;
    ro.vsync = !options_.headless;
    ro.manifest = manifest_;
    ro.firstScene = options_.scene;
    auto& renderer = e.addSystem<eng::Renderer>(std::move(ro));
    // The renderer reports a failed start through ok() and not by an exception, so it must be
    // asked before it is used.
    if (!renderer.ok()) {
        error = renderer.error();
        return false;
    }
    if (options_.headless) renderer.setDrawEvery(options_.drawEvery);
    eng::Input::setColliderPicker(&topColliderAt);

    if (!options_.trace.empty()) {
        // Opened before the language is chosen and the first scene loaded, so that both appear in
        // the trace.
        if (!trace_.open(options_.trace, error)) return false;
        wireTrace();
    }
    chooseLanguage();
    AdvertOverlay::create(e);
    e.scenes().loadScene(options_.scene);
    e.scenes().applyPending();
    return true;
}

// The first source that has an answer wins: --lang, then the stored choice, then English for a
// headless run, then the device. With `--lang de` and French stored, the game runs in German; a
// headless run with French stored still takes French. The listener is set first so that this
// choice is traced too.
void GameApp::chooseLanguage() {
    if (trace_.enabled()) {
        Languages::setListener([this](Language l, std::string_view why) {
            Trace::Line(trace_, "language").str("code", Languages::info(l).code).str("why", why);
        });
    }
    if (!options_.lang.empty()) {
        Languages::use(*Languages::fromCode(options_.lang), "command line");
    } else if (auto stored = Languages::stored()) {
        Languages::use(*stored, "stored");
    } else if (options_.headless) {
        Languages::use(Language::English, "headless");
    } else {
        std::vector<std::string> locales;
        if (SDL_Locale* list = SDL_GetPreferredLocales()) {
            // SDL ends the list with an entry whose language is null, and one SDL_free releases it
            // whole. Only the language is kept, so "de" for Austria and for Germany look the same.
            // Without a list, fromLocales() gets an empty one.
            for (SDL_Locale* l = list; l->language; ++l) locales.emplace_back(l->language);
            SDL_free(list);
        }
        Languages::use(Languages::fromLocales(locales), "device");
    }
}

// Call it once the systems are added and the trace is open. The listeners hold `this` and write
// their lines as things happen.
void GameApp::wireTrace() {
    eng::Engine& e = *engine_;
    e.scenes().onSceneLoaded([this](eng::Scene& s) {
        Trace::Line(trace_, "scene").num("index", s.buildIndex()).str("name", s.name());
    });
    e.system<eng::Analytics>()->setListener([this](const eng::Analytics::Event& ev) {
        Trace::Line(trace_, "event")
            .str("status", eng::Analytics::statusName(ev.status))
            .strings("names", ev.names.begin(), ev.names.end());
    });
    e.system<eng::Adverts>()->setListener([this](const eng::Adverts::Request& r) {
        Trace::Line(trace_, "advert").str("type", eng::Adverts::kindName(r.kind)).boolean("shown", r.shown);
    });
    e.system<eng::StoredSettings>()->setWriteListener([this](std::string_view key, int32_t value) {
        Trace::Line(trace_, "pref").str("key", key).num("value", value);
    });
    e.system<eng::DeviceServices>()->setListener([this](const eng::DeviceServices::Call& c) {
        Trace::Line(trace_, "device").str("call", c.name).str("argument", c.argument);
    });
    e.system<eng::AudioSystem>()->setListener([this](const eng::AudioEvent& a) {
        // Whatever is neither Started nor Stopped is written as "sound-end", so a new kind of
        // event would get that name too.
        const char* kind = a.kind == eng::AudioEvent::Kind::Started   ? "sound"
                           : a.kind == eng::AudioEvent::Kind::Stopped ? "sound-stop"
                                                                      : "sound-end";
        Trace::Line(trace_, kind).str("channel", a.object).str("clip", a.clip).num("volume", a.volume);
    });
}

// Gives kCouldNotStart while nothing has been played, kFailed when a run broke or a report could
// not be written, and otherwise the status of the way of playing that ran.
int GameApp::run() {
    std::string error;
    std::string scriptText;
    if (!options_.script.empty()) {
        eng::GameFile in(options_.script, eng::GameFile::Mode::Read);
        if (!in.readAll(scriptText)) {
            std::fprintf(stderr, "rescue-squad: cannot read the script %s: %s\n",
                         eng::printable(options_.script).c_str(), in.why().c_str());
            return kCouldNotStart;
        }
    }
    // A malformed script is refused before anything starts.
    std::optional<Script> script;
    if (!options_.script.empty()) {
        script = Script::parse(scriptText, error);
        if (!script) {
            std::fprintf(stderr, "rescue-squad: %s: %s\n", eng::printable(options_.script).c_str(),
                         error.c_str());
            return kCouldNotStart;
        }
    }
    int status = 0;
    // Covers start() as well as the runs, since both build scenes and a scene can lack an object.
    try {
        if (!start(error)) {
            std::fprintf(stderr, "rescue-squad: %s\n", error.c_str());
            return kCouldNotStart;
        }
        // The first match wins: with both --child and --script the script is still parsed above,
        // but the child plays. A script without --headless goes to HeadlessRunner too, in a real
        // window, and a headless run without a script gets an empty one.
        if (!options_.listScenePictures.empty()) {
            status = listScenePictures();
        } else if (!options_.child.empty()) {
            status = ChildRun(*engine_, options_).run();
        } else if (options_.monkey > 0) {
            status = MonkeyRun(*engine_, options_).run();
        } else if (options_.headless || script) {
            HeadlessRunner runner(*engine_, options_, options_.script);
            status = runner.run(script ? *script : Script{});
        } else {
            status = runWindow();
        }
    } catch (const eng::WiringError& broken) {
        // A scene built without an object its scripts need cannot be played: say which, and stop.
        std::fprintf(stderr, "rescue-squad: %s\n", broken.what());
        return kFailed;
    }
    // The sizes are written even after a failed run. The status changes only from 0, so the first
    // failure is the one reported.
    if (!options_.listDrawnSizes.empty() &&
        !writeText(options_.listDrawnSizes, engine_->system<eng::Renderer>()->textures().drawnSizesText()) &&
        status == 0) {
        status = kFailed;
    }
    // A trace that lost lines is a failed run, whatever the script found.
    if (!trace_.close(error)) {
        std::fprintf(stderr, "rescue-squad: %s\n", error.c_str());
        if (status == 0) status = kFailed;
    }
    return status;
}

int GameApp::listScenePictures() {
    eng::Engine& e = *engine_;
    auto* renderer = e.system<eng::Renderer>();
    // Each scene built and given its first frame (its scripts' start steps ask for pictures too); the
    // store notes which scene asked for what.
    for (const eng::BuildTable::Entry& entry : e.scenes().table().entries()) {
        e.scenes().loadScene(entry.index);
        e.scenes().applyPending();
        e.frame(1.0f / 60.0f);
    }
    return writeText(options_.listScenePictures, renderer->textures().usesText()) ? 0 : kFailed;
}

// The file is replaced if it exists. Empty text counts as written, since 0 of 0 bytes went out.
bool GameApp::writeText(const std::string& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose() writes what is still in the buffer, so its failure counts as a failed write. It
    // stands before the test of `written` so that the file is closed after a short write as well,
    // and after the test of `out` so that it never gets a null.
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "rescue-squad: cannot write %s\n", eng::printable(path).c_str());
        return false;
    }
    return true;
}

int GameApp::runWindow() {
    eng::Engine& e = *engine_;
    auto* input = e.system<eng::Input>();
    auto* device = e.system<eng::DeviceServices>();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    eng::platform::runFrames([&e, input, device, freq, last = SDL_GetPerformanceCounter()]() mutable {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            // Closing the window doesn't leave the loop at once: the request goes through the
            // device service, and the loop ends when the engine reports that it should quit.
            if (ev.type == SDL_QUIT) device->quit();
            input->handleEvent(ev);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Counter ticks over ticks per second: 16,000,000 ticks at 1,000,000,000 a second make a
        // step of 0.016 s. The division is done in double, and only the result is cut to float.
        const float dt = static_cast<float>((now - last) / freq);
        // Uses the reading from before the frame, so the time e.frame() takes is part of the next
        // step.
        last = now;
        e.frame(dt);
        return !e.quitRequested();
    });
    return 0;
}
