#include "engine/fx/particle_system.h"
#include "engine/input/collider_button.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_text.h"
#include "game/core/hesitation_voice.h"
#include "game/core/parental_gate.h"
#include "game/menus/mainemenu.h"
#include "game/menus/particle_control.h"
#include "game/menus/pop_up_manager.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace {

// The big play button that drives in with a siren, and the shower of stars and confetti that
// particleControl::forParticles shows.
particleControl& playButton(eng::Scene& s) {
    auto& pc = s.createObject("particleControl").addComponent<particleControl>();
    eng::GameObject& play = kit::worldButton(
        s, nullptr, "play", "menu_play_button", {0, -8.5f, 0}, [&pc] { pc.forLevel(); }, 10);
    play.getComponent<eng::SpriteRenderer>()->setSize({3.2f, 3.2f});
    play.getComponent<eng::BoxCollider2D>()->setSize({3.2f, 3.2f});  // the tap area is the picture drawn
    pc.play = play.getComponent<eng::ColliderButton>();
    eng::Tween::scale(play, 1.08f, 0.6f)
        .delay(1.6f)
        .loops(-1, eng::LoopType::Yoyo)
        .ease(eng::Ease::InOutSine);

    const eng::ParticleSystemDef coins{.rateOverTime = 30,
                                       .startLifetime = 1.5f,
                                       .startSpeed = 4.0f,
                                       .spreadAngle = 70,
                                       .startSize = 0.6f,
                                       .gravityModifier = 0.8f,
                                       .sprites = {kit::sprite("fire_star"), kit::sprite("fire_confetti_1"),
                                                   kit::sprite("fire_confetti_2")}};
    eng::GameObject& money = s.createObject("moneyParticles");
    money.transform().setPosition({0, -2, 0});
    money.addComponent<eng::ParticleSystem>(coins).setSortingLayer("Work");
    money.setActive(false);
    pc.moneyParticles = &money;
    return pc;
}

// The grown-ups' buttons in the corners (rate, more games, privacy, exit), handed to the popups.
struct CornerButtons {
    eng::UiButton* rate;
    eng::UiButton* more;
    eng::UiButton* privacy;
    eng::UiButton* exit;
};

CornerButtons cornerButtons(eng::Scene& s, eng::GameObject& ui) {
    auto corner = [&](const char* name, const char* picture, eng::Vec2 at, kit::Edge edge) {
        return &kit::buttonOf(kit::anchor(kit::button(s, ui, name, picture, at, {144, 144}, nullptr), edge));
    };
    return {corner("rateButton", "menu_rate_button", {-860, -440}, kit::Edge::BottomLeft),
            corner("moreButton", "menu_more_games_button", {-690, -440}, kit::Edge::BottomLeft),
            corner("privacyButton", "menu_privacy_button", {-520, -440}, kit::Edge::BottomLeft),
            corner("exitButton", "menu_exit_button", {-860, 440}, kit::Edge::TopLeft)};
}

// The yes/no popup and the gate in front of the links, over the corner buttons, with their spoken
// hints: voice 32 ("Tap the big play button!") while neither shows, voice 37 (a grown-up answers: tick
// yes, cross no) each time the popup waits for its answer, voice 38 (for grown-ups: the cross goes
// back) each time the gate asks.
void popups(eng::Scene& s, eng::GameObject& ui, particleControl& pc) {
    const CornerButtons corners = cornerButtons(s, ui);
    // Over the settings button's canvas too: a question waits for its answer, not for the panel.
    eng::GameObject& questions = kit::canvas(s, "QuestionCanvas", 60);
    eng::GameObject& popupRoot = s.createObject("PopUpManager", &questions);
    auto& pm = popupRoot.addComponent<PopUpManager>();
    pm.rateButton = corners.rate;
    pm.moreButton = corners.more;
    pm.privacyButton = corners.privacy;
    pm.exitButton = corners.exit;
    eng::GameObject& popup = kit::fillWindow(
        kit::panel(s, popupRoot, "Popup", eng::Color::hex(0x2B2340, 0.6f), {0, 0}, {1920, 1080}));
    kit::image(s, popup, "PopupCard", "popup_panel", {0, 0}, {1000, 640});
    pm.heading = kit::text(s, popup, "heading", "", {0, 245}, {900, 110}, 64, eng::Color::hex(0xFFFFFF))
                     .getComponent<eng::UiText>();
    pm.heading->gameObject().addComponent<LocalText>().given = false;
    pm.question = kit::image(s, popup, "question", "menu_exit_button", {-400, 245}, {120, 120})
                      .getComponent<eng::UiImage>();
    pm.description =
        kit::text(s, popup, "description", "", {0, 50}, {860, 220}, 52).getComponent<eng::UiText>();
    pm.description->gameObject().addComponent<LocalText>().given = false;
    pm.yes =
        &kit::buttonOf(kit::button(s, popup, "yes", "popup_yes_button", {-200, -200}, {200, 200}, nullptr));
    pm.no = &kit::buttonOf(kit::button(s, popup, "no", "popup_no_button", {200, -200}, {200, 200}, nullptr));
    popup.setActive(false);
    popup.addComponent<HesitationVoice>().voice = 37;
    // After the popup, so that a question asked while the popup shows draws over it.
    ParentalGate& gate = addParentalGate(s, questions, "ParentalGate", "Gate");
    pm.gate = &gate;
    gate.transform().child(0).gameObject().addComponent<HesitationVoice>().voice = 38;
    auto& menuHint = pc.gameObject().addComponent<HesitationVoice>();
    menuHint.voice = 32;
    menuHint.applies = [&popup, &gate] { return !popup.activeSelf() && !gate.asking(); };
}

}  // namespace

// Scene 0: the town at morning, the title, one big play button that drives in with a siren, and the
// grown-ups' buttons (rate, more games, privacy, exit) small in the corners.
void buildMainMenu(eng::Scene& s) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    addSceneBasics(s, PanelButtons{.home = false});
    kit::backdrop(s, "menu_background");
    particleControl& pc = playButton(s);

    eng::GameObject& ui = kit::canvas(s);
    kit::anchor(kit::image(s, ui, "Title", "menu_title_logo", {0, 330}), kit::Edge::Top);
    auto& menu = s.createObject("mainemenu").addComponent<mainemenu>();
    eng::GameObject& second =
        kit::button(s, ui, "playbtn", "menu_play_button", {0, -60}, {300, 300}, [&menu] { menu.OnPlay(); });
    second.setActive(false);
    menu.playbtn = &second;
    popups(s, ui, pc);
}
