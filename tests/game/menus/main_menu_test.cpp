#include <cstdio>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/language.h"
#include "game/core/monkey.h"
#include "game/core/parental_gate.h"
#include "game/core/setting_popup.h"
#include "game/core/stored_keys.h"
#include "game/menus/pop_up_manager.h"
#include "tests/game/spine/game_fixture.h"

namespace {

class MainMenuTest : public gt::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        open(scene::MainMenu);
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
    EXPECT_EQ(gm().loading, scene::ModeSelection);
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
    EXPECT_EQ(sceneIndex(), scene::Loading);
    EXPECT_TRUE(runUntilScene(scene::ModeSelection, 3.2f));
}

TEST_F(MainMenuTest, TheSecondPlayButtonFiresOnceAndOpensModeSelectionByName) {
    obj("playbtn").setActive(true);
    frames(1);
    tap("playbtn");
    tap("playbtn");
    EXPECT_FALSE(button("playbtn").interactable());
    EXPECT_EQ(playedOn("effectSource2", "buttonClick"), 1);
    EXPECT_EQ(sceneIndex(), scene::MainMenu);
    run(0.1f);
    EXPECT_EQ(sceneIndex(), scene::ModeSelection);
    EXPECT_EQ(engine().scenes().loadCount(), 2);
}

// One menu button with the popup it must open; advert tells whether the press also shows an
// interstitial.
struct Question {
    const char* button;
    const char* heading;
    const char* description;
    bool advert;
    bool leavesTheGame;  // behind the parental gate
};
const Question kQuestions[] = {
    {"rateButton", "RATE US", "DO YOU WANT TO RATE THIS GAME?", false, true},
    {"moreButton", "MORE GAMES", "DO YOU WANT TO VISIT OUR MORE GAMES?", false, true},
    {"privacyButton", "PRIVACY POLICY", "DO YOU WANT TO VISIT OUR PRIVACY POLICY?", false, true},
    {"exitButton", "EXIT GAME", "DO YOU WANT TO QUIT THE GAME?", true, false},
};

TEST_F(MainMenuTest, EachMenuButtonAsksItsQuestionAndNoOnlyCloses) {
    for (const Question& q : kQuestions) {
        SCOPED_TRACE(q.button);
        played_.clear();
        int ads = interstitials();
        tap(q.button);
        EXPECT_EQ(gate().asking(), q.leavesTheGame);
        if (q.leavesTheGame) passGate();
        EXPECT_FALSE(gate().asking());
        EXPECT_TRUE(isActive("Popup"));
        EXPECT_EQ(heading(), q.heading);
        EXPECT_EQ(description(), q.description);
        EXPECT_EQ(interstitials(), ads + (q.advert ? 1 : 0));
        // Exactly one listener each: one left over from the previous question would make a single
        // answer act twice.
        EXPECT_EQ(button("yes").onClick().size(), 1);
        EXPECT_EQ(button("no").onClick().size(), 1);
        tap("no");
        EXPECT_FALSE(isActive("Popup"));
        // Every press clicks on channel 3, the answer too (the gate's two keys with the menu button's).
        EXPECT_EQ(playedOn("effectSource3", "buttonClick"), q.leavesTheGame ? 4 : 2);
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
        passGate();
        // Passing the gate opens the popup but no link; that waits for yes.
        EXPECT_EQ(urls().size(), before);
        played_.clear();
        tap("yes");
        ASSERT_EQ(urls().size(), before + 1);
        EXPECT_EQ(urls().back(), c.link);
        EXPECT_TRUE(eng::DeviceServices::isWebLink(c.link));
        EXPECT_FALSE(isActive("Popup"));
        EXPECT_EQ(playedOn("effectSource3", "buttonClick"), 1);
        EXPECT_EQ(button("yes").onClick().size(), 0);
        // click() presses the button's own handler although the popup is closed, so this proves
        // that yes was unbound and not merely hidden.
        button("yes").click();
        EXPECT_EQ(urls().size(), before + 1);
        EXPECT_EQ(playedOn("effectSource3", "buttonClick"), 1);
    }
}

