/*
 * Looks up the tagged object in a coroutine that start launches, then hands the camera and that
 * object's position to followTarget after each frame's updates. Until a target is stored,
 * lateUpdate returns early, and it stays that way when nothing in the scene carries the tag.
 */
#include "game/core/smooth_follow_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/follow_rule.h"
#include "game/core/game_manager.h"

void SmoothFollow2D::start() {
    startRoutine(findTarget());
}

eng::Routine SmoothFollow2D::findTarget() {
    co_await eng::EndOfFrame{};
    if (eng::GameObject* go = scene().findWithTag(targetTag)) target = &go->transform();
}

SmoothFollow2D* SmoothFollow2D::onMainCamera(const eng::Scene& s) {
    eng::GameObject* cam = s.findWithTag("MainCamera");
    return cam ? cam->getComponent<SmoothFollow2D>() : nullptr;
}

void SmoothFollow2D::lateUpdate() {
    if (GameManager::Instance().CutScene || !target) return;
    auto* cam = gameObject().getComponent<eng::Camera>();
    if (!cam) return;
    followTarget(*cam, target->position(), position, velocity, eng::Time::deltaTime());
}
