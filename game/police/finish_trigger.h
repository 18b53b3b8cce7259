#pragma once

#include "engine/core/behaviour.h"

// Shows `finishMenu` when a 3D body tagged "Player" enters its 3D trigger. The game's physics is 2D
// only, so no contact ever reaches it; it is kept so that scenes can carry it as they always have.
class FinishTrigger : public eng::Behaviour {
  public:
    eng::GameObject* finishMenu = nullptr;

    // A 3D contact with `other`.
    void onTriggerEnter3D(eng::GameObject& other);
};
