/*
 * Resizes and recentres one sprite between a fixed foot and a moving top.
 */
#include "game/fire/ladder_mast.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

void LadderMast::lateUpdate() {
    if (!top) return;
    if (!picture_) picture_ = gameObject().getComponent<eng::SpriteRenderer>();
    if (!picture_) return;
    // With foot 1 and top 3 the height is 2 and the centre sits at 2. The 0.05 minimum keeps the
    // size positive when the top is at or below the foot.
    const float height = std::max(0.05f, top->localPosition().y - foot);
    eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, foot + height * 0.5f, p.z});
    picture_->setSize({width, height});
}
