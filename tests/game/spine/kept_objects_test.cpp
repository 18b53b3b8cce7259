#include "engine/core/time.h"
#include "game/core/bg_sound_controller.h"
#include "game/core/destroy_ads_loading.h"
#include "game/core/dont_destroy.h"
#include "tests/game/spine/game_fixture.h"

namespace {

// Scenes 0 and 1 each bring a DontDestroy object and a BgSoundController object named after the scene;
// scene 2 holds a cover with DestroyAdsLoading.
class KeptObjectsTest : public gt::GameTest {
  protected:
    eng::BuildTable table() override {
        eng::BuildTable t;
        for (int i = 0; i < 2; ++i) {
            t.add(i, "Scene" + std::to_string(i), [i](eng::Scene& s) {
                s.createObject("Keep" + std::to_string(i)).addComponent<DontDestroy>();
                s.createObject("Music" + std::to_string(i)).addComponent<BgSoundController>();
            });
        }
        t.add(2, "Cover", [](eng::Scene& s) { s.createObject("Cover").addComponent<DestroyAdsLoading>(); });
        return t;
    }
};

template <class T>
void expectFirstKept(KeptObjectsTest& t, eng::Engine& e, const char* prefix) {
    T* first = T::Instance();
    ASSERT_NE(first, nullptr) << prefix;
    EXPECT_EQ(first->gameObject().name(), std::string(prefix) + "0");
    // The first lives in the kept objects; the copy of scene 1 is gone.
    EXPECT_EQ(e.scenes().persistent().find(std::string(prefix) + "0"), &first->gameObject());
    EXPECT_EQ(e.scenes().find(std::string(prefix) + "1"), nullptr) << prefix;
    (void)t;
}

TEST_F(KeptObjectsTest, ALaterCopyDestroysItselfAndTheFirstKeepsInstance) {
    open(0);
    DontDestroy* keep = DontDestroy::Instance();
    BgSoundController* music = BgSoundController::Instance();
    for (int visit : {1, 0, 1}) {
        open(visit);
        frames(1);
        EXPECT_EQ(DontDestroy::Instance(), keep);
        EXPECT_EQ(BgSoundController::Instance(), music);
        expectFirstKept<DontDestroy>(*this, engine(), "Keep");
        expectFirstKept<BgSoundController>(*this, engine(), "Music");
    }
    // Exactly one of each, whichever scene is open.
    int keeps = 0;
    for (auto& o : engine().scenes().persistent().objects()) keeps += o->getComponent<DontDestroy>() ? 1 : 0;
    EXPECT_EQ(keeps, 1);
}

TEST_F(KeptObjectsTest, CoverHidesTwoRealSecondsAfterEachEnablingEvenWhilePaused) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        open(2);
        eng::Time::setTimeScale(scale);
        eng::GameObject& cover = obj("Cover");
        run(1.9f);
        EXPECT_TRUE(cover.activeSelf());
        run(0.15f);
        EXPECT_FALSE(cover.activeSelf());
        // Shown again, it hides again two seconds later.
        cover.setActive(true);
        frames(1);
        run(1.85f);
        EXPECT_TRUE(cover.activeSelf());
        run(0.2f);
        EXPECT_FALSE(cover.activeSelf());
        eng::Time::setTimeScale(1.0f);
    }
}

}  // namespace
