#include "game/heli/on_heli_collison.h"

#include "engine/core/game_object.h"
#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"
#include "game/core/smooth_follow_2d.h"
#include "game/driving/heli_controller.h"
#include "game/heli/heli_main.h"

namespace {

using eng::Sequence;
using eng::Tween;

constexpr int kWinchChild = 5;

// Tests each level before stepping down, because winch() later walks the same path with no checks.
// Child index 5 needs at least six children, hence the strict comparison.
bool hasWinch(const eng::GameObject* reach) {
    if (!reach || reach->transform().childCount() < 1) return false;
    const eng::Transform& body = reach->transform().child(0);
    return body.childCount() > kWinchChild &&
           body.child(kWinchChild).gameObject().getComponent<eng::Animator>() != nullptr;
}

// takeTheTap() uses both the button component and the first child unchecked, so both are required
// here.
bool hasHand(const eng::GameObject* button) {
    return has<eng::UiButton>(button) && button->transform().childCount() > 0;
}

void hideFirstChild(eng::GameObject& go) {
    hide(go.transform().child(0).gameObject());
}

}  // namespace

void onHeliCollison::listRequired(eng::Wiring& w) const {
    w.need("backImage", backImage).need("house", house).need("control", control).need("heli", heli);
    w.need("bg", bg).need("building", building).need("fireHelli's Animator", has<eng::Animator>(fireHelli));
    w.need("heliDoor's Animator", has<eng::Animator>(heliDoor)).need("waterPar", waterPar);
    w.need("fire1", fire1).need("fire2", fire2);
    w.need("tap, a button with its hand", hasHand(tap))
        .need("manSaved, a button with its hand", hasHand(manSaved));
    w.need("blackImage", blackImage).need("landing", landing).need("houseOnfire", houseOnfire);
    w.need("manSave", manSave).need("heliReach's winch (child 5 of its first child)", hasWinch(heliReach));
    w.need("ladder", ladder).need("papu", papu);
}

void onHeliCollison::start() {
    // refer stays null when there is no main camera or it has no HeliMain. onTriggerEnter() then
    // returns at once, which is why the later steps of the task can use refer without testing it.
    if (eng::Camera* cam = eng::Camera::main()) refer = cam->gameObject().getComponent<HeliMain>();
}

// Relies on helli having a parent that carries the HeliController; HeliMain's own wiring list asks
// for the parent.
HeliController& onHeliCollison::controller() const {
    return *refer->helli->transform().parent()->gameObject().getComponent<HeliController>();
}

eng::GameObject& onHeliCollison::winch() const {
    return heliReach->transform().child(0).child(kWinchChild).gameObject();
}

void onHeliCollison::onTriggerEnter(eng::Collider& other) {
    // 1.
    if (!other.gameObject().compareTag("Player") || !refer) return;
    // 2. The arrows hide under the child's fingers and their buttons give no release: let go of every
    // held direction here, or the helicopter came back tilted, zoomed out and climbing on its own.
    hide(*refer->houseFire);
    // Done before the branch below, so the landing contact also starts from a released flight.
    HeliController& flight = controller();
    flight.fort = false;
    flight.OnUp1();
    flight.OnUp2();
    sound().StopLoop();
    // False at the first contact, which opens the close-up. The tap sets it, so the following
    // contact takes this branch, and Landingdo() clears it again.
    if (GameManager::Instance().controlhandle) {
        // 3.
        hide(*refer->controls);
        hide(*refer->bg);
        hide(*refer->buildings);
        hide(*refer->helli);
        show(*backImage);
        invoke(&onHeliCollison::forsaveLoad, kCover);
        return;
    }
    // 4.
    show(*backImage);
    hide(*control);
    hide(*heli);
    hide(*bg);
    hide(*building);
    if (GameManager::Instance().home) {
        invoke(&onHeliCollison::forHouse, kCover);
    } else {
        invoke(&onHeliCollison::forSaveMan, kCover);
    }
}

void onHeliCollison::forsaveLoad() {
    show(*landing);
    refer->Landingdo();
}

// Fire blow: the close-up of the house with the helicopter above it and the water button.

void onHeliCollison::forHouse() {
    // 1.
    show(*tap);
    hide(*backImage);
    show(*house);
    sound().forVoiceOvers(31);
    // The door opens on its own timer, whether or not the button has been tapped by then.
    invoke(&onHeliCollison::forheliDoorOpen, 2.0f);
}

void onHeliCollison::forheliDoorOpen() {
    setAnimator(*heliDoor, true);
}

void onHeliCollison::forMoveHelli() {
    // 2.
    if (!takeTheTap(*tap)) return;
    SoundManager& sm = sound();
    sm.PlayLoop3(sm.heliWaterSplash);
    setAnimator(*fireHelli, true);
    show(*waterPar);
    // All four delays start now, not one after the other. The first flames go at 4 s, the splash
    // is silent from 5 s to 10 s while the water stays visible, and at 15 s forFire2() removes the
    // rest and ends the task.
    invoke(&onHeliCollison::forFire1, kFirstFires);
    invoke(&onHeliCollison::forStopwater, kSplashPause);
    invoke(&onHeliCollison::forOnwater, kSplashAgain);
    invoke(&onHeliCollison::forFire2, kLastFires);
}

