#pragma once

#include <string_view>

namespace eng {

// What the audio system reports to its listener (the runner's trace, tests). The views are valid only
// during the call.
struct AudioEvent {
    enum class Kind { Started, Stopped, Ended };
    Kind kind = Kind::Started;
    std::string_view clip;
    // The gain the voice plays at: the source's volume times the one-shot scale, 0 while muted.
    float volume = 0.0f;
    // The name of the source's object (the channel).
    std::string_view object;
    bool oneShot = false;
};

}  // namespace eng
