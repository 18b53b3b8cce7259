/*
 * Takes one part from press to placement. A press records where the part sits and where it was
 * grabbed, drags move it and switch its scale at the sidebar's edge, and a release sends it home
 * unless a touch on a fitting outline has set `placed` first. The work is shared with assemble:
 * presses and releases stop and re-aim its hint, a landing calls its placing(), and its item list
 * is where twins are looked up.
 */
#include "game/workshop/dragassem.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"
#include "game/workshop/assemble.h"

namespace {

// Beyond this world x the part has left the sidebar and grows to its size on the vehicle.
constexpr float kSidebarEdge = -6.0f;

}  // namespace

// The handlers use these without null checks, so the wiring has to be complete before play.
void dragassem::listRequired(eng::Wiring& w) const {
    const eng::GameObject& part = gameObject();
    w.need("sprite", part.getComponent<eng::SpriteRenderer>() != nullptr)
        .need("collider", part.getComponent<eng::Collider>() != nullptr)
        .need("Shadow", Shadow)
        .need("Shadow sprite", Shadow && Shadow->getComponent<eng::SpriteRenderer>())
        .need("Shadow collider", Shadow && Shadow->getComponent<eng::Collider>())
        .need("indi1", indi1)
        .need("indi2", indi2)
        .need("Assemble", Assemble)
        .need("SoundManager", SoundManager::instance != nullptr);
}

void dragassem::start() {
    scale = transform().localScale().x;
}

void dragassem::setColliderEnabled(bool on) {
    gameObject().getComponent<eng::Collider>()->setEnabled(on);
}

void dragassem::onPointerDown() {
    if (GameManager::Instance().ForPause || placed) return;
    pos = transform().localPosition();
    const eng::Vec3 p = transform().position();
    const eng::Vec2 touch = eng::Input::pointerWorld();
    // Keeps the grabbed point under the finger: a part at x = -7 pressed at -7.2 gives 0.2, and a
    // later touch at -3 puts it at -2.8.
    offset = {p.x - touch.x, p.y - touch.y, 0.0f};
    hide(*indi1);
    sound().PlayEffect2(sound().toggle);
    shadowPulse_.kill();
    shadowPulse_ = eng::Tween::color(*Shadow, eng::Color{1.0f, 1.0f, 0.0f, 0.9f}, 1.0f)
                       .loops(-1, eng::LoopType::Restart);
    indi2->transform().setLocalScale({scale, scale, 1.0f});
    indi2->transform().setPosition(p);
    eng::Tween::kill(*indi2);
    hide(*indi2);
    // Matches neither zone, so the first drag event after a press starts a scale tween.
    scaleZone_ = 0;
    Assemble->IsUp = false;
}

void dragassem::onPointerDrag() {
    if (GameManager::Instance().ForPause || placed) return;
    const eng::Vec2 touch = eng::Input::pointerWorld();
    transform().setPosition({touch.x + offset.x, touch.y + offset.y, 0.0f});
    // One scale tween per crossing of the sidebar's edge, so the part grows (or shrinks back) at the
    // given pace instead of restarting its tween every frame.
    const int zone = transform().position().x > kSidebarEdge ? 1 : -1;
    if (zone == scaleZone_) return;
    scaleZone_ = zone;
    scaleTween_.kill();
    if (zone > 0) {
        scaleTween_ = eng::Tween::scale(gameObject(), 1.0f, 1.0f).ease(eng::Ease::Linear);
    } else {
        scaleTween_ = eng::Tween::scale(gameObject(), scale, 0.25f).ease(eng::Ease::Linear);
    }
}

void dragassem::onPointerUp() {
    if (GameManager::Instance().ForPause || placed) return;
    // Off for the glide home, so the part can't be grabbed or meet an outline on its way; the end
    // of the 0.5 s scale tween turns it on again.
    setColliderEnabled(false);
    eng::Tween::kill(gameObject());
    shadowPulse_.kill();
    // The killed pulse leaves whatever tint it had reached, so white is put back.
    Shadow->getComponent<eng::SpriteRenderer>()->setColor(eng::Color{1, 1, 1, 1});
    sound().PlayEffect2(sound().toggle);
    eng::Tween::scale(gameObject(), scale, 0.5f).ease(eng::Ease::Linear).onComplete([this] {
        setColliderEnabled(true);
    });
    Assemble->SetindiPos(&gameObject(), Shadow);
    eng::Tween::localMove(gameObject(), pos, 0.5f).ease(eng::Ease::Linear);
}

// A part's twin (the other wheel: the same picture) may take its outline: the two swap outlines, so a
// wheel goes on whichever wheel outline the child chose (the rear wheel was refused on the front one).
dragassem* dragassem::twinFor(const eng::GameObject& outline) const {
    for (eng::GameObject* waiting : Assemble->items) {
        dragassem* twin = waiting->getComponent<dragassem>();
        // A placed part stays in the list until its 0.1 s landing calls placing(), hence the test
        // of `placed`.
        if (!twin || twin == this || twin->placed || twin->Shadow != &outline) continue;
        const auto* mine = gameObject().getComponent<eng::SpriteRenderer>();
        const auto* theirs = waiting->getComponent<eng::SpriteRenderer>();
        if (mine->sprite() && theirs->sprite() && mine->sprite()->texture == theirs->sprite()->texture)
            return twin;
    }
    return nullptr;
}

void dragassem::onTriggerEnter(eng::Collider& other) {
    if (placed) return;
    // Its own outline: the one of its name, or its twin's after a swap.
    const bool own = &other.gameObject() == Shadow || other.gameObject().name() == gameObject().name();
    if (!own) {
        dragassem* twin = twinFor(other.gameObject());
        if (!twin) return;
        // Example: wheel_rear touching the wheel_front outline takes it and leaves the front wheel
        // the rear one, so each outline keeps one owner.
        twin->Shadow = Shadow;
        Shadow = &other.gameObject();
    }
    // Set before the landing starts, so a second trigger is ignored and letting go no longer sends
    // the part home.
    placed = true;
    eng::Tween::kill(gameObject());
    eng::Tween::scale(gameObject(), 1.0f, 0.25f);
    shadowPulse_.kill();
    auto& mine = *gameObject().getComponent<eng::SpriteRenderer>();
    mine.setOrderInLayer(Shadow->getComponent<eng::SpriteRenderer>()->orderInLayer());
    setColliderEnabled(false);
    Shadow->getComponent<eng::Collider>()->setEnabled(false);
    hide(*indi2);
    hide(*indi1);
    sound().PlayEffect2(sound().placed);
    // The report waits for the 0.1 s move to end; `index` is read then, not at the touch.
    eng::Tween::move(gameObject(), Shadow->transform().position(), 0.1f).onComplete([this, &mine] {
        hide(*Shadow);
        mine.setSortingLayer("Work");
        Assemble->placing(index);
    });
}

void dragassem::moveToSlot(eng::Vec3 worldPosition) {
    gameObject().getComponent<eng::SpriteRenderer>()->setMaskInteraction(eng::MaskInteraction::None);
    // The glide's callback is not relied on once its tween is killed, so scale and collider are
    // restored here.
    if (eng::Tween::isTweening(gameObject())) {
        eng::Tween::kill(gameObject());
        transform().setLocalScale({scale, scale, 1.0f});
        setColliderEnabled(true);
    }
    eng::Tween::move(gameObject(), worldPosition, 0.25f);
}
