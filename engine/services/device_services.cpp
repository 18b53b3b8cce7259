/*
 * Carries out device requests through SDL and keeps a log of them. A request is recorded first and
 * then acts only in Real mode, except that setMultiTouch() and quit() take effect in both. A
 * refused link leaves no record.
 */
#include "engine/services/device_services.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

#include "engine/core/engine.h"

namespace eng {

namespace {
constexpr float kVibrateStrength = 0.8f;
constexpr Uint32 kVibrateMs = 250;

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only s is lowered, so prefix must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace

DeviceServices::DeviceServices(Mode mode) : mode_(mode), haptic_(nullptr, SDL_HapticClose) {}

DeviceServices::~DeviceServices() {
    const bool opened = hapticTried_;
    // The device has to be closed before the subsystem it belongs to is shut down.
    haptic_.reset();
    if (opened) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void DeviceServices::record(const char* name, std::string_view argument) {
    calls_.push_back(Call{name, std::string(argument)});
    if (listener_) listener_(calls_.back());
}

void DeviceServices::vibrate() {
    record("vibrate", "");
    if (mode_ != Mode::Real) return;
    if (!hapticTried_) {
        // Set before the attempt, so a device without rumble is probed once and later calls only
        // record.
        hapticTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_.reset(SDL_HapticOpen(0));
            if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
        }
    }
    if (haptic_) SDL_HapticRumblePlay(haptic_.get(), kVibrateStrength, kVibrateMs);
}

void DeviceServices::keepScreenAwake() {
    record("keepScreenAwake", "");
    if (mode_ == Mode::Real) SDL_DisableScreenSaver();
}

void DeviceServices::setMultiTouch(bool on) {
    record("multiTouch", on ? "on" : "off");
    // The flag is static: it is shared by all instances and outlives this one.
    multiTouch_ = on;
}

bool DeviceServices::isWebLink(std::string_view url) {
    size_t rest = 0;
    if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    for (unsigned char c : url) {
        // Refuses spaces and control bytes, including an embedded NUL, which would cut short the C
        // string that openUrl() hands to SDL.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool DeviceServices::openUrl(std::string_view url) {
    if (!isWebLink(url)) {
        std::string shown;
        for (unsigned char c : url.substr(0, 200)) shown += (c < 0x20 || c == 0x7F) ? '?' : char(c);
        std::fprintf(stderr, "rescue-squad: refused to open \"%s\": only http and https links are opened\n",
                     shown.c_str());
        return false;
    }
    record("openUrl", url);
    if (mode_ != Mode::Real) return true;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        std::fprintf(stderr, "rescue-squad: cannot open a link: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void DeviceServices::quit() {
    record("quit", "");
    if (Engine::exists()) Engine::current().requestQuit();
}

}  // namespace eng
