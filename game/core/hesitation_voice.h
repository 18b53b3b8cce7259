#pragma once

#include <functional>

#include "engine/core/behaviour.h"

// A screen's spoken hint for a child who cannot read: the voice-over `voice` plays once when the child
// has pressed nothing for `delay` seconds of game time while the object is shown and `applies` holds
// (unset: always). A press starts the wait again, and holding it holds the wait (a finger held since
// before the object showed does not); the panel's pause holds it. Showing the object again
// arms it again (a popup asks each time it opens); a scene speaks its hint once a visit.
class HesitationVoice : public eng::Behaviour {
  public:
    int voice = -1;
    float delay = 4.0f;
    std::function<bool()> applies;
    // Counts real seconds: for a screen shown while the game stands still (time scale 0).
    bool realTime = false;

    void onEnable() override;
    void update() override;

  private:
    float idle_ = 0.0f;
    bool spoken_ = false;
    bool pressedHere_ = false;  // the pointer held came down while this was shown
};
