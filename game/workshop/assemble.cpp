#include "game/workshop/assemble.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"
#include "game/core/truck_control.h"
#include "game/scenes/sidebar_gap.h"
#include "game/workshop/dragassem.h"

namespace {

eng::SpriteRenderer& spriteOf(eng::GameObject& go) {
    return *go.getComponent<eng::SpriteRenderer>();
}

dragassem& partOf(eng::GameObject& go) {
    return *go.getComponent<dragassem>();
}

// Every holder carries the parts of its vehicle, enough to fill the slots, each with its dragassem
// and its sprite (the hint takes it).
bool holdsParts(const eng::GameObject* holder) {
    if (!holder || holder->transform().childCount() < assemble::kSlots) return false;
    for (const eng::Transform* child : holder->transform().children()) {
        const eng::GameObject& part = child->gameObject();
        if (!part.getComponent<dragassem>() || !part.getComponent<eng::SpriteRenderer>()) return false;
    }
    return true;
}

}  // namespace

void assemble::listRequired(eng::Wiring& w) const {
    bool allHoldParts = true;
    for (const eng::GameObject* holder : ListItems) allHoldParts = allHoldParts && holdsParts(holder);
    w.need("WinParti", WinParti)
        .need("Trucks", Trucks, kVehicles)
        .need("ListItems", ListItems, kVehicles)
        .need("ListItems parts", allHoldParts)
        .need("positions", positions, kSlots)
        .need("indi", indi)
        .need("indi sprite", indi && indi->getComponent<eng::SpriteRenderer>())
        .need("indihand", indihand)
        .need("SideBar", SideBar)
        .need("backpanel", backpanel)
        .need("helifan", helifan)
        .need("helifan preset", helifan && helifan->getComponent<eng::TweenPreset>())
        .need("otherBg", otherBg)
        .need("boatBg", boatBg)
        .need("SoundManager", SoundManager::instance != nullptr);
}

void assemble::start() {
    const int v = vehicleFor(GameManager::Instance().vehicleSelected);
    // 1. The boat is built on the dock, the others in the workshop.
    show(*boatBg, v == kBoat);
    show(*otherBg, v != kBoat);
    // 2. The sidebar leaves its frame where it stands.
    SideBar->transform().setParent(nullptr, true);
    // 3. and 4. The vehicle's body, and its parts in holder order.
    truck = Trucks[static_cast<size_t>(v)];
    eng::GameObject& holder = *ListItems[static_cast<size_t>(v)];
    for (eng::Transform* child : holder.transform().children()) {
        items.push_back(&child->gameObject());
        target += 1;
    }
    // 5. The first three parts into the slots; the others keep the waiting place the scene gave them.
    for (size_t k = 0; k < kSlots; ++k)
        items[k]->transform().setPosition(positions[k]->transform().position());
    // 6. and 7. The outlines show; the hint ghost takes the look of the first part.
    show(*truck);
    eng::GameObject& first = *items[static_cast<size_t>(counter)];
    spriteOf(*indi).setSprite(spriteOf(first).sprite());
    indi->transform().setLocalScale(first.transform().localScale());
    // 8. and 9. The parts show, and the hint is armed.
    show(holder);
    AssembleStart();
}

void assemble::AssembleStart() {
    if (eng::StoredSettings::getInt(keys::firstassem) == 1) {
        show(*indihand);
    } else {
        eng::StoredSettings::setInt(keys::firstassem, 1);
    }
    invoke(&assemble::SetDelay, 2.0f);
}

void assemble::SetDelay() {
    eng::GameObject& next = *items.front();
    SetindiPos(&next, partOf(next).Shadow);
    indi->transform().setPosition(next.transform().position());
}

void assemble::SetindiPos(eng::GameObject* part, eng::GameObject* outline) {
    // A jump cut short must not leave the ghost hanging where it stopped.
    eng::Tween::kill(*indi);
    hide(*indi);
    time2 = 1.0f;
    IsUp = true;
    Tempobj = part;
    TempShadow = outline;
    spriteOf(*indi).setSprite(spriteOf(*part).sprite());
}

