// The stadium's steps of the fire truck's director (scene 17): the fire out of control, the phone and the
// helicopter's call; after the reload, the ambulance's drive to the hospital.
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/follow_ambulance.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/fire/fire_layout.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/for_particle.h"

namespace {

using eng::Sequence;
using eng::Tween;
using fireLayout::kCameraZ;

// The stadium's lines: the fire out of control, the phone, the ambulance's drive, the end.
constexpr int kOutOfControlVoice = 48;
constexpr int kPhoneVoice = 49;
constexpr int kAmbulanceVoice = 51;
constexpr int kEndVoice = 52;
// The view at the hospital (it stands where the building stood, 13 wide and 11 tall on the road at
// x 274): all of it and its sign, and the road before its door where the ambulance stops.
constexpr eng::Vec3 kAtTheHospital{269.0f, 0.9f, kCameraZ};

}  // namespace

// The stadium's cuts: black in 1.7 s, clear in 0.2 s, and the next view there as it clears.
void FiretruckStart::throughBlack(std::function<void()> next) {
    show(*BackImage);
    Sequence::on(gameObject()).then(fade(true, 1.7f, 0.0f)).then(fade(false, 0.2f, 0.0f)).call([this, next] {
        hide(*BackImage);
        next();
    });
}

// Scene 17: the stadium fire gets out of control, the phone rings, the helicopter is called.

void FiretruckStart::forFifaMode() {
    Stadium& st = stadiumScene;
    canon->getComponent<ForParticle>()->setEnabled(false);
    if (canon->transform().childCount() > 0) canon->transform().child(0).gameObject().setActive(false);
    sound().StopLoop2();
    throughBlack([this, &st] {
        sound().PlayLoop(sound().fire);
        sound().PlayEffect2(sound().fireOutofControl);
        sound().forVoiceOvers(kOutOfControlVoice);
        show(*st.stadium);
        invoke(&FiretruckStart::forCutscene, 4.0f);
    });
}

void FiretruckStart::forCutscene() {
    Stadium& st = stadiumScene;
    sound().StopLoop();
    hide(*st.stadium);
    throughBlack([&st] {
        show(*st.phone);
        sound().forVoiceOvers(kPhoneVoice);
    });
}

// The phone stays pressable while it rings; a second press would call the helicopter a second time
// (a second fade and a second take-off over the first), so only the first is answered.
void FiretruckStart::forPhone() {
    if (phoneAnswered) return;
    phoneAnswered = true;
    Stadium& st = stadiumScene;
    sound().PlayLoop4(sound().phone);
    hide(*st.Phonehand);
    setAnimator(*st.phone, true);
    if (st.phone->transform().childCount() > 0) {
        if (auto* preset = st.phone->transform().child(0).gameObject().getComponent<eng::TweenPreset>()) {
            preset->restart();
        }
    }
    st.phoneRing->play();
    invoke(&FiretruckStart::forHeliModeOn, 4.0f);
}

void FiretruckStart::forHeliModeOn() {
    Stadium& st = stadiumScene;
    sound().StopLoop4();
    hide(*st.phone);
    throughBlack([&st] { show(*st.takeOff); });
}

// Scene 17 after its reload: the ambulance drives to the hospital.

void FiretruckStart::ambulanceStart() {
    Stadium& st = stadiumScene;
    show(*st.hospStart);
    hide(*st.previousbuilding);
    show(*st.hospital);
    gameObject().transform().setPosition(kDrivingView);
    setCameraSize(kDrivingSize);
    pickSky(skybox);
    hide(*st.RoadWater);
    sound().PlayLoop4(sound().carEngine);
    sound().PlayLoop3(sound().fireTruckSelect);
    invoke(&FiretruckStart::forcontrolsAmbu, 2.0f);
}

// The pedals, with the drive's line and the hand on the gas, as the truck's drive has them.
void FiretruckStart::forcontrolsAmbu() {
    show(*Throttle);
    show(*breaks);
    show(*raceAssistance);
    sound().forVoiceOvers(kAmbulanceVoice);
}

// The camera leaves the ambulance for the hospital, so the child sees where the ride ended: the
// building whole with its sign, the ambulance at its door.
void FiretruckStart::ambulanceReachEnd() {
    hide(*Throttle);
    hide(*breaks);
    sound().forVoiceOvers(kEndVoice);
    // The pedals' zoom and the follow let the camera be.
    GameManager::Instance().CutSceneStart = true;
    if (auto* follow = gameObject().getComponent<followAmbulance>()) follow->setEnabled(false);
    setCameraSize(kDrivingSize);
    Tween::move(gameObject(), kAtTheHospital, 1.5f).ease(eng::Ease::InOutSine);
    sound().PlayEffect2(sound().winLevel);
    sound().PlayEffect3(sound().yay);
    for (eng::ParticleSystem* ps : endLevel) ps->play();
    invoke(&FiretruckStart::loadForFifa, 3.0f);
}

void FiretruckStart::loadForFifa() {
    flow::throughLoading(scene::VehicleSelection);
}
