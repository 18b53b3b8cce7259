#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct Curve {
    Ease ease;
    const char* name;
    float quarter;  // the curve at t = 0.25, from the reference formulas
};

// Quarter-time values catch a family or a direction mixed up; the middle would not (InOut curves all
// give 0.5 there).
const Curve kCurves[] = {
    {Ease::Linear, "Linear", 0.250000f},
    {Ease::InSine, "InSine", 0.076120f},
    {Ease::OutSine, "OutSine", 0.382683f},
    {Ease::InOutSine, "InOutSine", 0.146447f},
    {Ease::InQuad, "InQuad", 0.062500f},
    {Ease::OutQuad, "OutQuad", 0.437500f},
    {Ease::InOutQuad, "InOutQuad", 0.125000f},
    {Ease::InCubic, "InCubic", 0.015625f},
    {Ease::OutCubic, "OutCubic", 0.578125f},
    {Ease::InOutCubic, "InOutCubic", 0.062500f},
    {Ease::InQuart, "InQuart", 0.003906f},
    {Ease::OutQuart, "OutQuart", 0.683594f},
    {Ease::InOutQuart, "InOutQuart", 0.031250f},
    {Ease::InQuint, "InQuint", 0.000977f},
    {Ease::OutQuint, "OutQuint", 0.762695f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f},
    {Ease::InExpo, "InExpo", 0.005524f},
    {Ease::OutExpo, "OutExpo", 0.823223f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f},
    {Ease::InCirc, "InCirc", 0.031754f},
    {Ease::OutCirc, "OutCirc", 0.661438f},
    {Ease::InOutCirc, "InOutCirc", 0.066987f},
    {Ease::InElastic, "InElastic", -0.005524f},
    {Ease::OutElastic, "OutElastic", 0.911612f},
    {Ease::InOutElastic, "InOutElastic", 0.011969f},
    {Ease::InBack, "InBack", -0.064137f},
    {Ease::OutBack, "OutBack", 0.817410f},
    {Ease::InOutBack, "InOutBack", -0.099682f},
    {Ease::InBounce, "InBounce", 0.027344f},
    {Ease::OutBounce, "OutBounce", 0.472656f},
    {Ease::InOutBounce, "InOutBounce", 0.117188f},
};

TEST(Ease, EndPointsAreExactAndTheCurveRunsIntoThem) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(evaluateEase(c.ease, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(evaluateEase(c.ease, 1.0f - 1e-4f), 1.0f, 0.02f);
        // Out of range times clamp (a tween never asks, but a caller might).
        EXPECT_EQ(evaluateEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(c.ease, 1.5f), 1.0f);
    }
}

TEST(Ease, EachCurveHasItsShape) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(evaluateEase(c.ease, 0.25f), c.quarter, 1e-4f);
    }
}

TEST(Ease, FlashBlinksBetweenStartAndEnd) {
    struct Case {
        int flashes;
        float t;
        float expected;
    };
    const Case cases[] = {
        {1, 0.0f, 0.0f},     {1, 0.5f, 0.5f}, {1, 1.0f, 1.0f},  // one flash: a linear run
        {2, 0.25f, 0.5f},    {2, 0.5f, 1.0f}, {2, 0.75f, 0.5f},
        {2, 1.0f, 0.0f},  // even: back on the start
        {3, 1.0f / 3, 1.0f}, {3, 0.5f, 0.5f}, {3, 2.0f / 3, 0.0f},
        {3, 1.0f, 1.0f},  // odd: on the end
        {0, 0.5f, 0.5f},  // fewer than one flash counts as one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flashes << " flashes at " << c.t);
        EXPECT_NEAR(evaluateEase(Ease::Flash, c.t, c.flashes), c.expected, 1e-5f);
    }
}

}  // namespace
}  // namespace eng
