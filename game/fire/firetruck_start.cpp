#include "game/fire/firetruck_start.h"

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/animator_controller.h"
#include "game/core/follow_ambulance.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"
#include "game/driving/car_controller.h"
#include "game/fire/fire_layout.h"
#include "game/fire/for_particle.h"

namespace {

using eng::Sequence;
using eng::Tween;
using fireLayout::kCameraZ;

// The camera during the opening: above the station, at the pole, beside the truck; then the driving view.
constexpr eng::Vec3 kAtTheStation{-5.0f, -6.0f, kCameraZ};
constexpr eng::Vec3 kAtThePole{-9.0f, -6.0f, kCameraZ};
constexpr float kCloseUpSize = 4.0f;
// Turns off only the renderer, so the object and its other components stay active.
void hideSprite(eng::GameObject& go) {
    if (auto* r = go.getComponent<eng::SpriteRenderer>()) r->setEnabled(false);
}

}  // namespace

// Later steps dereference these references without a null test, so a new unchecked use needs an
// entry here as well.
void FiretruckStart::listRequired(eng::Wiring& w) const {
    w.need("Throttle", Throttle).need("breaks", breaks).need("Distance", Distance);
    w.need("waterparti", waterparti)
        .need("water", water)
        .need("waterGauge", waterGauge)
        .need("Dino1", Dino1)
        .need("Dino2", Dino2);
    w.need("Truck", Truck).need("CanonTop", CanonTop).need("endpoint", endpoint).need("BackImage", BackImage);
    w.need("parti", parti)
        .need("firetruckbody", firetruckbody)
        .need("firetruckbodyburned", firetruckbodyburned);
    w.need("window", window).need("windowbroken", windowbroken).need("raceAssistance", raceAssistance);
    w.needEntries("skybox", skybox).need("endLevel", endLevel).need("handlevel1", handlevel1);
    // The test on canon keeps a null canon from being dereferenced while its component is looked
    // up.
    w.need("bell", bell)
        .need("canon", canon)
        .need("canon's ForParticle", canon && canon->getComponent<ForParticle>());
    w.needEntries("building", building, 2);
    // Both lists are needed for all three floors, since localCounter indexes them with 0, 1 and 2.
    for (const Building& b : building) {
        w.need("building.main", b.main).need("building.Rooms", b.Rooms, fireLayout::kFloors);
        w.need("building.Fire", b.Fire, fireLayout::kFloors);
    }
    const GameManager& gm = GameManager::Instance();
    // The stadium objects are asked for only in the two modes that use them; steps shared with the
    // plain mission reach them through showIfSet instead.
    if (gm.forFifa || gm.vehicleControl) {
        const Stadium& st = stadiumScene;
        w.need("stadium", st.stadium).need("stadiumFire", st.stadiumFire).need("phone", st.phone);
        w.need("Phonehand", st.Phonehand).need("phoneRing", st.phoneRing).need("takeOff", st.takeOff);
        w.need("RoadWater", st.RoadWater).need("hospital", st.hospital).need("hospStart", st.hospStart);
        w.need("previousbuilding", st.previousbuilding);
    }
}

void FiretruckStart::start() {
    flow::progression(eng::ProgressionStatus::Start, "Rescue_Mode_Started");
    // The ambulance branch skips opening, so it chooses no building and sets no cutscene flag.
    if (GameManager::Instance().vehicleControl) {
        ambulanceStart();
    } else {
        opening();
    }
}

void FiretruckStart::setCameraSize(float size) {
    if (auto* c = gameObject().getComponent<eng::Camera>()) c->setOrthographicSize(size);
}

Tween FiretruckStart::fade(bool toBlack, float duration, float delay) {
    return blackFade(*BackImage, toBlack, duration).delay(delay);
}

// The floor must be one that BuildingChoosed has, and its object must carry a BoxCollider2D. The
// opening therefore has to run chooseBuilding before any floor can be opened.
void FiretruckStart::setRoomArea(int floor, bool on) {
    BuildingChoosed[static_cast<size_t>(floor)]->getComponent<eng::BoxCollider2D>()->setEnabled(on);
}

