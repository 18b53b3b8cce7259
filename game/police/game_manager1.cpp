#include "game/police/game_manager1.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/game_text.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"
#include "game/driving/car_input.h"

namespace {

// The distance bands: a band pays once, when the one before it has, while x is in [lower, upper). The
// last starts inside the one before it.
struct Band {
    float lower;
    float upper;
    int coins;   // its banner: "<coins> Coins Awarded" (Text::CoinsAwarded)
    int record;  // the record it sets: "Record:<record>" (Text::Record)
};
constexpr Band kBands[8] = {
    {500, 1000, 1000, 500},   {1000, 1500, 2000, 1000}, {1500, 2000, 3000, 1500}, {2000, 2500, 4000, 2000},
    {2500, 3000, 5000, 2500}, {3000, 3500, 6000, 3000}, {3500, 4000, 7000, 3500}, {3700, 4500, 8000, 4000},
};
constexpr int kLastBand = 7;
// The stored value that marks a band as paid; startUp tests for equality, so a different value
// counts as unpaid.
constexpr int kBandReached = 3;

// A band's stored key: its name followed by the stored level's digits ("c5000").
std::string bandKey(int band) {
    // The level is read from storage at each call, so the same band keeps a separate record for
    // each level.
    return std::string(keys::recordPrefixes[band]) +
           std::to_string(eng::StoredSettings::getInt(keys::SelectedLevel));
}

void stopMasking(eng::GameObject& go) {
    go.getComponent<eng::SpriteRenderer>()->setMaskInteraction(eng::MaskInteraction::None);
}

}  // namespace

void GameManager1::listRequired(eng::Wiring& w) const {
    w.need("DistanceTXT", DistanceTXT).need("CoinTXT", CoinTXT).need("LastRecord", LastRecord);
    w.need("DitanceSlider", DitanceSlider)
        .need("coinAwardedBox", coinAwardedBox)
        .need("awardedText", awardedText);
    w.need("awardAnimator", awardAnimator).need("youWinMenu", youWinMenu).need("youLostMenu", youLostMenu);
    w.need("throttle", throttle).need("brake", brake).need("dinoInCar", dinoInCar).need("hit", hit);
    w.need("controller", controller).need("failPanel", failPanel).need("watchAdPanel", watchAdPanel);
    w.need("winPar", winPar);
    // The order of the tests matters: child(1) is only touched once two children are proved.
    // thiefJumpsOut uses these three sprites without checking again.
    bool thiefShape = dinoInCar && dinoInCar->getComponent<eng::SpriteRenderer>() &&
                      dinoInCar->transform().childCount() >= 2;
    if (thiefShape) {
        const eng::Transform& extras = dinoInCar->transform().child(1);
        thiefShape = extras.childCount() >= 2 &&
                     extras.child(0).gameObject().getComponent<eng::SpriteRenderer>() &&
                     extras.child(1).gameObject().getComponent<eng::SpriteRenderer>();
    }
    w.need("dinoInCar's sprite and the two pictures of its second child", thiefShape);
}

void GameManager1::start() {
    startRoutine(startUp());
}

eng::Routine GameManager1::startUp() {
    flow::progression(eng::ProgressionStatus::Start, "Car Drive");
    DitanceSlider->setMaxValue(levelLength);
    Coins = eng::StoredSettings::getInt(keys::Coins);
    CoinTXT->setText(std::to_string(Coins));
    co_await eng::EndOfFrame{};
    player = scene().findWithTag("Player");
    Started = true;
    for (int b = 0; b < 8; ++b) {
        if (eng::StoredSettings::getInt(bandKey(b).c_str()) != kBandReached) continue;
        reached[b] = true;
        GameText::show(*LastRecord, Text::Record, kBands[b].record);
    }
}

void GameManager1::update() {
    if (!Started || !player) return;
    const float x = player->transform().position().x;
    bands(x);
    if (!level) {
        GameManager& gm = GameManager::Instance();
        // isCheck makes this a one-time signal, so isHit is not raised again if other code clears
        // it. It comes before the end check, so a frame that jumps from 405 to 412 still raises
        // it.
        if (!isCheck && x >= kPushesEnd) {
            gm.isHit = true;
            isCheck = true;
        }
        if (x >= kEndOfRoad) endOfRoad();
    }
    // DistanceTemp is the furthest x so far, so reversing changes neither text nor slider. From
    // 12.4 to 12.9 only the slider moves; 13.0 rewrites the text. The comparison needs the old
    // value, so DistanceTemp is updated after it.
    if (x >= DistanceTemp) {
        // The text changes once a whole unit, not every frame.
        if (std::floor(x) != std::floor(DistanceTemp)) {
            DistanceTXT->setText(std::to_string(static_cast<int>(std::floor(x))));
        }
        DistanceTemp = x;
        DitanceSlider->setValue(x);
    }
}

void GameManager1::bands(float x) {
    for (int b = 0; b < 8; ++b) {
        const Band& band = kBands[b];
        if (reached[b] || (b > 0 && !reached[b - 1]) || x < band.lower || x >= band.upper) continue;
        AddCoin(band.coins);
        show(*coinAwardedBox);
        awardAnimator->setBool("Award", true);
        GameText::show(*awardedText, Text::CoinsAwarded, band.coins);
        startRoutine(banner());
        reached[b] = true;
        eng::StoredSettings::setInt(bandKey(b).c_str(), kBandReached);
        GameText::show(*LastRecord, Text::Record, band.record);
        if (b == kLastBand) {
            show(*youWinMenu);
            AddCoin(winnerAwardedCoins);
            if (auto* body = player->getComponent<eng::Rigidbody2D>()) body->setKinematic(true);
        }
    }
}

