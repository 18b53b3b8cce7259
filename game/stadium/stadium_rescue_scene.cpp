// Scene 17: the stadium rescue. The fire-truck mission (buildFireMission) with the stadium behind its
// building; at the nineteenth flame the stadium burns out of control, the phone calls the helicopter,
// the child flies it to the stadium and drops water, paramedics carry a stretcher to an ambulance, and
// after the reload the child drives the ambulance along the same road to the hospital.
#include <vector>

#include "engine/core/scene.h"
#include "engine/fx/animator.h"
#include "engine/input/collider_button.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/core/follow_ambulance.h"
#include "game/core/follow_heli.h"
#include "game/core/game_manager.h"
#include "game/core/hesitation_voice.h"
#include "game/driving/car_input.h"
#include "game/driving/start_point.h"
#include "game/fire/fire_mission_pieces.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/for_collision.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"
#include "game/stadium/heli_control_fifa.h"
#include "game/stadium/stadium_rescue_pieces.h"
#include "game/stadium/take_off_heli.h"

namespace stadiumScene {

namespace {

// The flown helicopter is held a little above the middle of the view, so the town shows below it.
constexpr eng::Vec2 kHeliInView{0.3f, 0.62f};

// The truck and its wheels under one object, so that the start point shows the chosen vehicle whole.
eng::GameObject& truckSet(eng::Scene& s, const fireScene::Truck& t) {
    eng::GameObject& set = s.createObject("fireTruckSet");
    for (eng::GameObject* go : {t.root, t.wheelRear, t.wheelFront})
        go->transform().setParent(&set.transform(), true);
    set.setActive(false);
    return set;
}

struct Interface {
    eng::GameObject* controls = nullptr;
    eng::GameObject* bgback = nullptr;  // the take-off's fades
    eng::GameObject* bgBack = nullptr;  // the stadium's fades
};

// Drawn after the fire mission's interface: the arrows, then the two black covers over everything.
Interface buildInterface(eng::Scene& s, eng::GameObject& canvas, heliControlFifa& flight) {
    Interface ui;
    ui.controls = &heliScene::buildFlightArrows(s, canvas, "heliControls", flight);
    for (eng::GameObject** black : {&ui.bgback, &ui.bgBack}) {
        *black = &kit::panel(s, canvas, black == &ui.bgback ? "bgback" : "bgBack", eng::Color{0, 0, 0, 0},
                             {0, 0}, {1920, 1080});
        (*black)->getComponent<eng::UiImage>()->setStretchToCanvas(true);
        (*black)->setActive(false);
    }
    return ui;
}

// The truck's SmoothFollow2D is the fire mission's; the flight's follow waits for the take-off, and
// the ambulance's follows only an ambulance that is shown.
void addFollows(eng::GameObject& camera, const Flight& flight, const AmbulanceCar& ambulance) {
    auto& heli = camera.addComponent<followHeli>();
    heli.target = &flight.Heli->transform();
    heli.position = kHeliInView;
    heli.setEnabled(false);
    camera.addComponent<followAmbulance>().target = &ambulance.root->transform();
}

void wireStadium(FiretruckStart::Stadium& st, const StadiumSide& side, const Phone& phone,
                 const TakeOff& takeOff, const Hospital& hospital) {
    st.stadium = side.stadium;
    st.stadiumFire = side.stadiumFire;
    st.phone = phone.phone;
    st.Phonehand = phone.hand;
    st.phoneRing = phone.ring;
    st.takeOff = takeOff.root;
    st.hospital = hospital.hospital;
    st.hospStart = hospital.hospStart;
    st.previousbuilding = side.previousbuilding;
}

void wireTakeOff(takeOffHeli& t, const TakeOff& takeOff, const StadiumSide& side,
                 const fireScene::FireMission& m, eng::GameObject& truck, const Flight& f,
                 const Interface& ui) {
    t.heli = takeOff.station.heli;
    t.helicopter = takeOff.station.helicopter;
    t.wing1 = takeOff.station.wing1;
    t.wing2 = takeOff.station.wing2;
    t.Dino1 = takeOff.station.dino;
    t.bgback = ui.bgback;
    t.TakingOff = takeOff.station.root;
    t.stadiumOutSide = side.stadiumOutSide;
    t.fireTruck = &truck;
    t.driveHeli = f.driveHeli;
    t.heliControls = ui.controls;
    t.HeliTrack = f.track;
    t.previousTrack = m.previousTrack;
    t.fireStation = m.fireStation;
}

void wireStadiumTasks(heliControlFifa& h, const Inside& in, const Interface& ui) {
    h.control = ui.controls;
    h.bgBack = ui.bgBack;
    h.InnerStadium = in.InnerStadium;
    h.heli = in.heli;
    h.taphand = in.taphand;
    h.water = in.water;
    h.Ambulance = in.Ambulance;
    h.paramadic = in.paramadic;
    h.girls = in.girls;
    h.goals = in.goals;
    h.heliDoor = in.heliDoor;
    h.helibutton = in.helibutton;
    h.tyres = in.tyres;
    h.overTheStands = in.overTheStands;
    in.helibutton->getComponent<eng::ColliderButton>()->addListener([&h] { h.forHeliTap(); });
}

// Where the screen waits for the child, its line is said again after a few seconds without a press: the
// phone, the arrows of the flight, the helicopter over the stadium, the ambulance's pedals.
void speakAgainWhenWaiting(const Phone& phone, const Interface& ui, const Inside& in,
                           const fireScene::Controls& c) {
    auto again = [](eng::GameObject& go, int voice) -> HesitationVoice& {
        auto& h = go.addComponent<HesitationVoice>();
        h.voice = voice;
        h.delay = 5.0f;
        return h;
    };
    again(*phone.phone, 49);
    again(*ui.controls, 50);
    again(*in.taphand, 31);
    again(*c.throttle, 51).applies = [] { return GameManager::Instance().vehicleControl; };
}

}  // namespace

}  // namespace stadiumScene

