/*
 * Lets the pointer move a tool and runs its effects, such as the foam stream or the brush
 * animation with their sound loops, while it is held. The press switches on what the release
 * switches off, chosen by `isfoam` or by the object's name. Press and release also arm two timers
 * that update counts down for the hints. `placed` and the game's pause flag hold back the pointer
 * handlers and the timers alike.
 */
#include "game/workshop/fuel_drag.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"

// Children are fetched by index without a range check, so their order in the scene matters; using
// child 1 takes at least two children.
void FuelDrag::listRequired(eng::Wiring& w) const {
    w.need("indi1", indi1).need("indi2", indi2);
    const eng::Transform& t = transform();
    if (isfoam) {
        w.need("child 1 (the stream)", t.childCount() > 1)
            .need("child 3 ParticleSystem", childHas<eng::ParticleSystem>(&gameObject(), 3))
            .need("child 5 ParticleSystem", childHas<eng::ParticleSystem>(&gameObject(), 5));
    }
    if (isBrush()) {
        w.need("child 0 (Brushcol)", t.childCount() > 0)
            .need("Animator", gameObject().getComponent<eng::Animator>() != nullptr);
    }
    if (isSprayer()) w.need("child 0", t.childCount() > 0);
}

eng::GameObject& FuelDrag::child(int i) const {
    return transform().child(i).gameObject();
}

void FuelDrag::playChildEffect(int i, bool on) const {
    auto& ps = *child(i).getComponent<eng::ParticleSystem>();
    if (on) {
        ps.play();
    } else {
        ps.stop();
    }
}

// The exact object name selects the behaviour, so renaming the object in the scene switches it
// off.
bool FuelDrag::isBrush() const {
    return gameObject().name() == "Brush";
}

bool FuelDrag::isSprayer() const {
    return gameObject().name() == "Sprayer";
}

void FuelDrag::onPointerDown() {
    if (GameManager::Instance().ForPause || placed) return;
    const eng::Vec3 p = transform().position();
    const eng::Vec2 touch = eng::Input::pointerWorld();
    offset = {p.x - touch.x, p.y - touch.y, 0.0f};
    pos = transform().localPosition();
    hide(*indi1);
    // A press while the hint is still up does not restart its 2 s; a press after they have run out
    // shows it again.
    if (!Isclicked) {
        show(*indi2);
        Isclicked = true;
    }
    if (isfoam) {
        show(child(1));
        playChildEffect(3, true);
        playChildEffect(5, true);
        sound().PlayLoop(sound().Shower);
    }
    if (isBrush()) {
        show(child(0));
        gameObject().getComponent<eng::Animator>()->setEnabled(true);
        sound().PlayLoop2(sound().brush);
    }
    if (isSprayer()) show(child(0));
    // Cancels a reminder still being counted from the last release.
    IsUp = false;
}

void FuelDrag::onPointerDrag() {
    if (GameManager::Instance().ForPause || placed) return;
    const eng::Vec2 touch = eng::Input::pointerWorld();
    eng::Vec3 p{touch.x + offset.x, touch.y + offset.y, 0.0f};
    if (isfoam) {
        p.x = std::clamp(p.x, -5.0f, 9.0f);
        p.y = std::clamp(p.y, -4.5f, 3.7f);
    }
    // These tools slide along y 0 only; a target x of 9.5 is held at 8.5.
    if (isBrush() || isSprayer()) {
        p.x = std::clamp(p.x, -8.0f, 8.5f);
        p.y = 0.0f;
    }
    transform().setPosition(p);
}

void FuelDrag::onPointerUp() {
    if (GameManager::Instance().ForPause || placed) return;
    transform().setPosition(pos);
    IsUp = true;
    // Starts the full 3 s afresh, whatever an earlier, interrupted count had reached.
    time2 = 0.0f;
    if (isfoam) {
        hide(child(1));
        playChildEffect(3, false);
        playChildEffect(5, false);
        sound().StopLoop();
    }
    if (isBrush()) {
        hide(child(0));
        gameObject().getComponent<eng::Animator>()->setEnabled(false);
        sound().StopLoop2();
    }
    if (isSprayer()) hide(child(0));
}

void FuelDrag::update() {
    if (GameManager::Instance().ForPause || placed) return;
    const float dt = eng::Time::deltaTime();
    // Both counts add frame time, so at 0.02 s a frame this hint goes after about 100 frames.
    // Paused frames add nothing.
    if (Isclicked) {
        time += dt;
        if (time >= 2.0f) {
            hide(*indi2);
            Isclicked = false;
            time = 0.0f;
        }
    }
    if (IsUp) {
        time2 += dt;
        if (time2 >= 3.0f) {
            show(*indi1);
            // Clearing the flag shows the reminder once per release; it then stays up until the
            // next press hides it.
            IsUp = false;
        }
    }
}

// Setting Isclicked hands indi2 to the timer in update, which hides it; indi1 has no time limit
// and waits for a press. A count already running goes on from where it was.
void FuelDrag::SetIndi() {
    show(*indi2);
    show(*indi1);
    Isclicked = true;
}
