#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/sky.h"
#include "engine/tween/tween.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"
#include "game/workshop/move_things.h"

namespace {

// Shows a timed step firing: "StepDone" appears one scaled second after the scene starts.
class ShowcaseDirector : public eng::Behaviour {
  public:
    eng::GameObject* stepDone = nullptr;
    void start() override { invoke(&ShowcaseDirector::showStepDone, 1.0f); }
    void showStepDone() { stepDone->setActive(true); }
};

}  // namespace

// A small scene of the engine's pieces: a sprite on a tween, a button, a timed step, a time switch.
void buildShowcase(eng::Scene& s) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    eng::GameObject& truck = kit::worldSprite(s, nullptr, "fireTruck", "fire_truck", {0, -1, 0});
    eng::Tween::moveY(truck, -0.5f, 0.6f).loops(-1, eng::LoopType::Yoyo).ease(eng::Ease::InOutSine);

    eng::GameObject& ui = kit::canvas(s);
    kit::anchor(kit::text(s, ui, "Title", "Showcase", {0, 440}, {1200, 120}, 80), kit::Edge::Top);
    eng::GameObject& star = kit::image(s, ui, "ShowcaseStar", "lock_mark", {-600, 200}, {200, 200});
    star.setActive(false);
    kit::button(s, ui, "ShowcaseButton", "menu_play_button", {-600, -250}, {300, 300},
                [&star] { star.setActive(!star.activeSelf()); });
    kit::button(s, ui, "TimeStop", "panel_settings_button", {600, -250}, {200, 200},
                [] { eng::Time::setTimeScale(eng::Time::timeScale() > 0 ? 0.0f : 1.0f); });
    eng::GameObject& done = kit::text(s, ui, "StepDone", "Timed step done", {600, 200}, {600, 100}, 48);
    done.setActive(false);
    // An interface item to pick up and let go: it glides home, and its hint comes back 2 s later.
    eng::GameObject& hint = kit::image(s, ui, "MoveThingsHint", "pointing_hand", {0, -420}, {150, 150});
    hint.setActive(false);
    eng::GameObject& item = kit::image(s, ui, "MoveThingsItem", "lock_mark", {0, -220}, {220, 220});
    item.addComponent<MoveThings>().indication = &hint;
    s.createObject("Director").addComponent<ShowcaseDirector>().stepDone = &done;
}
