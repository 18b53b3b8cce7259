#include "game/boat/garbage_picker.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/boat/boat_controller.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/smooth_follow_2d.h"

namespace {

using eng::Sequence;
using eng::Tween;

// Every piece has its tap area and the first child that is hidden when it is picked.
bool piecesComplete(const std::vector<eng::GameObject*>& items) {
    for (const eng::GameObject* piece : items) {
        if (!piece || !has<eng::Collider>(piece) || !has<eng::SpriteRenderer>(piece) ||
            piece->transform().childCount() == 0)
            return false;
    }
    return true;
}

}  // namespace

void garbagePicker::listRequired(eng::Wiring& w) const {
    w.need("backImage", backImage).need("forward", forward).need("back", back).need("cutHand", cutHand);
    w.need("items", items).need("items' colliders, sprites and first children", piecesComplete(items));
    w.need("boat", boat).need("net2", net2).need("lov", lov).need("happy", happy).need("sad", sad);
    w.need("arm", arm).needEntries("skybox", skybox).need("controls", controls);
    w.need("wayForward", wayForward).need("wayBack", wayBack);
    w.need("the main camera's SmoothFollow2D", SmoothFollow2D::onMainCamera(scene()) != nullptr);
    w.need("SoundManager", SoundManager::instance != nullptr);
}

void garbagePicker::start() {
    // 1.
    flow::progression(eng::ProgressionStatus::Start, "oceanCleaning_Mode_Started");
    GameManager::Instance().loading = scene::RubbishSorting;
    pickSky(skybox);
    sound().PlayLoop(sound().boatengine);
    for (eng::GameObject* piece : items) {
        Tween::moveY(*piece, piece->transform().position().y + 0.5f, 1.5f)
            .ease(eng::Ease::Linear)
            .loops(-1, eng::LoopType::Yoyo);
    }
    invoke(&garbagePicker::fordelaySound, 2.0f);
    invoke(&garbagePicker::forDelay3, 13.0f);
}

void garbagePicker::fordelaySound() {
    sound().forVoiceOvers(11);
}

void garbagePicker::forDelay3() {
    sound().forVoiceOvers(17);
}

// 2. One piece a tap, none once the boat has left: a piece counts once, so the count reaches the
// number of pieces only when every piece is in the net. A piece tapped while the boat is on its way to
// another is heard at once and picked next (the tap was lost without a sound).
void garbagePicker::update() {
    if (GameManager::Instance().ForPause) return;
    guide();
    if (!eng::Input::pointerPressedThisFrame() || isMove) return;
    // A press on a button (the arrows sit low in the corners) is not a tap on the sea under it.
    if (eng::Input::interfaceAt(eng::Input::pointerPosition())) return;
    const eng::Vec2 touch = eng::Input::pointerWorld();
    for (size_t k = 0; k < items.size(); ++k) {
        eng::Collider& area = required<eng::Collider>(*items[k]);
        if (!area.enabled() || !area.bounds().contains(touch)) continue;
        if (picking()) {
            sound().PlayEffect(sound().trashtap);
            queued_ = static_cast<int>(k);
        } else {
            pick(static_cast<int>(k));
        }
        return;
    }
}

void garbagePicker::pickQueued() {
    const int k = queued_;
    queued_ = -1;
    if (k >= 0 && !isMove && required<eng::Collider>(*items[static_cast<size_t>(k)]).enabled()) pick(k);
}

int garbagePicker::wayToNearest() const {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return 0;
    const float middle = cam->viewportToWorld({0.5f, 0.5f}).x;
    float nearest = 0.0f;
    bool left = false;
    for (const eng::GameObject* piece : items) {
        if (!required<eng::Collider>(*piece).enabled()) continue;
        const eng::Vec3 at = piece->transform().position();
        const eng::Vec2 seen = cam->worldToViewport({at.x, at.y});
        if (seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f) return 0;
        const float away = at.x - middle;
        if (!left || std::abs(away) < std::abs(nearest)) nearest = away;
        left = true;
    }
    if (!left) return 0;
    return nearest > 0.0f ? 1 : -1;
}

// Once the arrows are there (after the first pick), pieces left and none in view: the hand at the
// arrow towards the nearest, and the two lines.
void garbagePicker::guide() {
    const int way = count > 0 && !isMove && !picking() ? wayToNearest() : 0;
    lost_ = way == 0 ? 0.0f : lost_ + eng::Time::deltaTime();
    const bool lost = lost_ >= kLostSeconds;
    wayForward->setActive(lost && way > 0);
    wayBack->setActive(lost && way < 0);
    if (lost == guiding_) return;
    guiding_ = lost;
    if (!lost) {
        cancelInvoke(&garbagePicker::arrowsLine);
        return;
    }
    if (eng::Time::time() - spokenAt_ < kSpeakAgainSeconds) return;
    spokenAt_ = eng::Time::time();
    sound().forVoiceOvers(kLostVoice);
    invoke(&garbagePicker::arrowsLine, kArrowsVoiceAfter);
}

