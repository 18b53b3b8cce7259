/*
 * Turns a tween's time fraction into a progress fraction. Flash has its own zigzag computed here;
 * the other curves come from tweeny, run from 0 to 1. No state is kept between calls, so a tween
 * may be evaluated at any t in any order.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <cstdint>
// tweeny 3 uses fixed-width integer types without including <cstdint> itself.
#include <tweeny/easing.h>

namespace eng {

namespace {

// Zigzag between 0 and 1. With 2 flashes and t = 0.875, steps is 1.75, so step is 2 and within is
// 0.75; an even step runs backwards, giving 0.25.
float flash(float t, int flashes) {
    // A count of 0 would hold the progress at 0 for the whole run, and a negative one would push
    // it below 0.
    if (flashes < 1) flashes = 1;
    const float steps = t * static_cast<float>(flashes);
    // The step that holds t, counted from 1; t = 0 belongs to the first step.
    const int step = steps <= 0.0f ? 1 : static_cast<int>(std::ceil(steps));
    const float within = steps - static_cast<float>(step - 1);
    return (step % 2 == 1) ? within : 1.0f - within;
}

}  // namespace

float evaluateEase(Ease ease, float t, int flashes) {
    // Flash has to leave before the end-point returns below: with an even count its value at t = 1
    // is 0, not 1.
    if (ease == Ease::Flash) return flash(t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t), flashes);
    // The end points are exact: some of the library's curves (Expo) only approach them.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Always on (0, 1): tweeny's bounce curves are wrong for any other start value.
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart:
            return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint:
            return E::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint:
            return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint:
            return E::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo:
            return E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo:
            return E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo:
            return E::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc:
            return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc:
            return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc:
            return E::circularInOut.run(t, 0.0f, 1.0f);
        // Elastic and Back results pass through unclamped, so a caller must accept fractions below
        // 0 or above 1.
        case Ease::InElastic:
            return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic:
            return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic:
            return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return E::bounceInOut.run(t, 0.0f, 1.0f);
        // Not reached, since Flash returned at the top; the case keeps the switch complete without
        // a default, so a compiler can warn about an enumerator left out.
        case Ease::Flash:
            break;
    }
    // A value outside the enumerators falls through to here and gets linear progress.
    return t;
}

}  // namespace eng
