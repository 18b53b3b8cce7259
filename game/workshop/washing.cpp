/*
 * Runs the vehicle wash as a chain of tweens and timers in which one step starts the next from its
 * callback. start() brings the vehicle in and WashStart() the sprayer; the first OnFoaming()
 * report sets the timer for Afterfoam(), which swaps the sprayer for the brush, and the first
 * OnBrushing() report sets the one for Afterbrush(), which sends the vehicle away and leads to
 * Toload(). The steps look the vehicle up again through GameManager, so vehicleSelected must stay
 * the same while the scene runs. IsDone goes up when a stage closes and stageOver() takes it down
 * again.
 */
#include "game/workshop/washing.h"

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/animator_controller.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"
#include "game/core/truck_control.h"
#include "game/workshop/fuel_drag.h"
#include "game/workshop/washcol.h"

namespace {

eng::GameObject& child(const eng::GameObject& go, int i) {
    return go.transform().child(i).gameObject();
}

// Every spot under the vehicle's first child is a Washcol.
bool hasSpots(const eng::GameObject* v) {
    // A missing or childless vehicle fails the check. A first child with no spots under it passes,
    // and target is then 0.
    if (!v || v->transform().childCount() == 0) return false;
    for (const eng::Transform* spot : child(*v, 0).transform().children()) {
        if (!has<Washcol>(&spot->gameObject())) return false;
    }
    return true;
}

// Writes 1 only where the setting reads 0, so any other stored value is left as it is.
void markOnce(const char* key) {
    if (eng::StoredSettings::getInt(key) == 0) eng::StoredSettings::setInt(key, 1);
}

void tyres(eng::GameObject& v, int active) {
    required<TruckControl>(v).AnimationControlTyre(active, 1);
}

void animators(eng::GameObject& v, int on) {
    required<AnimatorController>(v).Anim(on);
}

void rotor(eng::GameObject& fan, bool on) {
    auto& preset = required<eng::TweenPreset>(fan);
    if (on) {
        preset.play();
    } else {
        preset.pause();
    }
}

}  // namespace

// Names what the scene must have wired. The code below dereferences these pointers and fetches
// these components without checking them again, so a new use of one belongs in this list too.
void Washing::listRequired(eng::Wiring& w) const {
    w.need("bubbles", bubbles)
        .need("bubbles2", bubbles2)
        .need("foamer", foamer)
        .need("Brusher", Brusher)
        .need("indirt", indirt)
        .need("indilt", indilt)
        .need("indibrush", indibrush)
        .need("indifoam", indifoam)
        .need("inditruck", inditruck)
        .need("truckp", truckp, kVehicles)
        .need("dirt", dirt, kVehicles)
        .need("forBg", forBg)
        .need("smoke", smoke)
        .need("heliFan", heliFan)
        .need("normalBg", normalBg)
        .need("winPar", winPar);
    // What the story reaches for on them.
    w.need("foamer/FuelDrag", has<FuelDrag>(foamer))
        .need("foamer/Collider", has<eng::Collider>(foamer))
        .need("foamer/child 5 ParticleSystem", childHas<eng::ParticleSystem>(foamer, 5))
        .need("Brusher/FuelDrag", has<FuelDrag>(Brusher))
        .need("Brusher/Collider", has<eng::Collider>(Brusher))
        .need("Brusher/Animator", has<eng::Animator>(Brusher))
        .need("Brusher/child 0", Brusher && Brusher->transform().childCount() > 0)
        .need("heliFan/TweenPreset", has<eng::TweenPreset>(heliFan));
    // The second bound keeps a truckp list shorter than kVehicles from being read past its end
    // while its wiring is still being checked.
    for (int v = 0; v < kVehicles && v < static_cast<int>(truckp.size()); ++v) {
        const eng::GameObject* car = truckp[static_cast<size_t>(v)];
        // The helicopter is excused from TruckControl because start() and leaveClean() return
        // before they reach tyres(). It still needs an AnimatorController, since Afterbrush()
        // wakes the animators of whichever vehicle is selected.
        w.need("truckp/child 0 of Washcol spots", hasSpots(car))
            .need("truckp/AnimatorController", has<AnimatorController>(car))
            .need("truckp/TruckControl", v == kHelicopter || has<TruckControl>(car));
    }
    for (const eng::GameObject* overlay : dirt)
        w.need("dirt/SpriteRenderer", has<eng::SpriteRenderer>(overlay));
}

eng::GameObject& Washing::vehicle() const {
    return *truckp[static_cast<size_t>(vehicles::of(GameManager::Instance().vehicleSelected))];
}

eng::GameObject& Washing::spots() const {
    return child(vehicle(), 0);
}

eng::SpriteRenderer& Washing::dirtOverlay() const {
    return required<eng::SpriteRenderer>(
        *dirt[static_cast<size_t>(vehicles::of(GameManager::Instance().vehicleSelected))]);
}

void Washing::fadeDirt(float alpha) {
    dirtOverlay().setColor({1.0f, 1.0f, 1.0f, alpha});
}

