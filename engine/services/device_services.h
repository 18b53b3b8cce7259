#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"

struct _SDL_Haptic;

namespace eng {

// The few things the game asks of the device. In Recording mode (tests, headless runs) every call is
// recorded and nothing is vibrated or opened; quit() still asks the engine to stop in both modes.
class DeviceServices : public EngineSystem {
  public:
    enum class Mode { Real, Recording };
    struct Call {
        std::string name;  // "vibrate", "keepScreenAwake", "multiTouch", "openUrl", "quit"
        std::string argument;
    };

    explicit DeviceServices(Mode mode = Mode::Recording);
    ~DeviceServices() override;
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    // One short vibration where the device has a rumble motor; nothing otherwise.
    void vibrate();
    // The screen never dims or locks while the game runs.
    void keepScreenAwake();
    // Input reads this flag: with multi-touch off only the first finger drives the pointer.
    void setMultiTouch(bool on);
    static bool multiTouchEnabled() { return multiTouch_; }
    // Opens an http or https link in the browser; anything else is refused with a line on stderr.
    // Returns whether the link was opened (recorded, in Recording mode).
    bool openUrl(std::string_view url);
    static bool isWebLink(std::string_view url);
    // Asks the engine to stop at the end of the frame.
    void quit();

    Mode mode() const { return mode_; }
    const std::vector<Call>& calls() const { return calls_; }
    void setListener(std::function<void(const Call&)> l) { listener_ = std::move(l); }

  private:
    void record(const char* name, std::string_view argument);

    inline static bool multiTouch_ = true;
    Mode mode_;
    std::vector<Call> calls_;
    std::function<void(const Call&)> listener_;
    bool hapticTried_ = false;
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> haptic_;
};

}  // namespace eng
