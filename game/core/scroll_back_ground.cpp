/*
 * Adds up one offset over time and gives it to the picture and its copies alike, so they move
 * together.
 */
#include "game/core/scroll_back_ground.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_manager.h"

void ScrollBackGround::start() {
    rand = gameObject().getComponent<eng::SpriteRenderer>();
}

void ScrollBackGround::update() {
    if (GameManager::Instance().CutScene || mover) return;
    offset += eng::Time::deltaTime() * scrollSpeed;
    if (rand) rand->setTextureOffset({offset, 0.0f});
    // Entries must not be null; only `rand` is checked.
    for (eng::SpriteRenderer* copy : beside) copy->setTextureOffset({offset, 0.0f});
}
