#include "engine/core/time.h"
#include "tests/game/spine/game_fixture.h"

namespace {

using LoadNewTest = gt::GameTest;

// A stand-in scene: cheap to open and opened by no script on its own.
constexpr int kTarget = 9;

// The house advert runs 5 s from one second in, past the loading's three seconds: the target opens
// when it has gone, so its first voice and timers never play under it.
TEST_F(LoadNewTest, PacesInterstitialsOverTheFirstFivePassesAndOpensTheTargetAt3sOrAfterTheAdvert) {
    // Pass n since launch: an advert one second in on passes 3 and 5 only.
    const bool advertOnPass[] = {false, false, true, false, true};
    for (int pass = 1; pass <= 5; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        const bool advert = advertOnPass[pass - 1];
        gm().loading = kTarget;
        int before = interstitials();
        open(scene::Loading);
        EXPECT_EQ(gm().ads, pass);
        run(0.95f);
        EXPECT_EQ(interstitials(), before);
        run(0.1f);
        EXPECT_EQ(interstitials(), before + (advert ? 1 : 0));
        run(1.8f);
        EXPECT_EQ(sceneIndex(), scene::Loading);
        // Three seconds after its start, give or take the frame the change waits for.
        run(0.2f);
        EXPECT_EQ(sceneIndex(), advert ? scene::Loading : kTarget);
        if (advert) {
            EXPECT_TRUE(adverts().showing());
            EXPECT_TRUE(runUntil([&] { return !adverts().showing(); }, 3.5f));
            EXPECT_EQ(sceneIndex(), scene::Loading);
            EXPECT_TRUE(runUntilScene(kTarget, 2 * kDt));
        }
        EXPECT_EQ(interstitials(), before + (advert ? 1 : 0));
    }
}

// An advert the grown-up closes early lets the loading go on at its three seconds.
TEST_F(LoadNewTest, AnAdvertClosedBeforeThreeSecondsDelaysNothing) {
    gm().ads = 2;
    gm().loading = kTarget;
    open(scene::Loading);
    run(1.1f);
    ASSERT_TRUE(adverts().showing());
    adverts().close();
    run(1.8f);
    EXPECT_EQ(sceneIndex(), scene::Loading);
    EXPECT_TRUE(runUntilScene(kTarget, 0.2f));
}

TEST_F(LoadNewTest, ClearsThePauseFromItsFirstFrame) {
    open(scene::MissionHub);
    eng::Time::setTimeScale(0.0f);
    gm().ForPause = true;
    gm().loading = kTarget;
    open(scene::Loading);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(gm().ForPause);
    // Time runs, so the target opens on time.
    EXPECT_TRUE(runUntilScene(kTarget, 3.1f));
}

TEST_F(LoadNewTest, AFreshLaunchGoesToTheMainMenu) {
    open(scene::Loading);
    run(3.05f);
    EXPECT_EQ(sceneIndex(), scene::MainMenu);
}

}  // namespace
