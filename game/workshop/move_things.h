#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"

namespace eng {
class AudioClip;
class Canvas;
class CanvasGroup;
class GameObject;
class UiRect;
}  // namespace eng

// An interface item the child can pick up, drag and let go; it glides back home. Shows a pick-me hint
// when left alone, optional shadows while dragged, and can come to the front while dragged.
class MoveThings : public eng::Behaviour {
  public:
    eng::Canvas* canvas = nullptr;  // found by the object name "Canvas" when not set
    eng::CanvasGroup* canvasgroup = nullptr;
    eng::GameObject* BringItOnFront = nullptr;
    std::vector<eng::GameObject*> Shadows;
    eng::GameObject* Parent = nullptr;
    eng::Vec3 pos{};  // home, world
    bool SavePosRealtiveParent = false;
    eng::AudioClip* PopBG = nullptr;
    eng::GameObject* indication = nullptr;
    bool picked = false;
    static bool ended;  // no hint any more once set; nothing in the game sets it

    void awake() override;
    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    void StartIndication();

  private:
    void beginDrag();
    void endDrag();
    void setCollider(bool on);
    eng::GameObject* child(int i) const;
    eng::UiRect* rect_ = nullptr;
    bool dragging_ = false;
};
