// Scene 3: the catch results. The police station's room: the jail on the left that drops in with the
// caught thief, the badges above the cards on the right, fourteen cards that turn one a catch, the
// count at the top, and the advert panel that can complete the catch.
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/core/hesitation_voice.h"
#include "game/core/parental_gate.h"
#include "game/police/for_economy.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// The jail and the thief wait above the view until they drop in.
constexpr float kJailX = -4.6f;
constexpr float kAboveView = 9.0f;
constexpr Vec2 kCard{1.0f, 1.25f};
// Voice lines: "Look at all the dinos you caught! Well done!", "Ask a grown-up to watch a little film...",
// and the gate's own.
constexpr int kWellDoneVoice = 41;
constexpr int kAskAGrownUpVoice = 42;
constexpr int kGateVoice = 38;

// A card shows its back until its animator runs: a flip (the card narrows to nothing and back) that
// shows the caught thief's face half way.
std::shared_ptr<const eng::AnimatorDef> cardTurn() {
    auto def = std::make_shared<eng::AnimatorDef>();
    def->states.push_back({"turn",
                           {eng::AnimTrack::squash({-1.0f, 0.0f}, 0.8f).at(0.0f, 0.4f),
                            eng::AnimTrack::frameSwap(
                                {kit::sprite("results_card_back"), kit::sprite("results_card_front")}, 5.0f)
                                .at(0.0f, 0.4f)},
                           false,
                           0.4f});
    return def;
}

struct Room {
    eng::GameObject* jail = nullptr;
    eng::GameObject* dino = nullptr;
    eng::GameObject* dinoMiss = nullptr;
    eng::GameObject* badges[3] = {};
    std::vector<eng::GameObject*> cards;
};

Room buildRoom(eng::Scene& s) {
    Room r;
    kit::backdrop(s, "results_background");
    // Beside the padlock, which hangs between the middle bars.
    r.dino = &kit::sizedSprite(s, nullptr, "dino", "police_thief_caught", {kJailX - 0.95f, kAboveView, 0},
                               {1.6f, 1.9f}, 10);
    r.jail = &kit::sizedSprite(s, nullptr, "jail", "results_jail", {kJailX, kAboveView, 0}, {4.0f, 4.5f}, 11);
    r.dinoMiss = &kit::sizedSprite(s, nullptr, "dinoMiss", "police_roaming_thief", {-2.4f, -1.3f, 0},
                                   {1.5f, 1.75f}, 12);
    r.dinoMiss->addComponent<eng::Animator>(kit::oneState("run", {eng::AnimTrack::bob(0.15f, 0.35f)}));
    r.dinoMiss->setActive(false);
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& b = kit::sizedSprite(s, nullptr, "badge" + std::to_string(i + 1), "results_badge",
                                              {2.5f, -0.2f, 0}, {1.25f, 1.25f}, 20 + i);
        b.transform().setLocalScale({0, 0, 1});
        b.setActive(false);
        r.badges[i] = &b;
    }
    auto turn = cardTurn();
    for (int k = 0; k < forEconomy::kThieves; ++k) {
        // Two rows of seven between the jail and the retry button's corner, clear of it at every shape.
        const Vec3 at{-1.0f + 1.25f * static_cast<float>(k % 7), -1.2f - 1.75f * static_cast<float>(k / 7),
                      0};
        eng::GameObject& holder = kit::sizedSprite(s, nullptr, "CardHolder_" + std::to_string(k),
                                                   "results_card_back", at, kCard, 15);
        holder.addComponent<eng::Animator>(turn).setEnabled(false);
        r.cards.push_back(&s.createObject("dinos_" + std::to_string(k), &holder));
    }
    return r;
}

struct Interface {
    eng::UiText* catchCount = nullptr;
    eng::GameObject* watchAdPanel = nullptr;
    eng::GameObject* watchButton = nullptr;
    eng::GameObject* panel = nullptr;
    eng::GameObject* dinoButton = nullptr;
    eng::GameObject* cross = nullptr;
    eng::GameObject* retry = nullptr;
    eng::GameObject* back = nullptr;
    ParentalGate* gate = nullptr;
};

