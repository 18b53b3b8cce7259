/*
 * Drags a canvas object with the pointer and glides it back when let go. awake and start collect
 * or add the components it needs and fix its home position; the press then switches on effects
 * picked by object name, and the first drag event after it runs beginDrag once. The release undoes
 * these steps and tweens the object home in 0.5 s. A hint appears 2 s after the start or a
 * release, unless the object is held by then.
 */
#include "game/workshop/move_things.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

// One flag for all instances: while it is true no object shows its hint. Being static, it also
// outlives a scene change.
bool MoveThings::ended = false;

namespace {

bool isShower(const std::string& n) {
    return n == "shower" || n == "shower1";
}

// The search begins at the object itself and climbs to the root, so the closest animator wins;
// null means there is none on the way.
eng::Animator* nearestAnimator(eng::GameObject& go) {
    for (eng::Transform* t = &go.transform(); t; t = t->parent()) {
        if (auto* a = t->gameObject().getComponent<eng::Animator>()) return a;
    }
    return nullptr;
}

}  // namespace

// Gives null when there are too few children, which lets callers skip an effect the object doesn't
// have.
eng::GameObject* MoveThings::child(int i) const {
    const eng::Transform& t = transform();
    return i < t.childCount() ? &t.child(i).gameObject() : nullptr;
}

void MoveThings::setCollider(bool on) {
    if (auto* c = gameObject().getComponent<eng::Collider>()) c->setEnabled(on);
}

void MoveThings::awake() {
    // The group is added before it is looked up below, so `canvasgroup` is set for objects that
    // came without one.
    if (!gameObject().getComponent<eng::CanvasGroup>()) gameObject().addComponent<eng::CanvasGroup>();
    if (!canvas) {
        if (eng::GameObject* c = scene().find("Canvas")) canvas = c->getComponent<eng::Canvas>();
    }
    rect_ = gameObject().getComponent<eng::UiRect>();
    canvasgroup = gameObject().getComponent<eng::CanvasGroup>();
}

void MoveThings::start() {
    if (eng::GameObject* music = scene().find("BgS")) {
        if (auto* src = music->getComponent<eng::AudioSource>()) {
            src->setClip(PopBG);
            src->play();
        }
    }
    invoke(&MoveThings::StartIndication, 2.0f);
    eng::Transform* parent = transform().parent();
    Parent = parent ? &parent->gameObject() : nullptr;
    // Home is a world position, taken from the parent or from the object itself.
    pos = (SavePosRealtiveParent && Parent) ? Parent->transform().position() : transform().position();
    if (!gameObject().getComponent<eng::Rigidbody2D>()) {
        auto& body = gameObject().addComponent<eng::Rigidbody2D>();
        // Kinematic keeps gravity and collisions from moving the object, while its collider can
        // still report contacts.
        body.setKinematic(true);
        body.setConstraints(eng::RigidbodyConstraints2D::FreezeRotation);
    }
    auto* box = gameObject().getComponent<eng::BoxCollider2D>();
    if (!box) {
        const eng::Vec2 size = rect_ ? rect_->size() : eng::Vec2{100, 100};
        // The added box covers the lower half of a rect centred on its origin: 200 by 120 gives a
        // box of 200 by 60 at y offset -30, reaching from -60 to 0. Without a rect, 100 by 100 is
        // assumed.
        box = &gameObject().addComponent<eng::BoxCollider2D>(eng::Vec2{size.x, size.y * 0.5f});
        box->setTrigger(true);
        box->setOffset({0.0f, size.y * -0.25f});
    }
    // Contacts stay off until the first press, except for objects tagged "dont" other than
    // PickAxe.
    setCollider(false);
    if (gameObject().compareTag("dont") && gameObject().name() != "PickAxe") setCollider(true);
}

// The state is tested when the delay ends, because the object may have been picked up meanwhile.
void MoveThings::StartIndication() {
    if (!picked && !ended && indication) indication->setActive(true);
}

