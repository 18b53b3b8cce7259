#include "game/core/monkey.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/services/adverts.h"
#include "engine/ui/ui_button.h"

Monkey::Monkey(eng::Engine& engine, std::uint64_t seed, float dt, std::function<void()> frame)
    : engine_(engine), rng_(seed), dt_(dt), frame_(std::move(frame)) {}

void Monkey::frames(int n) {
    for (int i = 0; i < n; ++i) frame_();
}

void Monkey::seconds(float s) {
    frames(static_cast<int>(s / dt_ + 0.5f));
}

float Monkey::x() {
    return std::uniform_real_distribution<float>(0.0f, static_cast<float>(eng::Screen::width()))(rng_);
}

float Monkey::y() {
    return std::uniform_real_distribution<float>(0.0f, static_cast<float>(eng::Screen::height()))(rng_);
}

void Monkey::tapAt(float px, float py) {
    auto* input = engine_.system<eng::Input>();
    input->injectPointer(px, py, true);
    frames(1 + static_cast<int>(rng_() % 3));
    input->injectPointer(px, py, false);
    frames(1);
}

bool Monkey::centreOf(eng::GameObject* go, float& px, float& py) const {
    eng::Rect r{};
    auto* renderer = engine_.system<eng::Renderer>();
    if (!go || !go->activeInHierarchy() || !renderer || !renderer->screenRect(*go, r)) return false;
    px = r.x + r.w * 0.5f;
    py = r.y + r.h * 0.5f;
    return true;
}

Monkey::Kind Monkey::event() {
    auto* input = engine_.system<eng::Input>();
    const unsigned roll = static_cast<unsigned>(rng_() % 100);
    const float x0 = x(), y0 = y();
    if (roll < 30) {
        tapAt(x0, y0);
        frames(static_cast<int>(rng_() % 20));
        return Kind::Tap;
    }
    if (roll < 50) {
        // A pedal or an arrow held down, or a finger resting on the glass.
        input->injectPointer(x0, y0, true);
        seconds(std::uniform_real_distribution<float>(0.3f, 1.5f)(rng_));
        input->injectPointer(x0, y0, false);
        frames(1);
        return Kind::Hold;
    }
    if (roll < 70) {
        const float x1 = x(), y1 = y();
        const int steps = 6 + static_cast<int>(rng_() % 35);
        input->injectPointer(x0, y0, true);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            input->injectPointer(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, true);
            frames(1);
        }
        input->injectPointer(x1, y1, false);
        frames(1);
        return Kind::Drag;
    }
    if (roll < 85) {
        seconds(std::uniform_real_distribution<float>(0.2f, 2.0f)(rng_));
        return Kind::Wait;
    }
    panel();
    return Kind::Panel;
}

void Monkey::panel() {
    float px = 0, py = 0;
    if (!centreOf(engine_.scenes().findActive("settingPanelOpen"), px, py)) {
        tapAt(x(), y());
        return;
    }
    tapAt(px, py);
    seconds(0.3f);
    // The opening may bring an advert: it takes every press until it goes and the game's buttons rest a
    // moment after it, so the visit waits it out as a child would (else the panel stays open, time
    // stands still, and only a lucky random tap on its close button goes on).
    if (auto* ads = engine_.system<eng::Adverts>(); ads && ads->showing()) {
        for (int i = 0; i < 200 && ads->showing(); ++i) seconds(0.1f);
        seconds(0.6f);
    }
    // One press inside the open panel: one of its buttons (a switch, or a way out), or anywhere.
    eng::GameObject* card = engine_.scenes().findActive("SettingPanelPopup");
    std::vector<eng::GameObject*> buttons;
    if (card) {
        for (int i = 0; i < card->transform().childCount(); ++i) {
            eng::GameObject& child = card->transform().child(i).gameObject();
            if (child.activeInHierarchy() && child.getComponent<eng::UiButton>()) buttons.push_back(&child);
        }
    }
    if (!buttons.empty() && rng_() % 3 != 0) {
        if (centreOf(buttons[rng_() % buttons.size()], px, py)) tapAt(px, py);
    } else {
        tapAt(x(), y());
    }
    seconds(0.3f);
    // The press may have opened the language gate or row over the card: close it first, as the child's
    // next press on the close button would (the gate's cancel sits where the panel's close does).
    for (const char* over : {"LanguageGateCancel", "LanguageRowClose"}) {
        if (centreOf(engine_.scenes().findActive(over), px, py)) {
            tapAt(px, py);
            seconds(0.3f);
        }
    }
    if (centreOf(engine_.scenes().findActive("settingPanelClose"), px, py)) tapAt(px, py);
    frames(static_cast<int>(rng_() % 20));
}
