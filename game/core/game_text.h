#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace eng {
class UiText;
}

// Every word the game writes on screen, in each language the game speaks (digits stay digits). The
// title logo's name is the game's name in every language and stays in its picture.
enum class Text {
    ForGrownUps,    // the gate's heading
    TypeTheAnswer,  // the gate's hint
    RateUs,
    RateQuestion,
    MoreGames,
    MoreQuestion,
    PrivacyPolicy,
    PrivacyQuestion,
    ExitGame,
    ExitQuestion,
    PleaseWait,    // the pause menu's way home
    CoinsAwarded,  // a number of coins, then the words
    Record,        // the words, then a distance
    kCount,
};

class GameText {
  public:
    static constexpr int kNoNumber = -1;
    // The text in the language in use; a number, when the text takes one, where it belongs.
    static std::string of(Text t, int number = kNoNumber);
    // Writes `t` into `ui` now and, when `ui`'s object carries a LocalText, again at every change of
    // language.
    static void show(eng::UiText& ui, Text t, int number = kNoNumber);
};

// Keeps the UiText on its object in the language in use: writes its text at start and again in the
// first frame after the language changes.
class LocalText : public eng::Behaviour {
  public:
    Text text = Text::ForGrownUps;
    int number = GameText::kNoNumber;
    // Nothing is written until a text is given (a popup's heading before its first question).
    bool given = true;

    void start() override;
    void update() override;
    void show(Text t, int n);

  private:
    void write();
    int written_ = -1;  // Languages::changes() when last written
};