// Arrival.
void Washing::start() {
    // The arrival takes 2 s for a vehicle that drives or sails, and WashStart() follows 0.1 s
    // later. The helicopter needs 2 s to fly in, a 0.4 s pause and 1 s to land, so its WashStart()
    // comes 3.5 s after the start.
    const int v = vehicles::of(GameManager::Instance().vehicleSelected);
    eng::GameObject& car = vehicle();
    // 1. The backgrounds and the vehicle.
    if (v == kBoat) {
        for (eng::GameObject* bg : forBg) show(*bg);
    } else {
        show(*normalBg);
    }
    show(car);
    // 2.
    target = spots().transform().childCount();
    // 3. The helicopter flies in and lands in forHelireach.
    if (v == kHelicopter) {
        sound().PlayLoop(sound().heliLoop);
        eng::Sequence::on(gameObject()).then(eng::Tween::moveX(car, -1.68f, 2.0f)).call([this] {
            invoke(&Washing::forHelireach, 0.4f);
        });
        return;
    }
    // 4. The others drive (sail) in.
    tyres(car, 1);
    animators(car, 1);
    sound().PlayLoop(v == kBoat ? sound().EngineIdle : sound().carGoing);
    eng::Sequence::on(gameObject()).then(eng::Tween::moveX(car, 0.0f, 2.0f)).call([this] {
        sound().StopLoop();
        tyres(vehicle(), 0);
        animators(vehicle(), 0);
        hide(*smoke);
        invoke(&Washing::WashStart, 0.1f);
        // This falls while the sprayer is still on its way in, about 1.1 s before WashStart()
        // shows indifoam.
        invoke(&Washing::indifoamoff, 1.0f);
    });
}

void Washing::forHelireach() {
    eng::Sequence::on(gameObject()).then(eng::Tween::moveY(vehicle(), -0.7f, 1.0f)).call([this] {
        rotor(*heliFan, false);
        sound().StopLoop();
        invoke(&Washing::WashStart, 0.1f);
        invoke(&Washing::indifoamoff, 1.0f);
    });
}

// The foam sprayer's entry.
void Washing::WashStart() {
    markOnce(keys::Sounds27);
    eng::Sequence::on(gameObject()).then(eng::Tween::moveX(*foamer, 6.58f, 2.0f)).call([this] {
        markOnce(keys::Sounds28);
        // The collider is switched on only when the sprayer has arrived, together with the things
        // that point the child to it.
        required<eng::Collider>(*foamer).setEnabled(true);
        show(*indifoam);
        invoke(&Washing::indifoamoff, 2.0f);
        show(*indirt);
    });
}

void Washing::indifoamoff() {
    hide(*indifoam);
}

void Washing::indifoamon() {
    show(*indifoam);
}

// Takes one report from a foamed spot. Each report lowers the overlay's alpha by 0.01, say from
// 0.80 to 0.79; the big steps come from Afterfoam(), which sets 0.3, and Afterbrush(), which sets
// 0. Only the first report starts the timer, so later ones neither delay the end of the stage nor
// repeat it.
void Washing::OnFoaming() {
    counter += 1;
    fadeDirt(dirtOverlay().color().a - 0.01f);
    if (!first) {
        first = true;
        invoke(&Washing::Afterfoam, 5.0f);
    }
}

// Closes the foam stage when its time is up, however many spots were treated, so a child who
// misses some still gets on to the brush.
void Washing::Afterfoam() {
    // 1.
    sound().StopLoop();
    IsDone = true;
    hide(*indifoam);
    hide(*inditruck);
    hide(*indirt);
    // 2. Every spot is covered in foam, treated or not.
    eng::GameObject& holder = spots();
    for (int i = 0; i < target; ++i) required<Washcol>(child(holder, i)).SetAllOn();
    // 3.
    required<eng::ParticleSystem>(child(*foamer, 5)).stop();
    required<FuelDrag>(*foamer).placed = true;
    // 4.
    fadeDirt(0.3f);
    hide(*indifoam);
    // 5. The sprayer goes down and away while the brush comes in.
    eng::Sequence::on(gameObject())
        .then(eng::Tween::move(*foamer, {6.58f, kSprayerY, 0.0f}, 1.0f))
        .call([this] {
            hide(*indirt);
            hide(*indifoam);
            sprayerLeaves();
            show(*Brusher);
        })
        .then(eng::Tween::moveX(*Brusher, -7.0f, 1.0f))
        .call([this] {
            markOnce(keys::Sounds29);
            show(*indilt);
            required<FuelDrag>(*Brusher).SetIndi();
            // The brush can be used from here, about 1 s before stageOver() ends the foam stage.
            // Brush reports made in that second are counted, then cleared with the counter.
            required<eng::Collider>(*Brusher).setEnabled(true);
        });
}

void Washing::sprayerLeaves() {
    eng::Sequence::on(gameObject()).then(eng::Tween::moveX(*foamer, 20.0f, 2.0f)).call([this] {
        stageOver();
    });
}

