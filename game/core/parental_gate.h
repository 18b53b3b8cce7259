#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"

namespace eng {
class UiButton;
class UiText;
}  // namespace eng

// Stands in front of the main menu's links out of the game: a sum of two numbers whose answer has two
// digits, typed on ten number keys. The right answer runs what was asked for; a wrong digit or cancel
// closes the gate and nothing runs. A child tapping keys at random gets through one time in a hundred,
// and every try starts again from a menu button with a new sum. The gate's panel is its first child.
class ParentalGate : public eng::Behaviour {
  public:
    eng::UiText* question = nullptr;
    // keys[d] types the digit d.
    std::array<eng::UiButton*, 10> keys{};
    eng::UiButton* cancel = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    // Shows a new sum; `passed` runs once, after the right answer, in place of the last key's click (it
    // is that press's action). Asking again replaces the question and what it guards.
    void ask(std::function<void()> passed);
    void key(int digit);
    void Cancel();

    bool asking() const;
    // The answer the current sum wants.
    int answer() const { return a_ + b_; }

  private:
    void show(bool on);
    void refresh();

    std::function<void()> passed_;
    int a_ = 0;
    int b_ = 0;
    std::string typed_;
};
