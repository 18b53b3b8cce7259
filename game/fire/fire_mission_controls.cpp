// Scene 6's interface: the pedals, the speed meter, the water gauge, the two hint hands, the back
// button and the black fade the director plays its cut-scenes behind.
#include "engine/fx/animator.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "game/core/game_manager.h"
#include "game/core/hesitation_voice.h"
#include "game/driving/car_input.h"
#include "game/driving/driving_pieces.h"
#include "game/fire/fire_mission_pieces.h"
#include "game/fire/road_progress.h"
#include "game/scenes/scene_kit.h"

namespace fireScene {

namespace {

using eng::Vec2;

constexpr Vec2 kGaugeAt{840, 70};

eng::GameObject& hintHand(eng::Scene& s, eng::GameObject& ui, std::string name, std::string_view sprite,
                          Vec2 at, Vec2 size) {
    eng::GameObject& hand = kit::image(s, ui, std::move(name), sprite, at, size);
    hand.addComponent<eng::Animator>(kit::oneState("point", {eng::AnimTrack::bob(-30.0f, 0.9f)}));
    hand.setActive(false);
    return hand;
}

void distanceBar(eng::Scene& s, eng::GameObject& distance, CarInput& pedals) {
    kit::anchor(kit::image(s, distance, "DistanceFrame", "fire_distance_frame", {0, 450}, {480, 140}),
                kit::Edge::Top);
    // The frame's white field, filled from the left as the car comes along the road to the building.
    eng::GameObject& field = s.createObject("DistanceBar", &distance);
    field.transform().setLocalPosition({45, 454, 0});
    field.addComponent<eng::UiRect>(Vec2{322, 68});
    kit::anchor(field, kit::Edge::Top);
    eng::GameObject& fill = kit::image(s, field, "DistanceFill", "fire_distance_fill", {0, 0}, {322, 68});
    auto& bar = field.addComponent<eng::UiSlider>();
    bar.fillImage = fill.getComponent<eng::UiImage>();
    bar.fillImage->setFillMethod(eng::UiImage::Fill::Horizontal);
    bar.fillImage->setRaycastTarget(false);
    bar.setInteractable(false);
    auto& progress = field.addComponent<RoadProgress>();
    progress.pedals = &pedals;
    progress.bar = &bar;
    progress.fromX = kTruckStartX;
    progress.toX = kEndColliderX;
}

void dials(eng::Scene& s, eng::GameObject& ui, Controls& c) {
    c.distance = &s.createObject("Distance", &ui);
    c.distance->setActive(false);  // shown with the pedals after the opening
    distanceBar(s, *c.distance, *c.pedals);
    buildSpeedMeter(s, *c.distance, *c.pedals, -380.0f, 300.0f, 1.0f);

    // Drawn at 0.7 on the right edge, under the settings button and above the gas pedal: the truck and
    // the firefighter on its ladder work on the left of the view, the building stands in its middle.
    c.gauge = &kit::anchor(kit::image(s, ui, "WaterGauge", "fire_water_gauge_frame", kGaugeAt, {150, 440}),
                           kit::Edge::Right);
    c.gauge->transform().setLocalScale({0.7f, 0.7f, 1.0f});
    eng::GameObject& gauge = *c.gauge;
    c.gaugeFill = &kit::image(s, gauge, "water", "fire_water_gauge_fill", {0, -182}, {88, 340});
    c.gaugeFill->getComponent<eng::UiRect>()->setPivot({0.5f, 0.0f});
    c.gaugeFill->transform().setLocalScale({1.0f, 0.0f, 1.0f});
    kit::image(s, gauge, "WaterDrop", "fire_water_drop_icon", {0, 270}, {90, 120});
}

}  // namespace

Controls buildControls(eng::Scene& s, CarController& car, ScrollBackGround& hills,
                       eng::GameObject& truckBody) {
    Controls c;
    eng::GameObject& ui = kit::canvas(s);
    // The director shows the pedals when the child may drive (after the opening, or 2 s into the
    // ambulance run).
    const Pedals pedals = buildPedals(s, ui, car, hills, "Throttle", "breaks");
    c.pedals = pedals.input;
    c.pedals->TruckAni = &truckBody;
    c.throttle = pedals.gas;
    c.brakes = pedals.brake;
    dials(s, ui, c);
    // Pointing at the gas pedal from its left (the water gauge stands above it), with it on every screen
    // shape.
    c.raceHand = &kit::hintHand(s, *c.throttle, "raceAssistance", kit::HandFrom::Left, 170.0f);
    c.raceHand->setActive(false);
    c.pedals->raceAssist = c.raceHand;
    c.floorHand = &hintHand(s, ui, "handlevel1", "fire_floor_hint_hand", {300, -260}, {230, 283});
    // Said again to a child who waits: the drive's line while the pedals wait for the truck's first
    // drive, the floor's while its hand waits for the first tap.
    auto& drive = c.throttle->addComponent<HesitationVoice>();
    drive.voice = 0;
    drive.delay = 5.0f;
    drive.applies = [] { return !GameManager::Instance().vehicleControl; };
    auto& spray = c.floorHand->addComponent<HesitationVoice>();
    spray.voice = 5;
    spray.delay = 5.0f;
    c.backButton = &kit::anchor(
        kit::button(s, ui, "forBack_5", "back_button", {-840, 440}, {160, 160}, nullptr), kit::Edge::TopLeft);
    c.black = &kit::panel(s, ui, "BackImage", eng::Color{0, 0, 0, 0}, {0, 0}, {1920, 1080});
    c.black->getComponent<eng::UiImage>()->setStretchToCanvas(true);
    c.black->setActive(false);
    return c;
}

}  // namespace fireScene