// Mirrors OnFoaming() for the brush, with its own flag and timer, and also sets off both bubble
// effects at the place where the brush is now.
void Washing::OnBrushing() {
    if (!second) {
        second = true;
        invoke(&Washing::Afterbrush, 5.0f);
    }
    counter += 1;
    const eng::Vec3 at = Brusher->transform().position();
    for (eng::ParticleSystem* ps : {bubbles, bubbles2}) {
        ps->transform().setPosition(at);
        ps->play();
    }
    fadeDirt(dirtOverlay().color().a - 0.01f);
}

void Washing::Afterbrush() {
    // The foam stage holds IsDone up until its sprayer has gone, about 3 s after Afterfoam()
    // began. The brush is ready after about 2 s and this call comes 5 s after its first report, so
    // by then the flag is down again.
    if (IsDone) return;
    // 1.
    sound().StopLoop();
    IsDone = true;
    hide(*inditruck);
    hide(*indibrush);
    hide(*indirt);
    hide(*indilt);
    // 2. Clean.
    fadeDirt(0.0f);
    // Clears the spots that were never brushed as well, to match the overlay that has just gone
    // fully transparent.
    for (eng::Transform* spot : spots().transform().children())
        required<Washcol>(spot->gameObject()).SetOn00();
    // 3.
    hide(child(*Brusher, 0));
    required<eng::Animator>(*Brusher).setEnabled(true);
    show(*smoke);
    required<FuelDrag>(*Brusher).placed = true;
    sound().StopLoop2();
    // 4. The brush steps back, the vehicle's parts wake, the brush goes and the vehicle leaves.
    eng::Sequence::on(gameObject())
        .then(eng::Tween::moveX(*Brusher, -8.0f, 1.0f))
        .call([this] { animators(vehicle(), 1); })
        .then(eng::Tween::moveX(*Brusher, -20.0f, 2.0f))
        .call([this] { leaveClean(); });
}

// The end of Afterbrush: the win, and the clean vehicle's departure.
void Washing::leaveClean() {
    show(*winPar);
    sound().PlayEffect(sound().winLevel);
    sound().PlayEffect2(sound().yay);
    const int v = vehicles::of(GameManager::Instance().vehicleSelected);
    eng::GameObject& car = vehicle();
    // The helicopter climbs for 1.5 s and flies off for 3.5 s before Toload() is even scheduled.
    // The others have Toload() scheduled as they set off, so the scene can change sooner.
    if (v == kHelicopter) {
        rotor(*heliFan, true);
        eng::Sequence::on(gameObject())
            .then(eng::Tween::moveY(car, kHeliFlightY, 1.5f))
            .then(eng::Tween::moveX(car, 20.0f, 3.5f))
            .call([this] {
                invoke(&Washing::Toload, 1.2f);
                stageOver();
            });
        return;
    }
    tyres(car, 1);
    eng::Tween::moveX(car, 25.0f, 3.5f).linkTo(gameObject());
    if (v == kBoat) {
        sound().PlayLoop2(sound().EngineIdle);
    } else {
        sound().PlayEffect(sound().carGoing);
    }
    // While the vehicle is still moving.
    invoke(&Washing::Toload, 1.2f);
    stageOver();
}

// The leaving tool (or vehicle) has gone.
void Washing::stageOver() {
    counter = 0;
    IsDone = false;
}

// Reads the mission counters without changing them. With the police car, eco at 1 gives the hub
// and eco at 2 or 3 gives vehicle selection. The helicopter shares the default branch with any
// number that has no case of its own.
int Washing::nextSceneFor(int vehicleSelected) {
    const GameManager& gm = GameManager::Instance();
    switch (vehicleSelected) {
        case 0:
            return gm.levelControl >= 2 ? scene::VehicleSelection : scene::MissionHub;
        case 1:
            return gm.eco >= 2 ? scene::VehicleSelection : scene::MissionHub;
        case kBoat:
            return gm.forBoatLoad ? scene::VehicleSelection : scene::MissionHub;
        default:
            return gm.forLoadHeli >= 2 ? scene::VehicleSelection : scene::MissionHub;
    }
}

// Picks the next scene and, when it is vehicle selection, clears the finished vehicle's counters.
// The choice has to come first: with levelControl at 2, clearing it beforehand would send the fire
// truck back to the hub. On the way to the hub the counters stay, because the next mission builds
// on them.
void Washing::Toload() {
    GameManager& gm = GameManager::Instance();
    const int v = gm.vehicleSelected;
    if (nextSceneFor(v) == scene::MissionHub) {
        invoke(&Washing::forModeSelection, 2.0f);
        return;
    }
    switch (v) {
        case 0:
            gm.levelControl = 0;
            break;
        case 1:
            gm.eco = 0;
            break;
        case kBoat:
            // The boat's scenes raise eco too: left standing, it would carry the next police chase
            // past its two missions and leave the child on the results screen.
            gm.forLoadHeli = 0;
            gm.eco = 0;
            break;
        default:
            gm.forLoadHeli = 0;
            break;
    }
    invoke(&Washing::forVehicleSelection, 2.0f);
}

void Washing::forModeSelection() {
    flow::throughLoading(scene::MissionHub);
}

void Washing::forVehicleSelection() {
    flow::throughLoading(scene::VehicleSelection);
}
