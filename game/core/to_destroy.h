#pragma once

#include "engine/core/behaviour.h"

// Removes its object 1 s after the scene starts (a one-off effect).
class ToDestroy : public eng::Behaviour {
  public:
    void start() override;

  private:
    void destroyNow();
};
