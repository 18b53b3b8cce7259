/*
 * Asks a sum and runs a held action only when its answer is typed in full. ask stores the action
 * and draws the numbers, key checks each digit as it comes, and Cancel drops the action. The
 * panel's own active flag is the gate's open or closed state, so keys pressed while it is hidden
 * do nothing.
 */
#include "game/core/parental_gate.h"

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/core/sound_manager.h"

namespace {

// The click of every press the gate answers, on channel 3 as the popups' own.
void click() {
    SoundManager::instance->PlayPress(3, SoundManager::instance->buttonClick);
}

}  // namespace

void ParentalGate::listRequired(eng::Wiring& w) const {
    w.need("question", question)
        .need("cancel", cancel)
        .need("the gate's panel", transform().childCount() > 0);
    for (eng::UiButton* k : keys) w.need("keys", k);
}

void ParentalGate::start() {
    for (int d = 0; d < 10; ++d) keys[static_cast<size_t>(d)]->addListener([this, d] { key(d); });
    cancel->addListener([this] { Cancel(); });
}

void ParentalGate::show(bool on) {
    transform().child(0).gameObject().setActive(on);
}

bool ParentalGate::asking() const {
    return transform().child(0).gameObject().activeSelf();
}

void ParentalGate::ask(std::function<void()> passed) {
    click();
    passed_ = std::move(passed);
    // Both at least 3 and the sum at least 10: always two digits, never a sum a small child knows.
    a_ = eng::Random::range(3, 10);
    // The lower bound keeps the sum at 10 or more: with a_ = 3, b_ starts at 7; with a_ = 8, 10 -
    // 8 = 2 is too small, so b_ starts at 3.
    b_ = eng::Random::range(10 - a_ > 3 ? 10 - a_ : 3, 10);
    typed_.clear();
    refresh();
    show(true);
}

void ParentalGate::refresh() {
    question->setText(std::to_string(a_) + " + " + std::to_string(b_) + " = " +
                      (typed_.empty() ? "?" : typed_));
}

void ParentalGate::key(int digit) {
    if (!asking()) return;
    const std::string want = std::to_string(answer());
    typed_ += static_cast<char>('0' + digit);
    // Compares only as many digits as are typed. If 12 is wanted, "1" fits and waits for more,
    // while "2" closes the gate at once.
    if (want.compare(0, typed_.size(), typed_) != 0) {
        click();
        passed_ = nullptr;
        show(false);
        return;
    }
    if (typed_.size() < want.size()) {
        click();
        refresh();
        return;
    }
    show(false);
    // Moved out before the call, so an action that calls ask again does not have its new action
    // cleared here.
    auto passed = std::move(passed_);
    passed_ = nullptr;
    if (passed) passed();
}

void ParentalGate::Cancel() {
    click();
    passed_ = nullptr;
    show(false);
}