void garbagePicker::arrowsLine() {
    sound().forVoiceOvers(kArrowsVoice);
}

void garbagePicker::pick(int index) {
    eng::GameObject& piece = *items[static_cast<size_t>(index)];
    // 2.1
    sound().PlayEffect(sound().trashtap);
    temp = index;
    Tween::kill(piece);
    required<eng::Collider>(piece).setEnabled(false);
    // 2.3
    counted();
    // 2.2 The boat comes alongside; the arm takes the piece up and into the net.
    const eng::Vec3 spot = netSpot(count - 1);  // the pieces counted so far, this one the last
    pickStory_ = Sequence::on(gameObject())
                     .then(alongside(piece.transform().position().x - kReach))
                     .call([this, &piece] {
                         setAnimator(*arm, false);
                         hide(piece.transform().child(0).gameObject());
                     })
                     .then(Tween::localRotate(*arm, 90.0f, 0.3f))
                     .call([this, &piece] {
                         sound().PlayEffect(sound().trashpick);
                         piece.transform().setParent(&net2->transform(), true);
                         piece.getComponent<eng::SpriteRenderer>()->setSortingLayer("Work");
                     })
                     .then(Tween::localRotate(*arm, 75.0f, 0.2f))
                     .with(Tween::localJump(piece, spot, 0.6f, 1, 0.3f))
                     .with(Tween::scale(piece, 0.45f, 0.3f))
                     .then(Tween::localRotate(*arm, 0.0f, 0.2f))
                     .call([this] {
                         if (isMove)
                             moveBoat();
                         else
                             pickQueued();
                     });
}

// The boat's way to a piece, as a value tween of this script: an arrow pressed on the way stops the
// boat's own tweens, and with a move tween it would have ended the pick half done, the piece never
// lifted and the count never reached.
eng::Tween garbagePicker::alongside(float x) {
    eng::Transform& t = boat->transform();
    return Tween::value(
        &gameObject(), [&t] { return t.position().x; },
        [&t](float v) {
            const eng::Vec3 p = t.position();
            t.setPosition({v, p.y, p.z});
        },
        x, 0.3f);
}

// Pieces pile up in the net, three a row.
eng::Vec3 garbagePicker::netSpot(int picked) const {
    const int column = picked % 3;
    const int row = picked / 3;
    return {-0.35f + 0.35f * static_cast<float>(column), 0.05f + 0.08f * static_cast<float>(row), 0.0f};
}

// 2.3 Counted at the tap with the count before it; the last piece starts the departure once it is in
// the net (at once it fought the boat's way to that piece).
void garbagePicker::counted() {
    const int c = count;
    count = c + 1;
    if (c == 0) {
        hide(*cutHand);
        hide(*backImage);
        show(*back);
        show(*forward);
    }
    if (c == 6) sound().forVoiceOvers(12);
    if (count == static_cast<int>(items.size()) && !isMove) {
        flow::progression(eng::ProgressionStatus::Start, "boatRescue_Mode_End");
        isMove = true;
    }
}

// 3. The arrows go at once, released: a press on one would stop the boat's departure for good.
void garbagePicker::moveBoat() {
    controls->OnUp1();
    hide(*back);
    hide(*forward);
    hide(*wayForward);
    hide(*wayBack);
    const float x = boat->transform().position().x;
    if (x < kLeaveAtOnceX && !greater) {
        Sequence::on(gameObject())
            .then(Tween::moveX(*boat, kShoreX, 2.0f).delay(1.0f))
            .call([this] {
                greater = true;
                SmoothFollow2D::onMainCamera(scene())->setEnabled(false);
            })
            .then(Tween::moveX(*boat, kGoneX, 1.5f))
            .call([this] { cleanSea(); });
    } else if (x >= kLeaveAtOnceX && !small) {
        SmoothFollow2D::onMainCamera(scene())->setEnabled(false);
        small = true;
        Sequence::on(gameObject()).then(Tween::moveX(*boat, kGoneX, 1.5f)).call([this] { cleanSea(); });
    }
}

// 4.
void garbagePicker::cleanSea() {
    hide(*boat);
    show(*happy);
    hide(*sad);
    sound().forVoiceOvers(13);
    sound().PlayEffect2(sound().yay);
    sound().PlayEffect3(sound().confetWin);
    for (eng::ParticleSystem* p : lov) p->play();
    invoke(&garbagePicker::forLoadScene, 5.0f);
}

void garbagePicker::forLoadScene() {
    flow::toLoading();
}