// The opening at the station: the camera pans down, a black fade, the bell rings and the firefighters
// slide down the pole while the camera looks on (GameStart, AfterAnimation), then the child drives.
void FiretruckStart::opening() {
    GameManager& gm = GameManager::Instance();
    // 2.
    invoke(&FiretruckStart::forFireSound, 1.5f);
    // 3.
    showIfSet(stadiumScene.hospStart, false);
    pickSky(skybox);
    // 4.
    gm.indiControl = true;
    // 5.
    if (gm.home) {
        sound().forVoiceOvers(9);
    } else if (gm.office) {
        sound().forVoiceOvers(10);
    }
    // 6.
    chooseBuilding();
    // 7. The gauge says nothing before the drive, and stood over the truck at the station.
    hide(*Throttle);
    hide(*breaks);
    hide(*Distance);
    hide(*waterGauge);
    gm.CutSceneStart = true;
    gm.CutScene = true;
    eng::GameObject& cam = gameObject();
    Sequence::on(cam)
        // 8.
        .then(Tween::moveY(cam, 0.0f, 5.0f).delay(1.0f))
        // 9.
        .call([this] { show(*BackImage); })
        .then(fade(true, 0.5f, 0.1f))
        // 10.
        .call([this] { atTheStation(); })
        .then(fade(false, 0.1f, 0.1f))
        // 11.
        .call([this] {
            hide(*BackImage);
            setCameraSize(kCloseUpSize);
            GameStart();
        });
}

void FiretruckStart::chooseBuilding() {
    const int chosen = GameManager::Instance().Firetruck;
    // A Firetruck value outside the list shows no building and leaves both chosen lists as they
    // were.
    if (chosen >= 0 && chosen < static_cast<int>(building.size())) {
        Building& b = building[static_cast<size_t>(chosen)];
        show(*b.main);
        BuildingChoosed = b.Rooms;
        FireChoosed = b.Fire;
    }
    // Gives the particle script the current floor's room; the size test keeps an empty list from
    // being indexed when no building was picked.
    if (localCounter < static_cast<int>(BuildingChoosed.size()))
        parti->cannon = BuildingChoosed[localCounter];
}

void FiretruckStart::atTheStation() {
    if (GameManager::Instance().forFifa) showIfSet(stadiumScene.stadiumFire, false);
    gameObject().transform().setPosition(kAtTheStation);
    show(*Dino1);
    show(*Dino2);
    show(*bell);
    sound().PlayLoop2(sound().bell);
    // Counted from here, the camera reaches the pole at about 2.45 s and leaves it at 6.25 s, so
    // the slide sounds at 5 s and 6.2 s fall while it rests there. A change to the delays in
    // GameStart or AfterAnimation shifts that match.
    invoke(&FiretruckStart::forDinoSlideSound, 5.0f);
}

void FiretruckStart::GameStart() {
    Sequence::on(gameObject())
        // 12.
        .then(Tween::move(gameObject(), kAtThePole, 2.0f).delay(0.25f))
        .call([this] { invoke(&FiretruckStart::AfterAnimation, 2.0f); });
}

void FiretruckStart::AfterAnimation() {
    // The hand-over comes before the firefighters' tweens because it gives them new parents: the
    // local positions below are measured from CanonTop for Dino1 and from Truck for Dino2.
    Sequence::on(gameObject())
        // 13.
        .then(Tween::move(gameObject(), kDrivingView, 5.0f).delay(1.8f))
        // 14.
        .call([this] { handOverToTheChild(); })
        .then(Tween::scale(*Dino1, eng::Vec3{-0.9f, 0.9f, 0.0f}, 0.3f))
        .with(Tween::localMove(*Dino1, {-0.4f, 1.3f, 0.0f}, 0.3f))
        .with(Tween::localMove(*Dino2, {2.334f, -0.586f, 0.0f}, 0.3f))
        .with(Tween::scale(*Dino2, eng::Vec3{-0.5f, 0.5f, 0.0f}, 0.3f));
}