void assemble::update() {
    if (GameManager::Instance().ForPause || !IsUp) return;
    time2 += eng::Time::deltaTime();
    if (time2 < 3.0f) return;
    // 1. The hint travels at 5 units per second.
    diff = eng::Vec3::distance(TempShadow->transform().position(), Tempobj->transform().position()) / 5.0f;
    // 2. The timer stops while the ghost jumps.
    show(*indi);
    IsUp = false;
    time2 = 0.0f;
    // 3. The ghost jumps onto the outline, growing to the part's size there; 4. then it waits at the part.
    eng::Sequence::on(gameObject())
        .then(eng::Tween::jump(*indi, TempShadow->transform().position(), 1.0f, 1, diff)
                  .ease(eng::Ease::Linear))
        .with(eng::Tween::scale(*indi, 1.0f, diff).ease(eng::Ease::Linear))
        .call([this] { hintLanded(); });
}

void assemble::hintLanded() {
    eng::Tween::kill(*indi);
    hide(*indi);
    IsUp = true;
    indi->transform().setLocalScale(Tempobj->transform().localScale());
    indi->transform().setPosition(Tempobj->transform().position());
}

void assemble::placing(int index) {
    counter += 1;
    if (counter < target) {
        // 2.1 to 2.3 The part leaves the sidebar's list and the gap closes: at most the three slots
        // fill, from the placed part's slot on. From now on the hand shows.
        closeSidebarGap<dragassem>(items, positions, kSlots, index);
        show(*indihand);
        // 2.4 The hint moves on to the new first part.
        invoke(&assemble::SetDelay, 0.3f);
    } else {
        // 3. The vehicle is complete: the hints have nothing left to show (a move-on the last but one
        // part asked for is still pending when the last comes within 0.3 s; the hand would sweep on over
        // the empty workshop); the win, then the departure.
        cancelInvoke(&assemble::SetDelay);
        IsUp = false;
        eng::Tween::kill(*indi);
        hide(*indi);
        eng::Tween::kill(*indihand);
        hide(*indihand);
        show(*WinParti);
        hide(*backpanel);
        sound().PlayEffect2(sound().winLevel);
        invoke(&assemble::forTruckMove, 1.7f);
    }
}

// The finished vehicle leaves to the right in its own way; 0.3 s after it has gone, its mission opens.
void assemble::forTruckMove() {
    const int v = vehicleFor(GameManager::Instance().vehicleSelected);
    eng::GameObject& holder = *ListItems[static_cast<size_t>(v)];
    eng::Sequence departure = eng::Sequence::on(gameObject());
    switch (v) {
        case kBoat:
            sound().PlayLoop(sound().boatengine);
            departure.then(eng::Tween::moveX(holder, 21.0f, 2.0f));
            break;
        case kHelicopter:
            helifan->getComponent<eng::TweenPreset>()->play();
            sound().PlayLoop2(sound().heliLoop);
            departure.then(eng::Tween::moveY(holder, 1.5f, 1.3f))
                .then(eng::Tween::rotate(holder, -7.0f, 0.3f))
                .with(eng::Tween::moveX(holder, 20.0f, 2.0f));
            break;
        default:
            // A body without tyres carries no tyre control.
            if (auto* tyres = truck->getComponent<TruckControl>()) tyres->AnimationControlTyre(1, 1);
            sound().PlayEffect(sound().carGoing);
            departure.then(eng::Tween::moveX(holder, 21.0f, 2.0f));
            break;
    }
    departure.call([this] { invoke(&assemble::LoadScene, 0.3f); });
}

int assemble::vehicleFor(int vehicleSelected) {
    return vehicles::of(vehicleSelected);
}

int assemble::missionFor(int vehicleSelected, bool forBoatLoad) {
    switch (vehicleSelected) {
        case kFireTruck:
            return 6;
        case kPoliceCar:
            return 2;
        case kBoat:
            return forBoatLoad ? 11 : 9;
        default:
            return 14;
    }
}

void assemble::LoadScene() {
    const GameManager& gm = GameManager::Instance();
    flow::throughLoading(missionFor(gm.vehicleSelected, gm.forBoatLoad));
}

void assemble::forBack() {
    flow::backThroughLoading(scene::VehicleSelection);
}

void assemble::OnCompletion() {
    invoke(&assemble::LoadScene, 2.0f);
}

void assemble::re() {
    eng::Tween::killAll();
    GameManager& gm = GameManager::Instance();
    gm.vehicleSelected += 1;
    if (gm.vehicleSelected == 11) gm.vehicleSelected = 0;
    eng::Engine::current().scenes().loadScene(scene::MainMenu);
}
