/*
 * Handles one draggable piece from press to bin, with placed ending all handling once it is set. A
 * press records the grip and starts the hint loop, a drag moves the piece within the play area,
 * and a release stops the hint and glides the piece back. Touching a bin with the same tag stops
 * the hint too, tells the director and sends the piece off. The hint loop is kept going by forMove
 * calling itself through a timer, so each way out has to go through stopHint.
 */
#include "game/boat/trash_drags.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/boat/assemble_come.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"

namespace {

using eng::Tween;

// Where a held piece may go, in its parent's space (the sorting's play area).
constexpr float kMinX = 0.8f;
constexpr float kMaxX = 16.0f;
constexpr float kMinY = 0.1f;
constexpr float kMaxY = 6.15f;

// Null when there is no tagged camera or it lacks the component. listRequired asks for it, and
// onTriggerEnter then uses it unchecked.
assembleCome* director(const eng::Scene& s) {
    eng::GameObject* cam = s.findWithTag("MainCamera");
    return cam ? cam->getComponent<assembleCome>() : nullptr;
}

}  // namespace

void trashDrags::listRequired(eng::Wiring& w) const {
    const eng::GameObject& piece = gameObject();
    w.need("sprite", has<eng::SpriteRenderer>(&piece)).need("collider", has<eng::Collider>(&piece));
    w.need("hint copy (first child with a sprite)",
           piece.transform().childCount() > 0 &&
               has<eng::SpriteRenderer>(&piece.transform().child(0).gameObject()));
    w.need("EndPos", EndPos).need("baskHand", baskHand);
    w.need("the main camera's assembleCome", director(scene()) != nullptr);
    w.need("SoundManager", SoundManager::instance != nullptr);
}

eng::GameObject& trashDrags::hintCopy() const {
    return transform().child(0).gameObject();
}

// 2.
void trashDrags::onPointerDown() {
    if (GameManager::Instance().ForPause || placed) return;
    pos = transform().position();
    const eng::Vec2 touch = eng::Input::pointerWorld();
    // Keeps the grip where the finger landed instead of snapping the centre to it: a piece at x
    // 5.0 pressed at 4.7 gets offset 0.3, and a drag to 6.0 puts it at 6.3.
    offset = {pos.x - touch.x, pos.y - touch.y, 0.0f};
    curPos = pos;
    show(*baskHand);
    Tween::scale(gameObject(), 1.2f, 0.3f);
    required<eng::SpriteRenderer>(gameObject()).setSortingLayer("Drag");
    eng::GameObject& copy = hintCopy();
    copy.transform().setPosition(pos);
    show(copy);
    // One hint loop a piece: a press while one runs starts it afresh (every press added one more
    // endless loop, and none ever stopped).
    stopHint();
    // Must follow stopHint, which clears the flag; forMove returns at once while it is false.
    hinting_ = true;
    forMove();
}

// 3.
void trashDrags::forMove() {
    if (!hinting_) return;
    eng::GameObject& copy = hintCopy();
    required<eng::SpriteRenderer>(copy).setSortingLayer("Drag");
    const eng::Vec3 bin = EndPos->transform().position();
    // One round is a 1 s wait, a 1 s flight and 2 s until forMove runs again, so the copy lands
    // every 4 s.
    flight_ = eng::Sequence::on(gameObject())
                  .then(Tween::move(copy, {bin.x, bin.y, 0.0f}, 1.0f).delay(1.0f))
                  .call([this] {
                      // curPos is updated by dragging, so the copy comes back to where the piece
                      // is held now, not to where it was pressed.
                      hintCopy().transform().setPosition(curPos);
                      invoke(&trashDrags::forMove, 2.0f);
                  });
}

// The loop may be waiting on the timer or in mid-flight, so both are cancelled along with the
// flag; leaving either would move the copy after release.
void trashDrags::stopHint() {
    hinting_ = false;
    cancelInvoke(&trashDrags::forMove);
    flight_.kill();
    Tween::kill(hintCopy());
}

// 4.
void trashDrags::onPointerDrag() {
    if (GameManager::Instance().ForPause || placed) return;
    const eng::Vec2 touch = eng::Input::pointerWorld();
    curPos = {touch.x + offset.x, touch.y + offset.y, 0.0f};
    transform().setPosition({curPos.x, curPos.y, 0.0f});
    // The limits are in the parent's space while the finger is in the world's, so the piece is
    // placed first and its local position read back. A local (17.2, -0.4) becomes (16.0, 0.1).
    const eng::Vec3 local = transform().localPosition();
    transform().setLocalPosition(
        {std::clamp(local.x, kMinX, kMaxX), std::clamp(local.y, kMinY, kMaxY), 0.0f});
}

// 5.
void trashDrags::onPointerUp() {
    if (GameManager::Instance().ForPause || placed) return;
    hide(*baskHand);
    stopHint();
    hide(hintCopy());
    Tween::scale(gameObject(), 1.0f, 0.2f);
    Tween::move(gameObject(), pos, 0.2f).ease(eng::Ease::InQuad).onComplete([this] {
        // Restored only on landing, so the piece keeps the drag layer on its way back.
        required<eng::SpriteRenderer>(gameObject()).setSortingLayer("Default");
    });
}

// 6. Once: a second contact (another bin of the kind, the bin again on the jump) placed the piece
// again and moved the sidebar's list past its end.
void trashDrags::onTriggerEnter(eng::Collider& other) {
    if (placed || other.gameObject().tag() != gameObject().tag()) return;
    sound().PlayEffect(sound().baskitSound);
    hide(*baskHand);
    placed = true;
    stopHint();
    hide(hintCopy());
    // Ends the piece's own scale or return tween before the jump starts; called after it, this
    // would kill the jump as well.
    Tween::kill(gameObject());
    director(scene())->placing(index);
    const eng::Vec3 bin = other.gameObject().transform().position();
    Tween::jump(gameObject(), {bin.x, bin.y + 2.0f, 0.0f}, 1.0f, 1, 0.5f).onComplete([this] {
        // Waits for the end of the 0.5 s jump, since an inactive piece would vanish at the touch.
        gameObject().setActive(false);
    });
}

void trashDrags::forCount() {
    collid += 1;
}

void trashDrags::moveToSlot(eng::Vec3 worldPosition) {
    gameObject().getComponent<eng::SpriteRenderer>()->setMaskInteraction(eng::MaskInteraction::None);
    Tween::move(gameObject(), worldPosition, 0.25f);
}
