#pragma once

// The engine as the app sets it up (headless, silent, in-memory settings, recording device), over the
// built assets, and the few verbs game tests need: open a scene, run time, press named objects, and
// read the sound channels, the analytics, the adverts and the device calls.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/asset_manifest.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/fx/fx_system.h"
#include "engine/input/collider_button.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/device_services.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_button.h"
#include "game/core/game_manager.h"
#include "game/core/language.h"
#include "game/core/parental_gate.h"
#include "game/core/sound_manager.h"
#include "game/scenes/game_build_table.h"

namespace gt {

// The built assets, read once for the whole binary.
inline const eng::AssetManifest& manifest() {
    static eng::AssetManifest m = [] {
        eng::AssetManifest a;
        std::string error;
        if (!a.load(RS_ASSETS_DIR, &error)) ADD_FAILURE() << "built assets: " << error;
        return a;
    }();
    return m;
}

// One sound that started: which channel object and which clip.
struct Played {
    std::string channel;
    std::string clip;
    float volume;
};

class GameTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // The game's own scenes unless a test brings its own table.
    virtual eng::BuildTable table() { return gameBuildTable(); }

    void SetUp() override {
        GameManager::resetForTests();
        Languages::resetForTests();
        SoundManager::resetVoiceForTests();
        eng::Random::seed(7);
        engine_ = std::make_unique<eng::Engine>(table());
        eng::Engine& e = *engine_;
        e.addSystem<eng::Input>();
        settings_ = &e.addSystem<eng::StoredSettings>();
        device_ = &e.addSystem<eng::DeviceServices>(eng::DeviceServices::Mode::Recording);
        analytics_ = &e.addSystem<eng::Analytics>();
        adverts_ = &e.addSystem<eng::Adverts>(eng::AdvertsDef{});
        e.addSystem<eng::PhysicsWorld>();
        e.addSystem<eng::TweenSystem>();
        e.addSystem<eng::FxSystem>();
        eng::AudioSystemDef audio;
        audio.output = eng::AudioOutput::Silent;
        audio_ = &e.addSystem<eng::AudioSystem>(audio);
        audio_->clips().setManifest(&manifest());
        eng::RendererOptions ro;
        ro.headless = true;
        ro.vsync = false;
        // Small frames keep the software renderer cheap; taps find their targets through the same view.
        ro.width = 320;
        ro.height = 180;
        ro.manifest = manifest();
        auto& r = e.addSystem<eng::Renderer>(std::move(ro));
        ASSERT_TRUE(r.ok()) << r.error();
        eng::Input::setColliderPicker([](eng::Vec2 world) -> eng::GameObject* {
            eng::PhysicsWorld* physics = eng::PhysicsWorld::find();
            eng::Collider* c = physics ? physics->overlapPoint(world) : nullptr;
            return c ? &c->gameObject() : nullptr;
        });
        audio_->setListener([this](const eng::AudioEvent& ev) {
            if (ev.kind == eng::AudioEvent::Kind::Started)
                played_.push_back({std::string(ev.object), std::string(ev.clip), ev.volume});
            if (ev.kind == eng::AudioEvent::Kind::Stopped)
                stopped_.push_back({std::string(ev.object), std::string(ev.clip), ev.volume});
        });
    }

    void TearDown() override {
        eng::Input::setColliderPicker(nullptr);
        engine_.reset();
        eng::Time::setTimeScale(1.0f);
    }

    eng::Engine& engine() { return *engine_; }
    eng::Scene& active() { return engine_->scenes().active(); }
    int sceneIndex() { return engine_->scenes().active().buildIndex(); }