// The popup covers the menu in this scene, so the second question comes from the button's own click.
TEST_F(MainMenuTest, AnotherQuestionRebindsTheAnswers) {
    tap("rateButton");
    passGate();
    button("moreButton").click();
    // The gate asks again, over the popup.
    EXPECT_TRUE(gate().asking());
    // The old question stays on show until the second pass, which alone replaces the text and the
    // answers.
    EXPECT_EQ(heading(), "RATE US");
    passGate();
    EXPECT_EQ(heading(), "MORE GAMES");
    tap("yes");
    // A single link shows that the rate question's yes was replaced, not added to.
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_EQ(urls()[0], popups().moreGamesLink);
    // From exit to privacy, yes no longer quits.
    tap("exitButton");
    button("privacyButton").click();
    passGate();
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
    // Three calls but two clicks, and neither null nor an unknown name opens the popup or writes a
    // heading.
    EXPECT_EQ(playedOn("effectSource3", "buttonClick"), 2);
    EXPECT_FALSE(isActive("Popup"));
    EXPECT_EQ(heading(), "");
}

// The gate refused: a wrong first or second digit, or cancel, closes it; no popup, no link, and the
// next try asks a new sum.
TEST_F(MainMenuTest, TheGateRefusesAWrongAnswerOrCancelAndOpensNothing) {
    struct Case {
        const char* what;
        bool firstRight;  // the first digit typed is the answer's
        bool cancel;      // cancel instead of the (wrong) digit that follows
    };
    const Case cases[] = {{"wrong first digit", false, false},
                          {"wrong second digit", true, false},
                          {"cancel at once", false, true},
                          {"cancel half way", true, true}};
    for (const Case& c : cases) {
        for (const char* link : {"rateButton", "moreButton", "privacyButton"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + link);
            played_.clear();
            tap(link);
            ASSERT_TRUE(gate().asking());
            EXPECT_FALSE(isActive("Popup"));
            const std::string want = std::to_string(gate().answer());
            const auto wrong = [](char d) {
                return std::string("GateKey") + static_cast<char>('0' + (d - '0' + 5) % 10);
            };
            if (c.firstRight) tap(std::string("GateKey") + want[0]);
            EXPECT_TRUE(gate().asking());
            tap(c.cancel ? std::string("GateCancel") : wrong(want[c.firstRight ? 1 : 0]));
            EXPECT_FALSE(gate().asking());
            EXPECT_FALSE(isActive("Popup"));
            EXPECT_TRUE(urls().empty());
            EXPECT_EQ(playedOn("effectSource3", "buttonClick"), c.firstRight ? 3 : 2);
            // Nothing left armed: the keys of a closed gate, and yes, do nothing.
            gate().key(want[0] - '0');
            EXPECT_EQ(playedOn("effectSource3", "buttonClick"), c.firstRight ? 3 : 2)
                << "a closed gate took a digit";
            button("yes").click();
            EXPECT_TRUE(urls().empty());
            EXPECT_FALSE(isActive("Popup"));
        }
    }
}

TEST_F(MainMenuTest, TheGateAsksASumWithATwoDigitAnswerAndShowsWhatIsTyped) {
    // Repeated because the sum changes between openings; each round must keep the answer within 10
    // to 18.
    for (int i = 0; i < 40; ++i) {
        tap("privacyButton");
        const std::string text = obj("GateQuestion").getComponent<eng::UiText>()->text();
        int a = 0, b = 0;
        // sscanf returns the number of values it converted, so 2 means that both numbers were
        // read.
        ASSERT_EQ(std::sscanf(text.c_str(), "%d + %d = ?", &a, &b), 2) << text;
        EXPECT_EQ(a + b, gate().answer());
        EXPECT_GE(gate().answer(), 10);
        EXPECT_LE(gate().answer(), 18);
        const std::string want = std::to_string(gate().answer());
        tap(std::string("GateKey") + want[0]);
        // The typed digit takes the place of the question mark: 7 + 5 = ? becomes 7 + 5 = 1.
        EXPECT_EQ(obj("GateQuestion").getComponent<eng::UiText>()->text(),
                  std::to_string(a) + " + " + std::to_string(b) + " = " + want[0]);
        tap("GateCancel");
    }
}

// A child at the gate: a link button pressed, then the shipped monkey's taps, holds, drags, waits and
// panel visits until the gate closes. It gets past the gate in well under one try in twenty, and a link
// opens only after a pass.
TEST_F(MainMenuTest, AMonkeyAtTheGateRarelyPassesAndOpensNoLinkWithoutPassing) {
    obj("play").setActive(false);  // out of the monkey's way: the test is about the gate
    int passes = 0;
    bool wasAsking = false;
    Monkey monkey(engine(), 17, kDt, [&] {
        frames(1);
        const bool asking = sceneIndex() == 0 && gate().asking();
        if (wasAsking && !asking && isActive("Popup") && heading() != "EXIT GAME") ++passes;
        wasAsking = asking;
    });
    const char* links[] = {"rateButton", "moreButton", "privacyButton"};
    const int tries = 100;
    for (int t = 0; t < tries; ++t) {
        if (sceneIndex() != 0) {
            open(scene::MainMenu);
            obj("play").setActive(false);
        }
        if (isActive("SettingPanelPopup")) tap("settingPanelClose");
        if (isActive("Popup")) tap("no");
        tap(links[t % 3]);
        wasAsking = true;
        for (int e = 0; e < 6 && sceneIndex() == 0 && (gate().asking() || isActive("Popup")); ++e)
            monkey.event();
        ASSERT_LE(urls().size(), static_cast<size_t>(passes)) << "try " << t;
    }
    EXPECT_LT(passes, tries / 20);
}

