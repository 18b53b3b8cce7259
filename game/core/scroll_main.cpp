/*
 * Adds scrollSpeed times the frame's seconds to a running offset and hands it to the sprite
 * renderer as the horizontal texture offset.
 */
#include "game/core/scroll_main.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

void scrollMain::start() {
    rand = gameObject().getComponent<eng::SpriteRenderer>();
}

void scrollMain::update() {
    offset += eng::Time::deltaTime() * scrollSpeed;
    if (rand) rand->setTextureOffset({offset, 0.0f});
}