void buildStadiumRescue(eng::Scene& s) {
    using namespace stadiumScene;
    addSceneBasics(s, PanelButtons{.home = true, .retry = true});
    fireScene::FireMission m = fireScene::buildFireMission(s);
    eng::GameObject& camera = *m.camera;
    eng::GameObject& canvas = m.controls.pedals->gameObject();  // the pedals' script sits on the canvas
    // The water gauge is the truck's: it goes with the speed meter at the building, and the flight and
    // the ambulance run (which has no water on its road) never show it.
    m.controls.gauge->transform().setParent(&m.controls.distance->transform(), true);
    StadiumSide side = buildStadiumSide(s, camera);
    Hospital hospital = buildHospital(s);
    eng::GameObject& truck = truckSet(s, m.truck);
    AmbulanceCar ambulance = buildAmbulanceCar(s);
    ambulance.sensor->bridge1 = m.bridge1;
    ambulance.sensor->bridge2 = m.bridge2;
    ambulance.sensor->car = m.controls.pedals;
    s.createObject("StartPoint").addComponent<StartPoint>().cars = {&truck, ambulance.set};

    TakeOff takeOff = buildTakeOffSet(s, camera);
    Flight flight = buildFlight(s);
    Inside inside = buildInside(s, camera);
    Phone phone = buildPhone(s, canvas, camera);
    Interface ui = buildInterface(s, canvas, *flight.controller);

    addFollows(camera, flight, ambulance);
    speakAgainWhenWaiting(phone, ui, inside, m.controls);
    FiretruckStart& director = *m.director;
    m.controls.backButton->setName("forBack_1");
    kit::buttonOf(*m.controls.backButton).onClick().add([&director] { director.forBack(1); });
    kit::buttonOf(*phone.phone).onClick().add([&director] { director.forPhone(); });
    wireStadium(director.stadiumScene, side, phone, takeOff, hospital);
    wireTakeOff(takeOff.root->addComponent<takeOffHeli>(), takeOff, side, m, truck, flight, ui);
    wireStadiumTasks(*flight.controller, inside, ui);
}
