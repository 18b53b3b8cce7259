/*
 * Serves four questions with one popup by sending command words through a single handler. A menu
 * button sends a word such as "Rate"; the handler fills in the texts, rebinds yes and no, and
 * opens the panel. The answer returns to the same handler as "RateYes" or "RateNo", which acts on
 * it or closes the panel. Link questions appear only after the gate has let them through when they
 * come from the menu buttons.
 */
#include "game/menus/pop_up_manager.h"

#include "game/core/game_text.h"

#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/wiring.h"
#include "engine/services/device_services.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/parental_gate.h"
#include "game/core/scene_flow.h"
#include "game/core/sound_manager.h"

#ifndef RS_STORE_LINK_PREFIX
#error "the build sets RS_STORE_LINK_PREFIX, RS_APP_ID, RS_MORE_GAMES_LINK and RS_PRIVACY_LINK"
#endif

PopUpManager* PopUpManager::instance = nullptr;

PopUpManager::PopUpManager() : moreGamesLink(RS_MORE_GAMES_LINK), privacyPolicyLink(RS_PRIVACY_LINK) {}

std::string PopUpManager::rateLink() {
    return std::string(RS_STORE_LINK_PREFIX) + RS_APP_ID;
}

void PopUpManager::listRequired(eng::Wiring& w) const {
    w.need("gate", gate);
}

void PopUpManager::start() {
    struct Bind {
        eng::UiButton* button;
        const char* command;
        bool leavesTheGame;
    };
    for (Bind b : {Bind{rateButton, "Rate", true}, Bind{moreButton, "More", true},
                   Bind{exitButton, "Exit", false}, Bind{privacyButton, "Privacy", true}}) {
        // A scene may leave out any of these four buttons; a missing one simply gets no listener.
        if (!b.button) continue;
        if (b.leavesTheGame) {
            // The command is copied into both lambdas because b is gone by the time of a press.
            // The pointer itself stays valid, as it refers to a string literal.
            b.button->addListener(
                [this, c = b.command] { gate->ask([this, c] { onMainButtonClicked(c); }); });
        } else {
            b.button->addListener([this, c = b.command] { onMainButtonClicked(c); });
        }
    }
    instance = this;
}

void PopUpManager::onDestroy() {
    // Only the current holder clears the pointer, so an older popup destroyed after a newer one
    // has started does not wipe the newer entry.
    if (instance == this) instance = nullptr;
}

void PopUpManager::showPopup(bool on) {
    if (transform().childCount() > 0) transform().child(0).gameObject().setActive(on);
}

void PopUpManager::onMainButtonClicked(const char* val) {
    SoundManager::instance->PlayPress(3, SoundManager::instance->buttonClick);
    if (!val) return;
    // Held as a string so that the tests below compare text, not pointers.
    std::string v = val;
    auto* device = eng::Engine::current().system<eng::DeviceServices>();
    auto open = [&](const std::string& link) {
        if (device) device->openUrl(link);
        showPopup(false);
        // Unbinds yes so that a later press cannot repeat the link; the next question binds it
        // again.
        yes->removeAllListeners();
    };
    if (v == "Rate" || v == "More" || v == "Privacy") {
        UpdatePopUpStatus(v);
        showPopup(true);
    } else if (v == "Exit") {
        UpdatePopUpStatus(v);
        showPopup(true);
        flow::interstitial();
    } else if (v == "RateYes") {
        open(rateLink());
    } else if (v == "MoreYes") {
        open(moreGamesLink);
    } else if (v == "PrivacyYes") {
        open(privacyPolicyLink);
    } else if (v == "ExitYes") {
        if (device) device->quit();
    } else if (v == "RateNo" || v == "MoreNo" || v == "PrivacyNo" || v == "ExitNo") {
        showPopup(false);
    }
}

void PopUpManager::UpdatePopUpStatus(const std::string& val) {
    struct Question {
        const char* command;
        Text heading;
        Text description;
        const char* yes;
        const char* no;
        // A pointer to member lets the static table name a button without tying it to one popup
        // object; this->*q.asker finds the current object's own.
        eng::UiButton* PopUpManager::*asker;
    };
    static const Question questions[] = {
        {"Rate", Text::RateUs, Text::RateQuestion, "RateYes", "RateNo", &PopUpManager::rateButton},
        {"More", Text::MoreGames, Text::MoreQuestion, "MoreYes", "MoreNo", &PopUpManager::moreButton},
        {"Privacy", Text::PrivacyPolicy, Text::PrivacyQuestion, "PrivacyYes", "PrivacyNo",
         &PopUpManager::privacyButton},
        {"Exit", Text::ExitGame, Text::ExitQuestion, "ExitYes", "ExitNo", &PopUpManager::exitButton},
    };
    for (const Question& q : questions) {
        if (val != q.command) continue;
        GameText::show(*heading, q.heading);
        GameText::show(*description, q.description);
        // The picture is optional: without the image, the button or its UiImage, the sprite stays
        // as it was and the question still works.
        if (question && this->*q.asker) {
            if (auto* picture = (this->*q.asker)->gameObject().getComponent<eng::UiImage>()) {
                question->setSprite(picture->sprite());
            }
        }
        // Both answer buttons are shared by the four questions. Without this, asking "Rate" and
        // then "Exit" would leave yes running both "RateYes" and "ExitYes".
        yes->removeAllListeners();
        no->removeAllListeners();
        yes->addListener([this, c = q.yes] { onMainButtonClicked(c); });
        no->addListener([this, c = q.no] { onMainButtonClicked(c); });
        return;
    }
}
