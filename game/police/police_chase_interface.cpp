// Scene 2's interface: the pedals and the speed meter (shown after the lesson), the road's progress
// along the top with the distance and the coins, the start panel, and the panels of the end.
#include <string>

#include "engine/fx/animator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_text.h"
#include "game/driving/car_input.h"
#include "game/driving/driving_pieces.h"
#include "game/police/police_chase_pieces.h"
#include "game/scenes/scene_kit.h"

namespace policeScene {

namespace {

using eng::Vec2;

eng::UiText& textOf(eng::GameObject& go) {
    return *go.getComponent<eng::UiText>();
}

void speedoMeter(eng::Scene& s, eng::GameObject& ui, Interface& f) {
    f.speedoMeter = &s.createObject("speedoMeter", &ui);
    buildSpeedMeter(s, *f.speedoMeter, *f.pedals, -420.0f, 240.0f, 0.8f);
    f.speedoMeter->setActive(false);
}

// The road as a bar along the top, from the start to the jail's flag, with the distance at its left
// end and the coins at its right, all kept to the top edge together.
void progress(eng::Scene& s, eng::GameObject& ui, Interface& f) {
    eng::GameObject& track = kit::anchor(
        kit::image(s, ui, "DitanceSlider", "panel_slider_background", {0, 490}, {1000, 56}), kit::Edge::Top);
    eng::GameObject& fill = kit::image(s, track, "Fill", "panel_slider_fill", {0, 0}, {1000, 56});
    auto* fillImage = fill.getComponent<eng::UiImage>();
    fillImage->setFillMethod(eng::UiImage::Fill::Horizontal);
    fillImage->setRaycastTarget(false);
    eng::GameObject& handle = kit::image(s, track, "Handle", "police_car", {0, 6}, {150, 80});
    handle.getComponent<eng::UiImage>()->setRaycastTarget(false);
    kit::image(s, track, "Flag", "police_distance_flag", {540, 6}, {72, 72});
    f.distanceBar = &track.addComponent<eng::UiSlider>();
    f.distanceBar->fillImage = fillImage;
    f.distanceBar->handle = &handle;
    f.distanceBar->setInteractable(false);
    f.distance = &textOf(
        kit::anchor(kit::text(s, ui, "DistanceTXT", "0", {-620, 490}, {160, 70}, 48), kit::Edge::Top));
    kit::anchor(kit::image(s, ui, "CoinIcon", "police_coin", {610, 490}, {64, 64}), kit::Edge::Top);
    f.coins =
        &textOf(kit::anchor(kit::text(s, ui, "CoinTXT", "0", {710, 490}, {120, 70}, 44), kit::Edge::Top));
    f.record =
        &textOf(kit::anchor(kit::text(s, ui, "LastRecord", "", {0, 430}, {400, 50}, 30), kit::Edge::Top));
    // Written in the language in use, and again when it changes (the banner too).
    f.record->gameObject().addComponent<LocalText>().given = false;
}

eng::GameObject& panel(eng::Scene& s, eng::GameObject& ui, const char* name, const char* picture) {
    eng::GameObject& p = kit::image(s, ui, name, picture, {0, 20}, {1000, 700});
    p.setActive(false);
    return p;
}

void endPanels(eng::Scene& s, eng::GameObject& ui, Interface& f) {
    f.awardBox = &kit::image(s, ui, "coinAwardedBox", "police_award_banner", {0, 300}, {720, 180});
    f.awardBox->addComponent<eng::Animator>(kit::oneState("show", {eng::AnimTrack::bob(8.0f, 0.8f)}));
    f.awardText = &textOf(kit::text(s, *f.awardBox, "awardedText", "", {0, 0}, {520, 90}, 44));
    f.awardText->gameObject().addComponent<LocalText>().given = false;
    f.awardBox->setActive(false);
    f.winMenu = &panel(s, ui, "youWinMenu", "police_start_panel");
    f.catched = &textOf(kit::text(s, *f.winMenu, "catched", "0", {-200, -260}, {200, 90}, 64));
    f.remain = &textOf(kit::text(s, *f.winMenu, "remain", "0", {200, -260}, {200, 90}, 64));
    f.lostMenu = &panel(s, ui, "youLostMenu", "police_lost_panel");
    f.lostRetry = &kit::button(s, *f.lostMenu, "re", "panel_retry_button", {-130, -250}, {180, 180}, nullptr);
    f.lostHome =
        &kit::button(s, *f.lostMenu, "HomeBtn", "panel_home_button", {130, -250}, {180, 180}, nullptr);
    f.failPanel = &panel(s, ui, "failPanel", "police_fail_panel");
    f.watchAdPanel = &panel(s, ui, "watchAdPanel", "police_watch_ad_panel");
}

}  // namespace

Interface buildInterface(eng::Scene& s, CarController& car, ScrollBackGround& hills) {
    Interface f;
    eng::GameObject& ui = kit::canvas(s);
    f.canvas = &ui;
    const Pedals pedals = buildPedals(s, ui, car, hills, "race", "brake");
    f.pedals = pedals.input;
    f.pedals->setEnabled(false);
    f.race = pedals.gas;
    f.brake = pedals.brake;
    speedoMeter(s, ui, f);
    progress(s, ui, f);
    f.startPanel = &kit::image(s, ui, "showStartPanel", "police_start_panel", {0, 20}, {960, 640});
    f.startPanel->transform().setLocalScale({0, 0, 1});
    f.startPanel->setActive(false);
    f.backButton = &kit::anchor(
        kit::button(s, ui, "forBack", "back_button", {-840, 440}, {160, 160}, nullptr), kit::Edge::TopLeft);
    endPanels(s, ui, f);
    return f;
}

}  // namespace policeScene