Interface buildInterface(eng::Scene& s) {
    Interface f;
    eng::GameObject& ui = kit::canvas(s);
    f.dinoButton = &kit::anchor(
        kit::button(s, ui, "forDinoButton", "police_catch_card_mark", {-90, 440}, {110, 138}, nullptr),
        kit::Edge::Top);
    f.catchCount = kit::anchor(kit::text(s, ui, "catchCount", "0", {60, 440}, {160, 120}, 96), kit::Edge::Top)
                       .getComponent<eng::UiText>();
    f.back = &kit::anchor(kit::button(s, ui, "forBack", "back_button", {-840, 440}, {160, 160}, nullptr),
                          kit::Edge::TopLeft);
    f.retry =
        &kit::anchor(kit::button(s, ui, "forRetry", "panel_retry_button", {800, -400}, {180, 180}, nullptr),
                     kit::Edge::BottomRight);
    f.panel = &kit::image(s, ui, "Panel", "police_start_panel", {0, 20}, {960, 640});
    f.cross = &kit::button(s, *f.panel, "cross", "panel_close_button", {420, 260}, {140, 140}, nullptr);
    f.panel->transform().setLocalScale({0, 0, 1});
    f.watchAdPanel = &kit::image(s, ui, "watchAdPanel", "police_watch_ad_panel", {0, 20}, {1000, 700});
    f.watchButton =
        &kit::button(s, *f.watchAdPanel, "watchAd", "results_watch_button", {0, -240}, {220, 220}, nullptr);
    f.watchAdPanel->setActive(false);
    f.watchAdPanel->addComponent<HesitationVoice>().voice = kAskAGrownUpVoice;
    // Over the panel and the settings button: the film is a grown-up's choice, asked for behind the
    // gate's sum, so a child's tap on the big button does not start an advert, and the question waits
    // for its answer, not for the panel.
    f.gate = &addParentalGate(s, kit::canvas(s, "QuestionCanvas", 60), "ParentalGate", "Gate");
    f.gate->transform().child(0).gameObject().addComponent<HesitationVoice>().voice = kGateVoice;
    return f;
}

void wire(forEconomy& d, const Room& r, const Interface& f) {
    d.dinos = r.cards;
    d.jail = r.jail;
    d.dino = r.dino;
    d.dinoMiss = r.dinoMiss;
    d.badge1 = r.badges[0];
    d.badge2 = r.badges[1];
    d.badge3 = r.badges[2];
    d.watchAdPanel = f.watchAdPanel;
    d.Panel = f.panel;
    d.dinoButton = &kit::buttonOf(*f.dinoButton);
    d.catchCount = f.catchCount;
    ParentalGate& gate = *f.gate;
    kit::buttonOf(*f.watchButton).onClick().add([&d, &gate] { gate.ask([&d] { d.watchAd(); }); });
    kit::buttonOf(*f.retry).onClick().add([&d] { d.forRetry(); });
    kit::buttonOf(*f.back).onClick().add([&d] { d.forBack(); });
    kit::buttonOf(*f.cross).onClick().add([&d] { d.cross(); });
    kit::buttonOf(*f.dinoButton).onClick().add([&d] { d.forDinoButton(); });
}

}  // namespace

void buildCatchResults(eng::Scene& s) {
    addSceneBasics(s, PanelButtons{.home = true});
    eng::GameObject& cam = kit::camera(s);
    auto& director = cam.addComponent<forEconomy>();
    Room room = buildRoom(s);
    Interface ui = buildInterface(s);
    wire(director, room, ui);
    // Said while the cards turn, unless the advert's panel or the gate is up.
    auto& praise = cam.addComponent<HesitationVoice>();
    praise.voice = kWellDoneVoice;
    eng::GameObject& panel = *ui.watchAdPanel;
    ParentalGate& gate = *ui.gate;
    praise.applies = [&panel, &gate] { return !panel.activeSelf() && !gate.asking(); };
}
