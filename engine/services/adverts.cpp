/*
 * Runs one advert at a time and pays out the rewarded ones. Each request is logged first, shown or
 * not; an accepted house advert then starts a countdown that afterUpdate() runs down. A rewarded
 * advert reaching zero raises rewardDue_, which the same call pays out. Both showing_ and
 * rewardDue_ count as busy, so a pending reward blocks new requests too.
 */
#include "engine/services/adverts.h"

#include "engine/core/time.h"

namespace eng {

// A rewarded time of zero would never pay: afterUpdate() counts down only while left_ is above
// zero. An interstitial may keep zero, since it can wait for close().
Adverts::Adverts(AdvertsDef def) : def_(def) {
    // A rewarded advert always ends by itself, however short.
    if (def_.rewardedSeconds <= 0.0f) def_.rewardedSeconds = 1e-6f;
    if (def_.interstitialSeconds < 0.0f) def_.interstitialSeconds = 0.0f;
}

std::optional<AdProvider> Adverts::parseProvider(std::string_view name) {
    if (name == "house") return AdProvider::House;
    if (name == "none") return AdProvider::None;
    if (name == "reward-instant") return AdProvider::RewardInstant;
    return std::nullopt;
}

void Adverts::record(AdKind kind, bool shown) {
    requests_.push_back(Request{kind, Time::time(), shown});
    if (listener_) listener_(requests_.back());
}

void Adverts::showInterstitial() {
    const bool show = def_.provider == AdProvider::House && !showing_ && !rewardDue_;
    record(AdKind::Interstitial, show);
    if (!show) return;
    showing_ = true;
    kind_ = AdKind::Interstitial;
    left_ = def_.interstitialSeconds;
}

void Adverts::showRewarded(std::function<void()> onRewarded) {
    const bool busy = showing_ || rewardDue_;
    switch (def_.provider) {
        case AdProvider::None:
            record(AdKind::Rewarded, false);
            return;
        case AdProvider::RewardInstant:
            record(AdKind::Rewarded, !busy);
            if (busy) return;
            onRewarded_ = std::move(onRewarded);
            rewardDue_ = true;
            return;
        case AdProvider::House:
            record(AdKind::Rewarded, !busy);
            if (busy) return;
            onRewarded_ = std::move(onRewarded);
            showing_ = true;
            kind_ = AdKind::Rewarded;
            left_ = def_.rewardedSeconds;
            return;
    }
}

void Adverts::close() {
    showing_ = false;
    left_ = 0.0f;
    // A reward already due keeps its callback, so close() between a reward-instant request and the
    // next hook loses nothing.
    if (!rewardDue_) onRewarded_ = nullptr;
}

void Adverts::afterUpdate(float /*dt*/, float unscaledDt) {
    if (showing_ && left_ > 0.0f) {
        left_ -= unscaledDt;
        if (left_ <= 0.0f) {
            // Watched to the end.
            showing_ = false;
            left_ = 0.0f;
            if (kind_ == AdKind::Rewarded) rewardDue_ = true;
        }
    }
    if (rewardDue_) {
        // Cleared before the callback runs, otherwise a rewarded request made inside it would be
        // turned down as busy.
        rewardDue_ = false;
        // Moved out first: the callback may ask for another advert.
        std::function<void()> reward = std::move(onRewarded_);
        onRewarded_ = nullptr;
        if (reward) reward();
    }
}

void Adverts::sceneUnloaded() {
    // An interstitial stays up across the scene change.
    if (showing_ && kind_ == AdKind::Rewarded) showing_ = false;
    rewardDue_ = false;
    onRewarded_ = nullptr;
}

}  // namespace eng
