#include "game/police/for_economy.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/fx/animator.h"
#include "engine/services/adverts.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"

using eng::Sequence;
using eng::Tween;

namespace {

// Where the badges come to rest, left to right (world units).
constexpr eng::Vec3 kBadgeAt[3] = {{1.82f, 2.07f, 0.0f}, {2.58f, 2.07f, 0.0f}, {3.3f, 2.07f, 0.0f}};

// A step of a badge: it shows, then flies to its place while it grows to its size.
void flyBadge(Sequence& story, eng::GameObject& badge, int slot, float seconds) {
    story.call([&badge] { show(badge); })
        .then(Tween::move(badge, kBadgeAt[slot], seconds).ease(eng::Ease::Flash))
        .with(Tween::scale(badge, 0.81f, 0.5f));
}

}  // namespace

void forEconomy::listRequired(eng::Wiring& w) const {
    w.need("dinos", dinos, kThieves).need("jail", jail).need("dino", dino).need("dinoMiss", dinoMiss);
    w.need("badge1", badge1).need("badge2", badge2).need("badge3", badge3);
    w.need("watchAdPanel", watchAdPanel).need("Panel", Panel).need("catchCount", catchCount);
    bool turning = true;
    for (const eng::GameObject* card : dinos) {
        const eng::Transform* holder = card ? card->transform().parent() : nullptr;
        turning = turning && holder && holder->gameObject().getComponent<eng::Animator>();
    }
    w.need("an animator on each card's parent", turning);
}

void forEconomy::start() {
    GameManager& gm = GameManager::Instance();
    // 1.
    gm.Count += 1;
    x = gm.Count - 1;
    catchCount->setText(std::to_string(x));
    // 2. One badge up to four catches, two up to nine, three from ten.
    const int n = gm.Count;
    badges(n <= 5 ? 1 : (n <= 10 ? 2 : 3));
    // 3.
    invoke(&forEconomy::forjailDino, 2.5f);
    invoke(&forEconomy::forDinoOn, 4.0f);
}

void forEconomy::badges(int award) {
    Sequence story = Sequence::on(gameObject());
    switch (award) {
        case 1:
            sound().PlayEffect(sound().badge);
            flyBadge(story, *badge1, 0, 1.2f);
            break;
        case 2:
            flyBadge(story, *badge1, 0, 1.0f);
            story.call([] { sound().PlayEffect2(sound().badge); });
            flyBadge(story, *badge2, 1, 1.0f);
            story.call([] { sound().PlayEffect3(sound().badge); });
            break;
        default:
            flyBadge(story, *badge1, 0, 1.0f);
            story.call([] { sound().PlayEffect(sound().win); });
            flyBadge(story, *badge2, 1, 1.0f);
            story.call([] { sound().PlayEffect2(sound().badge); });
            flyBadge(story, *badge3, 2, 1.0f);
            story.call([] {
                sound().PlayEffect3(sound().badge);
                sound().PlayEffect(sound().winLevel);
            });
            break;
    }
}

// The jail drops in; the caught thief drops in behind its bars (or, with no catch, the one that got
// away shows).
void forEconomy::forjailDino() {
    Sequence::on(gameObject())
        .then(Tween::moveY(*jail, 1.2f, 1.3f).ease(eng::Ease::InOutBounce))
        .call([this] {
            sound().PlayEffect2(sound().prison);
            if (GameManager::Instance().Count < 2) {
                show(*dinoMiss);
            } else {
                Tween::moveY(*dino, 0.54f, 1.3f).ease(eng::Ease::InOutBounce).linkTo(gameObject());
            }
        });
}

void forEconomy::turnCard(int card) {
    sound().PlayEffect(sound().cardTurn);
    dinos[static_cast<size_t>(card)]
        ->transform()
        .parent()
        ->gameObject()
        .getComponent<eng::Animator>()
        ->setEnabled(true);
}

// One card turns every half second, one a catch; then the advert is offered, or the game moves on.
void forEconomy::forDinoOn() {
    const int n = GameManager::Instance().Count;
    if (index < n - 1 && index < static_cast<int>(dinos.size())) {
        turnCard(index);
        index += 1;
        invoke(&forEconomy::forDinoOn, 0.5f);
        return;
    }
    if (n < kWonCount) {
        invoke(&forEconomy::forWatchAdPanel, 2.5f);
    } else {
        invoke(&forEconomy::forNextScene, 3.5f);
    }
}

void forEconomy::forWatchAdPanel() {
    show(*watchAdPanel);
    result = total - x;
}

void forEconomy::watchAd() {
    sound().PlayPress(2, sound().buttonClicked);
    if (auto* ads = eng::Engine::current().system<eng::Adverts>()) {
        ads->showRewarded([this] { onWatchAdCalling(); });
    }
}

// The advert was watched to the end: the rest of the cards turn, the count shows every thief, three
// badges, and the game moves on.
void forEconomy::onWatchAdCalling() {
    if (!isClick) {
        hide(*watchAdPanel);
        Tween::scale(*Panel, 0.0f, 0.3f).linkTo(gameObject());
        hide(*dinoMiss);
        show(*dino);
        Tween::moveY(*dino, 0.54f, 0.5f).ease(eng::Ease::InOutBounce).linkTo(gameObject());
        isClick = true;
    }
    if (x < static_cast<int>(dinos.size())) {
        turnCard(x);
        x += 1;
        invoke(&forEconomy::onWatchAdCalling, 0.5f);
        return;
    }
    catchCount->setText(std::to_string(total));
    badges(3);
    invoke(&forEconomy::forNextScene, 5.0f);
}

// The police mission is done: the first completion opens the jewellery robbery, the second the boat.
// Counted from the stored unlocks, not from eco, which the boat's scenes raise too: a count past 2 left
// the child here with no way on but the buttons, and wrote nothing.
void forEconomy::forNextScene() {
    GameManager& gm = GameManager::Instance();
    if (eng::StoredSettings::getInt(keys::BankComplete) == 0) {
        eng::StoredSettings::setInt(keys::BankComplete, 1);
        gm.eco = 1;
    } else {
        if (eng::StoredSettings::getInt(keys::lockOpen) == 0) eng::StoredSettings::setInt(keys::lockOpen, 1);
        gm.eco = 2;
    }
    flow::throughLoading(scene::VehicleWash);
}

void forEconomy::forRetry() {
    flow::backThroughLoading(scene::PoliceChase);
}

void forEconomy::forBack() {
    flow::backThroughLoading(scene::MissionHub);
}

void forEconomy::cross() {
    Tween::scale(*Panel, 0.0f, 0.3f).linkTo(gameObject());
}

void forEconomy::forDinoButton() {
    Tween::scale(*Panel, 1.0f, 0.3f).linkTo(gameObject());
}
