#include "engine/ui/ui_text.h"
#include "game/core/stored_keys.h"
#include "game/menus/pop_up_manager.h"
#include "tests/game/spine/game_fixture.h"

namespace {

class MainMenuTest : public gt::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        open(0);
    }
    PopUpManager& popups() { return *active().findObjectOfType<PopUpManager>(); }
    std::string heading() { return obj("heading").getComponent<eng::UiText>()->text(); }
    std::string description() { return obj("description").getComponent<eng::UiText>()->text(); }
    eng::UiButton& button(const char* name) { return *obj(name).getComponent<eng::UiButton>(); }
    std::vector<std::string> urls() {
        std::vector<std::string> out;
        for (auto& c : device().calls())
            if (c.name == "openUrl") out.push_back(c.argument);
        return out;
    }
};

TEST_F(MainMenuTest, StartSetsUpTheDeviceAnalyticsAndTheWayToTheGameplayChoice) {
    EXPECT_TRUE(analytics().initialized());
    EXPECT_EQ(gm().loading, 18);
    EXPECT_EQ(settings().get(keys::A1), 1);
    EXPECT_EQ(deviceCalls("keepScreenAwake"), 1);
    EXPECT_FALSE(eng::DeviceServices::multiTouchEnabled());
    run(1.6f);
    EXPECT_NEAR(obj("play").transform().position().y, -3.5f, 1e-3f);
    EXPECT_EQ(playedOn("effectSource", "policeSiren"), 1);
    EXPECT_EQ(playedOn("effectSource", "carSkid"), 1);
}

TEST_F(MainMenuTest, PlayGoesThroughTheLoadingSceneToTheGameplayChoice) {
    run(1.6f);
    tap("play");
    EXPECT_EQ(playedOn("effectSource3", "buttonClicked"), 1);
    EXPECT_EQ(sceneIndex(), 7);
    EXPECT_TRUE(runUntilScene(18, 3.2f));
}

TEST_F(MainMenuTest, TheSecondPlayButtonFiresOnceAndOpensModeSelectionByName) {
    obj("playbtn").setActive(true);
    frames(1);
    tap("playbtn");
    tap("playbtn");
    EXPECT_FALSE(button("playbtn").interactable());
    EXPECT_EQ(playedOn("effectSource2", "buttonClick"), 1);
    EXPECT_EQ(sceneIndex(), 0);
    run(0.1f);
    EXPECT_EQ(sceneIndex(), 18);
    EXPECT_EQ(engine().scenes().loadCount(), 2);
}

struct Question {
    const char* button;
    const char* heading;
    const char* description;
    bool advert;
};
const Question kQuestions[] = {
    {"rateButton", "RATE US", "DO YOU WANT TO RATE THIS GAME?", false},
    {"moreButton", "MORE GAMES", "DO YOU WANT TO VISIT OUR MORE GAMES?", false},
    {"privacyButton", "PRIVACY POLICY", "DO YOU WANT TO VISIT OUR PRIVACY POLICY?", false},
    {"exitButton", "EXIT GAME", "DO YOU WANT TO QUIT THE GAME?", true},
};

TEST_F(MainMenuTest, EachMenuButtonAsksItsQuestionAndNoOnlyCloses) {
    for (const Question& q : kQuestions) {
        SCOPED_TRACE(q.button);
        played_.clear();
        int ads = interstitials();
        tap(q.button);
        EXPECT_TRUE(isActive("Popup"));
        EXPECT_EQ(heading(), q.heading);
        EXPECT_EQ(description(), q.description);
        EXPECT_EQ(interstitials(), ads + (q.advert ? 1 : 0));
        EXPECT_EQ(button("yes").onClick().size(), 1);
        EXPECT_EQ(button("no").onClick().size(), 1);
        tap("no");
        EXPECT_FALSE(isActive("Popup"));
        // Every press clicks on channel 3, the answer too.
        EXPECT_EQ(playedOn("effectSource3", "buttonClick"), 2);
        EXPECT_TRUE(urls().empty());
        EXPECT_FALSE(engine().quitRequested());
    }
}

TEST_F(MainMenuTest, YesOpensItsLinkOnceAndLeavesYesUnbound) {
    struct Case {
        const char* button;
        std::string link;
    };
    const Case cases[] = {{"rateButton", PopUpManager::rateLink()},
                          {"moreButton", popups().moreGamesLink},
                          {"privacyButton", popups().privacyPolicyLink}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        size_t before = urls().size();
        tap(c.button);
        played_.clear();
        tap("yes");
        ASSERT_EQ(urls().size(), before + 1);
        EXPECT_EQ(urls().back(), c.link);
        EXPECT_TRUE(eng::DeviceServices::isWebLink(c.link));
        EXPECT_FALSE(isActive("Popup"));
        EXPECT_EQ(playedOn("effectSource3", "buttonClick"), 1);
        EXPECT_EQ(button("yes").onClick().size(), 0);
        button("yes").click();
        EXPECT_EQ(urls().size(), before + 1);
        EXPECT_EQ(playedOn("effectSource3", "buttonClick"), 1);
    }
}

// The popup covers the menu in this scene, so the second question comes from the button's own click.
TEST_F(MainMenuTest, AnotherQuestionRebindsTheAnswers) {
    tap("rateButton");
    button("moreButton").click();
    EXPECT_EQ(heading(), "MORE GAMES");
    tap("yes");
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_EQ(urls()[0], popups().moreGamesLink);
    // From exit to privacy, yes no longer quits.
    tap("exitButton");
    button("privacyButton").click();
    tap("yes");
    EXPECT_FALSE(engine().quitRequested());
    EXPECT_EQ(urls().back(), popups().privacyPolicyLink);
}

TEST_F(MainMenuTest, OnlyYesToExitQuits) {
    tap("exitButton");
    EXPECT_FALSE(engine().quitRequested());
    EXPECT_EQ(deviceCalls("quit"), 0);
    button("yes").click();
    EXPECT_EQ(deviceCalls("quit"), 1);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(MainMenuTest, UnknownOrMissingCommandsOnlyClick) {
    popups().onMainButtonClicked(nullptr);
    popups().onMainButtonClicked("Maybe");
    popups().UpdatePopUpStatus("Maybe");
    EXPECT_EQ(playedOn("effectSource3", "buttonClick"), 2);
    EXPECT_FALSE(isActive("Popup"));
    EXPECT_EQ(heading(), "");
}

}  // namespace
