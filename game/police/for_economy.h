#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/police/game_manager1.h"

namespace eng {
class UiButton;
class UiText;
}  // namespace eng

// Director of the catch results (scene 3), on the main camera: the count of thieves caught, one to
// three badges, the jail that drops in with the caught thief, one card turned per catch, then either
// the rewarded advert offered (too few catches; watching it to the end completes the catch) or the
// wash, recording the police mission as done.
class forEconomy : public eng::Behaviour {
  public:
    // Catches (plus one) that a won chase reaches, and the number of thieves.
    static constexpr int kWonCount = GameManager1::kCatchesToWin + 1;
    static constexpr int kThieves = 14;

    std::vector<eng::GameObject*> QM;
    std::vector<eng::GameObject*> dinos;  // one card per thief; its parent's animator turns it
    eng::GameObject* jail = nullptr;
    eng::GameObject* dino = nullptr;      // the caught thief behind bars
    eng::GameObject* dinoMiss = nullptr;  // shown when no thief was caught
    eng::GameObject* badge1 = nullptr;
    eng::GameObject* badge2 = nullptr;
    eng::GameObject* badge3 = nullptr;
    eng::GameObject* watchAdPanel = nullptr;
    eng::GameObject* Panel = nullptr;
    eng::UiButton* dinoButton = nullptr;
    eng::UiText* catchCount = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void forjailDino();
    void forDinoOn();
    void forWatchAdPanel();
    void forNextScene();
    void onWatchAdCalling();

    void watchAd();
    void forRetry();
    void forBack();
    void cross();
    void forDinoButton();

    // Read-only views for tests.
    int shownCount() const { return x; }
    int nextCard() const { return index; }
    bool rewardStarted() const { return isClick; }

  private:
    void badges(int award);
    void turnCard(int card);

    int x = 0;
    int result = 0;
    int total = kThieves;
    int index = 0;
    bool isClick = false;
};
