#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "game/core/hesitation_voice.h"
#include "game/menus/mode_selectio.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace {

// A lock panel's line is said when it opens, and again after this long without a press.
constexpr float kLockedAgain = 6.0f;

using Op = void (modeSelectio::*)();

struct Builder {
    eng::Scene& s;
    modeSelectio& ms;

    eng::GameObject& group(eng::GameObject& parent, const char* name) {
        eng::GameObject& g = s.createObject(name, &parent);
        g.setActive(false);
        return g;
    }
    // A mission card: the picture the child taps; `overlayOpen` draws the open look over a locked base.
    eng::GameObject& mission(eng::GameObject& g, const char* name, const char* picture, float x, Op op) {
        eng::GameObject& b =
            kit::button(s, g, name, picture, {x, -30}, {640, 480}, [m = &ms, op] { (m->*op)(); });
        b.setActive(false);
        return b;
    }
    eng::GameObject& look(eng::GameObject& card, const char* name, const char* picture, bool shown) {
        eng::GameObject& l = kit::image(s, card, name, picture, {0, 0}, {640, 480});
        l.setActive(shown);
        return l;
    }
    // The locked card's picture carries its padlock (as in the level grids): the mark is the lock's
    // state, shown and hidden as the hub's steps say, with no second padlock of its own.
    eng::GameObject& lockMark(eng::GameObject& card, const char* name) { return s.createObject(name, &card); }
    eng::GameObject& hand(eng::GameObject& g, const char* name, float x) {
        eng::GameObject& h = kit::image(s, g, name, "pointing_hand", {x + 120, -260}, {190, 190});
        eng::Tween::localMoveY(h, -220, 0.45f).loops(-1, eng::LoopType::Yoyo).ease(eng::Ease::InOutSine);
        h.setActive(false);
        return h;
    }
};

// Each vehicle's two cards, the second with its open look and its lock mark, and a hand for each.
void buildCards(Builder& b, eng::GameObject& ui) {
    modeSelectio& ms = b.ms;
    const float left = -420, right = 420;
    ms.fireTruck = &b.group(ui, "fireTruck");
    ms.truckButton1 =
        &b.mission(*ms.fireTruck, "truckButton1", "hub_mission_house_fire", left, &modeSelectio::forhouse);
    ms.truckButton2 = &b.mission(*ms.fireTruck, "truckButton2", "hub_mission_office_fire_locked", right,
                                 &modeSelectio::forOffice);
    ms.schoolSelect = &b.look(*ms.truckButton2, "schoolSelect", "hub_mission_office_fire", false);
    ms.LockedSchool = &b.lockMark(*ms.truckButton2, "LockedSchool");
    ms.forTruckHand = &b.hand(*ms.fireTruck, "forTruckHand", left);
    ms.handForHouse = &b.hand(*ms.fireTruck, "handForHouse", right);

    ms.police = &b.group(ui, "police");
    ms.policeButton1 = &b.mission(*ms.police, "policeButton1", "hub_mission_bank_robbery", left,
                                  &modeSelectio::forbankScene);
    ms.policeButton2 = &b.mission(*ms.police, "policeButton2", "hub_mission_jewellery_robbery_locked", right,
                                  &modeSelectio::forJewScene);
    ms.JewSelect = &b.look(*ms.policeButton2, "JewSelect", "hub_mission_jewellery_robbery", false);
    ms.LockedJew = &b.lockMark(*ms.policeButton2, "LockedJew");
    ms.forPoliceHand = &b.hand(*ms.police, "forPoliceHand", left);
    ms.jewHand = &b.hand(*ms.police, "jewHand", right);

    ms.boat = &b.group(ui, "boat");
    ms.pony = &b.mission(*ms.boat, "pony", "hub_mission_pony_river", left, &modeSelectio::forPony);
    ms.clean =
        &b.mission(*ms.boat, "clean", "hub_mission_sea_rubbish_locked", right, &modeSelectio::forClean);
    ms.cleanSelect = &b.look(*ms.clean, "cleanSelect", "hub_mission_sea_rubbish", false);
    ms.cleanLock = &b.lockMark(*ms.clean, "cleanLock");
    ms.rescueHand = &b.hand(*ms.boat, "rescueHand", left);
    ms.cleanHand = &b.hand(*ms.boat, "cleanHand", right);

    ms.helliMode = &b.group(ui, "helliMode");
    ms.heliFire =
        &b.mission(*ms.helliMode, "heliFire", "hub_mission_heli_fire_blow", left, &modeSelectio::forHeliFire);
    ms.heliSave = &b.mission(*ms.helliMode, "heliSave", "hub_mission_heli_roof_rescue_locked", right,
                             &modeSelectio::forHeliSaveMan);
    ms.helimanSelect = &b.look(*ms.heliSave, "helimanSelect", "hub_mission_heli_roof_rescue", false);
    ms.heliLock = &b.lockMark(*ms.heliSave, "heliLock");
    ms.heliFireHand = &b.hand(*ms.helliMode, "heliFireHand", left);
    ms.heliManHand = &b.hand(*ms.helliMode, "heliManHand", right);
}

// The back button and the two lock panels, each saying why again when the child waits.
void buildPanels(eng::Scene& s, eng::GameObject& ui, modeSelectio& ms) {
    kit::anchor(
        kit::button(s, ui, "forBack", "back_button", {-860, 440}, {160, 160}, [&ms] { ms.forBack(); }),
        kit::Edge::TopLeft);
    ms.lockPanel = &kit::dismissableCard(s, ui, "lockPanel", "hub_lock_panel", {0, 40}, {720, 552});
    ms.lockPanelJew = &kit::dismissableCard(s, ui, "lockPanelJew", "hub_lock_panel", {0, 40}, {720, 552});
    for (eng::GameObject* panel : {ms.lockPanel, ms.lockPanelJew}) {
        auto& again = panel->addComponent<HesitationVoice>();
        again.voice = modeSelectio::kLockedVoice;
        again.delay = kLockedAgain;
    }
}

}  // namespace

// Scene 5: the chosen vehicle's two mission cards side by side, the first always open, the second
// opened by its stored key.
void buildMissionHub(eng::Scene& s) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    addSceneBasics(s, PanelButtons{.home = true});
    kit::backdrop(s, "selection_background");

    auto& ms = s.createObject("modeSelectio").addComponent<modeSelectio>();
    ms.x = 4;
    ms.skybox = {{eng::Color::hex(0x6EC6FF), eng::Color::hex(0xCDEFFF)},
                 {eng::Color::hex(0x8FD3FF), eng::Color::hex(0xFFF4D6)},
                 {eng::Color::hex(0x5DB8F5), eng::Color::hex(0xE3F6FF)}};
    Builder b{s, ms};
    eng::GameObject& ui = kit::canvas(s);
    buildCards(b, ui);
    buildPanels(s, ui, ms);
}