// The firefighters board (their last moves are the sequence's final step) and the pedals appear.
void FiretruckStart::handOverToTheChild() {
    GameManager& gm = GameManager::Instance();
    SoundManager& sm = sound();
    setCameraSize(kDrivingSize);
    sm.PlayLoop4(sm.carEngine);
    sm.StopLoop2();
    setAnimator(*Dino1, false);
    setAnimator(*Dino2, false);
    show(*Throttle);
    show(*breaks);
    sm.PlayLoop3(sm.fireTruckSelect);
    sm.forVoiceOvers(0);
    show(*Distance);
    show(*waterGauge);
    if (!gm.racePress) show(*raceAssistance);
    gm.CutScene = false;
    gm.CutSceneStart = false;
    Dino1->transform().setParent(&CanonTop->transform(), true);
    Dino2->transform().setParent(&Truck->transform(), true);
    for (eng::GameObject* d : {Dino1, Dino2}) {
        if (auto* ac = d->getComponent<AnimatorController>()) ac->Anim(0);
    }
}

void FiretruckStart::forFireSound() {
    sound().PlayEffect(sound().fire);
}

void FiretruckStart::forDinoSlideSound() {
    ++count;
    sound().PlayEffect2(sound().dinoSlide);
    // Starting from a count of 0, the first call schedules one more and the second does not, which
    // gives two sounds 1.2 s apart.
    if (count == 1) invoke(&FiretruckStart::forDinoSlideSound, 1.2f);
}

void FiretruckStart::OnPickingWater() {
    // The limit is tested before the step is added, so the gauge can end a little above 0.9: from
    // 0.89 it still goes to 0.94, and the next pick-up changes nothing.
    if (scaley >= 0.9f) return;
    scaley += 0.05f;
    Tween::scaleY(*water, scaley, 0.5f).delay(0.5f);
    // Going through inactive makes this a fresh activation even when the object is still on from
    // the last pick-up.
    waterparti->setActive(false);
    waterparti->setActive(true);
}

// The truck has stopped at the building (the contact has braked it and stopped its loops).
void FiretruckStart::OnReachingEnd() {
    GameManager& gm = GameManager::Instance();
    // 1.
    if (gm.forFifa) showIfSet(stadiumScene.stadiumFire);
    // 2. The hand comes with the fire it points at (step 10), not over the ground before the pan.
    gm.CutSceneStart = true;
    gm.CutScene = true;
    // 3.
    hide(*Throttle);
    hide(*breaks);
    hide(*Distance);
    show(*endpoint);
    show(*BackImage);
    // 4.
    canon->getComponent<ForParticle>()->setEnabled(true);
    // 5.
    sound().PlayLoop(sound().fire);
    eng::GameObject& cam = gameObject();
    Sequence::on(cam)
        // 6.
        .then(fade(true, 0.5f, 0.1f))
        // 7.
        .call([this] {
            gameObject().transform().setPosition(
                {fireLayout::kCameraAtBuildingX, fireLayout::kArrivalCameraY, kCameraZ});
            parkTheTruck();
        })
        .then(fade(false, 0.1f, 0.1f))
        // 8.
        .then(Tween::moveY(cam, fireLayout::kFloorCameraY[0], 6.0f).delay(0.1f))
        // 9.
        .call([] { sound().PlayLoop(sound().ladderUp); })
        .then(Tween::localMoveY(*CanonTop, fireLayout::kFloorLadderY[0], 1.5f))
        // 10.
        .call([this] {
            sound().StopLoop();
            setRoomArea(localCounter, true);
            show(*handlevel1);
            sound().forVoiceOvers(5);
        });
}

// Behind the black fade: the truck stands where the view at the building shows it whole, however far
// its brake let it roll (a slow truck stopped at the end of the road, off the view's left edge).
void FiretruckStart::parkTheTruck() {
    eng::Transform* root = Truck->transform().parent();
    if (auto* car = root ? root->gameObject().getComponent<CarController>() : nullptr)
        car->stopAt(fireLayout::kTruckAtBuildingX);
}

bool FiretruckStart::fightsFlame(const eng::GameObject& flame) const {
    if (localCounter < 0 || localCounter >= static_cast<int>(FireChoosed.size())) return true;
    const eng::Transform* group = &FireChoosed[static_cast<size_t>(localCounter)]->transform();
    for (const eng::Transform* up = flame.transform().parent(); up; up = up->parent())
        if (up == group) return true;
    return false;
}

