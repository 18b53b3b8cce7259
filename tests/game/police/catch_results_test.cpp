// Scene 3, the catch results: badges by the number caught, the jail, the cards, the advert that
// completes a short catch, and what moving on records.
#include <string>

#include "engine/fx/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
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

// The retry button in its corner leaves every card clear, on a phone, a wide phone and a tablet.
TEST_F(CatchResultsTest, NoButtonSitsOverACard) {
    openWith(3);
    auto* renderer = engine().system<eng::Renderer>();
    const auto overlaps = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    struct Shape {
        int w, h;
    };
    for (Shape shape : {Shape{1280, 720}, Shape{2400, 1080}, Shape{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << shape.w << "x" << shape.h);
        // The fixture's renderer sets its own size each frame: measured between frames.
        eng::Screen::setSize(shape.w, shape.h);
        for (const char* button : {"forRetry", "forBack", "forDinoButton"}) {
            eng::Rect b{};
            ASSERT_TRUE(renderer->screenRect(obj(button), b));
            for (eng::GameObject* card : director->dinos) {
                eng::Rect c{};
                ASSERT_TRUE(renderer->screenRect(card->transform().parent()->gameObject(), c));
                EXPECT_FALSE(overlaps(b, c)) << button << " over " << card->name();
            }
        }
    }
    eng::Screen::setSize(1280, 720);
}

TEST_F(CatchResultsTest, TheAdvertWatchedToTheEndCompletesTheCatch) {
    openWith(3);
    run(4.0f + 1.5f + 2.6f);
    ASSERT_TRUE(isActive("watchAdPanel"));
    tap("watchAd");
    passGate();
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

// A short catch ends on the advert's panel, whose big button a child may tap: the film is asked for
// behind the grown-ups' gate. A child's tap, a wrong key or the gate's cross start no advert; the
// parent's answer does. The results praise the catch, and the panel asks for a grown-up, when nobody
// presses anything.
TEST_F(CatchResultsTest, TheAdvertIsAGrownUpsChoiceAndEveryScreenSpeaks) {
    openWith(3);
    const auto rewarded = [&] { return static_cast<int>(adverts().requests().size()) - interstitials(); };
    run(4.1f);
    EXPECT_EQ(playedOn("effectSource4", "41"), 1);
    run(1.5f + 2.5f);
    ASSERT_TRUE(isActive("watchAdPanel"));
    run(4.1f);
    EXPECT_EQ(playedOn("effectSource4", "42"), 1);
    tap("watchAd");
    EXPECT_TRUE(gate().asking());
    EXPECT_EQ(rewarded(), 0);
    tap("GateCancel");
    EXPECT_FALSE(gate().asking());
    tap("watchAd");
    tap(std::string("GateKey") + std::to_string((gate().answer() / 10 + 1) % 10));  // a wrong first digit
    EXPECT_FALSE(gate().asking());
    EXPECT_EQ(rewarded(), 0);
    EXPECT_TRUE(isActive("watchAdPanel"));
    tap("watchAd");
    passGate();
    EXPECT_EQ(rewarded(), 1);
}

TEST_F(CatchResultsTest, AnAdvertEndingAfterTheChildLeftChangesNothing) {
    openWith(3);
    run(4.0f + 1.5f + 2.6f);
    tap("watchAd");
    passGate();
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
