/*
 * Runs adverts through a real engine with two empty scenes and checks what comes back: reward
 * callbacks, calls to the listener and entries in the request record. Time passes by stepping
 * whole engine frames, so a test asks for an advert, lets some seconds go by and then compares.
 * The outcome turns on the provider: House shows an advert that ends by itself after about five
 * seconds, None shows nothing, and RewardInstant pays within the three seconds given to it.
 */
#include "engine/services/adverts.h"

#include <gtest/gtest.h>

#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {
namespace {

// The first scene is loaded and applied here, so a request made right after construction meets an
// open scene. The engine holds the advert system; ads points into it and is good for as long as
// engine lives.
struct AdRun {
    explicit AdRun(AdProvider p) {
        BuildTable t;
        t.add(0, "one", [](Scene&) {});
        t.add(1, "two", [](Scene&) {});
        engine = std::make_unique<Engine>(std::move(t));
        AdvertsDef def;
        def.provider = p;
        ads = &engine->addSystem<Adverts>(def);
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
    }
    void seconds(float s) {
        // Adding a half rounds to the nearest frame: 5.1 s is 306 frames and 4.5 s is 270, even
        // where the float product falls just short of the whole number.
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) engine->frame(1.0f / 60);
    }
    std::unique_ptr<Engine> engine;
    Adverts* ads = nullptr;
    int rewards = 0;
};

TEST(Adverts, RewardedCallsBackOnceWhenWatchedToTheEnd) {
    struct Case {
        const char* what;
        AdProvider provider;
        std::function<void(AdRun&)> during;  // after the request
        int rewards;
        bool stillShowing = false;
    };
    const Case cases[] = {
        {"house, watched", AdProvider::House, [](AdRun& r) { r.seconds(7); }, 1},
        {"house, paused game still counts real time", AdProvider::House,
         [](AdRun& r) {
             // The time scale is static, so it goes back to 1 below; left at 0 it would carry over
             // into the cases that follow.
             Time::setTimeScale(0);
             r.seconds(5.1f);
             Time::setTimeScale(1);
         },
         1},
        {"house, not yet at the end", AdProvider::House, [](AdRun& r) { r.seconds(4.5f); }, 0, true},
        {"house, closed early", AdProvider::House,
         [](AdRun& r) {
             r.seconds(2);
             r.ads->close();
             r.seconds(6);
         },
         0},
        {"house, second request while showing", AdProvider::House,
         [](AdRun& r) {
             // The 100 tells the two callbacks apart: a total of 1 means that the first request
             // paid and the second was dropped.
             r.ads->showRewarded([&r] { r.rewards += 100; });
             r.seconds(7);
         },
         1},
        {"house, scene changed", AdProvider::House,
         [](AdRun& r) {
             r.engine->scenes().loadScene(1);
             r.seconds(7);
         },
         0},
        {"none", AdProvider::None, [](AdRun& r) { r.seconds(30); }, 0},
        {"reward-instant", AdProvider::RewardInstant, [](AdRun& r) { r.seconds(3); }, 1},
    };
    for (const Case& c : cases) {
        AdRun r(c.provider);
        r.ads->showRewarded([&r] { ++r.rewards; });
        EXPECT_EQ(r.rewards, 0) << c.what << ": never inside the request";
        c.during(r);
        EXPECT_EQ(r.rewards, c.rewards) << c.what;
        EXPECT_EQ(r.ads->showing(), c.stillShowing) << c.what;
    }
}

TEST(Adverts, EveryRequestIsRecorded) {
    AdRun r(AdProvider::House);
    std::vector<std::string> heard;
    r.ads->setListener([&](const Adverts::Request& q) {
        heard.push_back(std::string(Adverts::kindName(q.kind)) + (q.shown ? " shown" : " not shown"));
    });
    r.ads->showInterstitial();
    EXPECT_TRUE(r.ads->showing());
    r.ads->showInterstitial();  // already showing
    r.seconds(6);               // closes by itself
    EXPECT_FALSE(r.ads->showing());
    r.ads->showRewarded(nullptr);
    EXPECT_GT(r.ads->secondsLeft(), 4.9f);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"interstitial shown", "interstitial not shown", "rewarded shown"}));
    ASSERT_EQ(r.ads->requests().size(), 3u);
    // Six seconds of frames came before this request; the tolerance is three frames.
    EXPECT_NEAR(r.ads->requests()[2].time, 6.0f, 0.05f);

    AdRun none(AdProvider::None);
    none.ads->showInterstitial();
    EXPECT_FALSE(none.ads->showing());
    ASSERT_EQ(none.ads->requests().size(), 1u);
    EXPECT_FALSE(none.ads->requests()[0].shown);
}

TEST(Adverts, ProviderNames) {
    EXPECT_EQ(Adverts::parseProvider("house"), AdProvider::House);
    EXPECT_EQ(Adverts::parseProvider("none"), AdProvider::None);
    EXPECT_EQ(Adverts::parseProvider("reward-instant"), AdProvider::RewardInstant);
    EXPECT_EQ(Adverts::parseProvider("admob"), std::nullopt);
}

}  // namespace
}  // namespace eng