// The end of the road: the car stops, the pedals go, the thief jumps out of his car, and the catch
// results follow, after the fail panel when too few thieves were caught.
void GameManager1::endOfRoad() {
    level = true;
    controller->Brake();
    controller->setEnabled(false);
    hide(*throttle);
    hide(*brake);
    SoundManager& sm = sound();
    sm.StopLoop();
    sm.StopLoop4();
    sm.StopLoop3();
    sm.PlayEffect2(sm.carHeavy);
    // The car's own engine hum as well: it hummed on over the end, the fail panel and the loading.
    if (auto* hum = player->getComponent<eng::AudioSource>()) hum->stop();
    hit->play();
    thiefJumpsOut();
    if (GameManager::Instance().Count < kCatchesToWin) {
        invoke(&GameManager1::forFailPanel, 4.0f);
        invoke(&GameManager1::forLoadScene, kFailLeavesAt);
    } else {
        sm.PlayEffect2(sm.yay);
        show(*winPar);
        invoke(&GameManager1::forLoadScene, 5.3f);
        flow::progression(eng::ProgressionStatus::Start, "Car_Drive", "____Police_ModeComplete");
    }
}

// The masks come off first, since outside the car they would still clip the thief and his two
// extra pictures.
void GameManager1::thiefJumpsOut() {
    eng::GameObject& thief = *dinoInCar;
    eng::Transform& extras = thief.transform().child(1);
    stopMasking(thief);
    stopMasking(extras.child(0).gameObject());
    stopMasking(extras.child(1).gameObject());
    thief.getComponent<eng::SpriteRenderer>()->setSortingLayer("Work");
    // Read before the first hop, so the second lands relative to where he sat, not to where the
    // first one took him. The hops and the final tumble take 0.7 + 0.4 + 0.6 = 1.7 s, well before
    // either scene change.
    const eng::Vec3 at = thief.transform().position();
    eng::Sequence::on(gameObject())
        .then(eng::Tween::localJump(thief, {0.0f, at.y + 5.0f, 0.0f}, 5.0f, 1, 0.7f))
        .then(eng::Tween::jump(thief, {at.x + 1.0f, 0.0f, 0.0f}, 2.0f, 1, 0.4f))
        .then(eng::Tween::rotate(thief, -49.6f, 0.5f))
        .with(eng::Tween::localJump(thief, {10.0f, 0.0f, 0.0f}, 1.0f, 1, 0.6f));
}

void GameManager1::forFailPanel() {
    show(*failPanel);
    sound().PlayLoop3(sound().missionFail);
}

void GameManager1::forLoadScene() {
    flow::throughLoading(scene::CatchResults);
}

void GameManager1::forOffFailPanel() {
    // Ends the loop that forFailPanel started on the same channel.
    sound().StopLoop3();
    hide(*failPanel);
    show(*watchAdPanel);
}

void GameManager1::forLoadSceneDelay() {
    GameManager& gm = GameManager::Instance();
    gm.loading = gm.loadScene;
    eng::Tween::killAll();
    eng::Time::setTimeScale(1.0f);
    eng::Engine::current().scenes().loadScene(scene::PoliceChase);
}

// The lost menu's buttons: the crash stood the game still, so time runs again before the scene goes
// (a scene opened at time scale 0 would open frozen).
void GameManager1::forLostMenu(int target) {
    eng::Time::setTimeScale(1.0f);
    flow::backThroughLoading(target);
}

// Each award is stored at once, so leaving the scene early loses nothing. The label is stretched
// by 0.7 in y here and coinPulse takes the same amount off; its first step is a wait, so starting
// it before the stretch is harmless.
void GameManager1::AddCoin(int value) {
    startRoutine(coinPulse());
    eng::Transform& t = CoinTXT->transform();
    const eng::Vec3 s = t.localScale();
    t.setLocalScale({s.x, s.y + 0.7f, s.z});
    if (coinSound) coinSound->play();
    Coins += value;
    CoinTXT->setText(std::to_string(Coins));
    eng::StoredSettings::setInt(keys::Coins, Coins);
}

eng::Routine GameManager1::coinPulse() {
    co_await eng::WaitSeconds{0.03f};
    eng::Transform& t = CoinTXT->transform();
    // The scale is read afresh and lowered by a difference, so overlapping awards cancel out: two
    // raise y by 1.4 and their two pulses take off 0.7 each.
    const eng::Vec3 s = t.localScale();
    t.setLocalScale({s.x, s.y - 0.7f, s.z});
}

void GameManager1::AddFuel(int value) {
    if (coinSound) coinSound->play();
    // The value replaces the fuel level: AddFuel(40) at 70 leaves 40.
    TotalFuel = static_cast<float>(value);
}

// The box stays active for three seconds after the flag drops, so its animator can still react,
// and is hidden six seconds after the award.
eng::Routine GameManager1::banner() {
    co_await eng::WaitSeconds{3.0f};
    awardAnimator->setBool("Award", false);
    co_await eng::WaitSeconds{3.0f};
    hide(*coinAwardedBox);
}

void GameManager1::StartDead() {
    startRoutine(lostAfter(&GameManager1::isDead));
}

void GameManager1::StartFuelFinish() {
    startRoutine(lostAfter(&GameManager1::fuelFinished));
}

// Three seconds on the roof (or out of fuel) loses the run: the lost menu shows and the game stands
// still until one of its buttons leaves.
eng::Routine GameManager1::lostAfter(bool GameManager1::*flag) {
    co_await eng::WaitSeconds{3.0f};
    // The flag is read again after the wait, so a state cleared within the three seconds does not
    // lose the run.
    if (!(this->*flag)) co_return;
    show(*youLostMenu);
    eng::Time::setTimeScale(0.0f);
}
