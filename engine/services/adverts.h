#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"

namespace eng {

enum class AdProvider {
    House,          // the game's own full-screen placeholder with a close button
    None,           // no fill: nothing shows, no reward, ever
    RewardInstant,  // nothing shows; a rewarded request rewards on the next frame (tests, scripts)
};

enum class AdKind { Interstitial, Rewarded };

struct AdvertsDef {
    AdProvider provider = AdProvider::House;
    // Real seconds a rewarded advert runs before it rewards (and closes).
    float rewardedSeconds = 5.0f;
    // Real seconds before an interstitial closes by itself; 0 keeps it until close().
    float interstitialSeconds = 5.0f;
};

// Interstitial and rewarded adverts. The house placeholder is drawn by the app: while showing() it
// covers the screen with the placeholder and a close button that calls close(). The reward callback
// runs exactly once, on the main thread, from the frame hook, and only when the advert ran to its end;
// closing it early, a scene change (the callback belongs to that scene's scripts) or a busy screen
// gives nothing.
class Adverts : public EngineSystem {
  public:
    struct Request {
        AdKind kind = AdKind::Interstitial;
        float time = 0.0f;   // Time::time() when asked
        bool shown = false;  // false: no fill, or another advert was showing
    };

    explicit Adverts(AdvertsDef def = {});

    // "house", "none" or "reward-instant" (the --ads option).
    static std::optional<AdProvider> parseProvider(std::string_view name);
    static const char* kindName(AdKind k) { return k == AdKind::Rewarded ? "rewarded" : "interstitial"; }

    void showInterstitial();
    void showRewarded(std::function<void()> onRewarded);
    // The close button. A rewarded advert closed before its end gives no reward.
    void close();

    bool showing() const { return showing_; }
    AdKind showingKind() const { return kind_; }
    // Real seconds until a showing advert ends by itself (0 when it waits for close()).
    float secondsLeft() const { return showing_ ? left_ : 0.0f; }

    AdProvider provider() const { return def_.provider; }
    const std::vector<Request>& requests() const { return requests_; }
    void setListener(std::function<void(const Request&)> l) { listener_ = std::move(l); }

    void afterUpdate(float dt, float unscaledDt) override;
    void sceneUnloaded() override;

  private:
    void record(AdKind kind, bool shown);

    AdvertsDef def_;
    bool showing_ = false;
    AdKind kind_ = AdKind::Interstitial;
    float left_ = 0.0f;
    bool rewardDue_ = false;
    std::function<void()> onRewarded_;
    std::vector<Request> requests_;
    std::function<void(const Request&)> listener_;
};

}  // namespace eng
