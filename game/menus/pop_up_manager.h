#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace eng {
class UiButton;
class UiImage;
class UiText;
}  // namespace eng
class ParentalGate;

// The main menu's one confirmation popup for rate, more games, privacy and exit. The popup panel is
// the first child of this object. The three links out of the game (rate, more games, privacy) ask
// `gate` first; exit asks at once.
class PopUpManager : public eng::Behaviour {
  public:
    PopUpManager();

    eng::UiButton* rateButton = nullptr;
    eng::UiButton* moreButton = nullptr;
    eng::UiButton* exitButton = nullptr;
    eng::UiButton* privacyButton = nullptr;
    eng::UiButton* yes = nullptr;
    eng::UiButton* no = nullptr;
    eng::UiText* heading = nullptr;
    eng::UiText* description = nullptr;
    // Beside the heading: the picture of the menu button that asks, so a child who cannot read sees
    // which question it is (optional scene data).
    eng::UiImage* question = nullptr;
    std::string moreGamesLink;
    std::string privacyPolicyLink;
    bool level3 = false;
    bool level7 = false;
    static PopUpManager* instance;
    ParentalGate* gate = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void onDestroy() override;
    // A command from a menu button or an answer; nullptr does nothing but the click.
    void onMainButtonClicked(const char* val);
    void UpdatePopUpStatus(const std::string& val);

    // The store page of this app (the build's store link prefix and app identifier).
    static std::string rateLink();

  private:
    void showPopup(bool on);
};