// The settings panel's language: its flag button asks the same gate; the gate passed shows the flags, a
// flag is used at once (the menu's own words follow it) and stored, and the row closes.
TEST_F(MainMenuTest, TheFlagsBehindTheGateChangeTheLanguageAtOnce) {
    ParentalGate& languageGate = *obj("LanguageGate").getComponent<ParentalGate>();
    tap("settingPanelOpen");
    tap("LanguageBtn");
    ASSERT_TRUE(languageGate.asking());
    EXPECT_FALSE(isActive("LanguageRow"));
    for (char digit : std::to_string(languageGate.answer())) tap(std::string("LanguageGateKey") + digit);
    ASSERT_TRUE(isActive("LanguageRow"));
    tap("Flag_it");
    EXPECT_FALSE(isActive("LanguageRow"));
    EXPECT_EQ(Languages::current(), Language::Italian);
    EXPECT_EQ(settings().get(keys::Language), Languages::info(Language::Italian).stored);
    const SettingPopup& panel = *active().findObjectOfType<SettingPopup>();
    EXPECT_EQ(obj("LanguageBtn").getComponent<eng::UiImage>()->sprite(),
              panel.FlagPictures[static_cast<size_t>(Language::Italian)]);
    EXPECT_NE(panel.FlagPictures[static_cast<size_t>(Language::Italian)], nullptr);
    tap("settingPanelClose");
    tap("rateButton");
    EXPECT_EQ(obj("GateHeading").getComponent<eng::UiText>()->text(), "PER GLI ADULTI");
    passGate();
    EXPECT_EQ(heading(), "VALUTACI");
    // The digits of the sum stay digits.
    tap("no");
    tap("privacyButton");
    int a = 0, b = 0;
    EXPECT_EQ(
        std::sscanf(obj("GateQuestion").getComponent<eng::UiText>()->text().c_str(), "%d + %d = ?", &a, &b),
        2);
}

// A child at the settings panel's flag button: the gate asks, and the shipped monkey's taps, holds, drags
// and waits go on until it closes. The language changes only after the gate was passed, and the gate is
// passed in well under one try in twenty.
TEST_F(MainMenuTest, AChildsRandomTapsDoNotChangeTheLanguage) {
    obj("play").setActive(false);  // out of the monkey's way: the test is about the gate
    ParentalGate* languageGate = obj("LanguageGate").getComponent<ParentalGate>();
    int passes = 0, changes = 0;
    Monkey monkey(engine(), 23, kDt, [&] {
        frames(1);
        if (sceneIndex() != 0) return;
        if (isActive("LanguageRow")) {
            ++passes;
            // A grown-up would choose now; the child is shown out, so each pass counts once.
            tap("LanguageRowClose");
        }
    });
    const int tries = 60;
    for (int t = 0; t < tries; ++t) {
        if (sceneIndex() != 0) {
            open(scene::MainMenu);
            obj("play").setActive(false);
            languageGate = obj("LanguageGate").getComponent<ParentalGate>();
        }
        if (isActive("Popup")) tap("no");
        if (gate().asking()) gate().Cancel();
        if (!isActive("SettingPanelPopup")) tap("settingPanelOpen");
        tap("LanguageBtn");
        ASSERT_TRUE(languageGate->asking()) << "try " << t << ": the flags are behind the gate";
        ASSERT_FALSE(isActive("LanguageRow")) << "try " << t;
        const Language before = Languages::current();
        for (int e = 0; e < 6 && sceneIndex() == 0 && languageGate->asking(); ++e) monkey.event();
        if (Languages::current() != before) ++changes;
        ASSERT_LE(changes, passes) << "try " << t;
        if (passes == 0) {
            ASSERT_EQ(settings().get(keys::Language), 0) << "try " << t;
        }
    }
    EXPECT_LT(passes, tries / 20);
    EXPECT_EQ(changes, 0);
}

}  // namespace