void FiretruckStart::OnFireExtinguish() {
    // 1.
    if (isDone) return;
    // 2.
    setRoomArea(localCounter, false);
    // The area and the fire are looked up with localCounter, so both must be dealt with before it
    // is raised below.
    hide(*FireChoosed[static_cast<size_t>(localCounter)]);
    // Further calls now return at the top until climbTo clears this at the next floor; the finale
    // leaves it set.
    isDone = true;
    parti->water->stop();
    // 3.
    const int floor = localCounter++;
    // Here floor is the one just put out and localCounter already the next: after the bottom floor
    // they are 0 and 1, and OnCompletionFoor1 climbs to floor 1.
    switch (floor) {
        case 0:
            OnCompletionFoor1();
            break;
        case 1:
            OnCompletionFoor2();
            break;
        case 2:
            OnCompletionFoor3();
            break;
        default:
            break;
    }
}

void FiretruckStart::OnCompletionFoor1() {
    // The first number is the floor index, which gives camera height 10.34 and ladder height 9.5;
    // the second is the voice-over.
    climbTo(1, 2);
}

void FiretruckStart::OnCompletionFoor2() {
    climbTo(2, 29);
}

// To the next floor: the camera climbs, then the ladder; the floor's area opens when the ladder is there.
void FiretruckStart::climbTo(int floor, int voice) {
    // a.
    sound().forVoiceOvers(voice);
    Sequence::on(gameObject())
        // b.
        .then(Tween::moveY(gameObject(), fireLayout::kFloorCameraY[floor], 5.0f).delay(0.1f))
        // c.
        .call([] { sound().PlayLoop(sound().ladderUp); })
        .then(Tween::localMoveY(*CanonTop, fireLayout::kFloorLadderY[floor], 3.5f))
        // d.
        .call([this] {
            sound().StopLoop();
            isDone = false;
            setRoomArea(localCounter, true);
            parti->cannon = BuildingChoosed[static_cast<size_t>(localCounter)];
            // The new floor's fire stands where the first one stood in the view: the hand shows it.
            show(*handlevel1);
        });
}

// The finale: the truck shows the fire's marks, the ladder comes down while the camera returns, and
// the mission is complete when the camera is down.
void FiretruckStart::OnCompletionFoor3() {
    // 1.
    sound().StopLoop();
    // Swaps pictures only: the intact body and window stop being drawn but stay active as objects.
    hideSprite(*firetruckbody);
    show(*firetruckbodyburned);
    hideSprite(*window);
    show(*windowbroken);
    // The water is spent, and the gauge would stand over the building the child now looks at.
    hide(*waterGauge);
    // 2.
    sound().PlayLoop(sound().ladderUp);
    // The two moves run side by side, the ladder ending at 5.2 s and the camera at 5.5 s, and the
    // mission completes after the longer one.
    Sequence::on(gameObject())
        .then(Tween::localMoveY(*CanonTop, fireLayout::kLadderDownY, 5.0f).delay(0.2f))
        .with(Tween::moveY(gameObject(), fireLayout::kFloorCameraY[0], 5.0f).delay(0.5f))
        // 3.
        .call([this] { completeMission(); });
}

void FiretruckStart::completeMission() {
    GameManager& gm = GameManager::Instance();
    SoundManager& sm = sound();
    sm.StopLoop();
    // Stored before the 5 s celebration, so the progress is already set if the scene is left
    // before forLoad runs.
    eng::StoredSettings::setInt(keys::HouseComplete, 1);
    gm.home = false;
    gm.office = false;
    gm.CutScene = false;
    // Raised before forLoad reads it: from 0, the first completion gives 1 and the second gives 2,
    // which unlocks the police car.
    gm.levelControl += 1;
    flow::progression(eng::ProgressionStatus::Start, "Rescue_Mode_Completed");
    sm.PlayEffect2(sm.winLevel);
    sm.PlayEffect3(sm.yay);
    for (eng::ParticleSystem* ps : endLevel) ps->play();
    invoke(&FiretruckStart::forLoad, 5.0f);
}

// Always on to the wash: a count of 2 or more is a second completion (the count outlives a second wash
// left early through the panel, and the house can then be played a third time).
void FiretruckStart::forLoad() {
    if (GameManager::Instance().levelControl >= 2) eng::StoredSettings::setInt(keys::PoliceCarUnlock, 1);
    flow::throughLoading(scene::VehicleWash);
}

void FiretruckStart::forBack(int x) {
    flow::backThroughLoading(x);
}