    // Opens a scene now and runs one frame, so its scripts have started.
    void open(int index) {
        ASSERT_TRUE(engine_->scenes().loadScene(index));
        engine_->scenes().applyPending();
        frames(1);
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) engine_->frame(kDt);
    }
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds / kDt))); }
    // Runs frames until `done` holds, at most `limit` seconds; false if it never did.
    bool runUntil(const std::function<bool()>& done, float limit) {
        for (int k = 0; k < static_cast<int>(limit / kDt); ++k) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    bool runUntilActive(const std::string& name, float limit) {
        return runUntil([&] { return isActive(name); }, limit);
    }
    // Runs until scene `index` is open (and one frame more), at most `limit` seconds; false if not.
    bool runUntilScene(int index, float limit) {
        if (!runUntil([&] { return sceneIndex() == index; }, limit)) return false;
        frames(1);
        return true;
    }
    // A finger down and up on a world point (a frame each).
    void tapWorld(eng::Vec2 world) {
        const eng::Vec2 at = eng::Camera::main()->worldToScreen(world);
        auto* input = engine().system<eng::Input>();
        input->injectPointer(at.x, at.y, true);
        frames(1);
        input->injectPointer(at.x, at.y, false);
        frames(1);
    }

    eng::GameObject& obj(const std::string& name) {
        eng::GameObject* go = engine_->scenes().find(name);
        if (!go) {
            ADD_FAILURE() << "no object " << name;
            static eng::GameObject* none = nullptr;
            return *none;
        }
        return *go;
    }
    // A component of the main camera's object, where a scene keeps its director; null if it has none.
    template <class T>
    T* onCamera() {
        return eng::Camera::main()->gameObject().getComponent<T>();
    }
    bool exists(const std::string& name) { return engine_->scenes().find(name) != nullptr; }
    bool isActive(const std::string& name) { return engine_->scenes().findActive(name) != nullptr; }

    // Presses and releases the pointer on an active object's centre on screen, as a finger would.
    void tap(const std::string& name) {
        eng::GameObject* go = engine_->scenes().findActive(name);
        ASSERT_NE(go, nullptr) << name << " is not there or not active";
        eng::Rect r{};
        auto* renderer = engine_->system<eng::Renderer>();
        bool found = false;
        if (auto* c = go->getComponent<eng::Collider>()) {
            eng::Bounds b = c->bounds();
            found = eng::Renderer::worldBoundsToScreen(b.min.x, b.min.y, b.max.x, b.max.y, r);
        } else {
            found = renderer->screenRect(*go, r);
        }
        ASSERT_TRUE(found) << name << " has nothing on screen";
        auto* input = engine_->system<eng::Input>();
        input->injectPointer(r.x + r.w * 0.5f, r.y + r.h * 0.5f, true);
        frames(1);
        input->injectPointer(r.x + r.w * 0.5f, r.y + r.h * 0.5f, false);
        frames(1);
    }

    // The main menu's parental gate, and its sum's answer typed on its keys as a parent would.
    ParentalGate& gate() { return *obj("ParentalGate").getComponent<ParentalGate>(); }
    void passGate() {
        ASSERT_TRUE(gate().asking());
        for (char digit : std::to_string(gate().answer())) tap(std::string("GateKey") + digit);
    }

    SoundManager& sound() { return *SoundManager::instance; }
    GameManager& gm() { return GameManager::Instance(); }
    eng::StoredSettings& settings() { return *settings_; }
    eng::Analytics& analytics() { return *analytics_; }
    eng::Adverts& adverts() { return *adverts_; }
    eng::DeviceServices& device() { return *device_; }
    int interstitials() const {
        int n = 0;
        for (auto& r : adverts_->requests()) n += r.kind == eng::AdKind::Interstitial ? 1 : 0;
        return n;
    }
    // Sounds started on one channel object ("effectSource3"...), optionally of one clip.
    int playedOn(const std::string& channel, const std::string& clip = "") const {
        int n = 0;
        for (auto& p : played_) n += p.channel == channel && (clip.empty() || p.clip == clip) ? 1 : 0;
        return n;
    }
    int deviceCalls(const std::string& name) const {
        int n = 0;
        for (auto& c : device_->calls()) n += c.name == name ? 1 : 0;
        return n;
    }

    std::vector<Played> played_;
    // Sounds cut before their end (not those that ended by themselves).
    std::vector<Played> stopped_;

  private:
    std::unique_ptr<eng::Engine> engine_;
    eng::StoredSettings* settings_ = nullptr;
    eng::DeviceServices* device_ = nullptr;
    eng::Analytics* analytics_ = nullptr;
    eng::Adverts* adverts_ = nullptr;
    eng::AudioSystem* audio_ = nullptr;
};

}  // namespace gt
