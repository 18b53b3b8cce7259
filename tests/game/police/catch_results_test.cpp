// Scene 3, the catch results: badges by the number caught, the jail, the cards, the advert that
// completes a short catch, and what moving on records.
#include <string>

#include "engine/fx/animator.h"
#include "game/core/stored_keys.h"
#include "game/police/for_economy.h"
#include "game/spine/game_fixture.h"

namespace {

class CatchResultsTest : public gt::GameTest {
  protected:
    // The results of a chase with `caught` thieves.
    void openWith(int caught) {
        gm().Count = caught;
        open(scene::CatchResults);
        director = onCamera<forEconomy>();
        ASSERT_NE(director, nullptr);
    }
    int badgesShown() {
        int n = 0;
        for (const char* b : {"badge1", "badge2", "badge3"}) n += isActive(b) ? 1 : 0;
        return n;
    }
    int cardsTurned() {
        int n = 0;
        for (eng::GameObject* card : director->dinos) {
            n += card->transform().parent()->gameObject().getComponent<eng::Animator>()->enabled() ? 1 : 0;
        }
        return n;
    }

    forEconomy* director = nullptr;
};

TEST_F(CatchResultsTest, BadgesCardsAndTheWayOnFollowTheCatch) {
    struct Case {
        int caught;
        int badges;
        bool advert;  // a short catch is offered the advert; a full one moves on
    };
    for (Case c : {Case{0, 1, true}, Case{4, 1, true}, Case{5, 2, true}, Case{9, 2, true}, Case{10, 3, false},
                   Case{14, 3, false}}) {
        SCOPED_TRACE(c.caught);
        settings().setInt(keys::BankComplete, 0);
        openWith(c.caught);
        EXPECT_EQ(director->shownCount(), c.caught);
        run(4.0f + 0.5f * static_cast<float>(c.caught) + 0.2f);
        EXPECT_EQ(badgesShown(), c.badges);
        EXPECT_EQ(cardsTurned(), c.caught);
        EXPECT_EQ(isActive("dinoMiss"), c.caught == 0);
        run(2.5f);
        EXPECT_EQ(isActive("watchAdPanel"), c.advert);
        run(1.2f);
        EXPECT_EQ(engine().scenes().changePending() || sceneIndex() == scene::Loading, !c.advert);
        if (!c.advert) {
            EXPECT_EQ(gm().loading, scene::VehicleWash);
            EXPECT_EQ(settings().getInt(keys::BankComplete), 1);
        }
    }
}

TEST_F(CatchResultsTest, TheAdvertWatchedToTheEndCompletesTheCatch) {
    openWith(3);
    run(4.0f + 1.5f + 2.6f);
    ASSERT_TRUE(isActive("watchAdPanel"));
    tap("watchAd");
    run(5.3f);  // the house advert runs five seconds, then rewards
    EXPECT_FALSE(isActive("watchAdPanel"));
    EXPECT_TRUE(director->rewardStarted());
    run(0.5f * 11.0f + 0.2f);
    EXPECT_EQ(cardsTurned(), forEconomy::kThieves);
    run(3.2f);  // the three badges fly in one after another
    EXPECT_EQ(badgesShown(), 3);
    run(2.0f);
    EXPECT_EQ(gm().loading, scene::VehicleWash);
    EXPECT_EQ(settings().getInt(keys::BankComplete), 1);
}

TEST_F(CatchResultsTest, AnAdvertEndingAfterTheChildLeftChangesNothing) {
    openWith(3);
    run(4.0f + 1.5f + 2.6f);
    tap("watchAd");
    tap("forBack");
    run(6.0f);
    EXPECT_NE(sceneIndex(), scene::CatchResults);
    EXPECT_EQ(settings().getInt(keys::BankComplete), 0);
    EXPECT_EQ(gm().loading, scene::MissionHub);
}

// The boat's scenes raise eco too: whatever it holds, a completion records the next police unlock and
// leaves for the wash, which reads eco 1 (the hub) or 2 (vehicle selection).
TEST_F(CatchResultsTest, CompletionsAreCountedFromTheUnlocksNotFromEco) {
    struct Case {
        int bankComplete;
        int ecoBefore;
        int ecoAfter;
        int lockOpen;
    };
    for (Case c : {Case{0, 0, 1, 0}, Case{0, 4, 1, 0}, Case{1, 1, 2, 1}, Case{1, 7, 2, 1}}) {
        SCOPED_TRACE(c.ecoBefore);
        settings().setInt(keys::BankComplete, c.bankComplete);
        settings().setInt(keys::lockOpen, 0);
        gm().eco = c.ecoBefore;
        openWith(12);
        director->forNextScene();
        EXPECT_EQ(gm().eco, c.ecoAfter);
        EXPECT_EQ(settings().getInt(keys::BankComplete), 1);
        EXPECT_EQ(settings().getInt(keys::lockOpen), c.lockOpen);
        EXPECT_EQ(gm().loading, scene::VehicleWash);
        EXPECT_TRUE(engine().scenes().changePending());
    }
}

}  // namespace
