/*
 * Builds the tracks and transitions of an animator's states. A track factory fills in the fields
 * its kind reads and leaves the rest at their defaults, so start and duration stay 0 until at() is
 * chained on.
 */
#include "engine/fx/animator_def.h"

#include <utility>

namespace eng {

AnimTrack AnimTrack::spin(float degreesPerSecond) {
    AnimTrack k;
    k.kind = Kind::Spin;
    k.degreesPerSecond = degreesPerSecond;
    return k;
}

AnimTrack AnimTrack::slide(Vec2 by, float seconds) {
    AnimTrack k;
    k.kind = Kind::Slide;
    // A slide has no fields of its own: `axis` carries the whole displacement and `period` the
    // travel time, so (4, 0) over 2 s stands at (2, 0) after 1 s.
    k.axis = by;
    k.period = seconds;
    return k;
}

AnimTrack AnimTrack::bob(float amplitude, float period, bool alongX) {
    AnimTrack k;
    k.kind = Kind::Bob;
    k.amplitude = amplitude;
    k.period = period;
    k.axis = alongX ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 1.0f};
    return k;
}

AnimTrack AnimTrack::squash(Vec2 amount, float period) {
    AnimTrack k;
    k.kind = Kind::Squash;
    k.scaleAmount = amount;
    k.period = period;
    return k;
}

AnimTrack AnimTrack::walk(float wobbleDegrees, float hop, float period) {
    AnimTrack k;
    k.kind = Kind::Walk;
    k.wobbleDegrees = wobbleDegrees;
    k.amplitude = hop;
    k.period = period;
    return k;
}

AnimTrack AnimTrack::frameSwap(std::vector<const Sprite*> frames, float fps) {
    AnimTrack k;
    k.kind = Kind::Frames;
    k.frames = std::move(frames);
    k.fps = fps;
    return k;
}

AnimTransition AnimTransition::onTrigger(std::string from, std::string trigger, std::string to) {
    // The braces follow the member order from, to, when, parameter, value, not the argument order;
    // `value` goes unread for a trigger.
    return {std::move(from), std::move(to), When::Trigger, std::move(trigger), true};
}

AnimTransition AnimTransition::onBool(std::string from, std::string name, bool value, std::string to) {
    return {std::move(from), std::move(to), When::Bool, std::move(name), value};
}

AnimTransition AnimTransition::onEnd(std::string from, std::string to) {
    return {std::move(from), std::move(to), When::End, {}, true};
}

}  // namespace eng
