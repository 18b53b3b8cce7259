#pragma once

namespace eng {

// Easing curves. Every curve maps the time fraction t in [0, 1] to a progress fraction; the tween
// interpolates start..end by that fraction itself. All curves give 0 at t = 0 and 1 at t = 1 except
// Flash (see evaluateEase). Back and Elastic overshoot outside [0, 1] in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
};

// The ease of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress fraction of `ease` at time fraction t (clamped to [0, 1]).
// Flash blinks between the start and the end: the duration is cut into `flashes` equal steps (at least
// one) and the progress runs linearly 0 -> 1 in odd steps and 1 -> 0 in even ones. An odd count ends on
// the end value, an even one back on the start; one flash (the default) is a plain linear run.
float evaluateEase(Ease ease, float t, int flashes = 1);

}  // namespace eng