void MoveThings::onPointerDown() {
    picked = true;
    if (indication) indication->setActive(false);
    // The object jumps 100 units left of where it lay and keeps that distance, as dragging only
    // adds pointer movement. The shifts don't add up, since the release returns to a fixed place.
    transform().setLocalPosition(transform().localPosition() + eng::Vec3{-100.0f, 0.0f, 0.0f});
    const std::string& n = gameObject().name();
    if (isShower(n)) {
        if (eng::GameObject* c = child(1)) c->setActive(true);
    }
    // In this scene child 0 is hidden while the object is carried and comes back only after the
    // glide home.
    if (scene().name() == "Spa" && transform().childCount() > 0) child(0)->setActive(false);
    if (n == "Trimmer") {
        if (auto* a = gameObject().getComponent<eng::Animator>()) a->setTrigger("on");
    }
    setCollider(true);
    if (n == "NeedleP") {
        if (eng::GameObject* c0 = child(0)) {
            if (auto* b = c0->getComponent<eng::BoxCollider2D>()) b->setEnabled(true);
            if (c0->transform().childCount() > 1) {
                eng::GameObject& c = c0->transform().child(1).gameObject();
                c.setActive(true);
                if (auto* ps = c.getComponent<eng::ParticleSystem>()) ps->play();
            }
        }
    }
    // Makes the next drag event count as the first one of this press.
    dragging_ = false;
}

void MoveThings::beginDrag() {
    if (gameObject().compareTag("Player") && Parent && Parent->name() == "PlayerPanel") {
        if (auto* a = nearestAnimator(gameObject())) a->setTrigger("opn");
    }
    for (eng::GameObject* s : Shadows) {
        if (s) s->setActive(true);
    }
}

void MoveThings::onPointerDrag() {
    if (!dragging_) {
        dragging_ = true;
        beginDrag();
    }
    // Pointer movement is in screen pixels: 30 pixels at a factor of 1.5 move the object 20 canvas
    // units. A factor of zero would divide by zero, so such a frame moves nothing.
    const float scale = eng::Canvas::scaleFactor();
    const eng::Vec2 d = eng::Input::pointerDelta();
    // Screen y grows downwards, canvas y upwards.
    if (scale > 0.0f)
        transform().setLocalPosition(transform().localPosition() + eng::Vec3{d.x / scale, -d.y / scale, 0});
    if (BringItOnFront) transform().setParent(&BringItOnFront->transform(), true);
    // The last child of its parent is drawn on top.
    if (eng::Transform* p = transform().parent(); p && p->children().back() != &transform()) {
        // Leaving the parent and joining it again puts the object at the end of the child list.
        // The test above spares this work once it is already last.
        transform().setParent(nullptr, true);
        transform().setParent(p, true);
    }
}

void MoveThings::endDrag() {
    for (eng::GameObject* s : Shadows) {
        if (s) s->setActive(false);
    }
    if (canvasgroup) canvasgroup->setAlpha(1.0f);
}

void MoveThings::onPointerUp() {
    // A press without any drag never ran beginDrag, so there is nothing for endDrag to undo.
    if (dragging_) {
        dragging_ = false;
        endDrag();
    }
    picked = false;
    invoke(&MoveThings::StartIndication, 2.0f);
    const std::string& n = gameObject().name();
    if (n == "Trimmer") {
        if (auto* a = gameObject().getComponent<eng::Animator>()) a->setTrigger("on");
    }
    if (isShower(n)) {
        if (eng::GameObject* c = child(1)) c->setActive(false);
    }
    // The collider stays on after the release, so contacts can still happen during the glide.
    setCollider(true);
    if (n == "NeedleP") {
        if (eng::GameObject* c0 = child(0)) {
            if (auto* b = c0->getComponent<eng::BoxCollider2D>()) b->setEnabled(false);
            // Child 2 is put out as well, though the press lights only child 1; the bound allows
            // for fewer children.
            for (int i = 1; i <= 2 && i < c0->transform().childCount(); ++i)
                c0->transform().child(i).gameObject().setActive(false);
        }
    }
    // The parent's position is read now, so the object finds a parent that has moved since the
    // start. It rejoins that parent only on arrival, having perhaps been moved under
    // BringItOnFront by the drag.
    if (SavePosRealtiveParent && Parent) {
        eng::Tween::move(gameObject(), Parent->transform().position(), 0.5f).onComplete([this] {
            transform().setParent(&Parent->transform(), true);
        });
    } else {
        // Decided at the release and captured, so the callback touches child 0 only if there was
        // one.
        const bool spa = scene().name() == "Spa" && transform().childCount() > 0;
        eng::Tween::move(gameObject(), pos, 0.5f).onComplete([this, spa] {
            if (spa) child(0)->setActive(true);
        });
    }
}
