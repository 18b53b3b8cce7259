// The game's language: the device's locales pick the first language the game speaks, a grown-up's choice
// is stored and wins at the next start, and every text on screen has every language and follows a
// change at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/services/stored_settings.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_text.h"
#include "game/core/language.h"
#include "game/core/stored_keys.h"

namespace {

class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override { Languages::resetForTests(); }
    void TearDown() override { Languages::resetForTests(); }
};

TEST_F(LanguageTest, TheDevicesFirstLocaleTheGameSpeaksWins) {
    struct Case {
        std::vector<std::string> locales;
        Language want;
    };
    const Case cases[] = {
        {{}, Language::English},
        {{"de"}, Language::German},
        {{"de_AT"}, Language::German},
        {{"es-419"}, Language::Spanish},
        {{"fr_CA.UTF-8"}, Language::French},
        {{"IT"}, Language::Italian},
        // Portuguese and Japanese have no voice: the next locale the game speaks, else English.
        {{"pt_BR", "it_IT", "de"}, Language::Italian},
        {{"ja", "zh-Hans"}, Language::English},
        {{"en_GB", "de"}, Language::English},
        {{"", "C", "es"}, Language::Spanish},
    };
    for (const Case& c : cases) {
        std::string list;
        for (const std::string& l : c.locales) list += l + " ";
        EXPECT_EQ(Languages::fromLocales(c.locales), c.want) << list;
    }
}

TEST_F(LanguageTest, CodesAreTheTwoLetterOnesOnly) {
    for (const LanguageInfo& l : Languages::all()) {
        ASSERT_TRUE(Languages::fromCode(l.code)) << l.code;
        EXPECT_EQ(*Languages::fromCode(l.code), l.language);
        EXPECT_EQ(&Languages::info(l.language), &l);
    }
    for (const char* bad : {"", "pt", "DE", "deu", "de_DE", "english"}) {
        EXPECT_FALSE(Languages::fromCode(bad)) << bad;
    }
}

TEST_F(LanguageTest, AGrownUpsChoiceIsStoredUsedAtOnceAndHeard) {
    eng::StoredSettings settings;
    EXPECT_FALSE(Languages::stored()) << "nothing chosen on a fresh install";
    std::vector<std::string> heard;
    Languages::setListener([&](Language l, std::string_view why) {
        heard.push_back(std::string(Languages::info(l).code) + " " + std::string(why));
    });
    const int before = Languages::changes();
    Languages::choose(Language::French);
    EXPECT_EQ(Languages::current(), Language::French);
    EXPECT_EQ(Languages::changes(), before + 1);
    EXPECT_EQ(settings.get(keys::Language), Languages::info(Language::French).stored);
    ASSERT_TRUE(Languages::stored());
    EXPECT_EQ(*Languages::stored(), Language::French);
    EXPECT_EQ(heard, std::vector<std::string>{"fr settings"});
    // A value no language has (a newer build's, a damaged file) is no choice.
    for (int32_t v : {0, 6, -1, 99}) {
        settings.set(keys::Language, v);
        EXPECT_FALSE(Languages::stored()) << v;
    }
}

TEST_F(LanguageTest, EveryTextHasEveryLanguageAndKeepsItsNumber) {
    for (const LanguageInfo& l : Languages::all()) {
        Languages::use(l.language, "test");
        for (int t = 0; t < static_cast<int>(Text::kCount); ++t) {
            const std::string s = GameText::of(static_cast<Text>(t), 4000);
            EXPECT_FALSE(s.empty()) << l.code << " " << t;
            EXPECT_EQ(s.find('#'), std::string::npos) << l.code << " " << s;
            if (l.language != Language::English) {
                Languages::use(Language::English, "test");
                const std::string english = GameText::of(static_cast<Text>(t), 4000);
                Languages::use(l.language, "test");
                // Words that are the same in both ("Record", "PRIVACY") are the only ones left as they are.
                if (s == english) {
                    EXPECT_TRUE(s == "Record:4000" || s == "PRIVACY") << l.code << " " << s;
                }
            }
        }
        EXPECT_NE(GameText::of(Text::CoinsAwarded, 3000).find("3000"), std::string::npos) << l.code;
        EXPECT_NE(GameText::of(Text::Record, 1500).find("1500"), std::string::npos) << l.code;
    }
}

// A text on screen follows a change of language within the frame, with its number.
TEST_F(LanguageTest, ALocalTextIsWrittenAgainWhenTheLanguageChanges) {
    eng::BuildTable table;
    eng::UiText* heading = nullptr;
    eng::UiText* record = nullptr;
    table.add(0, "Texts", [&](eng::Scene& s) {
        eng::GameObject& a = s.createObject("Heading");
        heading = &a.addComponent<eng::UiText>();
        a.addComponent<LocalText>().text = Text::ForGrownUps;
        eng::GameObject& b = s.createObject("Record");
        record = &b.addComponent<eng::UiText>();
        b.addComponent<LocalText>().given = false;
    });
    eng::Engine engine(table);
    engine.scenes().loadScene(0);
    engine.scenes().applyPending();
    engine.frame(1.0f / 60);
    EXPECT_EQ(heading->text(), "FOR GROWN-UPS");
    EXPECT_EQ(record->text(), "") << "nothing before it is given";
    GameText::show(*record, Text::Record, 2500);
    EXPECT_EQ(record->text(), "Record:2500");
    Languages::use(Language::German, "test");
    engine.frame(1.0f / 60);
    EXPECT_EQ(heading->text(), "FÜR ERWACHSENE");
    EXPECT_EQ(record->text(), "Rekord:2500");
}

}  // namespace