void onHeliCollison::forFire1() {
    // 3.
    for (eng::GameObject* f : fire1) hide(*f);
}

void onHeliCollison::forStopwater() {
    // 4.
    sound().StopLoop3();
}

void onHeliCollison::forOnwater() {
    // 5.
    sound().PlayLoop3(sound().heliWaterSplash);
}

void onHeliCollison::forFire2() {
    // 6.
    for (eng::GameObject* f : fire2) hide(*f);
    setAnimator(*fireHelli, false);
    hide(*waterPar);
    hide(*tap);
    // Ends the loop that forOnwater() restarted, before the flight comes back.
    sound().StopLoop3();
    finishTask();
}

// One tap a task: the first takes the task on, its button goes quiet and its hand goes.
bool onHeliCollison::takeTheTap(eng::GameObject& button) {
    // A repeated tap returns false and the callers stop there, so the steps are scheduled once.
    // Nothing in this class resets tapped. Note that controlhandle is set at the tap, not when the
    // task finishes.
    if (tapped) return false;
    tapped = true;
    GameManager::Instance().controlhandle = true;
    sound().PlayEffect(sound().tapDino);
    hideFirstChild(button);
    button.getComponent<eng::UiButton>()->setInteractable(false);
    return true;
}

// The task is done: the cover comes down, the helicopter goes back to where the flight starts, and the
// flight is handed back after the cover's time.
void onHeliCollison::finishTask() {
    // The cover goes up before the helicopter is moved, so the jump back to the start happens
    // behind it.
    show(*blackImage);
    backToTheStart();
    invoke(&onHeliCollison::afterTaskCompletion, kCover);
}

void onHeliCollison::backToTheStart() {
    // pos was read as a local position, so it must be written back as one; a world position would
    // differ wherever the parent is away from the origin.
    refer->helli->transform().setLocalPosition(refer->pos);
}

// Man rescue: the helicopter comes over the roof, the ladder goes down, the man climbs on.

void onHeliCollison::forSaveMan() {
    // 1.
    SoundManager& sm = sound();
    sm.forVoiceOvers(27);
    sm.PlayLoop2(sm.fire);
    sm.PlayLoop3(sm.heliLoop);
    hide(*backImage);
    show(*manSave);
    invoke(&onHeliCollison::forhelireach, 2.0f);
}

void onHeliCollison::forhelireach() {
    // 2.
    sound().PlayEffect2(sound().manHelp);
    // The button appears only when the two-second move is over, so the ladder can't be called
    // before the helicopter is in place.
    Sequence::on(gameObject()).then(Tween::localMoveX(*heliReach, 0.6f, 2.0f)).call([this] {
        show(*manSaved);
    });
}

void onHeliCollison::saveManButton() {
    // 3.
    if (!takeTheTap(*manSaved)) return;
    SoundManager& sm = sound();
    sm.PlayEffect2(sm.ladder);
    setAnimator(winch(), true);
    // Read before the sequence is built, as the jump's target is computed from it right away. A
    // man at y 2.0 lands at 2.5 with x unchanged.
    const eng::Vec3 at = papu->transform().localPosition();
    // The tweens run one after another: 2 + 0.5 + 0.3 + 2 + 2 makes 6.8 s until finishTask(), and
    // its 1.2 s of cover brings the flight back about 8 s after the tap.
    Sequence::on(gameObject())
        .then(Tween::localMoveY(*ladder, -6.6f, 2.0f))
        // 4.
        .then(Tween::localJump(*papu, {at.x, at.y + 0.5f, 0.0f}, 1.0f, 1, 0.5f))
        // 5.
        .call([this, &sm] {
            // The man becomes the ladder's child once he has landed on it, so raising the ladder,
            // and then moving on, takes him along. Without this he would stay on the roof.
            papu->transform().setParent(&ladder->transform(), true);
            sm.PlayEffect2(sm.thiefjump);
        })
        .then(Tween::scale(*papu, 0.6f, 0.3f))
        // 6.
        .call([&sm] { sm.PlayEffect2(sm.ladder); })
        .then(Tween::localMoveY(*ladder, 1.0f, 2.0f))
        // 7.
        .call([&sm] {
            // Ends the fire and rotor loops that forSaveMan() started.
            sm.StopLoop2();
            sm.StopLoop3();
            sm.forVoiceOvers(30);
        })
        .then(Tween::localMoveX(*heliReach, 21.0f, 2.0f))
        // 8.
        .call([this] {
            // Keeps the camera from following while finishTask() puts the helicopter back;
            // resumeFlight() switches the follow on again.
            refer->gameObject().getComponent<SmoothFollow2D>()->setEnabled(false);
            finishTask();
        });
}

// The flight again, from the starting point; the next contact lands.
void onHeliCollison::afterTaskCompletion() {
    controller().setEnabled(true);
    // The ladder button stands over the left arrow: left shown, a press on it steered the flight left.
    hide(*manSaved);
    hide(*manSave);
    hide(*houseOnfire);
    hide(*blackImage);
    refer->resumeFlight();
}
